/*
 * Exercises saved preferences, translation files, placeholder patterns and the shortening of large
 * numbers. Language and number style come from the save, so these tests bind an in-memory one,
 * write the preference, and then trigger the lookup or Init that reads it.
 */
#include "core/text/high_numbers.h"
#include "core/text/localised_text.h"
#include "memory_save.h"
#include "support/testing.h"

using Localisation::T;

// The first write is lost rather than held back: sounds still read as enabled after Bind, and the
// write has to be repeated to stick.
TEST(SavedPreferences, AreDroppedUntilASaveIsBound) {
  GeneralPlayerSettingsStrings::SetSoundsEnabled(false);
  EXPECT_TRUE(GeneralPlayerSettingsStrings::SoundsEnabled());
  MemorySave::Bind();
  EXPECT_TRUE(GeneralPlayerSettingsStrings::SoundsEnabled());
  GeneralPlayerSettingsStrings::SetSoundsEnabled(false);
  EXPECT_FALSE(UserPrefs::GetBool("SoundsPrefs", true));
}

TEST(Localising, ReadsEveryOddLineOfAFile) {
  const TemporaryFolder content;
  const std::string longText(5000, 'x');
  // A line splits at its first comma, so later commas belong to the text. Outer spaces go but a
  // tab stays, | becomes a line break, carriage returns vanish, the later of two equal ids wins,
  // and the byte e9 is read as é.
  Files::WriteAtomically(content.path / "text/Localisation/Elvish.txt",
                         " WAVE , Wave {0} \nno comma\nbreak,one|two, th\rree\r\n\ntwice,a\ntwice,b\ntab,\tx\n"
                         "latin,caf\xe9\nlong," +
                             longText + "\nlast,end");
  TestGame game({.extraContent = {content.path}});
  MemorySave::Bind();
  UserPrefs::SetString("_Language", "Elvish");

  EXPECT_EQ(T("WAVE", 3), "Wave 3");
  EXPECT_EQ(T("missing {0}", "text"), "missing text");
  const std::map<std::string, std::string> texts = {{"break", "one\ntwo, three"}, {"twice", "b"},     {"tab", "\tx"},
                                                    {"latin", "caf\u00e9"},       {"long", longText}, {"last", "end"},
                                                    {"no comma", "no comma"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(T(id), text);

  LogCapture log;
  Localisation::Switch("Orcish");
  EXPECT_TRUE(log.Has("[Localisation] Unsupported language Orcish."));
  EXPECT_EQ(T("last"), "end");
}

TEST(Localising, FallsBackToEnglishAndStaysInItsFolder) {
  TestGame game;
  MemorySave::Bind();
  LogCapture log;
  Device::Facts().language = "German";
  EXPECT_EQ(T("CARD_INFO"), "Info");
  EXPECT_EQ(UserPrefs::GetString("_Language"), "German");

  // A name with path parts is refused even where joining it to the folder would reach an existing
  // file, as ./English would.
  for (const std::string name : {"./English", "../Localisation/English", ".\\English", ".."}) {
    UserPrefs::SetString("_Language", name);
    Localisation::Init();
    EXPECT_TRUE(log.Has("No strings file found for " + name + ". Using default language: English.")) << name;
  }
}

TEST(Localising, ALabelShowsItsIdUnlessCodeCameFirst) {
  TestGame game;
  const std::string yaml = "{name: Text, Label: {}, LocalisedTMP: {id: CARD_INFO}}";
  const Ref<LocalisedTMP> authored = game.Spawn(yaml)->GetComponent<LocalisedTMP>();
  const Ref<LocalisedTMP> formatted = game.Spawn(yaml)->GetComponent<LocalisedTMP>();
  // Set before the first frame, so that frame must not replace it with the text of the authored
  // id.
  formatted->SetFormat("{0} left", {2});
  game.Step();
  EXPECT_EQ(authored->DisplayedText(), "Info");
  EXPECT_EQ(formatted->DisplayedText(), "2 left");
}

TEST(TextFormatting, FillsPlaceholdersAndLeavesABadPatternAlone) {
  const std::vector<FormatArgument> arguments = {7, 1234.5, "x"};
  // A positive width pads on the left and a negative one on the right. N0 rounds the half up, so
  // 1234.5 gives 1,235.
  const std::map<std::string, std::string> good = {
      {"{2}{0}{2}", "x7x"},   {"{{{0}}}", "{7}"},  {"{0:00}", "07"},        {"{1:0.00}", "1234.50"},
      {"{1:0.##}", "1234.5"}, {"{1:N0}", "1,235"}, {"{0:D3}", "007"},       {"{0,3}|", "  7|"},
      {"{0,-3}|", "7  |"},    {"{0:0%}", "700%"},  {"{1:#,0.0}", "1,234.5"}};
  for (const auto& [pattern, text] : good) EXPECT_EQ(FormatText(pattern, arguments), text);
  // One bad placeholder returns the whole pattern untouched, so even the valid {0} in "{0} {3}"
  // stays unfilled.
  for (const char* bad : {"{0} {3}", "{0} {", "} {0}", "{name}", "{-1}", "{}", "{0,x}", "{0,2000000000}", "{0:Q}"}) {
    EXPECT_EQ(FormatText(bad, arguments), bad);
  }
}

TEST(LargeNumbers, AreCutToThreeDigitsAndAName) {
  HighNumbersText style;
  style._texts = {"K", "Million", "B", "T", "Q"};
  // Digits are cut, not rounded: 1999 is 1.999 thousand and shows 1,99 K. The 1 passed below
  // shortens a name to one letter, turning Million into M, while -1 keeps it whole.
  const std::map<double, std::string> texts = {
      {999.9, "999"},      {1000, "1 K"},         {1005, "1 K"},         {1050, "1,05 K"},      {1200, "1,2 K"},
      {1999, "1,99 K"},    {12345, "12,3 K"},     {12050, "12 K"},       {123456, "123 K"},     {1234567, "1,23 M"},
      {1.234e9, "1,23 B"}, {1.234e12, "1,23e12"}, {1.234e13, "1,23e13"}, {1.234e14, "1,23e14"}, {INFINITY, "Infinity"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(style.HandleText(value, 1), text);
  EXPECT_EQ(style.HandleText(NAN, -1), "NaN");
  EXPECT_EQ(style.HandleText(2e6, -1), "2 Million");
  EXPECT_EQ(style.HandleTextWithDecimals(2.5, 10, -1), "2.5");
  EXPECT_EQ(style.HandleTextWithDecimals(12.5, 10, -1), "12");
}

TEST(LargeNumbers, FollowTheSavedStyle) {
  TestGame game;
  MemorySave::Bind();
  for (const auto& [style, text] : std::map<int, std::string>{{0, "1 Qa"}, {1, "1e15"}, {2, "1 aa"}, {9, "1 Qa"}}) {
    UserPrefs::SetInt("_HighNumberType", style);
    HighNumbersTranslator::Init();
    EXPECT_EQ(HighNumbersExtensions::T(1e15), text);
  }
}
