#include "service/network/network_verifier.h"

#include "engine/base/process_state.h"
#include "engine/net/ping.h"
#include "service/kit.h"

REGISTER_ENUM(Zarvix::NetworkSetting::InternetCheckPluginType, InternetReachabilityVeryfier, Zarvix);
REGISTER_ENUM(Zarvix::NetworkVerifier::InternetStatStat, AVAILABLE, PROCESSING, NOT_AVAILABLE, SLOW, NONE);
REGISTER(Zarvix::NetworkSetting) {
  FIELDS(internetCheckPluginType, pingAdress, probeUrl, pingInterval, latencyCap, timeOutInterval);
}
REGISTER(Zarvix::NetworkVerifier) {}

namespace {
[[maybe_unused]] const bool kKept =
    ProcessState::Keep(Zarvix::NetworkVerifier::OnStatChange, Zarvix::NetworkVerifier::onLatencyValueChanged,
                       Zarvix::NetworkVerifier::OnAPIFail);
}  // namespace

namespace Zarvix {
Ref<NetworkVerifier> NetworkVerifier::Instance() { return FindOrCreate(instance, "ZarvixNetworkVerifier"); }

bool NetworkVerifier::IsInternetAvailable() {
  DebugLog("NetworkCheckManager IsInternetAvailable " + EnumName(GetCurrentStat()));
  return Network::IsConnected() && GetCurrentStat() == InternetStatStat::AVAILABLE;
}

void NetworkVerifier::NotifyOnResponse(const Status& status) {
  if (status.code != ResopnseCode::SUCCESS) OnAPIFail(status);
}

void NetworkVerifier::OnCreate() {
  if (!KeepIfFirst(instance, this)) return;
  const auto* setting = Assets::Find<NetworkSetting>("Zarvix/NetworkSetting");
  if (setting && setting->internetCheckPluginType == NetworkSetting::InternetCheckPluginType::Zarvix) {
    const Ref<NetworkCheckManager> checker = NetworkCheckManager::Instance();
    checker->OnInternetStateChange.Add(this, &NetworkVerifier::OnInternetStatChange);
    checker->Initialize(setting->pingAdress, setting->latencyCap, setting->pingInterval);
    return checker->StartNetworkCheck();
  }

  const Ref<ReachabilityProbe> probe = object->AddComponent<ReachabilityProbe>();
  probe->onStateChanged.Add(this, &NetworkVerifier::OnInternetStatChangedIRV);
  probe->onLatencyChanged.Add(this, &NetworkVerifier::OnLatencyValueChanged);
  if (!setting) return;
  probe->url = setting->probeUrl;
  probe->timeOutSeconds = ToInt(setting->timeOutInterval);
  probe->latencyCapSeconds = ToInt(setting->latencyCap);
  probe->checkPeriodSeconds = ToInt(setting->pingInterval);
}

void NetworkVerifier::OnInternetStatChange(eInternetStatus status) {
  DebugLog("NetworkCheckManager " + EnumName(status));
  SetStat(status == eInternetStatus::ONLINE ? InternetStatStat::AVAILABLE : InternetStatStat::NOT_AVAILABLE);
}

void NetworkVerifier::OnInternetStatChangedIRV(ReachabilityProbe::State state) {
  switch (state) {
    case ReachabilityProbe::State::Slow: return SetStat(InternetStatStat::SLOW);
    case ReachabilityProbe::State::Verified: return SetStat(InternetStatStat::AVAILABLE);
    case ReachabilityProbe::State::PendingVerification: return SetStat(InternetStatStat::PROCESSING);
    default: return SetStat(InternetStatStat::NOT_AVAILABLE);
  }
}

void NetworkVerifier::OnLatencyValueChanged(float latency) {
  currentLatency = latency;
  onLatencyValueChanged(latency);
}

void NetworkVerifier::SetStat(InternetStatStat stat) {
  currentInternetStat = stat;
  OnStatChange(stat);
}
}  // namespace Zarvix
