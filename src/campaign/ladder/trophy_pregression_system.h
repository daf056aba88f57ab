#pragma once

#include <vector>

#include "campaign/ladder/progress_item.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"

class AllReward;
class BoosterInventory;
class Canvas;
class ChestInventory;
class ChestManager;
class Image;
class Label;
class LayoutGroup;
class ProfileData;
class ProgressionSystem;
class RewardPanel;
class ScrollView;
class SizeFitter;
class UI_TabButtons;
class UIArenaGroup;
class UIBoosterSelection;
class UITabMenu;
class UnitsInventory;
struct Reward;

// The trophy ladder of the main menu. It turns the player's trophies into an arena, the home
// screen's progress bar and rewards to claim, and opens by itself when a new reward is reached.
class TrophyPregressionSystem : public Component {
 public:
  ProfileData* profileData = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  ChestInventory* chestInventory = nullptr;
  Ref<ChestManager> chestManager;
  ProgressionSystem* progressionSystemData = nullptr;
  Ref<UITabMenu> uiTabMenu;
  Ref<UI_TabButtons> uiTabbtns;

  // Both cover the part of the ladder that has never been reached.
  Ref<SceneObject> mask;
  Ref<SceneObject> darkTint;
  // Holds the arena groups; its pivot is the foot of the ladder.
  Ref<SceneObject> container;
  Template<UIArenaGroup> arenaGroup;
  Ref<Canvas> canvas;
  Ref<Label> trophiesText;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> viewPortTransform;
  // Up to the present trophies, and up to the most ever held.
  Ref<SceneObject> line;
  Ref<SceneObject> maxLine;

  Ref<SceneObject> homePointer;
  Ref<Image> homePointerIcon;
  Ref<SceneObject> homeBarTransform;
  Ref<Image> homeBar;
  Ref<SceneObject> lobbyArenaParent;

  Ref<RewardPanel> rewardPanel;
  Ref<AllReward> allRewardsPanel;
  std::vector<Ref<LayoutGroup>> layoutGroups;
  std::vector<Ref<SizeFitter>> contentSizeFitters;
  Ref<SceneObject> layoutToRebuild;
  // Optional, and left as authored.
  Ref<UIBoosterSelection> boosterSelection;
  std::vector<Ref<SceneObject>> arenaObject;
  std::vector<Ref<SceneObject>> rewardObject;
  Ref<SceneObject> progressionPanel;
  Ref<SceneObject> contentPanel;
  Ref<SceneObject> scrollRectTransform;

  // Every rung, in ascending trophies.
  std::vector<Ref<IProgressItem>> progressItems;
  // Those that are reached and not yet claimed.
  std::vector<Ref<IProgressItem>> unlockedRewards;
  int trophyCount = 0;
  int maxTrophies = 0;
  bool isOpen = false;

  Callback<Ref<IProgressItem>> OnRewardCaimed;
  Callback<> OnProgressionClosed;
  Callback<> OnProgressionOpened;

  Ref<UI_TabButtons> UITabBtns() const { return uiTabbtns; }

  void ShowPanel();
  void ClosePanel();
  void OnClickCloseProgression();
  void SetTrophyCount();
  // Opens the ladder once for each newly reached reward.
  void CheckForRewards();
  void GetUnlockedRewards();
  // The first unclaimed reward, if there is one, goes before the index.
  void ScrollToPosition(int index);
  void ScrollToPosition(Ref<IProgressItem> item);
  void OpenRewardPanel(const Reward& reward);
  // Switches off the arena groups that are far from the screen.
  void OnScroll();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void SpawnRewards();
  Routine RebuildUI();
  void OnlineData_OnWalletChanged(int key, double amount);
  void FindPlaceOnLadder();
  void SetProfileData();
  void UpdateHomeData();
  void SetMask();
  float GetOffset(bool useCurrentProgress) const;
  // The scroll position that puts the target in the middle of the view.
  Vec2 CenterOnItem(const SceneObject& target) const;
  float HeightOf(int itemIndex) const;
  int TrophiesOf(int itemIndex) const;
  Ref<IProgressItem> NextToClaim() const;
  void RewardCaimed(Ref<IProgressItem> item);

  // The last arena's first.
  std::vector<Ref<UIArenaGroup>> arenaGoupsList;
  // Indices into `progressItems`.
  int lastArena = 0;
  int nextArena = 0;
  int currentProgress = 0;
  int lastProgress = 0;
  int nextReward = 0;
  int unclaimedRewardIndex = -1;
  // Indices into the ladder's arenas.
  int currentArena = 0;
  int maxArena = 0;
  float screenCenter = 0;
  bool initialised = false;
  bool trophyUpdated = false;
  bool rewardsChecked = false;
  Ref<SceneObject> lobbyArenaObject;
  Tween scrolling;
};
