#pragma once

#include "engine/assets/asset.h"
#include "engine/input/pointer.h"

// Passes an animation's event on to whatever content binds.
class AnimationEventTrigger : public Component {
 public:
  Callback<> events;

  void TriggerEvent() { events(); }
};

// Names the assets that its scene depends on.
class DataAssetHolder : public Component {
 public:
  std::vector<Asset*> assets;
};

// The place for signing in through a social network, of which the game has none.
class SocialLoginHandler : public Component {
 public:
  static inline Ref<SocialLoginHandler> Instance;

  void OnStart() override;
};

// A button with no look of its own.
class GenericButton : public Component, public PointerHandler {
 public:
  Callback<int> OnClick;

  bool TakesPresses() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { OnClick(0); }
};
