#pragma once

#include "playtest/match_player.h"

// A new player who does as the guide says. He sees only what is on screen: he answers messages, taps
// or drags where the hand shows, fights when left alone, and looks for the next battle himself only
// when the guide has nothing to say.
class TutorialPlayer {
 public:
  explicit TutorialPlayer(Pilot& pilot) : pilot(pilot), player(pilot) {}

  // The tutorial is completed and the menu is back.
  static bool HasGraduated();

  // Plays on until the condition holds, and fails when he stops getting anywhere.
  void PlayUntil(const std::function<bool()>& condition);
  // One look at the screen, and what it asks for.
  void Act();

  // Without this he watches the battles that he is left alone in.
  bool fights = true;

 private:
  bool AnswerMessage();
  bool FollowHand();
  void CopyDrag(Ref<SceneObject> hand);
  void SeekBattle();
  bool TapAny(std::initializer_list<const char*> targets);

  Pilot& pilot;
  MatchPlayer player;
  // When the guide last asked for something, or a battle last ran.
  float lastGuided = 0;
};
