#pragma once

#include "engine/scene/component.h"

namespace Zarvix {
enum class eInternetStatus { NONE = 0, ONLINE = 1, OFFLINE = 2 };
enum class eInternetSpeed { NONE = 0, HIGH = 1, MEDIUM = 2, LOW = 3 };

// Pings an address over and over, one ping at a time.
class PingChecker : public Component {
 public:
  std::string m_pingIpAddress;
  float m_latencyCap = 0;
  float m_timeOutInterval = 0;
  // How long the last ping took.
  float m_responceTime = 0;
  eInternetStatus m_currentStatus = eInternetStatus::NONE;

  virtual void TimeOut() { m_isTimeOut = true; }
  virtual void ChangeNetworkStatus(eInternetStatus newStatus) = 0;

 protected:
  virtual float Interval() const = 0;
  virtual void OnPingSent() {}
  // For a ping that was answered in time.
  virtual eInternetStatus Judge(float seconds) = 0;

  void StartLoop();
  void StopLoop();
  bool IsLooping() const { return looping; }
  // Takes the status over, and tells whether that turned ONLINE into OFFLINE or the reverse.
  bool Adopt(eInternetStatus newStatus);

 private:
  Routine Loop();
  Routine Check();

  RoutineHandle loop;
  bool looping = false;
  bool m_isTimeOut = false;
};

// Reports whether the internet is there. It rests while the game is paused.
class NetworkCheckManager : public PingChecker {
 public:
  NetworkCheckManager();

  // Between ONLINE and OFFLINE only.
  Callback<bool, eInternetStatus> OnNetworkStateChange;
  Callback<eInternetStatus> OnInternetStateChange;
  float m_pingInterval = 5;

  static Ref<NetworkCheckManager> Instance();
  void Initialize(std::string a_pingAddress, float a_latency, float a_interval);
  void StartNetworkCheck();
  void StopNetworkCheck();
  bool isNetworkAvailable() const;
  bool isInternetAvailable() const { return isNetworkAvailable() && m_currentStatus == eInternetStatus::ONLINE; }

  void TimeOut() override;
  void CancelTimeOutIncike() { CancelCalls(&PingChecker::TimeOut); }
  void ChangeNetworkStatus(eInternetStatus newStatus) override;

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  float Interval() const override { return m_pingInterval; }
  void OnPingSent() override;
  eInternetStatus Judge(float seconds) override;

  static inline Ref<NetworkCheckManager> instance;
  bool m_userActivated = false;
};

// Reports whether the internet is there, and how fast it answers.
class InternetCheckManager : public PingChecker {
 public:
  InternetCheckManager();

  static inline Callback<bool, eInternetStatus> OnNetworkStateChange;
  static inline Callback<bool, eInternetSpeed> OnNetworkSpeedChange;
  static inline Callback<> OnTimeOut;
  eInternetSpeed m_currentSpeed = eInternetSpeed::NONE;

  static Ref<InternetCheckManager> Instance();
  void Initialize(std::string a_pingAddress, float a_latencyCap, float a_interval);
  void InitializeDefault(std::string a_pingAddress, float a_interval);
  // Keeps the cap below the interval.
  void ValidateLatancyCap();
  // 0 takes the interval it was initialised with.
  void StartRecursiveNetworkCheck(float a_customPingInterval = 0);
  void StopRecursiveNetworkCheck() { StopLoop(); }
  bool IsNetworkAvailable() const;
  bool IsOnline() const { return IsNetworkAvailable() && m_currentStatus == eInternetStatus::ONLINE; }
  bool IsInternetAvailable() const { return IsLooping() ? IsOnline() : IsNetworkAvailable(); }

  void TimeOut() override;
  void CancelTimeOut() { CancelCalls(&PingChecker::TimeOut); }
  void ChangeNetworkStatus(eInternetStatus newStatus) override;
  void ChangeNetworkSpeed(eInternetSpeed newSpeed);

  void OnCreate() override;

 private:
  float Interval() const override { return m_activePingInterval; }
  eInternetStatus Judge(float seconds) override;

  static inline Ref<InternetCheckManager> m_instance;
  float m_activePingInterval = 5;
  float m_defaultPingInterval = 5;
};
}  // namespace Zarvix
