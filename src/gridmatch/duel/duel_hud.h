#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "gridmatch/forward.h"

class Button;
class Image;
class Label;
class TweenAnimation;
struct ShowOpponentHand_Event;
namespace Zv::Tilrun {
class MatchManager;
}

// The cook-off's scores, round and clock, its two power buttons, the rival's hand and the result.
class DuelHud : public Component {
 public:
  Ref<Zv::Tilrun::MatchManager> director;
  Ref<Label> playerScore;
  Ref<Label> opponentScore;
  Ref<Label> round;
  Ref<Label> clock;
  Ref<Image> clockBar;
  Color playerColor;
  Color opponentColor;
  // Each crosses the screen once when it is activated.
  Ref<SceneObject> playerTurnBanner;
  Ref<SceneObject> opponentTurnBanner;
  Ref<Button> boosterButton;
  Ref<Image> boosterCharge;
  Ref<Button> perkButton;
  Ref<TweenAnimation> opponentHand;
  Ref<SceneObject> result;
  Ref<SceneObject> victory;
  Ref<SceneObject> draw;
  Ref<SceneObject> defeat;
  Ref<Label> finalScore;

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  RuntimeMatchData& Record() const;
  void ShowTurn();
  void ShowHand(const ShowOpponentHand_Event& event);
  void ShowResult();

  // -1 until the match begins.
  int shownTurn = -1;
};
