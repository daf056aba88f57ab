#pragma once

#include "engine/scene/scene_object.h"

class Image;
struct Sprite;

// Mutes music and effects during a match. While it is open, dragons cannot be touched.
class SoundPopup : public Component {
 public:
  // Despite their names, the first two mark the music and the last two the effects.
  Ref<SceneObject> soundOn;
  Ref<SceneObject> soundOff;
  Ref<SceneObject> musicOn;
  Ref<SceneObject> musicOff;
  Ref<SceneObject> backImage;
  Ref<SceneObject> popupPanel;
  Ref<Image> muteMusicButton;
  Ref<Image> muteSFXButton;
  const Sprite* redPanel = nullptr;
  const Sprite* greenPanel = nullptr;

  // Opens or closes the popup.
  void MuteUnmuteMaster();
  void ClosePopupPanel() { MuteUnmuteMaster(); }
  void MuteUnmuteMusic();
  void MuteUnmuteSFX();

  void OnFixedUpdate() override { ShowMutes(); }

 private:
  void ShowMutes();

  bool showPopup = false;
};
