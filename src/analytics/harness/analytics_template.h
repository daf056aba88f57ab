#pragma once

#include <string>
#include <vector>

namespace Zarvix {
// Made-up game data for the sample events.
struct GameTemplate {
  static int GetCoins() { return 90000000; }
  static std::string GetUserName() { return "Sample Keeper"; }
};

// Sample events that go straight to the client, to try a server without playing.
class AnalyticsTemplate {
 public:
  enum class EventType { GAME_INSTALL_EVE = 0, GAME_LAUNCH_EVE = 1, POP_UP_CLICK_EVE = 2, IAP_PURCHASE_EVE = 3 };
  enum class Server { ZARVO = 0, FIREBASE = 1 };

  // Too few parameters for the type throw, and nothing is sent.
  void LogEvent(EventType eventType, const std::vector<std::string>& parameters) const;

 private:
  using Slots = std::vector<std::string>;

  static void SetIAPParameters(Slots& slots, const std::vector<std::string>& parameters);
  static void SetCommonParametre(Slots& slots, EventType eventType);
  static void SendEvent(const Slots& slots);
  static bool IsZarvoAnalyticsActive() { return true; }
  static bool IsFirebaseAnalyticsActive() { return false; }
};
}  // namespace Zarvix
