/*
 * Fills the list of rivals from the file stored by an earlier run or, failing that, from the
 * bundled text, and then shifts each row's trophies at random. The shifted list is what gets
 * saved, so the drift adds up from run to run. If neither text is usable, the rows already in the
 * asset stay.
 */
#include "campaign/leaderboard/leaderboard_data.h"

#include "engine/engine.h"

REGISTER(LeaderboardPlayerData) { FIELDS(rank, avatarId, playerName, trophies, country); }
REGISTER(LeaderboardData::LeaderboardPlayers) { FIELDS(Players); }
REGISTER(LeaderboardData) { FIELDS(defaultDataFilePath, randomRange, playersData); }

namespace {
std::filesystem::path StoredFile() { return Files::DataFolder() / "DefaultLeaderboardData.json"; }

// Nothing for a text that is missing, damaged or without rows.
std::optional<LeaderboardData::LeaderboardPlayers> ParseList(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    auto list = FromValue<LeaderboardData::LeaderboardPlayers>(Json::Parse(*text));
    if (!list.Players.empty()) return list;
  } catch (const DataError& error) {
    Log::Warning("[LeaderboardData] Unreadable list: {}", error.what());
  }
  return std::nullopt;
}
}  // namespace

void LeaderboardData::OnLoad() {
  LoadLeaderboardData();
  RandomizeTrophiesCount();
}

void LeaderboardData::LoadLeaderboardData() {
  std::optional<LeaderboardPlayers> list = ParseList(Files::Read(StoredFile()));
  if (!list) list = ParseList(Content::ReadText("LeaderboardData/" + Text::Replace(defaultDataFilePath, ".json", "")));
  if (list) playersData = std::move(*list);
}

void LeaderboardData::RandomizeTrophiesCount() {
  for (LeaderboardPlayerData& player : Players()) {
    const double drift = ToInt(Random::Range(randomRange.x, randomRange.y));
    // A row with 5 trophies and a drift of -12 ends at 0. The sum is made in double, so it can't
    // overflow an int.
    player.trophies = std::max(0, ToInt(player.trophies + drift));
  }
}

void LeaderboardData::SaveLeaderboardData() const {
  if (!playersData.Players.empty()) Files::WriteAtomically(StoredFile(), Json::Write(WriteValue(playersData)));
}
