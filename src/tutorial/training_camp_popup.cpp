#include "tutorial/training_camp_popup.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "engine/engine.h"
#include "tutorial/tutorial_system.h"

REGISTER(TrainingCampPopup) {
  FIELDS(runtimeMatchData, boosterInventory, openButton);
  METHODS(ReplayFTUE);
}

void TrainingCampPopup::OnStart() {
  openButton->SetActive(runtimeMatchData->tutorialData && runtimeMatchData->tutorialData->completed);
}

void TrainingCampPopup::ReplayFTUE() {
  // No search finds this rival.
  runtimeMatchData->Opponents().at(1)->SetName("Trainer");
  FindInScene<TutorialSystem>(true)->Replay();
  // The template's model stands in until the match makes its own booster.
  runtimeMatchData->SetPlayerBooster(const_cast<BoosterBase*>(&*boosterInventory->items.at(0)->mechanic));
}
