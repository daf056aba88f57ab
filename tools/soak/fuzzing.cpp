/*
 * Damages sound data and checks that the game copes, either one reader at a time or in a whole
 * game started on a damaged folder. FuzzReader points the data folder at a temporary one and then
 * calls one of the Read functions for each input. PlayDamagedFolder writes three changed files
 * first, and then LookAround plays through battles, menu tabs and a monkey spell. A single random
 * stream made from the seed runs through all of it, so adding or moving a roll changes everything
 * that follows for the same seed.
 */
#include "soak/fuzzing.h"

#include <fstream>

#include "analytics/client/save_analytics_data.h"
#include "app/save_file.h"
#include "battle/match/current_match.h"
#include "campaign/leaderboard/leaderboard_data.h"
#include "campaign/model/campaign_config.h"
#include "collection/unit.h"
#include "collection/unit_stats.h"
#include "core/csv/csv_serializer.h"
#include "core/save/save_system.h"
#include "engine/assets/binary.h"
#include "engine/engine.h"
#include "playtest/match_player.h"
#include "playtest/sight.h"
#include "soak/mutation.h"
#include "soak/run.h"
#include "soak/way_home.h"

namespace {
using Zv::TowerDefence::SaveFile;
using Zv::TowerDefence::SaveHeader;

constexpr char kPreferencesFile[] = "preferences.json";
constexpr char kLeaderboardFile[] = "DefaultLeaderboardData.json";
constexpr int kMostChanges = 12;
constexpr float kBattleSeconds = 8;
constexpr float kMonkeySeconds = 10;

std::string Sample(const std::string& file) {
  return Files::Read(RepositoryPath("tests/saves/played/" + file)).value();
}

std::string LeaderboardSample() {
  return Files::Read(RepositoryPath("content/text/LeaderboardData") / kLeaderboardFile).value();
}

// Unlike the game's own writes, this does not wait for the disk.
void Put(const std::filesystem::path& file, const std::string& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before a reader opens it. An older file of that name is replaced.
  std::ofstream(file, std::ios::binary) << bytes;
}

// The result is always well-formed JSON, so it gets past the parser and tries the code behind it.
// With no changes the text is still parsed and written anew. The story, when wanted, gains a line
// for each change.
std::string MutateJson(const std::string& text, RandomStream& dice, int changes, std::string* story = nullptr) {
  Value document = Json::Parse(text);
  for (; changes > 0; --changes) {
    const std::string change = MutateValue(document, dice);
    if (story) *story += "changed " + change + '\n';
  }
  return Json::Write(document) + '\n';
}

std::string MutateSave(const std::string& save, RandomStream& dice, std::string* story = nullptr) {
  const std::vector<std::string> lines = Text::Split(save, '\n');
  // A save is a header line and a body line. The comparison serves as the count: the header gets
  // one change on a roll of 0 and none otherwise, while the body gets at least one. The header has
  // its own statement because the operands of + may be evaluated in either order, which would let
  // the same seed give different saves.
  const std::string header = MutateJson(lines.at(0), dice, dice.Range(0, 8) == 0, story);
  return header + MutateJson(lines.at(1), dice, dice.Range(1, kMostChanges), story);
}

// Changed bytes mostly try the parser, and changed values try what reads the parsed document.
std::string MutateEitherWay(const std::string& json, RandomStream& dice) {
  return dice.Range(0, 2) ? MutateBytes(json, dice) : MutateJson(json, dice, dice.Range(1, kMostChanges));
}

// Each of these reads one mutated input, and says whether it was taken.

bool ReadSave(RandomStream& dice) {
  static const std::string kSamples[] = {Sample(DEFAULT_SAVE), Sample("../format/default.sav")};
  const int roll = dice.Range(0, 4);
  const std::filesystem::path file = Files::DataFolder() / DEFAULT_SAVE;
  // Roll 0 changes values in the first sample and roll 1 changes its bytes; higher rolls change
  // bytes in the second, which never goes through MutateSave.
  Put(file, roll == 0 ? MutateSave(kSamples[0], dice) : MutateBytes(kSamples[roll > 1], dice));

  const auto json = std::make_shared<JsonObjectSerializer>();
  const LocalSaveSystem<SaveFile, SaveHeader> saves(json, nullptr, DEFAULT_SAVE);
  // Cleared after each load, so that a file set aside for one input is not there for the next.
  std::filesystem::remove(file.string() + ".damaged");
  if (!saves.HasValidSave()) return false;
  // What was accepted must also survive being saved and read back. The result is dropped; an
  // exception here leaves FuzzReader and ends the run.
  saves.LoadedSave()->OnSave();
  json->Deserialize<SaveFile>(json->Serialize(*saves.LoadedSave(), false));
  return true;
}

bool ReadPreferences(RandomStream& dice) {
  static const std::string kSample = Sample(kPreferencesFile);
  static const std::vector<std::string> kKeys = Json::Parse(kSample).keys;
  const std::filesystem::path file = Files::DataFolder() / kPreferencesFile;
  Put(file, MutateEitherWay(kSample, dice));
  Prefs::Load();
  // The keys come from the sound sample, so a key is asked for even when the mutation removed it
  // or changed its type. Each is read as a number and as text, whatever it held before.
  for (const std::string& key : kKeys) {
    Prefs::GetInt(key);
    Prefs::GetFloat(key);
    DateTime::Parse(Prefs::GetString(key)).value_or(DateTime()).ToString();
  }
  // A .damaged file is the sign of a refusal. remove says whether there was one, and also clears
  // it, so it cannot be counted against the next input.
  return !std::filesystem::remove(file.string() + ".damaged");
}

bool ReadLeaderboard(RandomStream& dice) {
  static const std::string kSample = LeaderboardSample();
  Put(Files::DataFolder() / kLeaderboardFile, MutateEitherWay(kSample, dice));
  LeaderboardData board;
  board.randomRange = {-20, 20};
  board.OnLoad();
  // The text is thrown away; being able to write the loaded players is the test.
  Json::Write(WriteValue(board.playersData));
  return !board.Players().empty();
}

bool ReadAnalytics(RandomStream& dice) {
  using Client = Zarvix::ZarvoAnalytics;
  Client::OfflineAnalyticConatainerObject post{NewGuid(), Client::WebRequestType::EVENT, "data={\"a\":1}", {}};
  post.headers["Content-Type"] = "application/json";
  Value posts = WriteValue(Client::OfflineAnalyticConatainerList{{post, post, post}});
  // A well-formed input has a value changed before it is encoded, so it decodes and tries the
  // conversion. The others are encoded first and have their bytes changed, which tries the
  // decoder.
  const bool wellFormed = dice.Range(0, 2) == 0;
  if (wellFormed) MutateValue(posts, dice);
  Put(Files::DataFolder() / "Offline.bin", wellFormed ? Binary::Write(posts) : MutateBytes(Binary::Write(posts), dice));

  const auto loaded = Zarvix::SaveAnalyticsData::LoadLocalFile("Offline");
  if (loaded) Binary::Write(WriteValue(*loaded));
  return loaded.has_value();
}

// Writes the rows, damages the text, reads it and writes the result again. A table that yields no
// rows counts as refused.
template <class Row>
bool ReadTable(const std::vector<Row>& rows, RandomStream& dice) {
  using namespace CSVSerializer;
  const std::vector<Row> read = DeserializeSimple<Row>(MutateBytes(SerializeSimple(rows), dice));
  SerializeSimple(read);
  return !read.empty();
}

bool ReadCsv(RandomStream& dice) {
  using namespace CSVSerializer;
  Campaign_Config chapter;
  chapter.campaignName = "Chapter1";
  chapter.nodesNames = {"first", "second"};
  UnitStats stats;
  stats.name = "Cinder";
  const auto unit = std::make_shared<Unit>();
  // The first two cases go through the simple table format, the third through the complex one, and
  // the last reads a single field. That one counts as taken only if health, the last line of its
  // text, still comes out as 7.
  switch (dice.Range(0, 4)) {
    case 0: return ReadTable(std::vector(3, chapter), dice);
    case 1: return ReadTable(std::vector(3, stats), dice);
    case 2: return !DeserializeComplex<Unit>(MutateBytes(SerializeComplex<Unit>({unit, unit}), dice)).empty();
    default:
      return DeserializeFieldValue<UnitStats>(MutateBytes("name,Zapp\nfireRate,0.5\nhealth,7", dice)).health == 7;
  }
}

// One that is refused leaves a new game, which the monkey's spells cover.
std::string DamagedSaveThatLoads(RandomStream& dice, std::string& story) {
  // Tries until both lines load. The story is cleared on each round, so it tells only of the save
  // that is returned. Rejected rounds use up rolls too, but the same number for the same seed.
  // Only a DataError leads to another try; other exceptions go on to the caller.
  while (true) {
    story.clear();
    const std::string save = MutateSave(Sample(DEFAULT_SAVE), dice, &story);
    const std::vector<std::string> lines = Text::Split(save, '\n');
    try {
      JsonObjectSerializer().Deserialize<SaveHeader>(lines.at(0));
      JsonObjectSerializer().Deserialize<SaveFile>(lines.at(1));
      return save;
    } catch (const DataError&) {
      continue;
    }
  }
}

void FightBriefly(Pilot& pilot, bool campaign, bool win) {
  HeadForBattle(pilot, campaign);
  MatchPlayer player(pilot);
  // Plays until the match ends by itself or the time is up, when the match is ended with the
  // result asked for. If no match was reached, the loop does not run at all.
  for (const float end = Time::RealNow() + kBattleSeconds; MatchPlayer::InMatch(); player.Play()) {
    if (Time::RealNow() > end) return Match().EndMatch(win);
  }
  // The damage may have cost the energy for the one, or the node that unlocks the other.
  if (!campaign && !Sight::Find("PlaySlot/Play").empty()) throw PlayFailure("no match has begun");
}

void LookAround(Pilot& pilot, RandomStream& dice) {
  FightBriefly(pilot, false, dice.Range(0, 2));
  FightBriefly(pilot, true, dice.Range(0, 2));
  FindWayHome(pilot);
  MatchPlayer player(pilot);
  // The tabs are in the menu, so the way home comes first. Whether a tap found its button is
  // ignored, since the damage may have locked or removed it.
  for (const char* button : {"StoreTab", "RanksTab", "CampaignTab", "DragonsTab", "DeckSlot0"}) player.TapNamed(button);
  pilot.Monkey(kMonkeySeconds);
  FindWayHome(pilot);
}
}  // namespace

// An unknown reader name throws from at() on the first input.
bool FuzzReader(const std::string& reader, int seed, int inputs) {
  const std::map<std::string, bool (*)(RandomStream&)> readers = {{"save", ReadSave},
                                                                  {"preferences", ReadPreferences},
                                                                  {"leaderboard", ReadLeaderboard},
                                                                  {"analytics", ReadAnalytics},
                                                                  {"csv", ReadCsv}};
  // Has to be in place before the first reader runs, since they write to Files::DataFolder(). It
  // is removed when the function returns.
  const TemporaryFolder data;
  Files::SetDataFolder(data.path);
  Log::SetSink([](Log::Level, std::string_view) {});
  // One stream serves all the inputs, so the hundredth can be had again only by running the
  // ninety-nine before it with the same seed.
  RandomStream dice(seed);
  int taken = 0;
  for (int input = 0; input < inputs; ++input) taken += readers.at(reader)(dice);
  // A pass needs at least one input taken and one refused, so a run of fewer than two inputs
  // cannot pass.
  fmt::print("{} inputs, {} taken\n", inputs, taken);
  // Otherwise the mutations have not reached both sides of the reader.
  return taken > 0 && taken < inputs;
}

bool PlayDamagedFolder(int seed) {
  const TemporaryFolder data;
  RandomStream dice(seed);
  std::string story;
  // This comes before the other two files because it clears the story, which they add to; in
  // another order their changes would be missing from the report.
  Put(data.path / DEFAULT_SAVE, DamagedSaveThatLoads(dice, story));
  Put(data.path / kPreferencesFile, MutateJson(Sample(kPreferencesFile), dice, dice.Range(0, 5), &story));
  Put(data.path / kLeaderboardFile, MutateJson(LeaderboardSample(), dice, dice.Range(0, 3), &story));
  // The play goes on with the same dice that damaged the files, so one seed repeats both.
  const bool passed = RunGame(data.path, seed, [&](Pilot& pilot) { LookAround(pilot, dice); });
  if (!passed) fmt::print("{}", story);
  return passed;
}
