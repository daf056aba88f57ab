/*
 * Shows named effects through a pool of reusable objects and checks when they end, who gets reused
 * and what survives a change of scene. An ended effect is switched off and kept, and the next
 * request for its name takes the first free one in pool order. Status looks and camera shakes are
 * covered too, as both must clean up when their cause ends.
 */
#include "abilities/fx/fx_manager.h"

#include "abilities/fx/screen_shake.h"
#include "abilities/status/status_effects_manager.h"
#include "support/testing.h"

namespace {
class NamedEffects : public testing::Test {
 protected:
  TestGame game;
  Ref<SceneObject> manager = game.Spawn("use: fx/manager");
  Ref<SceneObject> dragon = game.Spawn("{name: Dragon, at: [1, 2]}");
};
}  // namespace

TEST_F(NamedEffects, ArePlacedOnceAndReusedInPoolOrder) {
  const Ref<VFX> first = FxManager::Show("FX_Stun", dragon, {0, 0.5f}, false, true, nullptr, {}, 3);
  // The first is still in use, so a second object is needed.
  const Ref<VFX> second = FxManager::Show("FX_Stun", dragon);
  EXPECT_NE(first, second);
  dragon->SetPosition({});
  game.Wait(2);
  // The place is the dragon's old one plus the offset, 2 + 0.5, since an effect does not follow
  // unless told to.
  EXPECT_EQ(first->Position(), (Vec2{1, 2.5f}));
  EXPECT_TRUE(first->isInUse);
  EXPECT_FALSE(second->object->IsActive());

  game.Wait(1.1f);
  // After 3.1 both are free and the earlier in the pool wins. It keeps its duration of 3, as this
  // call names none.
  EXPECT_EQ(FxManager::Show("FX_Stun", dragon), first);
  EXPECT_EQ(first->showDuration, 3);
}

TEST_F(NamedEffects, AnUnknownNameIsLoggedAndShowsNothing) {
  LogCapture log;
  EXPECT_FALSE(FxManager::Show("", dragon));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(FxManager::Show("Fireworks", dragon));
  EXPECT_TRUE(log.Has("Fireworks"));
}

TEST_F(NamedEffects, TheBlockerStaysUntilItsLastShowingEnds) {
  int ended = 0;
  const Ref<SceneObject> blocker = manager->Find("BlockScreen");
  const Ref<VFX> first = FxManager::Show("Sleep", dragon, {}, true, false, nullptr, [&] { ++ended; });
  const Ref<VFX> second = FxManager::Show("Sleep", dragon, {}, true, false);
  first->HideFX();
  EXPECT_EQ(ended, 1);
  // Both showings asked for the blocker, so hiding one runs its callback but may not uncover the
  // screen yet.
  EXPECT_TRUE(blocker->IsActive());
  second->HideFX();
  EXPECT_FALSE(blocker->IsActive());
}

TEST_F(NamedEffects, AMarkerFollowsItsDragonAndOutlivesIt) {
  const Ref<VFX> marker = FxManager::ShowHeld("Arrow_Point_Down_Red", dragon, {0, 1});
  marker->Follow(dragon);
  dragon->SetPosition({3, 3});
  game.Step();
  EXPECT_EQ(marker->Position(), (Vec2{3, 4}));
  // The marker belongs to the pool, so losing its dragon frees it and does not destroy it.
  Destroy(dragon);
  game.Step(2);
  ASSERT_TRUE(marker);
  EXPECT_FALSE(marker->isInUse);
}

TEST_F(NamedEffects, LeavingASceneHidesThemAllAndKeepsThePool) {
  game.OpenScene("Gallery");
  const Ref<VFX> line = FxManager::ShowHeld("LightningLine", nullptr);
  game.OpenScene("Gallery");
  ASSERT_TRUE(line);
  EXPECT_FALSE(line->object->IsActive());
  EXPECT_EQ(FxManager::Show("LightningLine", nullptr), line);
}

TEST_F(NamedEffects, TheStockIsMadeAheadAndABusySceneKeepsWhatItAdded) {
  const auto stunsInPool = [&] { return std::ranges::count(manager->ChildView(), "FX_Stun", &SceneObject::name); };
  game.OpenScene("Gallery");
  // The stock is given time to fill up before it is counted.
  game.Wait(1);
  const int stock = Template<VFX>::Named("fx/stun")->stock;
  ASSERT_GT(stock, 1);
  EXPECT_EQ(stunsInPool(), stock);

  std::vector<Ref<VFX>> shown;
  // Two more than the stock, which forces the pool to grow. The additions must outlive the next
  // scene.
  for (int i = 0; i < stock + 2; ++i) shown.push_back(FxManager::ShowHeld("FX_Stun", nullptr));
  EXPECT_EQ(stunsInPool(), stock + 2);

  game.OpenScene("Gallery");
  for (const Ref<VFX>& vfx : shown) EXPECT_TRUE(vfx && !vfx->isInUse);
  EXPECT_EQ(stunsInPool(), stock + 2);
  EXPECT_EQ(FxManager::Show("FX_Stun", nullptr), shown.front());
}

TEST_F(NamedEffects, AStatusLookLastsAsLongAsItsEffect) {
  StatusEffectsManager store;
  store.AddStatusEffect("ice", {StatusEffectType::Exposed, false, 0, 1}, 0, "Status_Frozen", dragon);
  const Ref<VFX> look = store.Find("ice")->vfx;
  // This store is aged by hand, so time passing in the game leaves the effect of duration 1 alone.
  game.Wait(5);
  EXPECT_TRUE(look->isInUse);
  store.UpdateEffects(1);
  store.UpdateEffects(1);
  EXPECT_FALSE(look->isInUse);
}

TEST_F(NamedEffects, EveryNameThatTheGameShowsHasATemplate) {
  for (const std::string& name : Text::Split(
           "ActiveAbilityVFX Aim_VFX Aim_VFX_Enemy Arrow_Point_Down_Green Arrow_Point_Down_Red ManaGain InstaKill "
           "Fx_HealPod Boss_Traget_VFX FX_Unit_Destroy Thunderer_Blast Thunderer_Lightning Sleep FX_Stun PlantAcidLong "
           "FX_Dragon_Die FX_Smoke Smoke_Merge FX_Swaped FX_Discard FX_LevelUp FX_Puff LightningLine Poison_Blast "
           "Zombie_Hit",
           ' ')) {
    EXPECT_TRUE(FxManager::Show(name, dragon)) << name;
  }
}

TEST_F(NamedEffects, TheCameraRestsAgainAfterShakesOverlapOrLoseTheirSource) {
  const Ref<SceneObject> camera = game.Spawn("{name: Camera, at: [0, 1], Camera: {}}");
  // The shake needs some component as its source, and what it is does not matter.
  const Ref<Component> source = dragon->AddComponent<VFX>();
  ScreenShake::Start(source, 0.2f, 0.3f);
  game.Wait(0.1f);
  EXPECT_NE(camera->Position(), (Vec2{0, 1}));
  // Starts while the first shake still has the camera displaced. Taking that spot for the resting
  // place would leave the camera off centre afterwards.
  ScreenShake::Start(source, 0.2f, 0.3f);
  game.Wait(0.3f);
  EXPECT_EQ(camera->Position(), (Vec2{0, 1}));

  ScreenShake::Start(source, 10, 0.3f);
  game.Step(3);
  // The shake would last 10, so only the loss of its source can end it here.
  Destroy(dragon);
  game.Step(2);
  EXPECT_EQ(camera->Position(), (Vec2{0, 1}));
}
