/*
 * Checks the engine's dealings with the machine around it: sound, saved preferences, the clock,
 * text forms of dates and numbers, links and web addresses. Sound is measured from samples that
 * the loopback device renders, so it needs no listener. Tests of saved state play a game in a
 * separate run, then check what a later game reads from the same data folder. The others feed good
 * and bad input straight to static functions and compare the results.
 */
#include <fstream>
#include <numbers>
#include <set>

#include "engine/probe.h"

namespace {
// One second of a 441 Hz tone at half of full scale.
void WriteTone(const std::filesystem::path& file) {
  constexpr int kRate = AudioDevice::kLoopbackRate;
  std::string bytes;
  // Appends the number's raw bytes, as many as its type has, so the type of each argument below
  // sets the width of a header field.
  const auto put = [&](auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };
  bytes = "RIFF....WAVEfmt ";
  put(16), put(int16_t{1}), put(int16_t{1}), put(kRate), put(2 * kRate), put(int16_t{2}), put(int16_t{16});
  bytes += "data";
  put(2 * kRate);
  // A period is 100 samples, and 16384 is half of the 16-bit range above zero.
  for (int i = 0; i < kRate; ++i) put(static_cast<int16_t>(16384 * std::sin(2 * std::numbers::pi * i / 100)));
  Files::WriteAtomically(file, bytes);
}

struct Heard {
  float peak = 0;
  int hertz = 0;
};

// Drops a first tenth of a second, so that what is measured begins well after the caller's last
// change. In the second tenth each rise through zero is one period and adds 10 Hz, so 441 Hz reads
// as about 440. The result is a multiple of ten, hence the tolerance of 10 in the checks.
Heard Listen() {
  constexpr int kTenth = AudioDevice::kLoopbackRate / 10;
  AudioDevice::Render(kTenth);
  const std::vector<float> samples = AudioDevice::Render(kTenth);
  Heard heard;
  for (size_t i = 1; i < samples.size(); ++i) {
    heard.peak = std::max(heard.peak, samples[i]);
    if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
  }
  return heard;
}
}  // namespace

TEST(Audio, ASourceIsHeardAtItsGainAndPitch) {
  const TemporaryFolder content;
  WriteTone(content.path / "sound/tone.wav");
  TestGame game({.audio = AudioDevice::Kind::Loopback, .extraContent = {content.path}});
  const auto source = game.Spawn("{name: Tone, AudioSource: {clip: tone, loop: true}}")->GetComponent<AudioSource>();
  source->Play();
  game.Step();
  const Heard plain = Listen();
  EXPECT_GT(plain.peak, 0.2);
  EXPECT_NEAR(plain.hertz, 441, 10);

  MixerGroup group;
  group.decibels = -20;
  source->mixerGroup = &group;
  source->volume = 0.5f;
  source->pitch = 2;
  game.Step();
  const Heard changed = Listen();
  // Minus 20 decibels is a factor of 0.1, and the volume halves it to 0.05.
  EXPECT_NEAR(changed.peak / plain.peak, 0.05, 0.005);
  EXPECT_NEAR(changed.hertz, 882, 10);

  DestroyNow(source->object);
  // No frame is stepped here: destroying the object silences its source at once.
  EXPECT_LT(Listen().peak, 1e-3);
}

TEST(Audio, WithNoSoundCardSourcesStillKeepTime) {
  // Must be set before the game opens its sound device; no OpenAL driver has this name, so none is
  // found.
  setenv("ALSOFT_DRIVERS", "nothing", true);
  // Made before the game so as to catch what is logged while it starts.
  const LogCapture log;
  TestGame game({.audio = AudioDevice::Kind::Speakers});
  EXPECT_TRUE(log.Has("playing silently"));
  const auto source = game.Spawn("{name: Click, AudioSource: {clip: effects/click}}")->GetComponent<AudioSource>();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  game.Wait(source->clip->length + 0.05f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Prefs, SurviveARestartAndADamagedFileIsSetAside) {
  const SaveFolder data;
  InSeparateRun([&] {
    TestGame game({.data = data.path});
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", "a\"b\n");
  });
  InSeparateRun([&] {
    TestGame game({.data = data.path});
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), "a\"b\n");
    // A key that holds text gives the caller's default when read as a whole number.
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
  });

  // The second round finds the first name already taken, so the damaged file gets a numbered one.
  for (const char* aside : {"preferences.json.damaged", "preferences.json.damaged2"}) {
    // The temporary stream closes at the end of this statement, so the cut-off text is in the file
    // before the next run opens it.
    std::ofstream(data.path / "preferences.json") << "{\"int\": ";
    InSeparateRun([&] {
      const LogCapture log;
      TestGame game({.data = data.path});
      EXPECT_TRUE(log.Has("is damaged"));
      EXPECT_FALSE(Prefs::Has("int"));
    });
    EXPECT_EQ(Files::Read(data.path / aside), "{\"int\": ");
  }
}

TEST(Clock, ServerTimeNeverRunsBackwards) {
  const SaveFolder data;
  const DateTime noon = DateTime::From({2030, 6, 1, 12});
  InSeparateRun([&] {
    TestGame game({.data = data.path, .clock = noon});
    game.Run("scene MoreProbes\nclock +60\nclock -3600");
    // The hour back is ignored: the time stays at the furthest point reached, a minute past noon.
    EXPECT_NEAR((Clock::ServerNow() - noon).TotalSeconds(), 60, 0.1);
  });
  // A later game whose own clock says 2020 still starts from the time saved in the folder.
  TestGame game({.data = data.path, .clock = DateTime::From({2020})});
  EXPECT_NEAR((Clock::ServerNow() - noon).TotalSeconds(), 60, 0.1);
}

TEST(Dates, TextFormsRoundTripAndBadOnesAreRefused) {
  for (const char* text :
       {"0001-01-01T00:00:00.0000000", "2024-02-29T23:59:59.1234567Z", "9999-12-31T23:59:59.9999999Z"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // Two in the morning at two hours ahead is midnight in universal time, the epoch itself.
  EXPECT_EQ(DateTime::Parse("1970-01-01T02:00:00+02:00").value().UnixSeconds(), 0);
  for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-01-01T24:00:00", "99999999999-1-1", "2024-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // A span leaves out a zero fraction, while the dates above print all seven digits.
  for (const char* text : {"00:00:00", "-3.04:05:06.0000007", "23:59:59"}) {
    EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
  }
  EXPECT_FALSE(TimeSpan::Parse("99999999.00:00:00"));
}

TEST(Numbers, TextIsGeneralAndRangesKeepTheirEnds) {
  EXPECT_EQ(Text::Number(0.1f), "0.1");
  EXPECT_EQ(Text::Number(1 / 3.f), "0.3333333");
  EXPECT_EQ(Text::Number(1e15), "1E+15");
  EXPECT_EQ(Text::Number(100.0), "100");
  // The half goes down to the even neighbour, not up to 3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(ToInt(1e30), INT32_MAX);

  std::set<int> drawn;
  // The upper bound is left out. With 200 draws from three numbers, missing one is practically
  // impossible.
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  Device::SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
  // A refused address is dropped without an exception, and the opener is not called for it.
  for (const char* address : {"https://example.org", "--help", "file:///etc/passwd", "", "mailto:a@example.org"}) {
    Device::OpenLink(address);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "mailto:a@example.org"}));
}

// A redirect may lead back to plain http only from an address that was plain to begin with.
TEST(Http, AnAddressIsInTheClearOnlyWhenItsSchemeIsHttpInAnyCase) {
  // An address with no scheme counts as in the clear, but an empty one does not, and a leading
  // space does not hide https.
  const std::pair<const char*, bool> cases[] = {
      {"http://example.org/a", true}, {"HTTP://example.org", true},    {"hTtP://example.org", true},
      {"example.org/a", true},        {"https://example.org", false},  {"HTTPS://example.org", false},
      {"Https://example.org", false}, {" https://example.org", false}, {"", false},
  };
  for (const auto& [url, clear] : cases) EXPECT_EQ(Http::IsInTheClear(url), clear) << '"' << url << '"';
}
