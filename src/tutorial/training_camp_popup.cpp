#include "tutorial/training_camp_popup.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "tutorial/tutorial_system.h"

REGISTER(TrainingCampPopup) {
  FIELDS(runtimeMatchData, boosterInventory);
  METHODS(ReplayFTUE);
}

void TrainingCampPopup::ReplayFTUE() {
  FindInScene<TutorialSystem>(true)->Replay();
  // The template's model stands in until the match makes its own booster.
  runtimeMatchData->SetPlayerBooster(const_cast<BoosterBase*>(&*boosterInventory->items.at(0)->mechanic));
}
