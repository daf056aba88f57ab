#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class CampaignRewardDisplay;
class CanvasGroup;
class CardsUpgradeConfig;
class Image;
class ImagesContainer;
class Label;
class ProfileData;
class RuntimeMatchData;
class TweenAnimation;
struct ShowEndScreen_Event;

// The screen that ends a match. After a duel it shows the winner's hearts, the trophies and the
// coins, and takes lost trophies at once; after a campaign battle, the stars and the rewards.
class UIResult : public Component {
 public:
  // One side's corner of the screen. Any of its parts may be left out.
  struct ResultPlayerPanel {
    Ref<Label> playerName;
    Ref<SceneObject> winCastle;
    Ref<SceneObject> loseCastle;
    Ref<Image> banner;
    std::vector<Ref<SceneObject>> hearts;
    std::vector<Ref<Image>> stars;
    Ref<Image> avatarImage;
  };

  bool isCampaign = false;
  // All of the screen, then what shows only after a win and only after a loss.
  Ref<SceneObject> winPanel;
  Ref<SceneObject> winnerAnimation;
  Ref<SceneObject> looseAnimation;
  ProfileData* profileHolder = nullptr;
  Ref<CanvasGroup> profileUI;
  RuntimeMatchData* runtimeMatchData = nullptr;
  ImagesContainer* avatarImages = nullptr;
  ResultPlayerPanel playerPanel;
  ResultPlayerPanel playerPanelLose;
  ResultPlayerPanel opponentPanel;
  ResultPlayerPanel opponentPanelWin;
  Ref<TweenAnimation> openAnim;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  // Reward i shows in box i of one list or the other.
  std::vector<Ref<CampaignRewardDisplay>> rewardBoxes;
  std::vector<Ref<CampaignRewardDisplay>> dragonRewardBoxes;
  const Sprite* heartFill = nullptr;
  const Sprite* heartEmpty = nullptr;
  const Sprite* bannerWin = nullptr;
  const Sprite* bannerLose = nullptr;
  Ref<Label> regionName;
  Ref<Label> trophies;
  Ref<Label> node;
  Ref<Label> coins;
  // What the player had before the match.
  Ref<Label> profileTrophies;
  Ref<Label> profileCoins;
  Ref<SceneObject> soundButton;
  const Sprite* starFillMat = nullptr;
  const Sprite* starEmptyMat = nullptr;

  void ShowResultScreen(const ShowEndScreen_Event& event);
  void SetArenaText(int arenaIndex);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowResultsScreenPvP(const ShowEndScreen_Event& event);
  void ShowResultsScreenCampaign(const ShowEndScreen_Event& event);
  void ApplyTrophyLoss(int change);
  void ShowRewards();
};

// A side's corner of a result screen that is drawn with images alone.
struct ResultPlayerPanel {
  Ref<Label> playerName;
  Ref<Image> castle;
  Ref<Image> banner;
  std::vector<Ref<Image>> hearts;
};
