#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Zarvix {
// Where the analytics server is, the key it wants, and how undelivered posts are filed.
class ZarvoAnalyticsSetting : public Asset {
 public:
  enum class Environment { Staging = 0, Production = 1 };

  static constexpr const char* assetsPath = "Zarvix/ZarvoAnalyticsSetting";

  Environment environment = Environment::Staging;
  std::string offlineFileName = "OfflineData";
  int offLineDataEntryLimit = 7;
  int offLineDataFileLimit = 4;
  // The whole value of the header, "key=" included.
  std::string productionKey;
  std::string stagingKey;
  std::string productionSessionURL;
  std::string productionEventURL;
  std::string stagingSessionURL;
  std::string stagingEventURL;
  // A server that takes a post but never answers would otherwise keep its connection open for good,
  // one more with every event. A post that times out has failed, and is filed.
  float requestTimeoutSeconds = 60;

  static ZarvoAnalyticsSetting& Instance();
  static const std::string& Key();
  static const std::string& SessionURL();
  static const std::string& EventURL();
  static const std::string& OffLineFileName() { return Instance().offlineFileName; }
  static int OffLineDataEntryLimit() { return Instance().offLineDataEntryLimit; }
  static int OffLineDataFileyLimit() { return Instance().offLineDataFileLimit; }

 private:
  static bool IsProduction() { return Instance().environment == Environment::Production; }
};
}  // namespace Zarvix
