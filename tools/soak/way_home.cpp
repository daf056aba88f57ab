#include "soak/way_home.h"

#include "engine/engine.h"
#include "playtest/auto_campaign.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "tutorial/tutorial_system.h"

namespace {
constexpr int kMostGlances = 150;
constexpr int kGlancesForABattle = 60;
constexpr int kMostBackKeys = 8;
constexpr float kGlanceSeconds = 0.4f;
constexpr float kLongestMatch = 30 * 60;
constexpr const char* kWaysOut[] = {
    "Consent/Frame/Accept", "ClaimMilestone", "\"Continue\"", "\"OK\"",       "Close",     "CloseTip",
    "LadderClose",          "ClosePrep",      "CancelPick",   "CancelSearch", "\"Later\"", "BattleTab"};

bool CanPress(std::string_view target) {
  return std::ranges::any_of(Sight::Find(target), [](auto object) { return Sight::PressPoint(object).has_value(); });
}

bool InTutorial() {
  const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>();
  return tutorial && tutorial->isPlaying;
}

bool AtHome() { return !InTutorial() && CanPress("PlaySlot/Play"); }

bool TapAny(MatchPlayer& player, const auto& targets) {
  return std::ranges::any_of(targets, [&](const char* target) { return player.TapNamed(target); });
}

// The developer panels may have been left open over anything, and the speed changed on purpose.
void PutCheatsAway(MatchPlayer& player) {
  const Ref<SceneObject> speed = FindObject("Cheats")->Find("MatchCheats/Frame/GameSpeed");
  speed->GetComponent<Slider>()->SetValue(1);
  for (const char* panel : {"CampaignCheats", "MenuCheats", "MatchCheats"}) {
    player.TapNamed(fmt::format("{}/Frame/Close", panel));
  }
}

void PlayMatchOut(MatchPlayer& player) {
  for (const float end = Time::RealNow() + kLongestMatch; MatchPlayer::InMatch(); player.Play()) {
    if (Time::RealNow() > end) throw PlayFailure("the match does not end");
    TapAny(player, std::array{"Close", "CloseTip"});
  }
}

// False when something else opened meanwhile.
bool BackKeyAsksToQuit(Pilot& pilot) {
  for (int press = 0; press < kMostBackKeys; ++press) {
    pilot.Back();
    pilot.Wait(kGlanceSeconds);
    if (CanPress("ConfirmQuit")) {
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
  PutCheatsAway(player);
  for (int glance = 1; glance <= kMostGlances; ++glance) {
    pilot.Wait(kGlanceSeconds);
    if (InTutorial()) {
      TutorialPlayer(pilot).PlayUntil([] { return !InTutorial(); });
    } else if (MatchPlayer::InMatch()) {
      PlayMatchOut(player);
    } else if (!AtHome()) {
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
  for (int glance = 0; glance < kGlancesForABattle && !MatchPlayer::InMatch(); ++glance) {
    if (!campaign) {
      TapAny(player, std::array{"PlayAnyway", "PlaySlot/Play", "Close", "LadderClose"});
    } else if (CanPress("StartBattle")) {
      player.TapNamed("StartBattle");
    } else {
      ApproachCampaignBattle(pilot, player);
    }
    pilot.Wait(kGlanceSeconds);
  }
}
