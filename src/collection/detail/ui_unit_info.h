#pragma once

#include "collection/card.h"
#include "collection/detail/info_skins.h"
#include "engine/assets/template.h"

class Button;
class Canvas;
class CardUpgradePanel;
class CardsUpgradeConfig;
class Pager;
class Toggle;
class UIUnitAttribute;
class UIUnitItem;
class UIUnitRankupMenu;
class UIUnitSacrificeMenu;
class UIUnitsSelectionScreen;
struct AbilityAttribute;
struct CardUpgradeData;

// The popup that shows one owned dragon, previews it at other levels, and leads to upgrading,
// training, ranking up and putting it into the deck.
class UIUnitInfo : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<UIUnitsSelectionScreen> unitsSelectionScreen;
  Ref<SceneObject> infoPanel;
  Ref<UIUnitSacrificeMenu> sacrificeMenu;
  Ref<UIUnitRankupMenu> rankupMenu;
  Ref<CardUpgradePanel> cardUpgradedPanel;

  Ref<Label> unitName;
  Ref<Label> unitLevel;
  Ref<Label> unitSecondLevel;
  Ref<Label> unitDescription;
  Ref<Label> unitActiveAbilityDescription;
  Ref<Label> unitCardsCount;
  Ref<Label> unitRarity;
  Ref<Label> unitPower;
  Ref<Label> AATargeting;
  Ref<Label> AAPotencyTitle;
  Ref<Label> AAPotencyValue;
  Ref<Label> healthText;
  Ref<Label> defenseText;
  Ref<Label> damageText;
  Ref<Label> levelPreviewBtnText;
  // On the button that previews mana upgrades.
  Ref<Label> mergeBtnText;
  Ref<Label> upgradeCostText;

  Ref<Image> unitIcon;
  Ref<Image> bigUnitIcon;
  Ref<Image> unitBackground;
  Ref<Image> levelBackground;
  Ref<Image> unitCardsCountBar;
  // On the button that previews merge levels, and its picture for each.
  Ref<Image> upgradeIconImage;
  std::vector<const Sprite*> upgradeIcon;
  Ref<Image> m_UpgradeArrowIcon;
  Ref<Image> passiveIcon;
  Ref<Image> activeIcon;
  const Sprite* activeStar = nullptr;
  const Sprite* buttonDisabledSprite = nullptr;
  const Sprite* m_UpgradeArrowSpriteGreen = nullptr;
  const Sprite* m_UpgradeArrowSpriteBlue = nullptr;
  const Sprite* m_EnableSprite = nullptr;
  const Sprite* m_DisableSprite = nullptr;
  Color upgradeAvailColor;
  Color upgradeNotAvail;

  Ref<SceneObject> attackIcon;
  // The last page, which a dragon without an active ability lacks.
  Ref<SceneObject> activeAbility;
  std::vector<Ref<Image>> stars;
  Ref<Button> sacrificeButton;
  Ref<Button> selectCardButton;
  Ref<Button> rankupButton;
  // The refusal banner.
  Ref<SceneObject> noCoinsAnim;

  Template<UIUnitAttribute> attributeTemplate;
  Ref<SceneObject> attributesParent;
  std::vector<Ref<UIUnitAttribute>> defaultAttributes;
  Ref<UIUnitAttribute> unitType;
  Ref<UIUnitAttribute> unitTargeting;
  Ref<UIUnitAttribute> unitDamage;
  Ref<UIUnitAttribute> unitFireRate;
  Ref<Pager> pager;
  std::vector<Ref<Toggle>> pageDots;

  InfoRarityImages infoRarityImages;
  std::vector<InfoSpritePack> infoSpritePacks;

  // Null while the popup is closed.
  UnitItemData* selectedUnit = nullptr;
  std::shared_ptr<Card> selectedCard;

  // Without the collection's widget, the card cannot be put into a deck from here.
  void ShowInfoPopUp(UnitItemData* unit, std::shared_ptr<Card> card, Ref<UIUnitItem> unitItem);
  void HideInfo();
  void UpdateUI();
  void UpdateStars();
  void SetRarityColors(UnitElement element);
  void ShowPageDot(int page);

  void UpgradeCard();
  void SelectCard();
  void OpenSacrificeMenu();
  void OpenRankupMenu();

  // The previews: a higher level, a merge level and a mana upgrade. Each steps on and wraps round.
  void AddTenLevels();
  void AddMergeLevel();
  void AddUpgradeLevel();
  void ResetInGameUpgrade();
  void UpdateAbilityAttribute();
  void UpdateDefaultAttributes(int increment);
  void UpdateAttributesValues(Ref<UIUnitAttribute> row, AttributeType attribute, float current, float next,
                              int increment);
  // The authored rows, then the abilities'.
  std::vector<Ref<UIUnitAttribute>> GetAllAttributes() const;

  // For developers.
  void AddCards(int amount);
  void SetMaxLevel();
  void LevelUp(int levels);

  static void SetRaritySprites(const std::vector<Ref<Image>>& images, Color color);
  static void SetRaritySprites(const std::vector<Ref<Image>>& images, const Sprite* sprite);
  static void SetRarityTexts(const std::vector<Ref<Label>>& labels, Color color);

  void OnCreate() override;
  void OnEnable() override;

 private:
  UnitSaveData& Progress() const { return *selectedCard->SavedData; }
  const CardUpgradeData& Settings() const;
  int LevelLimit() const;
  bool IsInDeck() const;
  bool PreviewsMatch() const { return mergeLevel > 0 || upgradeLevel > 0; }
  void StopFollowingCard();
  void BuildAbilityRows();
  void ShowAbilityRow(UIUnitAttribute& row, const AbilityAttribute& attribute) const;
  void ResetLevelPreview();
  void ShowDragon();
  void ShowActiveAbility();
  void ShowExperience();
  void ShowUpgradeCost();
  Routine PlayUpgradeSound();

  Ref<UIUnitItem> selectedItemUI;
  CardsUpgradeConfig* upgradeConfig = nullptr;
  std::vector<Ref<UIUnitAttribute>> instantiatedAttributes;
  const InfoSpritePack* selectedSpritePack = nullptr;
  int mergeLevel = 0;
  int upgradeLevel = 0;
  int levelPreviewIncrements = 1;
};
