/*
 * Puts the game through random play in separate runs that hand their state on only through a data
 * folder. Where the kind of start asks for it, a first run brings the save into shape; the main
 * run swaps between blind input and directed help; the last one loads what was written and walks
 * home once more. One seed feeds the random streams here, and a run that fails ends the sequence.
 */
#include "soak/monkey_spells.h"

#include "app/game_manager.h"
#include "board/boosters/booster_inventory.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "soak/run.h"
#include "soak/way_home.h"
#include "tutorial/tutorial_system.h"

using Zv::TowerDefence::GameManager;

namespace {
constexpr int kTapsOfARummage = 150;
constexpr int kLongestPauseFrames = 30;
constexpr int kBoostersOfEachKind = 5;
constexpr int kLongestLessonSpell = 40;
constexpr int kLongestSpell = 240;
constexpr int kLongestGuidance = 30;
constexpr int kLongestAbsence = 12 * 3600;

TutorialSystem& Tutorial() { return *FindInScene<TutorialSystem>(); }

void PlayToSomeStep(Pilot& pilot, int seed) {
  // Range leaves out its upper end, so with 10 steps this picks 1 to 9: the tutorial has begun but
  // is not through when the run ends.
  const int step = RandomStream(seed).Range(1, Count(Tutorial().stepIds));
  TutorialPlayer(pilot).PlayUntil([&] { return Tutorial().currentStepIndex >= step; });
}

// Any arena, any stretch of the campaign, any five dragons, and a shelf of every booster.
void ChangeIntoLateGame(Pilot& pilot, int seed) {
  FindWayHome(pilot);
  RandomStream dice(seed);
  const GameManager& game = *FindInScene<GameManager>();
  const int top = game.progressionLadder->milestones.back().required;
  // With a top milestone of 3000 this gives 1000 to 3599, so some seeds land beyond the last
  // milestone.
  game.profileData->OnlineData().Set(OnlineDataFields::Trophies, dice.Range(top / 3, top + top / 5));

  const CampaignsContainer& campaign = *game.campaignsContainer;
  // The + 1 lets the draw reach the full count. Nodes are then won from the front, without a gap.
  const int nodesWon = dice.Range(0, Count(campaign.nodes) + 1);
  for (int i = 0; i < nodesWon; ++i) campaign.nodes[i]->SaveData->completed = true;
  for (Campaign_Config* chapter : campaign.campaigns) chapter->SaveData->unlocked = true;
  for (BoosterItemData* booster : game.boosterInventory->items) booster->SavedData->quantity += kBoostersOfEachKind;

  UnitsInventory& collection = *game.unitsInventory;
  std::vector<std::string> cards;
  for (UnitItemData* type : collection.items) {
    // Inserting at any position, the end included, shuffles the cards as they are added.
    cards.insert(cards.begin() + dice.Range(0, Count(cards) + 1), collection.AddCard(type)->ID);
  }
  collection.campaignDeck->assign(cards.begin(), cards.begin() + kDeckSize);
  for (Deck& deck : collection.deckData->decks) {
    // The campaign deck took the front cards, so the turn comes first. With 12 cards and decks of
    // five, the first deck here takes cards 5 to 9 and the next one 10, 11, 0, 1 and 2.
    std::ranges::rotate(cards, cards.begin() + kDeckSize);
    deck.dragonNames.assign(cards.begin(), cards.begin() + kDeckSize);
  }
}

void FollowGuide(Pilot& pilot, int seconds) {
  TutorialPlayer pupil(pilot);
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) pupil.Act();
}

// The monkey seldom gets four screens deep. This goes for the control that it has pressed least.
void Rummage(Pilot& pilot, RandomStream& dice, std::map<std::string, int>& presses) {
  for (int tap = 0; tap < kTapsOfARummage && !MatchPlayer::InMatch(); ++tap) {
    std::vector<Ref<SceneObject>> controls = Sight::ReachableControls();
    std::erase_if(controls, [](const Ref<SceneObject>& control) { return control->name == "ConfirmQuit"; });
    if (!controls.empty()) {
      // The minimum is the first among equals, so this random turn settles ties. With presses of
      // 2, 0 and 0, a turn of 0 or 1 picks the second control and a turn of 2 the third. A path
      // not seen before counts as 0.
      std::ranges::rotate(controls, controls.begin() + dice.Range(0, Count(controls)));
      const Ref<SceneObject> control = std::ranges::min(controls, {}, [&](auto it) { return presses[it->Path()]; });
      ++presses[control->Path()];
      pilot.TapAt(Camera::ScreenRect(*control).Center());
    }
    pilot.Step(dice.Range(0, kLongestPauseFrames));
  }
}

void PlaySpells(Pilot& pilot, int seed, int seconds) {
  RandomStream dice(seed);
  std::map<std::string, int> presses;
  while (seconds > 0) {
    const bool learning = Tutorial().isPlaying;
    const int spell = std::min(seconds, dice.Range(1, learning ? kLongestLessonSpell : kLongestSpell));
    pilot.Monkey(spell);
    // Only the monkey's own time is taken off; the rummage, the guide and the walk to a battle
    // come on top.
    seconds -= spell;
    if (!learning) Rummage(pilot, dice, presses);
    if (dice.Range(0, 4) == 0) Clock::Advance(TimeSpan::FromSeconds(dice.Range(0, kLongestAbsence)));
    // Asked anew, since the spell or the rummage may have begun or ended a lesson.
    if (Tutorial().isPlaying) {
      FollowGuide(pilot, dice.Range(0, kLongestGuidance));
    } else if (seconds > 0 && dice.Range(0, 2) == 0) {
      // Left to itself the monkey spends nearly all its time in the menu.
      HeadForBattle(pilot, dice.Range(0, 2) == 0);
    }
  }
  // Throws when the monkey has left the game where no way leads home, which fails the run.
  FindWayHome(pilot);
}
}  // namespace

bool MonkeySpells(const std::string& kind, int seed, int seconds) {
  const TemporaryFolder data;
  if (kind == "resumed") {
    if (!RunGame(data.path, seed, [&](Pilot& pilot) { PlayToSomeStep(pilot, seed); })) return false;
  } else if (kind == "late") {
    CopySave("veteran", data.path);
    if (!RunGame(data.path, seed, [&](Pilot& pilot) { ChangeIntoLateGame(pilot, seed); })) return false;
  } else if (kind != "new") {
    CopySave(kind, data.path);
  }
  return RunGame(data.path, seed, [&](Pilot& pilot) { PlaySpells(pilot, seed, seconds); }) &&
         RunGame(data.path, seed, [&](Pilot& pilot) {
           // The walk home would not notice this file, so it is looked for first.
           if (Files::Exists(data.path / "default.sav.damaged")) throw PlayFailure("the save could not be read back");
           FindWayHome(pilot);
         });
}
