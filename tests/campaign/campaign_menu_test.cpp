/*
 * Drives the campaign screens from the main menu: chapters, the map of nodes and the battle
 * preparation, then the return from a battle. Most steps go through real presses, and panels are
 * judged by whether they can be seen. The last test leaves those screens aside and spawns the
 * buttons and region locks that depend on a node's progress from short descriptions.
 */
#include "campaign/campaign_game.h"
#include "campaign/menu/campaign_buttons.h"
#include "campaign/menu/campaign_displays.h"
#include "campaign/menu/ui_campaign.h"
#include "campaign/menu/ui_campaign_battle_prep_menu.h"
#include "core/analytics/menu_analytics_events.h"

namespace {
class CampaignMenu : public testing::Test {
 protected:
  static bool Shows(const char* name) { return Sight::IsVisible(FindObject(name)); }
  static Ref<UICampaign> Screen() { return FindInScene<UICampaign>(); }
  void OpenPreparation() {
    game.Run("tap CampaignTab\ntap Chapter1\ntap Level4/Node/Play\nexpect \"Chapter 1 - Level 4\"");
  }

  SaveFolder save{"graduate"};
  CampaignGame game{save};
};

TEST_F(CampaignMenu, OnlyWhatIsUnlockedOpensAndBackRetracesTheSteps) {
  game.Run("tap CampaignTab\ntap Chapter2");
  // The second chapter is still locked, so pressing it must not open its nodes.
  EXPECT_FALSE(Shows("NodesPanel"));
  OpenPreparation();
  for (int i = 0; const Ref<SceneObject>& node : Screen()->instantiatedNodes) {
    // The three nodes already won and the one after them, indices 0 to 3, can be played. Later
    // ones hide their button.
    EXPECT_EQ(node->GetComponent<UICampaignNode>()->playBtn->object->ActiveSelf(), i++ <= CampaignGame::kOpenNode);
  }
  game.Back();
  EXPECT_TRUE(Shows("NodesPanel") && !Shows("BattlePrep"));
  game.Back();
  EXPECT_TRUE(Shows("ChaptersPanel") && !Shows("NodesPanel"));

  LogCapture log;
  // Leaving the map and opening the same chapter again must not add its panel a second time.
  game.Run("tap Chapter1\ntap MapBack\ntap Chapter1");
  EXPECT_FALSE(log.Has("Panel already exists"));
  // Indices past the end must be reported in the log and otherwise ignored.
  Screen()->SelectChapter(2);
  Screen()->SelectNode(10);
  EXPECT_TRUE(log.Has("There is no Campaign with index 2"));
  EXPECT_TRUE(log.Has("There is no Node in Selected Campaign with index 10"));
}

TEST_F(CampaignMenu, ABattleTakesItsEnergyOnceOrDoesNotStart) {
  OpenPreparation();
  const double cost = FindInScene<UICampaignBattlePrepMenu>()->energyCost;
  // One short of the price: the battle is refused and nothing is taken.
  game.Purse().Set(CurrenciesDataFields::Energy, cost - 1);
  game.Run("tap StartBattle\nexpect \"Not enough energy\"\ntap EnergyOkay");
  EXPECT_EQ(game.Purse().Get(CurrenciesDataFields::Energy), cost - 1);

  // Enough for two battles, so that a second charge would go through and show up as 0 left instead
  // of the price of one.
  game.Purse().Set(CurrenciesDataFields::Energy, 2 * cost);
  // The point is looked up once, because the button may no longer be open to a press after the
  // first tap.
  const Vec2 button = Sight::PressPoint(FindObject("StartBattle")).value();
  game.TapAt(button);
  game.TapAt(button);
  EXPECT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Campaign"; }));
  EXPECT_EQ(game.Purse().Get(CurrenciesDataFields::Energy), cost);
  EXPECT_EQ(CampaignManager::Instance->selectedNode, &game.Node());
}

TEST_F(CampaignMenu, PreparationShowsEachEnemyOnceWithTheBossFirst) {
  Campaign_Node& node = game.Node();
  // The same zombie twice makes one card, so with the miniboss and the final boss three are
  // expected.
  node.creeps = {node.creeps.front(), node.creeps.front()};
  node.miniBosses = {game.Boss("doctor_volt")};
  node.finalBoss = game.Boss("deathcap");
  OpenPreparation();
  std::vector<std::string> names;
  for (const Ref<CampaignEnemyDisplay>& card : FindAllInScene<CampaignEnemyDisplay>())
    names.push_back(card->enemyName->text);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "Deathcap");
  EXPECT_EQ(names[1], "Doctor Volt");

  // The region keeps its own colour; only Glacial's dark blue needs a light ring to read on the panel.
  const Ref<UICampaignBattlePrepMenu> prep = FindInScene<UICampaignBattlePrepMenu>();
  prep->SetArenaText(4);
  EXPECT_EQ(prep->arenaText->text, "Glacial");
  EXPECT_EQ(prep->arenaText->color, Color::Hex(0x0000ff));
  EXPECT_EQ(prep->arenaText->outlineColor, Color::Hex(0xffffff));
  prep->SetArenaText(2);
  EXPECT_EQ(prep->arenaText->color, Color::Hex(0xffeb04));
  EXPECT_EQ(prep->arenaText->outlineColor, Color::Hex(0x2a1b3d));
  // A number without a region must show this text.
  prep->SetArenaText(5);
  game.Expect("Invalid name");
}

TEST_F(CampaignMenu, ReturnsToTheMapOrAfterTheLastNodeToTheNextChapter) {
  for (int i = CampaignGame::kOpenNode; i < Count(game.Chapter(0).nodes); ++i) {
    game.Select(i);
    CampaignManager::Instance->lastMatchWasCampaign = true;
    // Books a win without playing the battle. Together with the flag above, it is what the menu
    // finds when it loads.
    CampaignManager::Instance->SetWinRewards(1);
    game.OpenScene("Main-UI");
    game.Step(2);
    const bool last = game.Node(i).lastNode;
    EXPECT_EQ(Shows("NodesPanel"), !last);
    EXPECT_EQ(Shows("ChaptersPanel"), last);
    // Only the win at the chapter's last node unlocks the next chapter.
    EXPECT_EQ(game.Chapter(1).SaveData->unlocked, last);
    // The menu must clear the rewards once it is back, or the next result would start with old
    // ones.
    EXPECT_TRUE(CampaignManager::Instance->rewards.empty());
  }
}

TEST_F(CampaignMenu, LockedButtonsAndRegionsFollowTheirNodes) {
  struct : Tracked {
    void Hear(const PVP_UNLOCK&) { ++count; }
    int count = 0;
  } unlocks;
  // The struct has no name of its own, so its method has to be reached through decltype.
  EventManager::AddListener(&unlocks, &decltype(unlocks)::Hear);
  // Clears the stored mark of the event, so that a mark left from before cannot keep it from being
  // announced.
  Prefs::Delete("Analytics_PVP_UNLOCK");
  for (const int node : {5, 0, 1}) {
    // Doubled braces come out as single ones, and the lone pair after "node" takes the number.
    const Ref<SceneObject> button = game.Spawn(fmt::format(R"(
name: Button
LockedButton: {{node: campaign/chapter1/node{}, unlockedObjects: Open, unlockEvent: PVP_UNLOCK}}
children: [{{name: Open}}]
)",
                                                           node));
    game.Step();
    EXPECT_EQ(button->Child(0)->ActiveSelf(), node < CampaignGame::kOpenNode);
  }
  // Nodes 0 and 1 are both won and both buttons open, yet the event is sent once.
  EXPECT_EQ(unlocks.count, 1);

  const Ref<SceneObject> map = game.Spawn(R"(
name: Map
CampaignProgressLoading:
  nodes: [campaign/chapter1/node0, campaign/chapter1/node5, campaign/chapter1/node1]
  regionLocks: Locks/*
  regionChapterContainer: Regions/*
children:
  - {name: Locks, children: [{name: Lock, count: 3}]}
  - {name: Regions, children: [{name: Region, count: 3, active: false}]}
)");
  // The third region stays closed although its node is won, because the node of the region before
  // it is not.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(map->Find("Regions")->Child(i)->ActiveSelf(), i == 0);
}
}  // namespace
