#pragma once

#include <memory>

#include "collection/ui/unit_card_objects.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Card;
class ParticleSystem;
class UIUnitsSelectionScreen;

// One position of the deck being edited. A tap puts the picked card there, or else opens the card
// that it holds.
class UnitSlot : public Component {
 public:
  int slotIndex = 0;
  UnitCardObjects unitCardObjects;
  // Shown while a picked card waits for a slot.
  Ref<ParticleSystem> invitingParticles;
  Ref<Animator> bounceAnimator;
  // Played when a card is put in.
  Ref<ParticleSystem> burstParticles;
  Ref<Animator> scaleAnimator;
  Ref<Image> cardColor;
  Color upgradeAvailColor;
  Color upgradeNotAvail;
  Ref<SceneObject> attackIcon;
  Ref<Button> btn;
  Ref<UIUnitsSelectionScreen> unitsSelectionScreen;

  UnitItemData* unitData = nullptr;
  // Written through SetCardData.
  std::shared_ptr<Card> cardData;

  void Init(UnitItemData* type, std::shared_ptr<Card> card, const CardUpgradeData& settings);
  void SetCardData(std::shared_ptr<Card> card);
  void UpdateUI();
  void SetInviting(bool inviting);
  void OnClick();

  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void OpenOwnCard() const;
  void TakePickedCard();

  const CardUpgradeData* cardUpgradeData = nullptr;
};
