/*
 * Runs the configuration requests against a local test server and checks what they leave in the
 * answers, the settings, the shared GameData and the saved files. Each test sets a reply with
 * server.Answer, runs a request to its end with Execute or Await, then looks at the answer, the
 * recorded calls or the changed state. A reply stays in force until the next Answer, so one reply
 * can serve several calls. Later steps of a test build on the state that earlier ones left, so
 * their order matters.
 */
#include "service/backend.h"
#include "service/config/master_config_handler.h"
#include "service/config/master_config_request.h"
#include "service/config/versioned_files.h"

using namespace Zarvix;
using ServiceConfig = Backend;
using ConfigAnswer = MasterConfigRequest::MasterConfigResponse;

TEST_F(ServiceConfig, ServerTimeIsSetOnlyByAReadableAnswerAndAlwaysCallsBack) {
  const Ref<ServerTimeSyncRequest> sync = SceneObject::Create("Sync")->AddComponent<ServerTimeSyncRequest>();
  const auto year = [] { return GameData::Instance()->ServerTime().Split().year; };
  server.Answer(Envelope(200, R"({"timestamp":1,"time_str":"2040-06-01T00:00:00Z"})"));
  EXPECT_TRUE(Execute(*sync).Succeeded());
  EXPECT_EQ(Last().target, "/v2/play/zarvo-admin/currentTime");
  EXPECT_FALSE(Last().HasHeader("secret-key"));
  // The replies fail at different levels: the HTTP status, the body, an envelope with no data, and
  // an envelope with another code. The year must still be 2040 after each, as the first answer set
  // it.
  for (const Reply& reply : {Reply{.status = 500}, Reply{"garbage"}, Envelope(200), Envelope(7)}) {
    server.Answer(reply);
    EXPECT_FALSE(Execute(*sync).Succeeded());
    EXPECT_EQ(year(), 2040);
  }
}

TEST_F(ServiceConfig, TheUpdateVerdictFollowsTheVersions) {
  Device::Facts().version = "1.0.5";
  const std::string me = Device::Facts().uniqueId;
  const std::pair<MasterConfig::FuConfig, UpdateStatus> cases[] = {
      {{"1.0.6", "1.0.4", false}, UpdateStatus::SoftUpdate},
      {{"1.0.10", "1.0.6", false}, UpdateStatus::ForceUpdate},
      {{"1.0.5.0", "1.0", true}, UpdateStatus::ForceUpdate},
      {{"1.0.6", "1.0.6", true, "", "", {me}}, UpdateStatus::SoftUpdate},
      {{"1.0.5", "1.0.6", true}, UpdateStatus::NoUpdate},
      {{"2", "1.0.6", true}, UpdateStatus::NoUpdate},
      {{"2.0", "", true}, UpdateStatus::NoUpdate},
  };
  for (const auto& [update, status] : cases) {
    // A fresh handler for each case keeps one verdict from leaking into the next.
    MasterConfigHandler handler;
    // Maintenance is switched on, but this device is on its list. The enabled flag therefore stays
    // true while the status says the device is not under maintenance.
    handler.CheckForceUpdateAndMaintenence({.android_config = {update, {true, "", {me}}}});
    EXPECT_EQ(handler.isForceUpdateEnabled, status != UpdateStatus::NoUpdate) << update.current_version;
    // Both kinds of update set isForceUpdateEnabled; only this flag tells a soft one from a forced
    // one.
    EXPECT_EQ(handler.isUpdateSkippable, status == UpdateStatus::SoftUpdate) << update.current_version;
    EXPECT_TRUE(handler.isSystemMaintenanceEnabled);
    EXPECT_EQ(handler.GetSystemMaintenanceStatus(), SystemMaintenanceStatus::NotUnderMaintenance);
  }
}

TEST_F(ServiceConfig, TheConfigurationMovesTheBuildOnceARun) {
  // The production host is the test server too, so calls made after the move can still be seen
  // here.
  settings.productionHost = server.Url();
  settings.appIdProduction = "live";
  settings.secretKeyProduction = "live key";
  // The doubled braces are literal ones for fmt. The entry for this version and device names
  // PRODUCTION, which must win over the default of staging.
  server.Answer(Envelope(200, fmt::format(R"({{
      "android_config": {{"sum_config": {{"is_sum": true, "sum_text": "Back soon"}}}},
      "server_environment": {{"build_space_modifier": {{"DefaultBuildSpace": "staging", "GameVersions": [
        {{"Version": "{}", "Details": [{{"PointToSpace": "PRODUCTION", "DeviceIds": ["{}"]}}]}}]}}}}}})",
                                          Device::Facts().version, Device::Facts().uniqueId)));
  const ConfigAnswer answer = Execute<ConfigAnswer>(MasterConfigRequest());
  EXPECT_EQ(answer.masterConfigData.systemMaintenanceData.value().maintenanceText, "Back soon");
  // One request makes two calls: the answer to the first moves the build, and the configuration is
  // then fetched again with the app id and key of the new space.
  EXPECT_EQ(Calls(), (Lines{"GET common/get/config", "GET /v2/play/live/common/get/config"}));
  EXPECT_EQ(Last().Header("secret-key"), "live key");

  // This answer names staging and lists no versions, so it would move the build if a second move
  // in the same run were possible.
  server.Answer(Envelope(200, R"({"server_environment": {"build_space_modifier": {"DefaultBuildSpace": "staging"}}})"));
  EXPECT_TRUE(Execute<ConfigAnswer>(MasterConfigRequest()).masterConfigData.forceUpdateData);
  EXPECT_EQ(settings.environment, ZarvixSetting::Environment::Production);
}

TEST_F(ServiceConfig, AnUnreadableConfigurationIsAnErrorAndIsNotStored) {
  // The last reply is sound JSON with a number where an object belongs, so parsing alone is not
  // enough to accept it.
  for (const Reply& reply : {Reply{"garbage"}, Envelope(200), Envelope(200, R"({"android_config": 5})")}) {
    server.Answer(reply);
    EXPECT_TRUE(Execute<ConfigAnswer>(MasterConfigRequest()).HasError);
    EXPECT_FALSE(GameData::Instance()->masterConfigData);
  }
}

TEST_F(ServiceConfig, VersionedFilesAreFetchedOnlyWhenTheKeptCopyIsOlderOrDamaged) {
  EXPECT_EQ(Execute(VersionFileRequest()).Error, "No Master Config Data found");
  GameData::Instance()
      ->masterConfigData.emplace()
      .server_environment.emplace()
      .build_space_modifier.VersionFileNameWithExtention = "versions.json";
  GameData::Instance()->balancingFileGroup = "group";
  settings.gameFilesRoot = server.Url() + "/files";
  // Publishes one list and one content. The handler copies its values because the server still
  // calls it after publish has returned.
  const auto publish = [&](double version, std::string content) {
    server.Answer([=](const Received& request) {
      if (!request.target.ends_with("versions.json")) return Reply{content};
      return Reply{fmt::format(R"({{"files":[{{"fileNameWithExtention":"a.json","sunDirectory":"sub","version":{}}},
                                             {{"fileNameWithExtention":"b","sunDirectory":"../..","version":1}}]}})",
                               version)};
    });
    EXPECT_TRUE(Execute(VersionFileRequest()).Succeeded());
  };
  // Asks for the file by the way that may download it, unlike the static Execute further down,
  // which only reads the kept copy.
  const auto fetch = [&](const char* name) {
    return Await([&](ResponseCallback done) { FileRequest(name).Execute(done); });
  };

  publish(2, "{\n\"v\":2}\n");
  EXPECT_TRUE(fetch("a.json").Succeeded());
  EXPECT_EQ(Last().target, "/files/group/sub/a.json");
  // The folder "../.." would lead out of the group's folder, so the entry is treated as if it were
  // not listed.
  EXPECT_EQ(fetch("b").Error, "No Such File Found");
  // 1.5 is older than the kept 2, so the kept copy answers, and it comes back without its line
  // breaks.
  publish(1.5, "{}");
  EXPECT_EQ(fetch("a.json").JsonData, R"({"v":2})");
  publish(2.5, "plain text");
  EXPECT_EQ(fetch("a.json").JsonData, "plain text");

  // Cuts the kept file short, as a broken write would. The static read reports an error, fetch
  // downloads the file again, and the static read then finds version 2.5.
  Files::WriteAtomically(Files::DataFolder() / "group/sub/a.json", "{\"version\":");
  EXPECT_TRUE(FileRequest::Execute("a.json").HasError);
  EXPECT_EQ(fetch("a.json").JsonData, "plain text");
  EXPECT_EQ(FileRequest::Execute("a.json").file.value().version, 2.5);
}

TEST_F(ServiceConfig, TheBuildSpaceMovesByNameUnlessForbiddenOrOverridden) {
  using Env = ZarvixSetting::Environment;
  using App = ZarvixSetting::AppType;
  EXPECT_EQ(settings.environment, Env::Development);
  EXPECT_TRUE(ZarvixSetting::ModifyBuildSpaceConfig("PRODUCTION", "main", "root", true));
  // The same names in other letter cases are no change, so this returns false.
  EXPECT_FALSE(ZarvixSetting::ModifyBuildSpaceConfig("production", "Main", "root", true));
  // An unknown space and an empty app name both leave things as they are. Below, "moon" is ignored
  // again, but the app name beside it still takes effect.
  EXPECT_FALSE(ZarvixSetting::ModifyBuildSpaceConfig("moon", "", "root", true));
  EXPECT_EQ(settings.environment, Env::Production);
  EXPECT_TRUE(ZarvixSetting::ModifyBuildSpaceConfig("moon", "SECONDARY", "root", true));
  EXPECT_EQ(settings.appType, App::Secondary);
  EXPECT_EQ(ZarvixSetting::AppId(), settings.secondAppIdProduction);

  // A stored environment alone does not hold the build, so the next move succeeds. After
  // SetCheatEnvironment the names are overridden, yet the file root and debug flag of the call are
  // still taken.
  Prefs::SetInt("cheatProductionKey", static_cast<int>(Env::Staging));
  EXPECT_TRUE(ZarvixSetting::ModifyBuildSpaceConfig("development", "", "root", true));
  ServerEnvironmentCheat::SetCheatEnvironment(Env::Staging, App::Main);
  EXPECT_FALSE(ZarvixSetting::ModifyBuildSpaceConfig("production", "secondary", "other", false));
  EXPECT_EQ(std::pair(settings.environment, settings.appType), std::pair(Env::Staging, App::Main));
  EXPECT_EQ(settings.gameFilesRoot, "other");

  // With this flag the whole call is ignored: the root stays "other" and the debug flag keeps the
  // false of the call before.
  settings.ignoreBuildSpaceModification = true;
  EXPECT_FALSE(ZarvixSetting::ModifyBuildSpaceConfig("production", "secondary", "ignored", true));
  EXPECT_EQ(std::pair(settings.gameFilesRoot, settings.isDebugBuild), std::pair(std::string("other"), false));
}
