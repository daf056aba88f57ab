/*
 * Builds a sample event as a row of text slots and hands it to the analytics client. LogEvent
 * first fills the slots that depend on the type, then SetCommonParametre adds the name and fixed
 * values, and SendEvent passes the row on and logs the message of the result.
 */
#include "analytics/harness/analytics_template.h"

#include "analytics/client/zarvo_analytics.h"
#include "service/kit.h"

REGISTER_ENUM(Zarvix::AnalyticsTemplate::EventType, GAME_INSTALL_EVE, GAME_LAUNCH_EVE, POP_UP_CLICK_EVE,
              IAP_PURCHASE_EVE);

namespace Zarvix {
namespace {
// Must stay above 20, the highest slot written, because the slots are set without a bounds check.
constexpr int kSlotCount = 23;
}

void AnalyticsTemplate::LogEvent(EventType eventType, const std::vector<std::string>& parameters) const {
  Slots slots(kSlotCount);
  switch (eventType) {
    case EventType::IAP_PURCHASE_EVE: SetIAPParameters(slots, parameters); break;
    case EventType::POP_UP_CLICK_EVE: slots[1] = parameters.at(0); break;
    // The parameters are ignored for this type; the device's own ID is sent.
    case EventType::GAME_LAUNCH_EVE: slots[1] = Device::Facts().uniqueId; break;
    case EventType::GAME_INSTALL_EVE: break;
  }
  SetCommonParametre(slots, eventType);
  SendEvent(slots);
}

void AnalyticsTemplate::SetIAPParameters(Slots& slots, const std::vector<std::string>& parameters) {
  slots[1] = parameters.at(0);
  slots[2] = parameters.at(1);
  slots[3] = Text::Number(GameTemplate::GetCoins());
}

void AnalyticsTemplate::SetCommonParametre(Slots& slots, EventType eventType) {
  slots[0] = EnumName(eventType);
  slots[19] = "CampgainType";
  slots[20] = "AvdId";
}

void AnalyticsTemplate::SendEvent(const Slots& slots) {
  ZarvoAnalytics::Instance()->LogEvent(slots, [](const ZarvoAnalytics::Result& result) { DebugLog(result.message); });
}
}  // namespace Zarvix
