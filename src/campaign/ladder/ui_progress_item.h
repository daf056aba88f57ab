#pragma once

#include <vector>

#include "campaign/ladder/progress_item.h"
#include "engine/assets/template.h"

class Canvas;
class Image;
class Label;
class LayoutGroup;
class ProfileData;

// One reward of a milestone on the ladder.
class UIRewardData : public Component {
 public:
  Ref<Image> icon;
  Ref<Image> backgroundColor;
  Ref<SceneObject> darkOverlay;
  Ref<SceneObject> redeemedIcon;
  Ref<Label> itemName;
  Ref<Label> amountText;

  void Init(const Sprite* sprite, const std::string& name, const std::string& amount, Color color);
  void Unlock() { darkOverlay->SetActive(false); }
  void Reedemed() { redeemedIcon->SetActive(true); }
};

// A milestone on the ladder, with its rewards and the button that claims them.
class UIProgressItem : public IProgressItem {
 public:
  struct UIRewardItem {
    Ref<Image> icon;
    Ref<Label> count;
  };

  Ref<Label> trophiesText;
  Template<UIRewardData> rewardDataPrefab;
  // Shown until the milestone is reached.
  Ref<SceneObject> darkerIsland;
  // Has the button under it.
  Ref<SceneObject> claimButton;
  Ref<SceneObject> rewardDataContainer;
  Ref<SceneObject> vfxButton;
  ProfileData* profile = nullptr;
  // Optional, and left as authored.
  Ref<Label> title;
  Ref<SceneObject> claimedObject;
  Ref<Canvas> claimButtonCanvas;
  Ref<LayoutGroup> layoutGroup;
  std::vector<Ref<UIRewardData>> uiRewards;

  std::string GetName() const override { return ""; }
  bool IsArena() const override { return false; }
  void SetItem(Milestone* milestone, Ref<TrophyPregressionSystem> owner, int itemIndex) override;
  Milestone* GetItem() const override { return item; }
  void Unlock() override;
  void ShowClaimButton() override;
  void OnClick();

 private:
  void Grant(const Reward& reward, std::vector<RolledChest>& chests);
  void GrantChest(const Reward& reward, std::vector<RolledChest>& chests);
  void GrantBooster(const Reward& reward);
  Routine ShowClaim(std::vector<RolledChest> chests);

  Milestone* item = nullptr;
};
