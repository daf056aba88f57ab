/*
 * Checks the order and timing of scene callbacks, through the journal that Probe components write,
 * and how objects are destroyed, moved and reordered. TakeJournal empties the journal, so tests
 * call it once before the part they examine to drop what loading wrote. Reactions keyed by journal
 * entry let a test act from inside a callback. In the scene used here B goes with A: it is
 * disabled and destroyed whenever A is.
 */
#include "engine/probe.h"

TEST(Scene, CallbacksComeInOrderAndNeverInsideTheRequest) {
  TestGame game;
  // Writes into the same journal, so the notice's place among the callbacks can be checked.
  Scenes::onLoaded.Add([](const std::string& name) { Probe::journal.push_back("loaded:" + name); });
  const SceneLoad load = Scenes::Load("Probes");
  Scenes::LoadAdditive("MoreProbes");
  EXPECT_FALSE(load.IsDone());
  EXPECT_EQ(Probe::TakeJournal(), "");

  game.Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(Scenes::ActiveName(), "Probes");
  EXPECT_EQ(Probe::TakeJournal(),
            "A.create B.create A.enable B.enable loaded:Probes C.create C.enable loaded:MoreProbes "
            "A.start B.start C.start A.update B.update C.update");

  const Ref<SceneObject> a = FindObject("A");
  a->SetActive(false);
  a->SetActive(true);
  game.Step();
  // Disabling and enabling happen inside SetActive, before the frame, and start is not repeated.
  EXPECT_EQ(Probe::TakeJournal(), "A.disable B.disable A.enable B.enable A.update B.update C.update");
}

TEST(Scene, TheDestroyedStayReadableUntilTheNextLoad) {
  TestGame game;
  game.OpenScene("Probes");
  const Ref<Probe> b = Named("B");
  b->number = 7;
  Probe::TakeJournal();

  // Only asks for destruction: both still update in the coming frame and go after the updates.
  Destroy(FindObject("A"));
  EXPECT_TRUE(b);
  game.Step();
  EXPECT_EQ(Probe::TakeJournal(), "A.update B.update A.disable B.disable A.destroy B.destroy");
  EXPECT_FALSE(b);
  // Destroyed but not yet freed, so the value can still be read through the arrow although the
  // reference tests false.
  EXPECT_EQ(b->number, 7);

  game.OpenScene("Probes");
  EXPECT_THROW(b->number++, std::logic_error);
  EXPECT_THROW(Ref<Probe>()->number++, std::logic_error);
}

TEST(Scene, ObjectsCanBeDestroyedAndMadeInsideCallbacks) {
  TestGame game;
  game.OpenScene("Probes");
  const Ref<SceneObject> a = FindObject("A");
  Probe::reactions["A.update"] = [&] { DestroyNow(a); };
  // Asks again for a destruction that is already under way, which must not repeat any callback.
  Probe::reactions["B.disable"] = [&] { DestroyNow(a); };
  Probe::reactions["B.destroy"] = [&] { SceneObject::Create("Heir")->AddComponent<Probe>(); };
  Probe::TakeJournal();
  game.Step();
  // B goes before its turn to update. Heir is created and enabled inside the callback and started
  // in the same frame, but not yet updated.
  EXPECT_EQ(Probe::TakeJournal(),
            "A.update A.disable B.disable A.destroy B.destroy Heir.create Heir.enable Heir.start");
}

TEST(Scene, ALoadSparesThePersistentAndFreesNothingUntilAllHaveHeard) {
  {
    // The inner block ends the game before the last check, so the journal also holds its shutdown:
    // quit for all, then disable, then destroy.
    TestGame game;
    game.OpenScene("Probes");
    const Ref<Probe> kept = game.Spawn("{name: Kept, Probe: }")->GetComponent<Probe>();
    kept->object->KeepAcrossScenes();
    // Touches A after A has been destroyed; the arrow would throw if A had been freed before B was
    // told.
    Probe::reactions["B.destroy"] = [a = Named("A")] { a->number++; };
    Probe::TakeJournal();

    game.OpenScene("MoreProbes");
    EXPECT_EQ(Probe::TakeJournal(),
              "A.disable B.disable A.destroy B.destroy C.create C.enable Kept.start C.start Kept.update C.update");
  }
  EXPECT_EQ(Probe::TakeJournal(), "Kept.quit C.quit Kept.disable C.disable Kept.destroy C.destroy");
}

TEST(Scene, AFaultIsReportedWithItsObjectAndTheFrameGoesOn) {
  TestGame game;
  game.OpenScene("Probes");
  Probe::reactions["A.update"] = [] { throw std::runtime_error("oops"); };
  Probe::TakeJournal();
  EXPECT_THROW(game.Step(), PlayFailure);
  // The fault is thrown out of Step only after the frame has gone on to B.
  EXPECT_EQ(Probe::TakeJournal(), "A.update B.update");
  EXPECT_EQ(Faults::Last(), "A (Probe): oops");
  Faults::Forget();
}

TEST(Scene, ReparentingKeepsTheWorldPlacement) {
  TestGame game;
  const Ref<SceneObject> turned = game.Spawn("{name: Turned, at: [1, 2], rotation: 90, scale: 2}");
  const Ref<SceneObject> moved = game.Spawn("{name: Moved, at: [1, 4]}");
  moved->SetParent(turned);
  EXPECT_LT(Distance(moved->Position(), {1, 4}), 1e-5);
  // The offset (0, 2) turned back by 90 degrees is (2, 0), and halved by the parent's scale it is
  // (1, 0).
  EXPECT_LT(Distance(moved->LocalPosition(), {1, 0}), 1e-5);
  EXPECT_FLOAT_EQ(moved->scale.x, 0.5f);
  EXPECT_FLOAT_EQ(moved->WorldRotation(), 0);
  // A parent cannot be put under its own child.
  EXPECT_THROW(turned->SetParent(moved), std::logic_error);
}

TEST(Scene, ManyObjectsGoLastAtOnceAsOneAtATime) {
  // Moves name children of Left (a to e) and of Right (x to z); the orders are those of one move at a time.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "a b c d e / x y z"},
      {{"b"}, "a c d e b / x y z"},
      {{"d", "b", "e"}, "a c d b e / x y z"},
      {{"b", "x", "a", "b"}, "c d e a b / y z x"},
      {{"e", "d", "c", "b", "a", "z", "y", "x"}, "e d c b a / z y x"},
  };
  for (const auto& [moves, order] : cases) {
    TestGame game;
    const Ref<SceneObject> left = SceneObject::Create("Left");
    const Ref<SceneObject> right = SceneObject::Create("Right");
    for (const char* name : {"a", "b", "c", "d", "e"}) SceneObject::Create(name, left);
    for (const char* name : {"x", "y", "z"}) SceneObject::Create(name, right);
    std::vector<Ref<SceneObject>> moved;
    for (const std::string& name : moves) moved.push_back(FindObject(name));

    // One named twice goes by its last mention: for b, x, a, b the children of Left end in a b.
    SceneObject::SetAsLastSiblings(moved);
    const auto names = [](const Ref<SceneObject>& parent) {
      std::vector<std::string> children;
      for (const Ref<SceneObject>& child : parent->Children()) children.push_back(child->name);
      return Text::Join(children, " ");
    };
    EXPECT_EQ(names(left) + " / " + names(right), order) << Text::Join(moves, " ");
  }
}
