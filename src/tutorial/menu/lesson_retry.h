#pragma once

#include "engine/scene/component.h"
#include "tutorial/menu/menu_step.h"

class Button;
class RuntimeMatchData;
class UICampaign;

// After a battle of the tutorial is lost, points the way back into it: first at its node on the
// campaign map, then at the button that starts it. The lesson waits in that battle, and without the
// hand the menu would leave a new player to find it alone. A replay of the tutorial, which the
// saved progress does not wait for, is left to its own steps.
class LessonRetry : public Component, public TabOpening {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<UICampaign> uiCampaign;
  Ref<Button> battleButton;

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Stop(); }

 private:
  // The tutorial is waiting for a battle of the campaign that has not been won.
  bool LessonAwaitsBattle() const;
  Routine Begin();
  void PointAtNode();
  void PointAtBattleButton();
  void Follow(Ref<SceneObject> shown, Action onTap);
  void Stop();

  Ref<SceneObject> target;
  int nodeIndex = -1;
  bool guiding = false;
};
