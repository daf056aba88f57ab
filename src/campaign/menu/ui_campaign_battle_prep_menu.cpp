/*
 * Presents one campaign node before its battle: title, arena, enemies and rewards, plus a battle
 * button that turns grey while energy is short. Init must run before anything else, since the
 * lists are read from the chapter and index it stores. Starting the battle checks the energy
 * again, takes the cost and raises the event that enters campaign mode.
 */
#include "campaign/menu/ui_campaign_battle_prep_menu.h"

#include "battle/zombies/creep.h"
#include "board/runtime_match_data.h"
#include "campaign/arena_name.h"
#include "campaign/campaign_events.h"
#include "campaign/campaign_manager.h"
#include "campaign/menu/campaign_displays.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "core/profile/profile.h"
#include "core/ui/panel_events.h"
#include "engine/engine.h"

REGISTER(UICampaignBattlePrepMenu) {
  FIELDS(runtimeMatchData, nodesPanel, nodeText, arenaText, notEnoughEnergy, enemyBoxes, rewardBoxes, energyCost,
         battleButtonImages);
  METHODS(ShowPanel, ClosePanel, closePanelHUD, BeingBattle);
}

namespace {
// Returned by reference, so that spending changes the profile's wallet and not a copy.
Wallet& Purse() { return CampaignManager::Instance->profile->Currencies(); }

// "Chapter1" reads "Chapter 1".
std::string Spaced(std::string chapterName) {
  constexpr size_t kWordLength = 7;
  // "Chapter12" becomes "Chapter 12". A name under 7 characters is returned as it is, because
  // inserting past its end would throw.
  return chapterName.size() < kWordLength ? chapterName : chapterName.insert(kWordLength, " ");
}
}  // namespace

void UICampaignBattlePrepMenu::Init(const std::string& chapterName, int index, int arenaIndex,
                                    Campaign_Config* chapter) {
  // The index and chapter are stored first because Node() needs both. The index counts from 0, so
  // index 4 is shown as level 5.
  nodeIndex = index;
  chapterIndex = chapterName;
  nodeData = chapter;
  nodeText->text = fmt::format("{} - Level {}", Spaced(chapterIndex), index + 1);
  SetArenaText(arenaIndex);
  FetchEnemies();
  FetchRewards();
  ShadeBattleButton();
}

void UICampaignBattlePrepMenu::SetArenaText(int arenaIndex) { ShowArenaName(*arenaText, arenaIndex); }

const Campaign_Node& UICampaignBattlePrepMenu::Node() const { return *nodeData->nodes.at(nodeIndex); }

void UICampaignBattlePrepMenu::FetchEnemies() {
  enemies.clear();
  for (const CampaignCreep& creep : Node().creeps) enemies.push_back(creep.zombie);
  for (const OpponentBoss* boss : Node().miniBosses) enemies.push_back(boss->bossData);
  // The final boss has to be added last, since DisplayEnemies gives the last entry the first card.
  enemies.push_back(Node().finalBoss->bossData);
  DisplayEnemies();
}

// The cards run the other way, so that the final boss comes first.
void UICampaignBattlePrepMenu::DisplayEnemies() {
  for (const Ref<CampaignEnemyDisplay>& box : enemyBoxes) box->object->SetActive(false);
  addedEnemies.clear();
  for (int i = 0; i < Count(enemies); ++i) {
    const int card = Count(enemies) - 1 - i;
    // For the enemies A, B, A, M, F and five boxes, F gets card 0, M card 1, B card 3 and the
    // first A card 4; the second A is a repeat, so card 2 stays hidden. With three boxes the first
    // A has no card and its name is not recorded, so the second A takes card 2.
    if (!HasIndex(enemyBoxes, card) || Contains(addedEnemies, enemies[i]->creepName)) continue;
    addedEnemies.push_back(enemies[i]->creepName);
    enemyBoxes[card]->object->SetActive(true);
    enemyBoxes[card]->SetUpDisplay(enemies[i]);
  }
}

void UICampaignBattlePrepMenu::FetchRewards() {
  rewards = Node().GetAllRewards();
  DisplayRewards();
}

void UICampaignBattlePrepMenu::DisplayRewards() {
  // Spare boxes are hidden, and rewards beyond the last box are not shown.
  for (int i = 0; i < Count(rewardBoxes); ++i) {
    rewardBoxes[i]->object->SetActive(HasIndex(rewards, i));
    if (HasIndex(rewards, i)) rewardBoxes[i]->SetUpDisplay(rewards[i]);
  }
}

bool UICampaignBattlePrepMenu::CanAfford() const { return energyCost <= Purse().Get(CurrenciesDataFields::Energy); }

void UICampaignBattlePrepMenu::ShadeBattleButton() {
  // Runs on every update as well as in Init, so the shade follows the energy while the menu is
  // open.
  for (const Ref<Image>& image : battleButtonImages) image->grey = !CanAfford();
}

void UICampaignBattlePrepMenu::ShowPanel() { object->SetActive(true); }

void UICampaignBattlePrepMenu::ClosePanel() {
  nodesPanel->SetActive(true);
  closePanelHUD();
}

void UICampaignBattlePrepMenu::closePanelHUD() {
  notEnoughEnergy->SetActive(false);
  object->SetActive(false);
  // The leading :: picks the event type; inside this class the plain name means the method.
  EventManager::Raise(::ClosePanel(object->name));
}

void UICampaignBattlePrepMenu::BeingBattle() {
  // Grey is only a look and does not block the press, so the cost is checked here too. Having
  // exactly the cost is enough.
  if (!CanAfford()) return notEnoughEnergy->SetActive(true);
  Purse().Substract(CurrenciesDataFields::Energy, energyCost);
  EventManager::Raise(EnterCampaignMode());
  runtimeMatchData->matchID = NewGuid();
}
