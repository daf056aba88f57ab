/*
 * Lends out effects by name from a pool that outlives scene changes, and makes another copy when
 * those of that name are all in use. The first manager created fills the shared static state, and
 * without it Fetch and Show return null. Show counts the effects that block the screen and gives
 * each effect a callback that takes it off the count when it hides. Unloading a scene hides the
 * whole pool.
 */
#include "abilities/fx/fx_manager.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/engine.h"

REGISTER(VFXContainer) { FIELDS(vfxItemList); }
REGISTER(FxManager) { FIELDS(vfxContainer); }

const bool FxManager::kept =
    ProcessState::Keep(parentOfVfxs, refsOfVfxs, blockScreen, vfxPool, vfxFetched, currentActiveVFXWithBlockScreen);

namespace {
constexpr Vec2 kTextLift{0, 0.25f};
constexpr float kTextRiseSeconds = 1;
constexpr int kStockMadePerFrame = 12;

int CountNamed(const std::vector<Ref<VFX>>& pool, const std::string& name) {
  return static_cast<int>(std::ranges::count_if(pool, [&](const Ref<VFX>& vfx) { return vfx->nameOfVFX == name; }));
}
}  // namespace

void FxManager::OnCreate() {
  // A later manager finds the place taken and removes itself, which leaves the pool as it is.
  if (parentOfVfxs) return Destroy(object);
  object->KeepAcrossScenes();
  parentOfVfxs = object;
  refsOfVfxs = vfxContainer->vfxItemList;
  blockScreen = object->Find("BlockScreen");
  vfxPool.clear();
  Scenes::onUnloaded.Add(this, [] { HideAll(); });
}

void FxManager::OnStart() { StartRoutine(MakeStock()); }

Routine FxManager::MakeStock() {
  int made = 0;
  for (const Template<VFX>& source : refsOfVfxs) {
    // Counts what the pool already holds, so copies that Fetch made in the meantime are part of
    // the stock.
    while (CountNamed(vfxPool, source->nameOfVFX) < source->stock) {
      // Waits before copies 0, 12, 24 and so on, which spreads the work over frames.
      if (made++ % kStockMadePerFrame == 0) co_await NextFrame();
      Make(source)->object->SetActive(false);
    }
  }
}

Ref<VFX> FxManager::Make(const Template<VFX>& source) {
  return vfxPool.emplace_back(Instantiate(source, parentOfVfxs));
}

Ref<VFX> FxManager::Fetch(const std::string& name) {
  if (name.empty() || !parentOfVfxs) return nullptr;
  for (const Ref<VFX>& vfx : vfxPool) {
    if (!vfx->isInUse && vfx->nameOfVFX == name) return vfx;
  }
  for (const Template<VFX>& source : refsOfVfxs) {
    if (source->nameOfVFX == name) return Make(source);
  }
  Log::Warning("[FxManager] There is no effect named {}", name);
  return nullptr;
}

Ref<VFX> FxManager::Show(const std::string& name, Ref<SceneObject> position, Vec2 offset, bool willBlockWholeScreen,
                         bool hideAuto, Ref<SceneObject> whereToEnd, Action callback, float showDurationOverride) {
  const Ref<VFX> vfx = vfxFetched = Fetch(name);
  if (!vfx) return nullptr;
  if (willBlockWholeScreen) {
    ++currentActiveVFXWithBlockScreen;
    blockScreen->SetActive(true);
  }
  const auto onHidden = [callback = std::move(callback)](bool blocked) {
    // With two blocking effects the count goes from 2 to 1 to 0, and only the last one to hide
    // frees the screen.
    if (blocked && --currentActiveVFXWithBlockScreen <= 0) blockScreen->SetActive(false);
    if (callback) callback();
  };
  vfx->ShowFX(position, offset, willBlockWholeScreen, onHidden, hideAuto, whereToEnd, showDurationOverride);
  return vfx;
}

Ref<VFX> FxManager::ShowHeld(const std::string& name, Ref<SceneObject> position, Vec2 offset) {
  return Show(name, position, offset, false, false);
}

Ref<VFX> FxManager::ShowText(const std::string& text, Ref<SceneObject> position) {
  const Ref<VFX> vfx = Show("ManaGain", position, kTextLift);
  if (!vfx) return nullptr;
  // A pooled effect may still be rising from its last use, which would carry the new text away.
  Tweens::KillAllOn(vfx->object);
  vfx->object->GetComponent<ManaGain_VFX>()->SetText(text);
  return vfx;
}

void FxManager::ShowManaGain(int amount, Ref<SceneObject> position) {
  const Ref<VFX> vfx = ShowText(fmt::format("+{}", amount), position);
  if (vfx) Tweens::MoveBy(vfx->object, kTextLift, kTextRiseSeconds);
}

void FxManager::HideAll() {
  if (!parentOfVfxs) return;
  // By index, because a callback may show an effect and so grow the pool.
  for (size_t i = 0; i < vfxPool.size(); ++i) vfxPool[i]->HideFX();
  // Set outright after the hiding, so the screen is freed whatever count the callbacks left.
  currentActiveVFXWithBlockScreen = 0;
  blockScreen->SetActive(false);
}
