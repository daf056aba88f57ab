/*
 * Launches the game and lets a simulated player follow the guide up to a step, a text or
 * graduation, while the tests read the live state through static accessors. These look their
 * object up afresh on each call and dereference it, so a match, or a scene with a TutorialSystem,
 * must be there.
 */
#pragma once

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "board/runtime_match_data.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "support/testing.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

// The game, with a player who follows the guide.
class TutorialGame : public TestGame {
 public:
  explicit TutorialGame(Options options = {}) : TestGame(std::move(options)) { Launch(); }

  static BaseMatchManager& Match() { return *BaseMatchManager::Instance; }
  static PlayerManager& Side() { return *Match().player; }
  static TutorialData& Saved() { return *Assets::Get<RuntimeMatchData>("runtime_match_data").tutorialData; }
  static TutorialSystem& Tutorial() { return *FindInScene<TutorialSystem>(); }
  static int CurrentStep() { return Tutorial().currentStepIndex; }

  // Until the step is the current one, or has been passed.
  void PlayTo(int step) {
    // Several steps may pass between two checks, so waiting for equality could miss one.
    pupil.PlayUntil([step] { return CurrentStep() >= step; });
  }
  void PlayToText(const std::string& text) {
    pupil.PlayUntil([&] { return Sight::Shows(text); });
  }
  void Graduate() {
    pupil.PlayUntil(TutorialPlayer::HasGraduated);
    EXPECT_TRUE(Saved().completed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Sight::IsVisible(TutorialCommonCanvas::Instance->object));
  }

  // Built after the base class but before the constructor's body calls Launch.
  TutorialPlayer pupil{*this};
};
