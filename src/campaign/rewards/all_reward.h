#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"

class Canvas;
class ChestManager;
class Image;
class Label;
class UnitItemData;
class UnitsInventory;
struct Milestone;
struct Reward;
struct Sprite;

// The card behind any reward that has no colour of its own.
inline constexpr Color kRewardYellow = Color::Hex(0xffc93c);

// One entry of the reward summary.
class RewardInfo : public Component {
 public:
  Ref<Label> rewardName;
  Ref<Label> rewardCount;
  Ref<Image> rewardImage;
  Ref<Image> backgroundImage;
  Ref<SceneObject> attackIcon;

  void UpdateUI(const std::string& name, int count, const Sprite* sprite, Color background, bool showAttackIcon);
};

// The summary of what a chest or a ladder claim has just paid. It grants nothing itself.
class AllReward : public Component {
 public:
  Ref<ChestManager> chest;
  Template<RewardInfo> CardInfoPrefab;
  Ref<SceneObject> parent;
  const Sprite* coinImage = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  Ref<SceneObject> blastVFX;
  Ref<SceneObject> bannerObj;
  Ref<SceneObject> MainPanel;
  Ref<SceneObject> ContinueButton;
  // Optional, and left as authored.
  Ref<Canvas> canvas;
  int defaultOrder = 0;
  float waitBanner = 0;

  bool isOpen = false;
  bool containCoins = false;
  std::vector<Ref<RewardInfo>> spawnedReward;

  // The chest just opened, line by line.
  void Show();
  // The chest just opened, dragon by dragon.
  void ShowNew();
  // A milestone's chests are left out: they have a reveal of their own.
  void Show(const Milestone& milestone);
  // The multiplier does not apply to coins.
  void Show(const std::vector<Reward>& rewards, float multiplier);
  void DestroyItemList();

 private:
  struct Pace {
    float afterBanner;
    float betweenEntries;
  };
  static constexpr Pace kSummaryPace{0.8f, 0.1f};
  static constexpr Pace kMilestonePace{1, 0.15f};

  Ref<RewardInfo> AddEntry();
  void AddCoins(int amount, const Sprite* icon);
  void AddDragon(const UnitItemData& dragon, int count, const Sprite* picture);
  void AddRewards(const std::vector<Reward>& rewards, float multiplier);
  void Open(Pace pace);
  Routine Reveal(Pace pace);

  RoutineHandle revealing;
};
