#include <malloc.h>

#include "engine/base/arena.h"
#include "engine/probe.h"

namespace {
// Of a size that nothing else in the game asks for.
struct Bulky : Component {
  std::array<char, 3990> payload{};
};

uintptr_t Address(const void* block) { return reinterpret_cast<uintptr_t>(block); }

struct Plain : Tracked {};
}  // namespace

TEST(Arena, BlocksOfASizeLieSideBySideOnWholeLinesAndAFreedOneIsTakenBeforeANewOneIsCut) {
  if (!Arena::Pooled()) GTEST_SKIP() << "under the address sanitizer every block is the heap's own";
  constexpr size_t kSize = 4000;
  constexpr size_t kStride = 4032;
  void* first = Arena::Allocate(kSize);
  void* second = Arena::Allocate(kSize);
  void* third = Arena::Allocate(kSize - 30);
  EXPECT_EQ(Address(first) % 64, 0u);
  EXPECT_EQ(Address(second), Address(first) + kStride);
  EXPECT_EQ(Address(third), Address(second) + kStride);

  // A freed block counts as idle until it is taken again.
  const size_t idle = Arena::IdleBytes();
  Arena::Free(second, kSize);
  EXPECT_EQ(Arena::IdleBytes(), idle + kStride);
  EXPECT_EQ(Arena::Allocate(kSize - 10), second);
  EXPECT_EQ(Arena::IdleBytes(), idle);
  // A smaller size has its own blocks.
  EXPECT_NE(Arena::Allocate(kSize - 64), second);

  // A component freed through its base returns a block of its own size.
  std::unique_ptr<Component> component = std::make_unique<Bulky>();
  void* itsBlock = component.get();
  component.reset();
  EXPECT_EQ(Arena::Allocate(sizeof(Bulky)), itsBlock);

  // Anything bigger than the largest size comes from the heap, still on a whole line.
  void* large = Arena::Allocate(100'000);
  EXPECT_EQ(Address(large) % 64, 0u);
  std::memset(large, 1, 100'000);
  Arena::Free(large, 100'000);
}

TEST(Arena, ChunksThatFallWhollyFreeGoBackToTheHeapButTheLastWithRoom) {
  if (!Arena::Pooled()) GTEST_SKIP() << "under the address sanitizer every block is the heap's own";
  // A busy moment fills several chunks of one size; once it is over the heap must not stay the bigger.
  constexpr size_t kSize = 1000;
  constexpr size_t kChunk = 64 * 1024;
  std::vector<void*> crowd(400);
  const size_t before = mallinfo2().uordblks;
  for (void*& block : crowd) block = Arena::Allocate(kSize);
  ASSERT_GE(mallinfo2().uordblks, before + 5 * kChunk);
  for (void* block : crowd) Arena::Free(block, kSize);
  // One chunk is kept, and the heap keeps a few small pieces of its own.
  EXPECT_LE(mallinfo2().uordblks, before + kChunk + 4096);

  // The one chunk kept serves what comes next, rather than a chunk taken and given back each time.
  const size_t settled = mallinfo2().uordblks;
  for (int again = 0; again < 100; ++again) Arena::Free(Arena::Allocate(kSize), kSize);
  EXPECT_EQ(mallinfo2().uordblks, settled);
}

namespace {
template <size_t kAlignment>
struct alignas(kAlignment) Wide : Component {
  std::array<char, 100> payload{};
};

// Where a component and a shared value of this alignment start, with the remainder of their addresses.
template <size_t kAlignment>
void ExpectAlignedTo() {
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::shared_ptr<Wide<kAlignment>>> shared;
  for (int i = 0; i < 3; ++i) {
    components.push_back(std::make_unique<Wide<kAlignment>>());
    shared.push_back(std::allocate_shared<Wide<kAlignment>>(ArenaAllocator<Wide<kAlignment>>{}));
    EXPECT_EQ(Address(components.back().get()) % kAlignment, 0u) << kAlignment;
    EXPECT_EQ(Address(shared.back().get()) % kAlignment, 0u) << kAlignment;
  }
}
}  // namespace

TEST(Arena, ATypeAlignedWiderThanALineGetsTheAlignmentItAsksFor) {
  ExpectAlignedTo<32>();
  ExpectAlignedTo<64>();
  ExpectAlignedTo<128>();
  ExpectAlignedTo<256>();
  ExpectAlignedTo<4096>();
}

TEST(Handles, ARefTellsALiveThingFromADestroyedOneAndFromWhatReusesItsSlot) {
  auto first = std::make_unique<Plain>();
  const Ref<Plain> toFirst = first.get();
  EXPECT_TRUE(toFirst);
  EXPECT_TRUE(toFirst.IsReadable());

  TestGame game;
  const Ref<SceneObject> object = SceneObject::Create("Doomed");
  DestroyNow(object);
  EXPECT_FALSE(object);
  EXPECT_TRUE(object.IsReadable()) << "a destroyed object stays readable until it is freed";

  const Handle firstHandle = first->GetHandle();
  first.reset();
  EXPECT_FALSE(toFirst);
  EXPECT_FALSE(toFirst.IsReadable());
  EXPECT_THROW(toFirst->GetHandle(), std::logic_error);

  // The next thing made takes the freed slot, under a new generation.
  auto second = std::make_unique<Plain>();
  const Ref<Plain> toSecond = second.get();
  EXPECT_EQ(second->GetHandle().slot, firstHandle.slot);
  EXPECT_TRUE(toSecond);
  EXPECT_FALSE(toFirst);
  EXPECT_FALSE(toFirst.IsReadable());
  EXPECT_FALSE(toFirst == toSecond);

  EXPECT_FALSE(Ref<Plain>());
  EXPECT_FALSE(Ref<Plain>().IsReadable());
}
