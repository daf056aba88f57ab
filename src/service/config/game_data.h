#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "service/config/master_config_records.h"

namespace Zarvix {
// What the backend has told the kit during this run.
class GameData : public Component {
 public:
  using AdsConfig = MasterConfig::AdsConfig;
  using ConfigData = MasterConfig::ConfigData;
  using Data = MasterConfig::KitData;

  // A data file that the backend publishes.
  struct File {
    int id = 0;
    std::string fileNameWithExtention;
    std::string sunDirectory;
    double version = 0;
    // Only in a kept copy.
    std::string Data;
  };
  struct VersionFileData {
    std::vector<File> files;
  };

  std::optional<VersionFileData> versionFileData;
  std::optional<MasterConfig::Data> masterConfigData;
  std::optional<MasterConfigData> baseMasterConfigData;
  // The folder of the data files in use, on the server and on the device.
  std::string balancingFileGroup;

  static Ref<GameData> Instance();

  // The backend's time. The game's timers and energy keep their own clock.
  DateTime ServerTime() const;
  void SetServerTime(DateTime time);
  // False, with nothing changed, when the text cannot be read.
  bool SetVersionFileData(const std::string& jsonData);
  // The game's own block of the master configuration, as JSON.
  std::string GetGameSpecificData() const;
  Data GetZarvoData() const;

  void OnCreate() override;

 private:
  static inline Ref<GameData> instance;
  // As it was when the game started.
  DateTime serverTime;
};

// Sets the kit's clock from the time service, without signing in.
class ServerTimeSyncRequest : public Component {
 public:
  void Execute(ResponseCallback onResponse);
};
}  // namespace Zarvix
