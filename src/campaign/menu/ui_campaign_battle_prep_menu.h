#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward.h"
#include "engine/scene/component.h"

class Campaign_Config;
class Campaign_Node;
class CampaignEnemyDisplay;
class CampaignRewardDisplay;
class Creep;
class Image;
class Label;
class RuntimeMatchData;

// Shows what a node holds and what it pays, and starts its battle for energy.
class UICampaignBattlePrepMenu : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<SceneObject> nodesPanel;
  Ref<Label> nodeText;
  Ref<Label> arenaText;
  Ref<SceneObject> notEnoughEnergy;
  std::vector<Ref<CampaignEnemyDisplay>> enemyBoxes;
  std::vector<Ref<CampaignRewardDisplay>> rewardBoxes;
  double energyCost = 0;
  // Grey while energy is short.
  std::vector<Ref<Image>> battleButtonImages;

  void Init(const std::string& chapterName, int index, int arenaIndex, Campaign_Config* chapter);
  void SetArenaText(int arenaIndex);
  void FetchEnemies();
  void FetchRewards();
  void ShowPanel();
  void ClosePanel();
  // Closes it without going back to the map.
  void closePanelHUD();
  bool CanAfford() const;
  void BeingBattle();

  void OnUpdate() override { ShadeBattleButton(); }

 private:
  const Campaign_Node& Node() const;
  void DisplayEnemies();
  void DisplayRewards();
  void ShadeBattleButton();

  Campaign_Config* nodeData = nullptr;
  int nodeIndex = 0;
  // The chapter's name.
  std::string chapterIndex;
  std::vector<Creep*> enemies;
  std::vector<Reward> rewards;
  // The names of the enemies that have a card.
  std::vector<std::string> addedEnemies;
};
