#pragma once

#include <array>

#include "battle/bots/bot.h"
#include "battle/bots/bot_config_new.h"

namespace Opponent {

// The bot of matches with attack pods. It also fires active abilities, swaps dragons onto the right
// kind of pod, and changes its leanings with the state of the match.
class OpponentAI_New : public Bot {
 public:
  BotConfig_New* botConfig = nullptr;
  const BotConfigBracket* configBracket = nullptr;
  // Both null in a tutorial match.
  const BotConfigItem* currentDifficulty = nullptr;
  const BotConfigData* configData = nullptr;

  void Init();
  void OnUpdate() override;
  void OnDisable() override;

  bool TakeDecision(int decision) override;
  void SwapCheck();
  void CheckConditionals();
  void WaveEnd();
  void GetPods();
  void SetDifficulty();
  void SetDifficulty(int index);
  void SetDifficulty(Difficulty difficulty);
  void SetTutorialData();

 private:
  static constexpr float kBoardCheckTime = 30;
  static constexpr float kMergeUrgeTime = 15;

  const BotConfigItem& ChooseDifficulty(const Record& record) const;
  void Adopt(const BotConfigItem& item);
  void RaiseCardLevels();
  bool IsHard() const;
  void Decide();
  int NextDecision();
  int Pick();
  void FireChargedAbilities();
  void UpdateDifficultyTimers();
  void ScaleDefaultWeight(int decision, float factor);
  void ResetDefaultWeight(int decision);

  void OnBoardFull() override;
  void OnPodFreed() override { allPodsOccupied = false; }
  void OnBoosterRequested() override;

  // By decision: the state of the match has changed its standing.
  std::array<bool, kDecisionCount> conditionals{};
  bool allPodsOccupied = false;
  int totalUnits = 0;
  int triesToTakeDecision = 0;
  float swappingCheckTime = 0;
  float timer1 = kBoardCheckTime;
  float timer2 = kMergeUrgeTime;
  float winRate = 0;
  float minWaitTime = 0;
  float maxWaitTime = 0;
  std::vector<Ref<TowerPod>> supportPods;
  std::vector<Ref<TowerPod>> attackPods;
};

}  // namespace Opponent
