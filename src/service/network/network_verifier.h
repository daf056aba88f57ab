#pragma once

#include "engine/assets/asset.h"
#include "service/network/ping_checkers.h"
#include "service/network/reachability_probe.h"
#include "service/requests/response.h"

namespace Zarvix {
// Which checker watches the internet, and how.
class NetworkSetting : public Asset {
 public:
  enum class InternetCheckPluginType { InternetReachabilityVeryfier = 0, Zarvix = 1 };

  InternetCheckPluginType internetCheckPluginType = InternetCheckPluginType::InternetReachabilityVeryfier;
  std::string pingAdress;
  std::string probeUrl;
  float pingInterval = 6;
  float latencyCap = 10;
  float timeOutInterval = 10;
};

// The kit's one answer to "is the internet there?", whichever checker does the work.
class NetworkVerifier : public Component {
 public:
  enum class InternetStatStat { AVAILABLE = 0, PROCESSING = 1, NOT_AVAILABLE = 2, SLOW = 3, NONE = 4 };

  static constexpr float minLatencyCap = 0;
  static constexpr float maxLatencyCap = 10;
  static constexpr int minTimeOutCap = 0;
  static constexpr int maxTimeOutCap = 20;

  static inline Callback<InternetStatStat> OnStatChange;
  static inline Callback<float> onLatencyValueChanged;
  static inline Callback<const Status&> OnAPIFail;

  float latencyCap = 10;
  int timeOut = 20;
  float currentLatency = 0;

  static Ref<NetworkVerifier> Instance();
  // AVAILABLE until the first report.
  static InternetStatStat GetCurrentStat() { return Instance()->currentInternetStat; }
  static bool IsInternetAvailable();
  static void NotifyOnResponse(const Status& status);

  void OnCreate() override;

 private:
  void OnInternetStatChange(eInternetStatus status);
  void OnInternetStatChangedIRV(ReachabilityProbe::State state);
  void OnLatencyValueChanged(float latency);
  void SetStat(InternetStatStat stat);

  static inline Ref<NetworkVerifier> instance;
  InternetStatStat currentInternetStat = InternetStatStat::AVAILABLE;
};
}  // namespace Zarvix
