#pragma once

#include "engine/scene/component.h"

class Button;
class UICampaign;

// After a battle of the tutorial is lost, points the way back into it: first at its node on the
// campaign map, then at the button that starts it. The lesson waits in that battle, and without the
// hand the menu would leave a new player to find it alone.
class LessonRetry : public Component {
 public:
  Ref<UICampaign> uiCampaign;
  Ref<Button> battleButton;

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Stop(); }

 private:
  // The tutorial is waiting for a battle of the campaign that has not been won.
  static bool LessonAwaitsBattle();
  Routine Begin();
  void PointAtNode();
  void PointAtBattleButton();
  void Follow(Ref<SceneObject> shown, Action onTap);
  void Stop();

  Ref<SceneObject> target;
  int nodeIndex = -1;
  bool guiding = false;
};
