/*
 * Fills and opens the end screen when the match raises its closing event, which it hears only
 * while enabled. ShowResultScreen sets what both modes share, then takes either the duel path,
 * which also changes the stored trophies, or the campaign path, which reads stars from the
 * castle's health and rewards from CampaignManager. The opening animation starts last, when the
 * contents are in place.
 */
#include "battle/results/ui_result.h"

#include "battle/match/current_match.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "board/runtime_match_data.h"
#include "campaign/arena_name.h"
#include "campaign/campaign_manager.h"
#include "campaign/menu/campaign_displays.h"
#include "campaign/model/campaign_node.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit_item_data.h"
#include "core/profile/profile.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

REGISTER(ResultPlayerPanel) { FIELDS(playerName, castle, banner, hearts); }
REGISTER(UIResult::ResultPlayerPanel) { FIELDS(playerName, winCastle, loseCastle, banner, hearts, stars, avatarImage); }
REGISTER(UIResult) {
  FIELDS(isCampaign, winPanel, winnerAnimation, looseAnimation, profileHolder, profileUI, runtimeMatchData,
         avatarImages, playerPanel, playerPanelLose, opponentPanel, opponentPanelWin, openAnim, cardsUpgradeConfig,
         rewardBoxes, dragonRewardBoxes, heartFill, heartEmpty, bannerWin, bannerLose, regionName, trophies, node,
         coins, profileTrophies, profileCoins, soundButton, starFillMat, starEmptyMat);
}

namespace {
// A loss never takes a player below this, and costs nothing at or under it.
constexpr double kTrophyFloor = 1300;

// Layouts may leave labels out, so an empty one is skipped.
void Write(Ref<Label> label, std::string text) {
  if (label) label->text = std::move(text);
}

void Show(Ref<SceneObject> part, bool shown) {
  if (part) part->SetActive(shown);
}

void ShowHearts(const UIResult::ResultPlayerPanel& panel, const PlayerManager& side) {
  // Health counts from the left: at 2, hearts 0 and 1 are lit and the rest are hidden.
  for (int i = 0; i < Count(panel.hearts); ++i) panel.hearts[i]->SetActive(i < side.castleHealth);
}

bool HasTag(const Reward& reward, int place, std::string_view tag) {
  // Rewards carry differing numbers of tags, so the place is checked before it is read.
  return HasIndex(reward.Tags(), place) && reward.Tags()[place] == tag;
}
}  // namespace

void UIResult::OnEnable() { EventManager::AddListener(this, &UIResult::ShowResultScreen); }

void UIResult::OnDisable() {
  EventManager::RemoveListener(this, &UIResult::ShowResultScreen);
  // Undoes the hiding in ShowResultScreen, so the button is back once this screen goes away.
  Show(soundButton, true);
}

void UIResult::ShowResultScreen(const ShowEndScreen_Event& event) {
  // Leaves before anything is touched, so neither the screen nor the trophies change.
  if (event.skipRewardsPanel) return;
  winPanel->SetActive(true);
  Show(soundButton, false);
  for (const ResultPlayerPanel* panel : {&playerPanel, &opponentPanel}) {
    Show(panel->winCastle, false);
    Show(panel->loseCastle, false);
  }
  winnerAnimation->SetActive(event.playerWin);
  looseAnimation->SetActive(!event.playerWin);
  Write(profileCoins, Text::Number(profileHolder->Currencies().Get(CurrenciesDataFields::Coins)));
  Write(coins, Text::Number(event.coins));

  if (isCampaign) {
    ShowResultsScreenCampaign(event);
  } else {
    ShowResultsScreenPvP(event);
  }
  openAnim->PlayForward();
}

void UIResult::ShowResultsScreenPvP(const ShowEndScreen_Event& event) {
  const BaseMatchManager& match = Match();
  const std::string& rival = runtimeMatchData->Opponents().at(1)->name;
  // Win and loss use different panels, and only the winner's remaining hearts are drawn.
  if (event.playerWin) {
    Write(playerPanel.playerName, "You");
    Write(opponentPanel.playerName, rival);
    ShowHearts(playerPanel, *match.player);
  } else {
    Write(playerPanelLose.playerName, "You");
    Write(opponentPanelWin.playerName, rival);
    ShowHearts(opponentPanelWin, *match.opponent);
  }
  // Must run before ApplyTrophyLoss, which lowers this same stored total; the label is meant to
  // show the figure before the loss.
  Write(profileTrophies, Text::Number(profileHolder->OnlineData().Get(OnlineDataFields::Trophies)));
  Write(trophies, Text::Number(event.trophies));
  ApplyTrophyLoss(event.trophies);
}

void UIResult::ApplyTrophyLoss(int change) {
  Wallet& online = profileHolder->OnlineData();
  const double held = online.Get(OnlineDataFields::Trophies);
  // The floor limits how far a loss can go: 1310 held with a change of -30 gives max(1280, 1300),
  // so 1300 is stored. Gains are not added here.
  if (change < 0 && held > kTrophyFloor) online.Set(OnlineDataFields::Trophies, std::max(held + change, kTrophyFloor));
  // Tests the total read before the line above, so a player who has just been brought down to the
  // floor still sees the loss, while one who began at it sees 0.
  if (change < 0 && held <= kTrophyFloor) Write(trophies, "0");
  if (held < 0) online.Set(OnlineDataFields::Trophies, 0);
}

void UIResult::ShowResultsScreenCampaign(const ShowEndScreen_Event&) {
  const CampaignManager& campaign = *CampaignManager::Instance;
  SetArenaText(campaign.arenaIndex);
  Write(playerPanelLose.playerName, "You");
  Write(node, campaign.selectedNode->nodeName);

  // Stars are the castle's remaining health: with 2 left, the first two are filled and the others
  // empty.
  const int stars = Match().player->castleHealth;
  for (int i = 0; i < Count(playerPanel.stars); ++i) {
    playerPanel.stars[i]->sprite = i < stars ? starFillMat : starEmptyMat;
  }
  ShowRewards();
}

void UIResult::ShowRewards() {
  const CampaignManager& campaign = *CampaignManager::Instance;
  // Counts dragons apart from i, because rewardedDragons holds dragons alone. With a material
  // first and a dragon second, the dragon uses box 1 of its list but entry 0 of rewardedDragons.
  int dragonsShown = 0;
  for (int i = 0; i < Count(campaign.rewards); ++i) {
    const Reward& reward = campaign.rewards[i];
    const bool isDragon = HasTag(reward, 1, "RandomDragonReward");
    // Both lists need a box for each position they may be asked for, since at() throws past the
    // end.
    const Ref<CampaignRewardDisplay> box = (isDragon ? dragonRewardBoxes : rewardBoxes).at(i);
    if (isDragon) {
      UnitItemData* dragon = campaign.rewardedDragons.at(dragonsShown++);
      box->SetUpDragonDisplay(dragon->unitImage, dragon->name, dragon, cardsUpgradeConfig);
    } else if (HasTag(reward, 0, "Upgrade Materials")) {
      box->SetUpMaterialDisplay(reward, campaign.rewardedMaterialIndex, cardsUpgradeConfig);
    } else {
      box->SetUpDisplay(reward);
    }
    box->object->SetActive(true);
  }
}

void UIResult::SetArenaText(int arenaIndex) { ShowArenaName(*regionName, arenaIndex); }
