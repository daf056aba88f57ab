/*
 * Finds the way through the game's screens by looking again and again: each glance waits a little,
 * judges where the game stands and makes one move that fits. No route is remembered, so a panel
 * that opens unasked is dealt with at the next glance. The number of glances is limited, as is the
 * length of a match, so that a dead end becomes a failure or a quiet return.
 */
#include "soak/way_home.h"

#include "engine/engine.h"
#include "playtest/auto_campaign.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "tutorial/cheats/game_cheats.h"
#include "tutorial/tutorial_system.h"

namespace {
constexpr int kMostGlances = 300;
constexpr int kGlancesForABattle = 60;
constexpr int kMostBackKeys = 8;
constexpr float kGlanceSeconds = 0.4f;
constexpr float kSceneChangeSeconds = 2;
constexpr float kLongestMatch = 30 * 60;
// The order counts, since TapAny stops at the first one that it can tap.
constexpr const char* kWaysOut[] = {
    "Consent/Frame/Accept", "CollectReward", "ClaimMilestone", "\"Continue\"", "\"OK\"",    "Close",    "CloseTip",
    "LadderClose",          "ClosePrep",     "CancelPick",     "CancelSearch", "\"Later\"", "BattleTab"};

bool CanPress(std::string_view target) {
  return std::ranges::any_of(Sight::Find(target), [](auto object) { return Sight::PressPoint(object).has_value(); });
}

bool InTutorial() {
  const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>();
  return tutorial && tutorial->isPlaying;
}

// The play button may be within reach during a lesson, which still does not count as home.
bool AtHome() { return !InTutorial() && CanPress("PlaySlot"); }

bool TapAny(MatchPlayer& player, const auto& targets) {
  return std::ranges::any_of(targets, [&](const char* target) { return player.TapNamed(target); });
}

void PutCheatsAway(Pilot& pilot, MatchPlayer& player) {
  const Ref<GameCheats> cheats = FindInScene<GameCheats>();
  if (!cheats->cheatsButton->IsActive()) return;
  // The speed may have been changed on purpose.
  cheats->timeScalseSlider->SetValue(1);
  pilot.Wait(kSceneChangeSeconds);
  for (const char* panel : {"CampaignCheats", "MenuCheats", "MatchCheats"}) {
    // Panels that are not open are passed over, as the result is ignored.
    player.TapNamed(fmt::format("{}/Frame/Close", panel));
  }
  // The cheats can start any lesson, or end it, without what it builds on. They also hold the way out of that.
  if (InTutorial()) cheats->SkipTutorial();
}

void PlayMatchOut(MatchPlayer& player) {
  // The player moves in the loop's last clause, so the time limit and the tips come before each
  // move.
  for (const float end = Time::RealNow() + kLongestMatch; MatchPlayer::InMatch(); player.Play()) {
    if (Time::RealNow() > end) throw PlayFailure("the match does not end");
    TapAny(player, std::array{"Close", "CloseTip"});
  }
}

// False when something else opened meanwhile.
bool BackKeyAsksToQuit(Pilot& pilot) {
  // A press that leads away from home goes back to the caller's loop. Only when all eight leave
  // the game at home without the question does the key count as dead.
  for (int press = 0; press < kMostBackKeys; ++press) {
    pilot.Back();
    pilot.Wait(kGlanceSeconds);
    if (CanPress("ConfirmQuit")) {
      // Answers the question with staying, so that the run goes on.
      pilot.Tap("ExitPanel/Frame/Stay");
      return true;
    }
    if (!AtHome()) return false;
  }
  throw PlayFailure("the back key is dead");
}
}  // namespace

void FindWayHome(Pilot& pilot) {
  MatchPlayer player(pilot);
  PutCheatsAway(pilot, player);
  // Counting from 1 puts the first forced back key at the fourth glance.
  for (int glance = 1; glance <= kMostGlances; ++glance) {
    pilot.Wait(kGlanceSeconds);
    // The tutorial is asked first, so a match within a lesson is left to the tutorial player.
    if (InTutorial()) {
      TutorialPlayer(pilot).PlayUntil([] { return !InTutorial(); });
    } else if (MatchPlayer::InMatch()) {
      PlayMatchOut(player);
    } else if (!AtHome()) {
      // Every fourth glance presses back even if a way out is there, so that a button that leads
      // nowhere cannot hold the loop for good.
      if (glance % 4 == 0 || !TapAny(player, kWaysOut)) pilot.Back();
    } else if (BackKeyAsksToQuit(pilot)) {
      if (Time::Scale() != 1) throw PlayFailure(fmt::format("the time scale is left at {}", Time::Scale()));
      return;
    }
  }
  throw PlayFailure("there is no way home");
}

void HeadForBattle(Pilot& pilot, bool campaign) {
  FindWayHome(pilot);
  MatchPlayer player(pilot);
  // 60 glances of 0.4 s give the battle at least 24 s to begin; after that the function returns
  // without a failure.
  for (int glance = 0; glance < kGlancesForABattle && !MatchPlayer::InMatch(); ++glance) {
    if (!campaign) {
      // While a search runs nothing else is tapped, because the ways out include CancelSearch and
      // would end it.
      if (!TapAny(player, std::array{"PlayAnyway", "PlaySlot/Play"}) && !CanPress("CancelSearch"))
        TapAny(player, kWaysOut);
    } else if (CanPress("StartBattle")) {
      player.TapNamed("StartBattle");
    } else {
      ApproachCampaignBattle(pilot, player);
    }
    pilot.Wait(kGlanceSeconds);
  }
}
