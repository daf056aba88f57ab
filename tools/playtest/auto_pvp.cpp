#include "engine/engine.h"
#include "playtest/match_player.h"

namespace {
constexpr int kMostGlances = 120;
constexpr float kGlanceSeconds = 0.25f;

// From wherever the menu stands, past any offer that Play brings up, into a match and back.
void PlayPvp(Pilot& pilot) {
  MatchPlayer player(pilot);
  for (int glance = 0; glance < kMostGlances && !MatchPlayer::InMatch(); ++glance) {
    for (const char* button :
         {"PlayAnyway", "PlaySlot/Play", "BattleTab", "Close", "SurveyLater", "CloseTip", "LadderClose"}) {
      if (player.TapNamed(button)) break;
    }
    pilot.Wait(kGlanceSeconds);
  }
  player.PlayMatch();
}

const AutoPlayer kPvp("pvp", PlayPvp);
}  // namespace
