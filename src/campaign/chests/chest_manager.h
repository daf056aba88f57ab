#pragma once

#include <optional>

#include "campaign/chests/chest_inventory.h"
#include "collection/card.h"
#include "collection/ui/unit_card_objects.h"
#include "engine/scene/scene_object.h"

class AllReward;
class Animator;
class Canvas;
class CardsUpgradeConfig;
class ProfileData;
class StoreManager;
class UnitsInventory;

// Rolls a chest, grants all that is in it at once, and then shows it card by card. Its object is the
// chest view: active only during a reveal.
class ChestManager : public Component {
 public:
  // The parts of the plain card that depend on what it shows. A new dragon has no count to show, so
  // the card may leave those parts out.
  struct CardData {
    Ref<SceneObject> cardCountObject;
    Ref<SceneObject> attackIcon;
    Ref<Image> cardCountFill;
    Ref<Label> cardCount;
    Ref<SceneObject> cardLevelObject;
    Ref<Label> cardLevel;
    Ref<Image> cardBackground;
    Ref<Image> levelBackground;
  };

  UnitsInventory* unitsInventory = nullptr;
  CardsUpgradeConfig* unitsUpgradeConfig = nullptr;
  ProfileData* profile = nullptr;
  Ref<AllReward> rewardPanel;
  Ref<StoreManager> storeManager;

  Ref<SceneObject> cardObj;
  Ref<SceneObject> rewardsBanner;
  Ref<Animator> cardAnim;
  Ref<Animator> chestBounce;
  Ref<Canvas> chestPanelCanvas;
  Ref<Image> chestClosedImage;
  Ref<Image> chestOpenedImage;
  const Sprite* coinImage = nullptr;
  const Sprite* gemsImage = nullptr;
  Ref<Label> cardLeft;

  // The card's face for a line of the chest.
  Ref<SceneObject> plainCard;
  Ref<Image> cardImage;
  Ref<Label> cardName;
  Ref<Label> cardRarity;
  Ref<Label> cardNumber;
  CardData cardData;
  // Its face for one of several drawn dragons.
  Ref<SceneObject> dragonCard;
  UnitCardObjects unitCardObjects;
  // Optional, and left as authored.
  Ref<SceneObject> shopPanel;
  Ref<SceneObject> allRewardPanel;

  // The chest being opened, and what it gave.
  ChestData rewards;
  ChestDraw unitRewards;
  // One entry each for every dragon of a MultipleUnits line.
  std::vector<UnitItemData*> rewardedUnits;
  CardList rewardedCards;
  bool rewardsFetched = false;
  Callback<> OnOpeningDone;

  const ChestData& ChestRewards() const { return rewards; }
  const ChestDraw& UnitsRewards() const { return unitRewards; }

  // Rolls and grants the chest. While `rewardsFetched` is set it only repeats the last result.
  ChestDraw GetUnitsRewards(const ChestData& chest);
  // The same for a new chest, whatever was rolled before.
  RolledChest Roll(const ChestData& chest);
  // A card for each line, then the summary.
  void ShowChest(const ChestData& chest, std::optional<ChestDraw> draw);
  // A card for each drawn dragon, then back to the store.
  void ShowChestNew(const ChestData& chest, std::optional<ChestDraw> draw, Ref<SceneObject> offerPanel);
  void NextStep() { nextStep = true; }
  void OpenChest() { rewardIndex = 0; }

  static int PickRandomRarity(const ChestReward& line);
  std::vector<UnitItemData*> GetUnitsByRarity(ChestRewardType type) const;
  std::vector<UnitItemData*> GetUnitsByRarityNew(int rarity) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void GrantLine(const ChestReward& line);
  void BeginReveal(const ChestData& chest, std::optional<ChestDraw> draw, bool dragonByDragon);
  Routine RevealLines();
  Routine RevealDragons();
  Routine OpenLid();
  Routine PresentCard();
  void ShowLine(const ChestReward& line);
  void ShowDragon();

  // The store's offer, which closes with the reveal.
  Ref<SceneObject> getChest;
  // The cards of this reveal, and the one on show.
  int totalRewards = 0;
  int rewardIndex = 0;
  bool nextStep = false;
};

// Marks a chest that is on show only for its animation.
class TestChest : public Component {
 public:
  Ref<Animator> animator;
};
