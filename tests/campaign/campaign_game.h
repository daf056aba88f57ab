/*
 * Starts a game on a given save, waits for the main menu and offers shortcuts from there into a
 * campaign battle. Enter selects the chapter and node in the campaign manager, loads the battle
 * scene and then stores its match manager, which Path and Place read, so both need Enter first.
 * The nodes and bosses handed out are the shared assets themselves, so a test that changes one
 * before Enter changes the battle that opens.
 */
#pragma once

#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "campaign/campaign_manager.h"
#include "campaign/match/campaign_boss.h"
#include "campaign/match/campaign_match_manager.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "campaign/model/opponent_boss.h"
#include "core/profile/profile.h"
#include "support/testing.h"

// The game of a player who has finished the tutorial, at the main menu.
class CampaignGame : public TestGame {
 public:
  // The first node that such a player has not won.
  static constexpr int kOpenNode = 3;

  explicit CampaignGame(const SaveFolder& save, std::optional<DateTime> clock = {})
      : TestGame({.data = save.path, .clock = clock}) {
    Launch();
    AwaitMenu();
  }

  // A method of its own because a fatal assertion returns from its function, which a constructor
  // does not allow. The scene's name alone is not enough: the tab must also be open to a press.
  void AwaitMenu() {
    ASSERT_TRUE(
        WaitUntil([] { return Scenes::ActiveName() == "Main-UI" && Sight::PressPoint(FindObject("CampaignTab")); }));
  }

  static Campaign_Config& Chapter(int index) {
    return *Assets::Get<CampaignsContainer>("campaigns").campaigns.at(index);
  }
  static Campaign_Node& Node(int index = kOpenNode, int chapter = 0) { return *Chapter(chapter).nodes.at(index); }
  static OpponentBoss* Boss(const std::string& name) { return &Assets::Get<OpponentBoss>("campaign/bosses/" + name); }
  static Wallet& Purse() { return CampaignManager::Instance->profile->Currencies(); }

  static void Select(int index = kOpenNode, int chapter = 0) {
    CampaignManager::Instance->SetCampaignChapter(&Chapter(chapter));
    CampaignManager::Instance->SetCampaignNode(&Node(index, chapter), true);
    CampaignManager::Instance->nodeIndex = index;
  }

  // Opens the node's battle, with bosses that stand still until the test lets them act.
  void Enter(int index = kOpenNode, int chapter = 0) {
    Select(index, chapter);
    // Added before the load so that the bosses are held as soon as the scene is there, and removed
    // afterwards so that later scenes load without it.
    const ListenerId hold = Scenes::onLoaded.Add([] { BaseMatchManager::Instance->DisableOpponent = true; });
    OpenScene("Campaign");
    Scenes::onLoaded.Remove(hold);
    match = BaseMatchManager::Instance.As<CampaignMatchManager>();
    Step(2);
  }

  Ref<EnemySpawner> Path() const { return match->player->enemySpawner; }

  // A first-kind dragon with health to spare.
  Ref<Tower> Place(int pod) {
    match->player->AddTower(0, {}, true, false, pod);
    Step();
    const Ref<Tower> dragon = match->player->towerPods.at(pod)->tower;
    // Both values are set, so the dragon counts as unhurt at 1000.
    dragon->health = dragon->maxHealth = kDragonHealth;
    return dragon;
  }

  static void Hit(Ref<Character> target, int damage) { target->ReceiveDamage(damage, {}, false); }

  static constexpr int kDragonHealth = 1000;
  // Replaced by each Enter, so a copy kept from an earlier battle refers to the old one.
  Ref<CampaignMatchManager> match;
};
