/*
 * Keeps the backend's clock and configuration for this run, and sets that clock from the time
 * service. SetServerTime does not store the time it is given but works back to the moment the game
 * started, and ServerTime adds the seconds run since then. ServerTimeSyncRequest feeds the clock
 * through the shared instance, and leaves it alone when the answer fails or holds no data.
 */
#include "service/config/game_data.h"

#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"

namespace {
struct TimeData {
  DateTime time_str;
};
struct TimeAnswer {
  std::optional<TimeData> data;
};
}  // namespace

REGISTER(TimeData) { FIELDS(time_str); }
REGISTER(TimeAnswer) { FIELDS(data); }
REGISTER(Zarvix::GameData::File) { FIELDS(id, fileNameWithExtention, sunDirectory, version, Data); }
REGISTER(Zarvix::GameData::VersionFileData) { FIELDS(files); }
REGISTER(Zarvix::GameData) {}
REGISTER(Zarvix::ServerTimeSyncRequest) {}

namespace Zarvix {
Ref<GameData> GameData::Instance() { return FindOrCreate(instance, "ZarvixGameData"); }

void GameData::OnCreate() { KeepIfFirst(instance, this); }

DateTime GameData::ServerTime() const { return serverTime + TimeSpan::FromSeconds(Time::RealNow()); }

void GameData::SetServerTime(DateTime time) {
  const TimeSpan sinceStart = TimeSpan::FromSeconds(Time::RealNow());
  // A time smaller than the length of the run would put the start below zero, so the device's UTC
  // clock is used instead.
  if (time.ticks < sinceStart.ticks) {
    Log::Info("Server Time Is Not Set");
    time = Clock::UtcNow();
  }
  // Given 12:00:00 at 90 seconds into the run, this stores 11:58:30. Half a minute later
  // ServerTime adds 120 seconds and returns 12:00:30.
  serverTime = time + TimeSpan{-sinceStart.ticks};
}

bool GameData::SetVersionFileData(const std::string& jsonData) {
  const std::optional<VersionFileData> read = ReadRecord<VersionFileData>(jsonData);
  if (read) versionFileData = read;
  return read.has_value();
}

std::string GameData::GetGameSpecificData() const {
  // The game's block is given out only when zarvix_data came with it.
  return Json::Write(masterConfigData && masterConfigData->zarvix_data ? masterConfigData->game_data : Value(""));
}

GameData::Data GameData::GetZarvoData() const {
  return masterConfigData && masterConfigData->zarvix_data ? masterConfigData->zarvix_data->data : Data{};
}

void ServerTimeSyncRequest::Execute(ResponseCallback onResponse) {
  PublicEventRequest().SetURL(EventsKey::ServerTimeURL()).Execute([onResponse](const Response& answer) {
    if (!answer.Succeeded()) return Answer(onResponse, answer);
    DebugLog("ServerTime " + answer.JsonData);
    const std::optional<TimeAnswer> root = ReadRecord<TimeAnswer>(answer.JsonData);
    if (!root || !root->data) return Answer(onResponse, Response::Unreadable());
    GameData::Instance()->SetServerTime(root->data->time_str);
    Answer(onResponse, answer);
  });
}
}  // namespace Zarvix
