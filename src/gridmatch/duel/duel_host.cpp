/*
 * Sets up and starts one match. OnCreate resets the shared match record to None and gives it this
 * scene's setup; Play then names the rival and switches the record to StartedMatch. The buttons
 * only raise events or reload the scene, and a dish that is served comes back as an event that is
 * passed on as booster charge.
 */
#include "gridmatch/duel/duel_host.h"

#include "board/runtime_match_data.h"
#include "core/sound/sound_events.h"
#include "core/sound/sounds_master.h"
#include "engine/engine.h"
#include "gridmatch/boosters/perks_manager.h"
#include "gridmatch/match/match_manager.h"
#include "gridmatch/match/match_setup.h"
#include "gridmatch/recipes/recipe_events.h"

REGISTER(DuelHost) {
  FIELDS(director, setup, soundPlayer);
  METHODS(Play, PlayAgain, UseBooster, UsePerk);
}
REGISTER(PressTrigger) { FIELDS(onPressed); }

namespace {
constexpr char kMusic[] = "Music_Menu";
}  // namespace

void DuelHost::OnCreate() {
  director->runtimeMatchData->SetState(MatchmakingState::None);
  director->runtimeMatchData->SetMatchSetup(setup);
  EventManager::AddListener(this, &DuelHost::OnDishServed);
}

void DuelHost::OnStart() {
  if (!FindInScene<SoundsMaster>()) Instantiate(soundPlayer);
}

void DuelHost::Play(Template<Player> rival) {
  // The rival goes in before the state changes, so code that reacts to StartedMatch already finds
  // it.
  director->botPlayer = rival;
  director->runtimeMatchData->SetState(MatchmakingState::StartedMatch);
  Sounds::PlayMusic(kMusic);
}

void DuelHost::PlayAgain() const { Scenes::Load(Scenes::ActiveName()); }

void DuelHost::UseBooster() const { EventManager::Raise(ActivateBooster_Event(true)); }

// True marks the request as the player's; RestockHandler raises the same event with false for the
// bot.
void DuelHost::UsePerk(std::string perkName) const { EventManager::Raise(PerkButton_Event(std::move(perkName), true)); }

void DuelHost::OnDishServed(const RecipeComplete_Event& event) {
  EventManager::Raise(ChargeBooster_Event(object, 0, event.PlayerRecipe));
}
