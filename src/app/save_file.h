#pragma once

#include "board/boosters/booster_item_data.h"
#include "campaign/ladder/ladder.h"
#include "campaign/model/campaign_save_data.h"
#include "collection/card.h"
#include "collection/deck_data.h"
#include "core/profile/profile.h"
#include "core/save/save_file.h"
#include "core/time/stopwatch.h"
#include "core/time/timers.h"
#include "core/tutorial_data.h"

namespace Zv::TowerDefence {
class SaveHeader : public SaveFileHeader {
 public:
  // The save on the device always wins.
  int CompareTo(const SaveFileHeader&) const override { return 1; }
};

// Everything that is kept of a player's game. At start-up each record is handed to its owner, who
// changes it in place from then on and fills the lists that a new save leaves empty.
class SaveFile : public Core::SaveFile<SaveHeader> {
 public:
  template <class T>
  using Records = std::vector<std::shared_ptr<T>>;

  std::shared_ptr<StopwatchData> timerData = std::make_shared<StopwatchData>();
  std::vector<Timer> timers;
  std::shared_ptr<TutorialData> tutorialData = std::make_shared<TutorialData>();
  std::shared_ptr<Profile> profile = std::make_shared<Profile>("null name", 0);
  // These three belong to the file's format, though nothing reads them.
  int selectedDeck = -1;
  std::vector<Deck> decks;
  Records<UnitSaveData> unitsData;

  std::shared_ptr<Deck_Data> deckData = std::make_shared<Deck_Data>();
  std::vector<std::string> campaignDeckData;
  std::vector<int> materialsData;
  Records<BoosterSaveData> boosterData;
  Records<MilestoneSaveData> rewardData;
  Records<MilestoneSaveData> bracketsData;
  Records<CampaignConfigSaveData> campaignConfigSaveData;
  Records<CampaignNodeSaveData> campaignNodeSaveData;
  Records<Card> cards;

  // Brings back any count that is beyond what play can reach, where the next reward would make it overflow.
  void CapCounts();
};
}  // namespace Zv::TowerDefence
