#pragma once

#include "engine/assets/template.h"
#include "engine/input/pointer.h"

class BoosterInventory;
class BoosterItemData;
class BoosterSlot;
class Button;
class Canvas;
class Image;
class Label;
class TweenAnimation;

// A booster on the tiered screen. A tap lifts it and shows its Select button.
class UIBoosterItem : public Component {
 public:
  using Handler = std::function<void(Ref<UIBoosterItem>)>;

  Ref<Canvas> canvas;
  Ref<Label> boosterName;
  Ref<Label> boosterCount;
  Ref<Image> boosterImage;
  Ref<Button> selectButton;
  Ref<TweenAnimation> anim;

  BoosterItemData* boosterData = nullptr;

  void Init(BoosterItemData* item, Handler onHighlight, Handler onSelected);
  void Highlight(bool on);
  void OnClick();
  void OnSelect();

 private:
  Handler OnBoosterHighlight;
  Handler OnBoosterSelected;
};

// The boosters by tier, with the locked ones apart and the chosen one in a slot. A choice made here
// lasts for the run.
class UIBoosterSelectionScreen : public Component, public PointerHandler {
 public:
  BoosterInventory* boosterInventory = nullptr;
  Template<UIBoosterItem> tileTemplate;
  Ref<BoosterSlot> boosterSlot;
  Ref<SceneObject> rootRectTransformOfLayout;
  Ref<SceneObject> bronzeParent;
  Ref<SceneObject> silverParent;
  Ref<SceneObject> goldParent;
  Ref<SceneObject> diamondParent;
  Ref<SceneObject> doubleDiamondParent;
  Ref<SceneObject> lockedBoostersParent;

  // Makes the tiles and then hides the screen.
  void Init();
  void LoadBoosterSlot();
  void UpdateUI();
  void OnBoosterHighlight(Ref<UIBoosterItem> item);
  void OnBoosterSelected(Ref<UIBoosterItem> item);

  void OnStart() override { Init(); }
  // Only presses that no button takes get this far.
  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { OnBoosterHighlight(nullptr); }

 private:
  Ref<SceneObject> ParentFor(const BoosterItemData& item) const;

  std::vector<Ref<UIBoosterItem>> boostersInstantiated;
};
