#pragma once

#include "engine/scene/component.h"

class TweenAnimation;

// Asks for the player's privacy consent, once for each installation. Start-up waits for it.
class GdprPanel : public Component {
 public:
  // Forward brings the panel in.
  Ref<TweenAnimation> showTween;

  static bool HasConsent();
  // Runs `onConsent` once: now if consent has been given before, else when the player accepts.
  void GetGDPRConsent(Action onConsent);
  void Accept();
  virtual void OpenToS() {}
  virtual void OpenPolicy() {}

 private:
  Action onAccept;
};
