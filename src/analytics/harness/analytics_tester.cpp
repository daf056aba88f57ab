/*
 * Sends one install, one launch and one pop-up click, followed by a loop of purchases, all through
 * AnalyticsTemplate as soon as the component starts.
 */
#include "analytics/harness/analytics_template.h"
#include "engine/engine.h"

namespace Zarvix {
// Posts fifty sample events in one frame, when the "AnalyticsBurst" scene opens.
class AnalyticsTester : public Component {
 public:
  void OnStart() override {
    using enum AnalyticsTemplate::EventType;
    AnalyticsTemplate().LogEvent(GAME_INSTALL_EVE, {});
    AnalyticsTemplate().LogEvent(GAME_LAUNCH_EVE, {"123"});
    AnalyticsTemplate().LogEvent(POP_UP_CLICK_EVE, {"yes"});
    // The tag counts up to "Success5" and stays there, so purchases 5 to 47 share it.
    for (int purchase = 1; purchase <= kPurchases; ++purchase) {
      AnalyticsTemplate().LogEvent(IAP_PURCHASE_EVE,
                                   {fmt::format("Success{}", std::min(purchase, kTags)), "com.coinpack"});
    }
  }

 private:
  static constexpr int kPurchases = 47;
  static constexpr int kTags = 5;
};
}  // namespace Zarvix

REGISTER(Zarvix::AnalyticsTester) {}
