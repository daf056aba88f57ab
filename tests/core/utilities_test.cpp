/*
 * Tests the small helpers that other code builds on, from random picks, lists and pools to
 * layouts, singletons, logging and state machines. Pure functions are called directly, while
 * helpers that need objects, frames or a camera run inside a TestGame. The types declared first
 * are fixtures: an entry with a weight, a singleton, and a component with two moods whose handlers
 * leave a trace in its counter and story.
 */
#include <set>

#include "core/util/collection_extensions.h"
#include "core/util/coordinate_utils.h"
#include "core/util/enumerable_extensions.h"
#include "core/util/helper.h"
#include "core/util/integer_vectors.h"
#include "core/util/object_pool.h"
#include "core/util/rng.h"
#include "core/util/singleton.h"
#include "core/util/state_machine.h"
#include "core/util/world_space_layouts.h"
#include "core/util/zarvo_log.h"
#include "support/testing.h"

namespace {
struct Weighted {
  int weight;
};

// Estimates how often index 0 is drawn. GetTotalWeight has to come first, since it is the call
// that shows the picker the table.
template <class Entry>
double ShareOfFirst(const std::vector<Entry>& table) {
  constexpr int kDraws = 10000;
  RNG picker;
  picker.GetTotalWeight(table);
  int first = 0;
  for (int i = 0; i < kDraws; ++i) first += picker.GetRandom() == 0;
  return static_cast<double>(first) / kDraws;
}

class Lone : public SingletonComponent<Lone> {};

enum class Mood { Calm, Angry };

// Members follow the pattern State_Member, and the prefix matches the names registered for Mood
// below. STATE_MEMBERS makes them known to the state machine, so a new handler must be added to
// that list as well.
class Moody : public StateMachineBase {
 public:
  Moody() { STATE_MEMBERS(Calm_OnUpdate, Calm_OnPressed, Calm_ExitState, Angry_EnterState, Angry_speed); }

  int updates = 0;
  std::string story;

 private:
  void Calm_OnUpdate() { ++updates; }
  void Calm_OnPressed() { story += "poked "; }
  // Takes a second on purpose, so that a test can look at the machine while a change is still
  // under way.
  Routine Calm_ExitState() {
    co_await Seconds(1);
    story += "left ";
  }
  Routine Angry_EnterState() {
    story += "fumed";
    co_return;
  }

  float Angry_speed = 3;
};
}  // namespace

REGISTER_ENUM(Mood, Calm, Angry);

TEST(WeightedPicker, FavoursTheFirstEntryAndSkipsPlainZeroes) {
  Random::Seed(1);
  EXPECT_EQ(ShareOfFirst<int>({0, 0}), 1);
  EXPECT_EQ(ShareOfFirst<int>({0, 5}), 0);
  EXPECT_NEAR(ShareOfFirst<int>({3, 1}), 1, 0.001);
  // The first entry wins one extra step of the draw: weight 30 of 100 gets 31 in 100, and 3 of 4
  // gets all four. A first Weighted entry of 0 therefore still wins 1 in 5, whereas a plain 0 is
  // skipped.
  EXPECT_NEAR(ShareOfFirst<int>({30, 70}), 0.31, 0.02);
  EXPECT_NEAR(ShareOfFirst<Weighted>({{0}, {5}}), 0.2, 0.02);
}

TEST(ListOperations, HandleTheirEdges) {
  using namespace CollectionExtensions;
  std::set<std::vector<int>> orders;
  // Three items have six orders. With a fair shuffle, 200 tries miss one of them with a chance
  // below 1e-14, so the exact count is no gamble.
  for (int i = 0; i < 200; ++i) {
    std::vector list{1, 2, 3};
    Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);

  std::vector list{1, 2};
  EXPECT_THROW(Swap(list, 0, 2), std::out_of_range);
  // Update adds a value only if the list lacks it: 2 changes nothing and 3 is appended.
  Update(list, 2);
  Update(list, 3);
  EXPECT_EQ(Print(&list), "[1] [2] [3] ");
  const std::vector<std::optional<int>> absent(1);
  EXPECT_EQ(Print(&absent), "[] ");
  EXPECT_EQ(CollectionExtensions::Random(std::vector<int>()), 0);
  // The prefix is removed as often as it repeats at the front. An empty prefix would match
  // forever, so it must leave the text alone.
  EXPECT_EQ(StringExtensions::TrimStart("ababcab", "ab"), "cab");
  EXPECT_EQ(StringExtensions::TrimStart("ab", ""), "ab");
}

TEST(SequenceQueries, WalkAnyContainer) {
  namespace Linq = Utils::Linq::IEnumerableExtensions;
  // A multiset has no index, so the queries can rely on iteration alone. Its two 3s give the same
  // key 6, which is what makes ToDictionary throw.
  const std::multiset numbers{1, 2, 3, 3};
  const auto odd = [](int n) { return n % 2 == 1; };
  const auto twice = [](int n) { return 2 * n; };
  EXPECT_EQ(Linq::Select(Linq::Where(numbers, odd), twice), (std::vector{2, 6, 6}));
  EXPECT_EQ(Linq::Sum(Linq::ToArray(numbers), twice), 18);
  EXPECT_TRUE(Linq::Contains(numbers, odd) && !Linq::Contains(numbers, 4));
  EXPECT_EQ(Linq::Find(std::vector{2}, odd), 0);
  EXPECT_THROW(Linq::ToDictionary(numbers, twice), std::invalid_argument);
}

TEST(Pools, GrowOnDemandAndHandOutTheOldestFirst) {
  TestGame game;
  const Ref<SceneObject> parent = SceneObject::Create("Pool");
  ObjectPool<Label> pool(Template<Label>::Named("ui/text"), 0, parent);
  // The argument is how many objects to add when none is free. Zero adds nothing, so there is
  // nothing to hand out.
  EXPECT_FALSE(pool.GetObject(0));
  const Ref<Label> first = pool.GetObject(2);
  EXPECT_TRUE(first->object == parent->Child(0) && first->object->IsActive() && !parent->Child(1)->IsActive());
  pool.FreeObject(first);
  EXPECT_FALSE(first->object->IsActive());
  // Child 1 has waited since the pool grew and child 0 was only just returned, so child 1 comes
  // next and no new object is made.
  EXPECT_TRUE(pool.GetObject(2)->object == parent->Child(1));
  EXPECT_EQ(parent->ChildCount(), 2);
}

TEST(Arcs, BulgeHalfWayAndGoStraightBetweenLevelEnds) {
  TestGame game;
  game.Step();
  const float oneUnitAFrame = 1 / Time::Delta();
  // Progress is measured along y: one unit from y 1 reaches 2, half of the way to 4. The straight
  // line has x 1 there, and the full bulge of 3 makes it 4.
  EXPECT_LT(Distance(Helper::ParabolaMovement({0, 0}, {0, 1}, {2, 4}, 3, oneUnitAFrame), {4, 2}), 1e-4f);
  // One more unit would pass the end at 4, so the result is exactly the target.
  EXPECT_EQ(Helper::ParabolaMovement({0, 0}, {0, 3.5f}, {2, 4}, 3, oneUnitAFrame), (Vec2{2, 4}));
  EXPECT_LT(Distance(Helper::ParabolaMovement({0, 1}, {2, 1}, {5, 1}, 3, oneUnitAFrame), {3, 1}), 1e-4f);
}

TEST(WorldLayouts, PlaceAndScaleTheirChildren) {
  TestGame game;
  const Ref<SceneObject> root = game.Spawn(R"(
name: Root
WorldSpaceGrid: {maxLines: 4, spacing: 0.1}
WorldSpaceLayout: {cellSize: 0.8, spacing: 0.2}
children: [{name: Cell, count: 6}]
)");
  const auto isAt = [&](int child, Vec2 place) { return Distance(root->Child(child)->Position(), place) < 1e-4f; };
  const Ref<WorldSpaceGrid> grid = root->GetComponent<WorldSpaceGrid>();
  grid->ArrangeItems(1, 4, 4);
  // Cells of 1 with a gap of 0.1 sit 1.1 apart, so four columns start at -1.5 * 1.1 = -1.65. Child
  // 5 is the second in the second row.
  EXPECT_TRUE(isAt(0, {-1.65f, 1.65f}) && isAt(5, {-0.55f, 0.55f}));
  EXPECT_EQ(root->Child(0)->scale.x, 1);
  grid->ArrangeItems(1, 2, 2);
  // Two by two has room for four children. Child 5 is beyond that and keeps its place from the
  // previous call.
  EXPECT_TRUE(isAt(3, {1.05f, -1.05f}) && isAt(5, {-0.55f, 0.55f}));
  EXPECT_FLOAT_EQ(root->Child(0)->scale.x, 1.8f);
  grid->ArrangeItems(1, 0, 2);
  EXPECT_TRUE(isAt(3, {1.05f, -1.05f}));
  EXPECT_FLOAT_EQ(root->Child(0)->scale.x, 1.8f);

  const Ref<WorldSpaceLayout> line = root->GetComponent<WorldSpaceLayout>();
  line->ArrangeItems();
  // Neighbours are 0.8 + 0.2 = 1 apart. The column starts at 6 / 2 = 3 and ends at -2, while the
  // row below is centred from -2.5 to 2.5.
  EXPECT_TRUE(isAt(0, {0, 3}) && isAt(5, {0, -2}));
  line->layoutType = WorldSpaceLayout::Type::Horizontal;
  line->ArrangeItems();
  EXPECT_TRUE(isAt(0, {-2.5f, 0}) && isAt(5, {2.5f, 0}));
}

TEST(Coordinates, RoundMeasureAndScan) {
  // Halves round to the even neighbour, giving (0 2 0), and going south lowers z by one.
  EXPECT_EQ(Vector3i::Nearest({0.5f, 1.5f, -0.5f}).GoSouth().ToString(), "(0 2 -1)");
  EXPECT_EQ(Vector3i::Distance(Vector3i::zero, {1, -2, 3}), 6);
  EXPECT_EQ((Vector2i{1, 2}.GetHashCode()), static_cast<int>((84696350ull * 16777619 ^ 2) & 0xffffffff));
  EXPECT_TRUE(CoordinateUtils::IsInInterval(1, 1, 2) && !CoordinateUtils::IsInInterval(1, 1, 2, true));

  TestGame game;
  game.Spawn("{name: Box, at: [2, 0], Collider: {}}");
  EXPECT_TRUE(RaycastUtils::ScanFor<Collider>(Camera::WorldToScreen({2, 0})));
  EXPECT_FALSE(RaycastUtils::ScanFor<Collider>(Camera::WorldToScreen({0, 0})));
}

TEST(Singletons, KeepTheFirstAcrossScenes) {
  TestGame game;
  const Ref<Lone> first = Lone::Instance();
  const Ref<Lone> second = SceneObject::Create("Second")->AddComponent<Lone>();
  game.Step();
  // The duplicate is gone after one step, which empties the reference to it.
  EXPECT_FALSE(second);
  game.OpenScene("Gallery");
  EXPECT_TRUE(first && Lone::Instance() == first);
}

TEST(DebugLines, NeedTheSwitch) {
  LogCapture log;
  ZarvoLog::Log("off");
  ZarvoLog::EnableDebug(true);
  ZarvoLog::Log("unlisted", DebugTags::FTUE);
  ZarvoLog::Log("on");
  EXPECT_EQ(log.lines, std::vector<std::string>{"on"});
}

TEST(StateMachines, RouteEventsAndHearNothingDuringAChange) {
  TestGame game;
  const Ref<Moody> moody = game.Spawn("{name: Moody, Collider: {}}")->AddComponent<Moody>();
  moody->stateMachineHandler->SetState(Mood::Calm, moody);
  game.Step(5);
  game.TapAt(Camera::WorldToScreen({0, 0}));
  // The counter is reset here, so the zero expected at the end proves that Calm got no updates
  // while it was being left.
  EXPECT_GT(std::exchange(moody->updates, 0), 0);

  moody->stateMachineHandler->SetState(Mood::Angry, moody);
  game.Wait(0.5f);
  // Half a second into the one-second exit neither mood is current.
  EXPECT_FALSE(moody->CurrentState<Mood>());
  game.Wait(1);
  EXPECT_EQ(moody->CurrentState<Mood>(), Mood::Angry);
  EXPECT_EQ(moody->story, "poked left fumed");
  EXPECT_EQ(moody->updates, 0);
  EXPECT_EQ(moody->ConfigureField("Angry", "speed", 1.f), 3);
  // Calm has no speed of its own, so the fallback that was passed in comes back.
  EXPECT_EQ(moody->ConfigureField("Calm", "speed", 1.f), 1);
}
