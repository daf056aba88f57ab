#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Label;

// A visual effect that is shown and hidden again: one of FxManager's pool, or a look that a
// character owns.
class VFX : public Component {
 public:
  using HideCallback = std::function<void(bool blockedScreen)>;

  std::string nameOfVFX;
  bool isInUse = false;
  // Seconds until the automatic hide.
  float showDuration = 1;
  // How many copies of a pooled effect are kept ready: as many as the busiest match shows at once.
  int stock = 1;

  void OnCreate() override;
  void OnLateUpdate() override;

  // Places the effect once, if given a position; `whereToEnd` is for kinds of effect that travel. A
  // duration override stays for later showings.
  void ShowFX(Ref<SceneObject> position = nullptr, Vec2 offset = {}, bool blockScreen = false,
              HideCallback callBack = {}, bool hideAuto = false, Ref<SceneObject> whereToEnd = nullptr,
              float showDurationOverride = 0);
  virtual void HideFX();
  // Keeps its present offset from the leader until it is hidden, and hides when the leader goes.
  // A pooled effect must never be made a child instead: it would die with its parent.
  void Follow(Ref<SceneObject> leader);

 protected:
  virtual void ShowFX(Ref<SceneObject> position, Vec2 offset, bool blockScreen, HideCallback callBack,
                      Ref<SceneObject> whereToEnd);

 private:
  HideCallback callBack;
  bool blockScreen = false;
  Ref<SceneObject> leader;
  Vec2 leaderOffset;
};

// The floating number of the "ManaGain" effect, beside its VFX.
class ManaGain_VFX : public Component {
 public:
  Ref<Label> text;
  // The mana drop, which only amounts carry.
  Ref<SceneObject> icon;

  const std::string& Text() const;
  void SetText(const std::string& value);
};
