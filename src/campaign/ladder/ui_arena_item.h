#pragma once

#include <vector>

#include "campaign/ladder/progress_item.h"
#include "engine/assets/template.h"

struct Bracket;
class GridLayout;
class Image;
class Label;

// One reward of an arena on the ladder.
class UIArenaUnlock : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> itemName;
  Ref<Label> amount;
  Ref<SceneObject> tickMark;
  Ref<SceneObject> darkTint;
  Ref<Image> backgroundColor;
  // The claim grants this reward, so it gets a tick afterwards.
  bool canBeRedeemed = false;

  void Init(const Sprite* sprite, const std::string& name, const std::string& amountText, Color color, bool redeemable);
  void Unlock() { darkTint->SetActive(false); }
  void Redeem();
};

// An arena on the ladder, with the rewards for reaching it.
class UIArenaItem : public IProgressItem {
 public:
  Ref<Label> title;
  Ref<Label> trophiesText;
  Ref<SceneObject> unlockText;
  Ref<Label> arenaNumberText;
  Ref<SceneObject> unlockContainer;
  Template<UIArenaUnlock> cardUnlockPrefab;
  // Shown until the arena is reached.
  std::vector<Ref<SceneObject>> darkElements;
  Ref<SceneObject> claimButton;
  // Optional, and left as authored.
  Ref<SceneObject> darkerIsland;
  Ref<GridLayout> unlockLayout;
  std::vector<Ref<UIArenaUnlock>> itemsList;
  bool isLast = false;

  std::string GetName() const override;
  bool IsArena() const override { return true; }
  void SetItem(Milestone* bracket, Ref<TrophyPregressionSystem> owner, int itemIndex) override;
  Milestone* GetItem() const override;
  void Unlock() override;
  // An arena offers its claim as soon as it is reached, without waiting its turn.
  void ShowClaimButton() override {}
  bool CanBeClaimed() const override;
  void OnClick();

 private:
  void OpenCampaign();
  void GrantChest(const Reward& reward, std::vector<RolledChest>& chests);
  // Rolls each chest of the bundle only as it is shown.
  Routine OpenChestsInTurn();
  Routine ShowClaim(std::vector<RolledChest> chests);
  void RedeemAll();

  Bracket* item = nullptr;
};
