#include "app/save_file.h"

#include "engine/engine.h"

using SaveFileBase = Zv::Core::SaveFile<Zv::TowerDefence::SaveHeader>;

REGISTER(Zv::TowerDefence::SaveHeader, SaveFileHeader) {}
REGISTER(SaveFileBase, SaveStores) { FIELDS(header); }
REGISTER(Zv::TowerDefence::SaveFile, SaveFileBase) {
  FIELDS(timerData, timers, tutorialData, profile, selectedDeck, decks, unitsData, deckData, campaignDeckData,
         materialsData, boosterData, rewardData, bracketsData, campaignConfigSaveData, campaignNodeSaveData, cards);
}
