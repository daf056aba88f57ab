/*
 * Finds the settings once and picks the key and the addresses that belong to their environment.
 * The other getters all go through Instance, so whichever is called first triggers the search for
 * the asset. Key and addresses switch together, which keeps a staging key away from the production
 * server.
 */
#include "analytics/client/zarvo_analytics_setting.h"

#include "engine/base/process_state.h"
#include "engine/engine.h"

REGISTER_ENUM(Zarvix::ZarvoAnalyticsSetting::Environment, Staging, Production);
REGISTER(Zarvix::ZarvoAnalyticsSetting) {
  FIELDS(environment, offlineFileName, offLineDataEntryLimit, offLineDataFileLimit, productionKey, stagingKey,
         productionSessionURL, productionEventURL, stagingSessionURL, stagingEventURL, requestTimeoutSeconds);
}

namespace Zarvix {
namespace {
// What stands in when content has no setting.
ZarvoAnalyticsSetting defaults;
Ref<ZarvoAnalyticsSetting> instance;
[[maybe_unused]] const bool kKept = ProcessState::Keep(defaults, instance);
}  // namespace

ZarvoAnalyticsSetting& ZarvoAnalyticsSetting::Instance() {
  if (!instance) instance = Assets::Find<ZarvoAnalyticsSetting>(assetsPath);
  // The fallback is remembered like a found asset, so content that arrives later is not looked at.
  // The defaults select Staging.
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
