/*
 * Exercises sound playback from the request to the audio source, along with volume fades, the
 * player's switches, settings text and the mute popup of a match. The fixture registers its own
 * sounds, binds a preference store in memory and spawns the sound object; the tests then ask for
 * sounds through Sounds or raise events, and read the result from the sources in the scene. Stops
 * and fades take effect over later steps, so the tests let the game run before they look.
 */
#include "battle/match/match_manager.h"
#include "battle/match/sound_popup.h"
#include "core/sound/sound_database.h"
#include "core/sound/sound_events.h"
#include "memory_save.h"
#include "support/testing.h"

namespace {
class SoundManager : public testing::Test {
 protected:
  SoundManager() {
    const AudioClip* clip = AudioClip::Find("effects/match_found");
    database.AddNewSound({"Free", "Test", 0.8f, {clip}});
    // The last value limits how many may play at once: two for Pair and one for Tune. Free has no
    // such limit, and Hollow has no clip to play.
    database.AddNewSound({"Pair", "Test", 1, {clip}, 2});
    database.AddNewSound({"Tune", "Music", 1, {clip}, 1});
    database.AddNewSound({"Jingle", "ShortMusic", 1, {clip}});
    database.AddNewSound({"Hollow", "Test"});
    // Bound before the sound object exists, so that it starts with empty preferences.
    MemorySave::Bind();
    Instantiate(Template<>::Named("core/sound"));
    game.Step();
  }

  static std::vector<Ref<AudioSource>> Sources() { return FindAllInScene<AudioSource>(); }
  static std::vector<std::string> Playing() {
    std::vector<std::string> ids;
    // A source's object is named after the sound id and the clip, so Pair_match_found yields Pair.
    // Ids with an underscore would be cut short.
    for (const Ref<AudioSource>& source : Sources()) ids.push_back(Text::Split(source->object->name, '_').front());
    return ids;
  }

  using Ids = std::vector<std::string>;
  // Members are built in the order of declaration, so the game exists before the database is
  // fetched.
  TestGame game;
  SoundDatabase& database = Assets::Get<SoundDatabase>("sounds");
};
}  // namespace

TEST_F(SoundManager, LimitsTrackedSoundsAndClearsUpAfterThem) {
  LogCapture log;
  for (const char* id : {"Pair", "Pair", "Pair", "Hollow", "Unheard", "Free"}) Sounds::PlayCached(id);
  EventManager::Raise(PlaySoundEvent("Free", false, false, 1, false, -1, 1, true));
  // Seven requests leave three sources: the limit refuses the third Pair, Hollow has no clip,
  // Unheard is not registered, and just one of the two requests for Free gets a source.
  EXPECT_EQ(Playing(), (Ids{"Pair", "Pair", "Free"}));
  EXPECT_EQ(Sources().front()->object->Path(), "SoundsMaster/Test/Pair_match_found");
  EXPECT_TRUE(log.Has("No sound with event id Unheard found!"));

  // Once the clips have run out, their sources are gone and the limit has room for Pair again.
  game.Wait(Sources().front()->clip->length + 0.1f);
  Sounds::PlayCached("Pair");
  Sounds::Play("Free");
  // Stop does not reach a sound started with Play, so Free goes on, while the Pair started with
  // PlayCached ends below.
  Sounds::Stop("Free");
  game.Step(2);
  EXPECT_EQ(Playing(), (Ids{"Pair", "Free"}));
  Sounds::Stop("Pair");
  game.Step(2);
  EXPECT_EQ(Playing(), Ids{"Free"});
}

TEST_F(SoundManager, MusicFadesInOutlastsScenesAndFadesOut) {
  Sounds::PlayMusic("Tune");
  const Ref<AudioSource> music = Sources().at(0);
  EXPECT_EQ(music->volume, 0);
  game.OpenScene("Gallery");
  game.Wait(5);
  EXPECT_TRUE(music && music->IsPlaying() && music->volume == 1);

  Sounds::StopMusic("Tune");
  game.Wait(0.5f);
  EXPECT_TRUE(music && music->volume < 0.9f);
  game.Wait(0.6f);
  EXPECT_FALSE(music);
  // Tune may play once at a time, so starting it again also shows that the faded source no longer
  // counts.
  Sounds::PlayMusic("Tune");
  EXPECT_EQ(Playing(), Ids{"Tune"});
}

TEST_F(SoundManager, ANewFadeTakesOverFromTheRunningOne) {
  Sounds::PlayMusic("Tune");
  game.Wait(0.3f);
  // Comes while the fade-in is still running. If both went on, the older one would raise the
  // volume again and it would not end at 0.
  EventManager::Raise(LowerSoundVolumeEvent("Tune", 0, 0.1f));
  game.Wait(1);
  EXPECT_EQ(Sources().at(0)->volume, 0);
}

TEST_F(SoundManager, EachSwitchSilencesItsOwn) {
  const auto playAll = [] {
    for (const char* id : {"Free", "Tune", "Jingle"}) Sounds::PlayMusic(id);
  };
  playAll();
  GeneralPlayerSettingsStrings::SetSoundsEnabled(false);
  game.Step(3);
  // Switching sounds off ends Free and Jingle, but Jingle may start again afterwards. With music
  // off neither Tune nor Jingle can start, so short music is stopped by both switches and started
  // by the music switch alone.
  EXPECT_EQ(Playing(), Ids{"Tune"});
  playAll();
  EXPECT_EQ(Playing(), (Ids{"Tune", "Jingle"}));

  GeneralPlayerSettingsStrings::SetSoundsEnabled(true);
  GeneralPlayerSettingsStrings::SetMusicEnabled(false);
  game.Step(3);
  playAll();
  EXPECT_EQ(Playing(), Ids{"Free"});
}

TEST_F(SoundManager, LoweringCompoundsWhileNewSoundsKeepTheFirstPercentage) {
  Sounds::Play("Free");
  for (const float percentage : {50.f, 20.f, 150.f}) {
    EventManager::Raise(LowerSoundsCategoryVolumeEvent("Test", percentage, 0.1f, true));
    game.Wait(0.2f);
  }
  Sounds::Play("Free");
  // The running sound goes from 0.8 to 0.4 at 50% and to 0.08 at 20%, and 150% is ignored. A sound
  // started afterwards gets 0.8 * 0.5 = 0.4, from the first percentage alone.
  EXPECT_FLOAT_EQ(Sources().at(0)->volume, 0.08f);
  EXPECT_FLOAT_EQ(Sources().at(1)->volume, 0.4f);

  EventManager::Raise(SetDefaultSoundsCategoryVolumeEvent("Test", 0.1f));
  game.Wait(0.2f);
  Sounds::Play("Free");
  // Restoring the default resets the sounds already playing and also the volume for new ones.
  for (const Ref<AudioSource>& source : Sources()) EXPECT_FLOAT_EQ(source->volume, 0.8f);
  EventManager::Raise(StopSoundsCategoryEvent("Test", false, 1));
  game.Step(2);
  EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundManager, ButtonsClickUnlessTheyAreOff) {
  game.OpenScene("Gallery");
  game.Tap("Locked");
  EXPECT_TRUE(Sources().empty());
  game.Tap("Open");
  EXPECT_EQ(Playing(), Ids{"ButtonTap"});
}

TEST_F(SoundManager, SettingsTextIsImportedWholeOrNotAtAll) {
  const std::map<std::string, std::string> refused = {
      {"", "Empty string!"},
      {"Free,1", "String should start with Master volume"},
      {"masterVolume,loud", "No master volume!"},
      {"masterVolume,0.5\nFree,1,2", "Problem with : Free,1,2!"},
      {"masterVolume,0.5\nFree,0.1\nUnheard,1", "No Unheard event found!"},
      {"masterVolume,0.5\nFree,nan", "Can't parse : Free,nan"}};
  const std::string before = database.ExportSettings();
  for (const auto& [text, message] : refused) EXPECT_EQ(database.ImportSettings(text), message);
  EXPECT_EQ(database.ExportSettings(), before);

  // Blank lines are skipped, and a master volume above 1 is accepted.
  EXPECT_EQ(database.ImportSettings("masterVolume,1.50\n\nFree,0.25\n"), "Done");
  EXPECT_TRUE(database.ExportSettings().starts_with("masterVolume,1.50\n"));
  EXPECT_TRUE(Text::Contains(database.ExportSettings(), "\nFree,0.25\n"));
}

TEST(SoundTuning, ChangesWhatPlaysAndMailsTheResult) {
  TestGame game;
  std::string link;
  // Catches the address so that no mail program is opened.
  Device::SetLinkOpener([&](const std::string& address) { link = address; });
  game.OpenScene("SoundTuning");
  game.Tap("SoundEntry/Play");
  game.Tap("SoundEntry/Slider");
  game.Tap("Master/Slider");
  // Both sliders land on 0.50, and the entry's volume is multiplied by the master's: 0.5 * 0.5 =
  // 0.25.
  EXPECT_NEAR(FindInScene<AudioSource>()->volume, 0.25f, 0.01f);
  game.Tap("Save");
  // The settings text travels percent-encoded, with %2C for the comma and %0A for the line break.
  EXPECT_TRUE(link.starts_with("mailto:?subject=Sound%20settings&body=masterVolume%2C0.50%0AMusic_Menu%2C0.50%0A"))
      << link;
}

TEST(MatchMutes, AreRestoredShownAndStored) {
  TestGame game;
  // A stored 1 means muted. Music therefore starts with gain 0, while effects, for which nothing
  // is stored here, keep gain 1.
  Prefs::SetInt("Music", 1);
  Instantiate(Template<>::Named("core/sound"));
  const Ref<SceneObject> popup = Instantiate(Template<>::Named("match/sound_popup"));
  const auto gain = [](const std::string& fader) { return Assets::Get<MixerGroup>("mixer/" + fader).Gain(); };
  game.Tap("SoundButton");
  EXPECT_EQ(std::pair(gain("MusicVolume"), gain("SFXVolume")), std::pair(0.f, 1.f));
  EXPECT_TRUE(popup->Find("Mutes/MusicSwitch/Off")->IsActive());

  game.Wait(0.5f);
  // The pictures must follow a tap even while no fixed step runs.
  Time::SetScale(0);
  game.Tap("MusicSwitch");
  game.Tap("EffectsSwitch");
  EXPECT_EQ(std::pair(gain("MusicVolume"), gain("SFXVolume")), std::pair(1.f, 0.f));
  // Each tap flips its own switch, and the new state is stored at once, before the popup is
  // closed.
  EXPECT_EQ(std::pair(Prefs::GetInt("Music"), Prefs::GetInt("SFX")), std::pair(0, 1));
  EXPECT_TRUE(popup->Find("Mutes/EffectsSwitch/Off")->IsActive());
  Time::SetScale(1);
  game.Tap("Close");
  EXPECT_FALSE(popup->Find("Backdrop")->IsActive());
}

TEST(MatchMutes, KeepHandsOffTheDragonsExceptInTheTutorial) {
  TestGame game;
  const Ref<SoundPopup> popup = Instantiate(Template<SoundPopup>::Named("match/sound_popup"));
  const Ref<MatchManager> match = game.Spawn("{name: Director, active: false}")->AddComponent<MatchManager>();
  // The popup is given no match directly and finds it through this instance.
  BaseMatchManager::Instance = match;
  popup->MuteUnmuteMaster();
  EXPECT_FALSE(match->CanInteractWithUnits);
  popup->ClosePopupPanel();
  EXPECT_TRUE(match->CanInteractWithUnits);

  // In the tutorial the popup leaves the flag as it was, so it is still true from the close above.
  match->InTutorial = true;
  popup->MuteUnmuteMaster();
  EXPECT_TRUE(match->CanInteractWithUnits);
}
