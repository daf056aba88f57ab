#include "soak/monkey_spells.h"

#include "engine/engine.h"
#include "playtest/tutorial_player.h"
#include "soak/run.h"
#include "soak/way_home.h"
#include "tutorial/tutorial_system.h"

namespace {
constexpr int kLongestLessonSpell = 40;
constexpr int kLongestSpell = 240;
constexpr int kLongestGuidance = 30;
constexpr int kLongestAbsence = 12 * 3600;

TutorialSystem& Tutorial() { return *FindInScene<TutorialSystem>(); }

void PlayToSomeStep(Pilot& pilot, int seed) {
  const int step = RandomStream(seed).Range(1, Count(Tutorial().stepIds));
  TutorialPlayer(pilot).PlayUntil([&] { return Tutorial().currentStepIndex >= step; });
}

void FollowGuide(Pilot& pilot, int seconds) {
  TutorialPlayer pupil(pilot);
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) pupil.Act();
}

void PlaySpells(Pilot& pilot, int seed, int seconds) {
  RandomStream dice(seed);
  while (seconds > 0) {
    const bool learning = Tutorial().isPlaying;
    const int spell = std::min(seconds, dice.Range(1, learning ? kLongestLessonSpell : kLongestSpell));
    pilot.Monkey(spell);
    seconds -= spell;
    if (dice.Range(0, 4) == 0) Clock::Advance(TimeSpan::FromSeconds(dice.Range(0, kLongestAbsence)));
    if (Tutorial().isPlaying) {
      FollowGuide(pilot, dice.Range(0, kLongestGuidance));
    } else if (seconds > 0 && dice.Range(0, 2) == 0) {
      // Left to itself the monkey spends nearly all its time in the menu.
      HeadForBattle(pilot, dice.Range(0, 2) == 0);
    }
  }
  FindWayHome(pilot);
}
}  // namespace

bool MonkeySpells(const std::string& kind, int seed, int seconds) {
  const TemporaryFolder data;
  if (kind == "resumed") {
    if (!RunGame(data.path, seed, [&](Pilot& pilot) { PlayToSomeStep(pilot, seed); })) return false;
  } else if (kind != "new") {
    CopySave(kind, data.path);
  }
  return RunGame(data.path, seed, [&](Pilot& pilot) { PlaySpells(pilot, seed, seconds); }) &&
         RunGame(data.path, seed, [&](Pilot& pilot) {
           if (Files::Exists(data.path / "default.sav.damaged")) throw PlayFailure("the save could not be read back");
           FindWayHome(pilot);
         });
}
