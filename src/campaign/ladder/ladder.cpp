/*
 * Registers the ladder's data types and ties its milestones to the save, so that both share one
 * record for each milestone.
 */
#include "campaign/ladder/ladder.h"

#include "engine/engine.h"

REGISTER(MilestoneSaveData) { FIELDS(Achieved); }
REGISTER(Milestone) { FIELDS(required, reward, SaveData); }
REGISTER(Bracket, Milestone) { FIELDS(name, winReward, lossReward); }
REGISTER(TDBracket, Bracket) { FIELDS(arenaPrefab, milestonePrefab, lobbyArenaPrefab); }
REGISTER(ProgressionSystem) { FIELDS(brackets, milestones); }

REGISTER_ENUM(RewardTypeEnum, None, Unit, Booster, Coins, Gems);
REGISTER(ProgressionRewardItemData) { FIELDS(rewardType, rewardName, amount); }
REGISTER(ProgressionRewardSaveData) { FIELDS(name, claimed); }

void ProgressionSystem::SetMilestoneData(MilestoneRecords& records) {
  // Read before the loop, because the loop itself fills an empty list.
  const bool isNewSave = records.empty();
  for (int i = 0; i < Count(milestones); ++i) {
    Milestone& milestone = milestones[i];
    // Matching is by position: with 3 records and 5 milestones, the last 2 append their own.
    if (i < Count(records)) {
      milestone.SaveData = records[i];
      continue;
    }
    if (isNewSave) milestone.SaveData->Achieved = false;
    records.push_back(milestone.SaveData);
  }
}
