/*
 * Puts the guide's words and the pointing hand on a canvas that can outlive the scene a step
 * belongs to. A step first fills a box or places the hand and then shows it, since neither setter
 * activates its object. Both setters drop the button's old listeners before adding a new one, so
 * an earlier step's action cannot answer a later tap. Loading the active scene takes everything
 * down.
 */
#include "tutorial/tutorial_overlay.h"

#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(FTUE_message) {
  FIELDS(m_messageText, layoutGroup, contentSizeFitter, m_messagePosition, m_ladyImage, m_image, m_nextButton,
         tapAnywhereObject, tapAnywhereShadow);
}
REGISTER(FTUE_Pointer) { FIELDS(m_mainCanvas, m_handButton, m_handButtonRectTransform, handIcon); }
REGISTER(TutorialCommonCanvas) {
  FIELDS(tutorialCanvas, popupCanvas, messageCanvas, gifCanvas, pointerCanvas, customButton, darkPanel,
         skipTutorialButton);
}

namespace {
// The room that the hand takes to the right of its fingertip and below it.
constexpr Vec2 kHandReach{130, 190};

// Needs an Image on the button's own object.
void SetTakesTaps(const Button& button, bool takesTaps) {
  button.object->GetComponent<Image>()->raycastTarget = takesTaps;
}
}  // namespace

void FTUE_message::SetPopUp(const std::string& message, float yPosition, bool isLadyImageOn, Action onScreenClick,
                            bool tapAnywhere, bool showImage) {
  m_messagePosition->SetLocalPosition({0, yPosition});
  m_nextButton->onClick.Clear();
  m_messageText->text = message;
  if (m_image) m_image->object->SetActive(showImage);
  if (m_ladyImage) m_ladyImage->object->SetActive(isLadyImageOn);
  // A box that has tapAnywhereObject must have tapAnywhereShadow too, as only the first is tested.
  if (tapAnywhereObject) {
    tapAnywhereObject->SetActive(tapAnywhere);
    tapAnywhereShadow->SetActive(tapAnywhere);
  }
  SetTakesTaps(*m_nextButton, onScreenClick != nullptr);
  FitToText();
  if (!onScreenClick) return;
  m_nextButton->onClick.Add(this, [this, onScreenClick] {
    // Cleared before the action runs, because the action may call SetPopUp on this same box, and
    // clearing afterwards would remove the listener that it has just added.
    m_nextButton->onClick.Clear();
    onScreenClick();
  });
}

void FTUE_message::ShowImage(const Sprite* sprite) {
  if (!m_image) return;
  m_image->sprite = sprite;
  m_image->object->SetActive(true);
}

void FTUE_message::FitToText() {
  if (layoutGroup && contentSizeFitter) RebuildLayout(contentSizeFitter->object);
}

void FTUE_Pointer::SetPointerPosition(Ref<SceneObject> itemToPoint, Action OnClick, bool isInWorld, float offset_x,
                                      float offset_y, float) {
  const Vec2 target = itemToPoint->Position();
  const Vec2 tip = isInWorld ? Camera::WorldToScreen(target) : target + Vec2{offset_x, offset_y};
  m_handButtonRectTransform->SetPosition(tip);
  // Near an edge the hand reaches in from the other side, to stay on the screen.
  const float width = m_mainCanvas->object->Size().x;
  // The pivot is the fingertip, so mirroring leaves the tip in place. On a canvas 1080 wide, a tip
  // at x 1000 is past 1080 - 130 = 950 and flips the hand to the left; a tip at y 100 is under 190
  // and flips it upwards.
  m_handButtonRectTransform->scale = {tip.x > width - kHandReach.x ? -1.f : 1.f, tip.y < kHandReach.y ? -1.f : 1.f};

  m_handButton->onClick.Clear();
  m_handButton->SetEnabled(OnClick != nullptr);
  SetTakesTaps(*m_handButton, OnClick != nullptr);
  // Moved last, since the tests above still need to read it.
  if (OnClick) AddPointerListener(std::move(OnClick));
}

// Adds to the listeners already there; they stay until the next SetPointerPosition.
void FTUE_Pointer::AddPointerListener(Action listener) { m_handButton->onClick.Add(this, std::move(listener)); }

void TutorialCommonCanvas::OnCreate() {
  if (KeepFirstInstance(Instance, this) && !object->Parent()) object->KeepAcrossScenes();
  // A step goes with its scene, and what it has put up here would call on it at the next tap.
  Scenes::onLoaded.Add(this, [this](const std::string& scene) {
    if (scene == Scenes::ActiveName()) TakeDown();
  });
}

void TutorialCommonCanvas::DisableAll() {
  popupCanvas->object->SetActive(false);
  messageCanvas->object->SetActive(false);
  pointerCanvas->object->SetActive(false);
  for (const Ref<FTUE_message>& box : gifCanvas) box->object->SetActive(false);
  skipTutorialButton->object->SetActive(false);
}

// Also hides the two parts that DisableAll spares, and stops tweens that would go on moving the
// hand. Unlike Clear, it keeps tutorialEnabled and the skip button's listeners.
void TutorialCommonCanvas::TakeDown() {
  DisableAll();
  customButton->object->SetActive(false);
  darkPanel->SetActive(false);
  Tweens::KillAllOn(pointerCanvas->HandRectTransform());
}

void TutorialCommonCanvas::Clear() {
  TakeDown();
  skipTutorialButton->onClick.Clear();
  tutorialEnabled = false;
}
