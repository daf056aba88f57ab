/*
 * Lets the volumes in the sound database be tuned by slider while the game runs, then mailed as
 * text. Inject fills the panel with one row for each sound; a row writes its sound directly and
 * calls back into the panel, which passes the change on to the sounds master. The master slider
 * updates the database first and then notifies the sounds master. The save button only opens a
 * mail link that carries the exported settings.
 */
#include "core/sound/sounds_in_game_editor_panel.h"

#include "core/sound/sound_database.h"
#include "core/sound/sounds_master.h"
#include "core/text/format_text.h"
#include "engine/engine.h"

REGISTER(UISoundEventEntry) {
  FIELDS(eventName, volumeSlider, volumeValue);
  METHODS(OnPlayButton, OnStopButton);
}
REGISTER(SoundsInGameEditorPanel) {
  FIELDS(entryTarget, entriesParent, masterVolumeSlider, masterVolumeValue, recipient, soundsMaster);
  METHODS(OnSaveButton);
}

namespace {
std::string VolumeText(float volume) { return FormatText("{0:0.00}", {volume}); }
}  // namespace

void UISoundEventEntry::Inject(Sound* edited, VolumeCallback callback) {
  sound = edited;
  valueChangedCallback = std::move(callback);
  eventName->text = sound->eventId;
  volumeSlider->onValueChanged.Add(this, &UISoundEventEntry::SliderValueChanged);
  // The listener is already attached, so a notifying set would report a change that nobody made.
  volumeSlider->SetValueWithoutNotify(sound->volume);
  volumeValue->text = VolumeText(sound->volume);
}

void UISoundEventEntry::SliderValueChanged(float value) {
  sound->volume = value;
  volumeValue->text = VolumeText(value);
  valueChangedCallback(sound->eventId, value);
}

void UISoundEventEntry::OnPlayButton() { Sounds::PlayCached(sound->eventId); }

void UISoundEventEntry::OnStopButton() { Sounds::Stop(sound->eventId); }

void SoundsInGameEditorPanel::OnStart() {
  // Skipped once a database is injected, or the rows and listeners would be added twice.
  if (soundsMaster && !soundsHolder) Inject(soundsMaster->soundDatabase, soundsMaster);
}

void SoundsInGameEditorPanel::Inject(SoundDatabase* database, Ref<SoundsMaster> manager) {
  soundsHolder = database;
  soundsMaster = manager;
  masterVolumeSlider->SetValueWithoutNotify(database->masterVolume);
  masterVolumeSlider->onValueChanged.Add(this, &SoundsInGameEditorPanel::MasterVolumeChanged);
  masterVolumeValue->text = VolumeText(database->masterVolume);
  // Rows keep pointers into this vector, so it must not grow while they are in use.
  for (Sound& sound : database->sounds) {
    const Ref<UISoundEventEntry> entry = Instantiate(entryTarget, entriesParent);
    entry->Inject(&sound, std::bind_front(&SoundsInGameEditorPanel::VolumeValueChanged, this));
    entry->object->SetActive(true);
  }
}

void SoundsInGameEditorPanel::VolumeValueChanged(const std::string& eventId, float value) {
  soundsMaster->SetVolume(eventId, value);
}

void SoundsInGameEditorPanel::MasterVolumeChanged(float value) {
  soundsHolder->SetMasterVolume(value);
  soundsMaster->MasterVolumeChanged();
  masterVolumeValue->text = VolumeText(value);
}

void SoundsInGameEditorPanel::OnSaveButton() {
  Device::OpenLink(fmt::format("mailto:{}?subject={}&body={}", recipient, MyEscapeURL("Sound settings"),
                               MyEscapeURL(soundsHolder->ExportSettings())));
}

std::string SoundsInGameEditorPanel::MyEscapeURL(std::string_view text) {
  // In a mailto link a plus sign is a literal plus, so spaces have to go as %20.
  return Text::Replace(Http::Escape(text), "+", "%20");
}
