#include "service/network/ping_checkers.h"

#include "engine/base/process_state.h"
#include "engine/net/ping.h"
#include "service/kit.h"
#include "service/zarvix_setting.h"

REGISTER_ENUM(Zarvix::eInternetStatus, NONE, ONLINE, OFFLINE);
REGISTER_ENUM(Zarvix::eInternetSpeed, NONE, HIGH, MEDIUM, LOW);
REGISTER(Zarvix::NetworkCheckManager) { FIELDS(m_pingIpAddress, m_pingInterval, m_latencyCap, m_timeOutInterval); }
REGISTER(Zarvix::InternetCheckManager) { FIELDS(m_timeOutInterval); }

namespace {
[[maybe_unused]] const bool kKept =
    ProcessState::Keep(Zarvix::InternetCheckManager::OnNetworkStateChange,
                       Zarvix::InternetCheckManager::OnNetworkSpeedChange, Zarvix::InternetCheckManager::OnTimeOut);
}  // namespace

namespace Zarvix {
namespace {
constexpr float kCapPerInterval = 0.9f;
constexpr float kCapBelowInterval = 0.1f;
// The share of the latency cap below which an answer falls in each band.
constexpr std::pair<float, eInternetSpeed> kSpeedBands[] = {
    {0.3f, eInternetSpeed::HIGH}, {0.6f, eInternetSpeed::MEDIUM}, {0.9f, eInternetSpeed::LOW}};

bool Verbose() { return ZarvixSetting::Instance().EnableZarvoLog; }
}  // namespace

void PingChecker::StartLoop() {
  if (!std::exchange(looping, true)) loop = StartRoutine(Loop());
}

void PingChecker::StopLoop() {
  looping = false;
  loop.Stop();
  CancelCalls(&PingChecker::TimeOut);
}

Routine PingChecker::Loop() {
  while (looping) {
    co_await Check();
    co_await Seconds(Interval());
  }
}

Routine PingChecker::Check() {
  if (!Network::IsConnected()) co_return ChangeNetworkStatus(eInternetStatus::OFFLINE);

  OnPingSent();
  const Ping ping(m_pingIpAddress);
  const float sentAt = Time::RealNow();
  m_isTimeOut = false;
  CallAfter(m_timeOutInterval, &PingChecker::TimeOut);
  co_await Until([&] { return ping.IsDone() || m_isTimeOut; });

  m_responceTime = Time::RealNow() - sentAt;
  CancelCalls(&PingChecker::TimeOut);
  ChangeNetworkStatus(ping.WasAnswered() && !m_isTimeOut ? Judge(m_responceTime) : eInternetStatus::OFFLINE);
}

bool PingChecker::Adopt(eInternetStatus newStatus) {
  if (newStatus == eInternetStatus::NONE) return false;
  const eInternetStatus before = std::exchange(m_currentStatus, newStatus);
  return before != eInternetStatus::NONE && before != newStatus;
}

NetworkCheckManager::NetworkCheckManager() {
  m_latencyCap = 13;
  m_timeOutInterval = 14;
}

Ref<NetworkCheckManager> NetworkCheckManager::Instance() { return FindOrCreate(instance, "NetworkCheckManager"); }

void NetworkCheckManager::OnCreate() { KeepIfFirst(instance, this); }

void NetworkCheckManager::Initialize(std::string a_pingAddress, float a_latency, float a_interval) {
  m_pingIpAddress = std::move(a_pingAddress);
  m_latencyCap = a_latency;
  m_pingInterval = a_interval;
}

void NetworkCheckManager::StartNetworkCheck() {
  m_userActivated = true;
  StartLoop();
}

void NetworkCheckManager::StopNetworkCheck() {
  m_userActivated = false;
  StopLoop();
}

bool NetworkCheckManager::isNetworkAvailable() const { return Network::IsConnected(); }

void NetworkCheckManager::TimeOut() {
  Log::Error("Time Out");
  PingChecker::TimeOut();
}

void NetworkCheckManager::ChangeNetworkStatus(eInternetStatus newStatus) {
  if (newStatus != m_currentStatus) OnInternetStateChange(newStatus);
  if (Adopt(newStatus)) OnNetworkStateChange(newStatus == eInternetStatus::ONLINE, newStatus);
}

void NetworkCheckManager::OnPause(bool paused) {
  if (paused) StopLoop();
}

void NetworkCheckManager::OnFocus(bool focused) {
  if (focused && m_userActivated) StartNetworkCheck();
}

void NetworkCheckManager::OnPingSent() { Log::Info("NetworkCheckManager " + m_pingIpAddress); }

eInternetStatus NetworkCheckManager::Judge(float seconds) {
  return seconds < m_latencyCap ? eInternetStatus::ONLINE : eInternetStatus::OFFLINE;
}

InternetCheckManager::InternetCheckManager() {
  m_latencyCap = 0.5f;
  m_timeOutInterval = 1;
}

Ref<InternetCheckManager> InternetCheckManager::Instance() { return FindOrCreate(m_instance, "InternetCheckManager"); }

void InternetCheckManager::OnCreate() {
  const ZarvixSetting& settings = ZarvixSetting::Instance();
  if (KeepIfFirst(m_instance, this)) Initialize(settings.PingIpAddress, settings.PingLatency, settings.PingInterval);
}

void InternetCheckManager::Initialize(std::string a_pingAddress, float a_latencyCap, float a_interval) {
  m_pingIpAddress = std::move(a_pingAddress);
  m_activePingInterval = m_defaultPingInterval = a_interval;
  m_latencyCap = a_latencyCap;
  ValidateLatancyCap();
}

void InternetCheckManager::InitializeDefault(std::string a_pingAddress, float a_interval) {
  Initialize(std::move(a_pingAddress), kCapPerInterval * a_interval, a_interval);
}

void InternetCheckManager::ValidateLatancyCap() {
  if (m_activePingInterval <= m_latencyCap) m_latencyCap = m_activePingInterval - kCapBelowInterval;
  if (Verbose()) Log::Info("m_latencyCap:- " + Text::Number(m_latencyCap));
}

void InternetCheckManager::StartRecursiveNetworkCheck(float a_customPingInterval) {
  if (m_pingIpAddress.empty()) {
    if (Verbose()) Log::Error("Please Configure Network Data");
    return;
  }
  if (a_customPingInterval > 0) InitializeDefault(m_pingIpAddress, a_customPingInterval);
  m_activePingInterval = m_defaultPingInterval;
  ValidateLatancyCap();
  StartLoop();
}

bool InternetCheckManager::IsNetworkAvailable() const { return Network::IsConnected(); }

void InternetCheckManager::TimeOut() {
  PingChecker::TimeOut();
  OnTimeOut();
}

eInternetStatus InternetCheckManager::Judge(float seconds) {
  const auto band = std::ranges::find_if(kSpeedBands, [&](const auto& b) { return seconds < b.first * m_latencyCap; });
  if (band != std::end(kSpeedBands)) ChangeNetworkSpeed(band->second);
  return eInternetStatus::ONLINE;
}

void InternetCheckManager::ChangeNetworkStatus(eInternetStatus newStatus) {
  if (Verbose()) Log::Info(EnumName(newStatus));
  if (Adopt(newStatus) && IsLooping()) OnNetworkStateChange(newStatus == eInternetStatus::ONLINE, newStatus);
}

void InternetCheckManager::ChangeNetworkSpeed(eInternetSpeed newSpeed) {
  Log::Error(EnumName(newSpeed));
  if (std::exchange(m_currentSpeed, newSpeed) != newSpeed && IsLooping()) OnNetworkSpeedChange(false, newSpeed);
}
}  // namespace Zarvix
