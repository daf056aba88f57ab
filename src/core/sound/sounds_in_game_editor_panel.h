#pragma once

#include "engine/assets/template.h"

class Label;
class Slider;
struct Sound;
class SoundDatabase;
class SoundsMaster;

// One sound's row in the tuning panel.
class UISoundEventEntry : public Component {
 public:
  using VolumeCallback = std::function<void(const std::string& eventId, float volume)>;

  Ref<Label> eventName;
  Ref<Slider> volumeSlider;
  Ref<Label> volumeValue;

  void Inject(Sound* edited, VolumeCallback callback);
  void OnPlayButton();
  void OnStopButton();

 private:
  void SliderValueChanged(float value);

  Sound* sound = nullptr;
  VolumeCallback valueChangedCallback;
};

// Lets a tester play every sound, tune its volume live and mail the result.
class SoundsInGameEditorPanel : public Component {
 public:
  Template<UISoundEventEntry> entryTarget;
  Ref<SceneObject> entriesParent;
  Ref<Slider> masterVolumeSlider;
  Ref<Label> masterVolumeValue;
  // Who gets the mail; empty leaves it to the tester.
  std::string recipient;
  // When content gives a manager, the panel fills itself from that one's database.
  Ref<SoundsMaster> soundsMaster;

  void Inject(SoundDatabase* database, Ref<SoundsMaster> manager);
  void OnSaveButton();
  static std::string MyEscapeURL(std::string_view text);

  void OnStart() override;

 private:
  void VolumeValueChanged(const std::string& eventId, float value);
  void MasterVolumeChanged(float value);

  SoundDatabase* soundsHolder = nullptr;
};
