#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/base/date_time.h"
#include "engine/scene/scene_object.h"

class Button;
class ChestInventory;
class ChestManager;
class Image;
class Label;
class ProfileData;
class RewardPanel;
class UnitsInventory;
struct ChestData;
struct RolledChest;

// The Store tab: chests for coins, and a few free coins every some hours.
class StoreManager : public Component {
 public:
  Ref<ChestManager> chestManager;
  ChestInventory* chestInventory = nullptr;
  UnitsInventory* card = nullptr;
  ProfileData* profile = nullptr;

  // The offer, the shelves, the opening and its summary.
  Ref<SceneObject> getChest;
  Ref<SceneObject> storePannel;
  Ref<SceneObject> openChestPannel;
  Ref<SceneObject> allRewardPanel;
  // Optional: the "NotEnoughCoins" popup says it already.
  Ref<SceneObject> noCoinPopup;

  Ref<Image> chestImage;
  Ref<Label> chestNameText;
  Ref<Button> buyChestButton;
  Ref<Label> buyChestButtonText;
  // By rarity.
  std::vector<Ref<Label>> rarityChances;
  // Optional: only the plain offer fills them in.
  Ref<Label> chestCommonQuantity;
  Ref<Label> chestRareQuantity;
  Ref<Label> chestEpicQuantity;
  int quantityCommon = 18;
  int quantityRare = 11;
  int quantityEpic = 6;

  Ref<Button> claimButton;
  Ref<Label> goldButtonText;
  Ref<RewardPanel> rPanel;
  Reward dailyReward;
  // Hours between two free rewards.
  int timeToWait = 0;
  // Optional, and left as authored.
  Ref<SceneObject> coinsItem;
  float waitToPress = 4;

  // Offer a chest, plainly or with its chances.
  void ShowChestPannel(const std::string& chestName);
  void ShowChestPannelNew(const std::string& chestName);
  void BuyChest(const std::string& chestName, const ChestData& offered, bool useNewSystem);
  void ShowChest(bool useNewSystem);
  void BackToStore();
  void CloseInfoPopul();
  void checkChest() { canOpen = true; }

  // Claims the free reward.
  void getCoinPannel();
  void getTime();
  static int calcToMinutes(int hour, int minute) { return minute + hour * 60; }
  // For developers.
  void GetMaterials();

  void OnStart() override;
  void OnFixedUpdate() override { getTime(); }

 private:
  void Offer(const std::string& chestName, bool useNewSystem);
  void ReportPurchase(const RolledChest& rolled) const;
  void checkTimeDiference();
  void getLeftTime();

  const ChestData* chest = nullptr;
  bool canOpen = true;
  bool canGetReward = true;
  // The local hour and minute of the last claim, which stand in for a missing timestamp.
  int firstH = 0;
  int firstM = 0;
  DateTime lastClaim;
  // Minutes since then.
  int timePassed = 0;
  // Minutes to the next free reward.
  int leftTime = 0;
};

// Marks the free reward's tile; the store runs its timer.
class GoldRewardTime : public Component {};
