#include "analytics/client/zarvo_analytics_setting.h"

#include "engine/engine.h"

REGISTER_ENUM(Zarvix::ZarvoAnalyticsSetting::Environment, Staging, Production);
REGISTER(Zarvix::ZarvoAnalyticsSetting) {
  FIELDS(environment, offlineFileName, offLineDataEntryLimit, offLineDataFileLimit, productionKey, stagingKey,
         productionSessionURL, productionEventURL, stagingSessionURL, stagingEventURL, requestTimeoutSeconds);
}

namespace Zarvix {
ZarvoAnalyticsSetting& ZarvoAnalyticsSetting::Instance() {
  static ZarvoAnalyticsSetting defaults;
  static Ref<ZarvoAnalyticsSetting> instance;
  if (!instance) instance = Assets::Find<ZarvoAnalyticsSetting>(assetsPath);
  if (!instance) instance = &defaults;
  return *instance;
}

const std::string& ZarvoAnalyticsSetting::Key() {
  return IsProduction() ? Instance().productionKey : Instance().stagingKey;
}

const std::string& ZarvoAnalyticsSetting::SessionURL() {
  return IsProduction() ? Instance().productionSessionURL : Instance().stagingSessionURL;
}

const std::string& ZarvoAnalyticsSetting::EventURL() {
  return IsProduction() ? Instance().productionEventURL : Instance().stagingEventURL;
}
}  // namespace Zarvix
