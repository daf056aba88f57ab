#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

class Button;
class Canvas;
class Image;
class Label;
class LayoutGroup;
class SizeFitter;
struct Sprite;

// A box in which the guide says something.
class FTUE_message : public Component {
 public:
  Ref<Label> m_messageText;
  Ref<LayoutGroup> layoutGroup;
  Ref<SizeFitter> contentSizeFitter;
  Ref<SceneObject> m_messagePosition;
  // The guide's picture.
  Ref<Image> m_ladyImage;
  Ref<Image> m_image;
  // Covers the screen.
  Ref<Button> m_nextButton;
  Ref<SceneObject> tapAnywhereObject;
  Ref<SceneObject> tapAnywhereShadow;

  // Does not show the box. `onScreenClick` runs once; without it, taps pass through.
  void SetPopUp(const std::string& message, float yPosition, bool isLadyImageOn, Action onScreenClick, bool tapAnywhere,
                bool showImage);
  void ShowImage(const Sprite* sprite);

  void OnEnable() override { FitToText(); }

 private:
  void FitToText();
};

// The pointing hand.
class FTUE_Pointer : public Component {
 public:
  Ref<Canvas> m_mainCanvas;
  Ref<Button> m_handButton;
  // Its pivot is the fingertip.
  Ref<SceneObject> m_handButtonRectTransform;
  Ref<SceneObject> handIcon;

  // Does not show the hand. Without `OnClick`, taps reach what lies under it. The offsets count for
  // interface targets only, and the depth not at all: the overlay is flat.
  void SetPointerPosition(Ref<SceneObject> itemToPoint, Action OnClick, bool isInWorld, float offset_x = 0,
                          float offset_y = 0, float offset_z = 0);
  void AddPointerListener(Action listener);
  void HandIconVisible(bool visible) { handIcon->SetActive(visible); }
  Ref<SceneObject> HandRectTransform() const { return m_handButtonRectTransform; }
};

// The layer above every scene on which the tutorial draws. Steps switch its parts on and off.
class TutorialCommonCanvas : public Component {
 public:
  static inline Ref<TutorialCommonCanvas> Instance;

  Ref<Canvas> tutorialCanvas;
  // The large box that opens and closes a stage.
  Ref<FTUE_message> popupCanvas;
  Ref<FTUE_message> messageCanvas;
  // Boxes with a moving picture: zombies crossing over, then a merge.
  std::vector<Ref<FTUE_message>> gifCanvas;
  Ref<FTUE_Pointer> pointerCanvas;
  // An unseen spot that takes taps and drags.
  Ref<FTUE_Pointer> customButton;
  Ref<SceneObject> darkPanel;
  // Shown in replays.
  Ref<Button> skipTutorialButton;

  // A stage is running.
  bool tutorialEnabled = false;

  Ref<FTUE_message> GIFCanvas(int index) const { return gifCanvas.at(index); }
  // Hides all but the custom button and the dark panel.
  void DisableAll();
  // Leaves nothing of a lesson that was broken off.
  void Clear();

  void OnCreate() override;

 private:
  void TakeDown();
};
