#pragma once

#include <string>
#include <vector>

#include "abilities/fx/vfx.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

// Every effect that can be shown by name.
class VFXContainer : public Asset {
 public:
  std::vector<Template<VFX>> vfxItemList;
};

// Shows named effects from a pool that only grows and that lasts the whole run. While the game starts
// the pool makes each effect's stock, more than the busiest match shows at once, so that matches
// seldom need a new copy. Whatever is still showing is hidden when its scene is left.
class FxManager : public Component {
 public:
  VFXContainer* vfxContainer = nullptr;

  void OnCreate() override;
  void OnStart() override;

  // Places the effect once; by default it hides itself after its show time. An empty or unknown name
  // shows nothing and gives an empty Ref.
  static Ref<VFX> Show(const std::string& name, Ref<SceneObject> position, Vec2 offset = {},
                       bool willBlockWholeScreen = false, bool hideAuto = true, Ref<SceneObject> whereToEnd = nullptr,
                       Action callback = {}, float showDurationOverride = 0);
  // An effect that stays until its owner hides it.
  static Ref<VFX> ShowHeld(const std::string& name, Ref<SceneObject> position, Vec2 offset = {});
  // "ManaGain" with this text, just above the position.
  static Ref<VFX> ShowText(const std::string& text, Ref<SceneObject> position);
  // "+amount", drifting upward.
  static void ShowManaGain(int amount, Ref<SceneObject> position);
  static void HideAll();
  static Ref<SceneObject> FXManagerTransform() { return parentOfVfxs; }

 private:
  static Ref<VFX> Fetch(const std::string& name);
  static Ref<VFX> Make(const Template<VFX>& source);
  // A few copies a frame, so that no frame of the start waits for all of them.
  Routine MakeStock();

  static inline Ref<SceneObject> parentOfVfxs;
  static inline std::vector<Template<VFX>> refsOfVfxs;
  static inline Ref<SceneObject> blockScreen;
  static inline std::vector<Ref<VFX>> vfxPool;
  // The effect of the latest Show.
  static inline Ref<VFX> vfxFetched;
  static inline int currentActiveVFXWithBlockScreen = 0;
  static const bool kept;
};
