/*
 * Steers the network checker from sliders and a text box and shows its findings in labels. Moving
 * a slider changes only a caption; the values reach NetworkCheckManager when the start handler
 * runs. The findings are polled on every update, while the change label is written from the
 * checker's event. The flag m_isTestOn, set by the start and stop handlers, decides whether polled
 * values are shown.
 */
#include "engine/engine.h"
#include "service/network/ping_checkers.h"

using Zarvix::NetworkCheckManager;

namespace {
// Drives the ping checker from the "NetworkCheck" scene, and shows what it finds.
class SampleDemo : public Component {
 public:
  Ref<TextInput> m_inputIpAddress;
  Ref<Slider> m_sliderLatency;
  Ref<Slider> m_sliderInterval;
  Ref<Label> m_latencyText;
  Ref<Label> m_intervalText;
  Ref<Label> m_isNetworkTestOn;
  Ref<Label> m_currentLatency;
  Ref<Label> m_networkText;
  Ref<Label> m_internetlText;
  Ref<Label> m_statusText;
  Ref<Label> m_networkChangeText;

  void OnStart() override {
    NetworkCheckManager::Instance()->OnNetworkStateChange.Add(this, &SampleDemo::OnNetworkChange);
    // Called once by hand so that the captions show the sliders' first values before anyone moves
    // them.
    OnChange_latancy();
    OnChange_Interval();
    m_networkChangeText->text = "Network Status Change";
  }

  void OnUpdate() override {
    const Ref<NetworkCheckManager> checker = NetworkCheckManager::Instance();
    // While the test is off a label shows its caption alone. The value is an argument, so the
    // checker is still asked on every update, even when the answer is not shown.
    const auto show = [this](Label& label, const char* caption, const std::string& value) {
      label.text = m_isTestOn ? caption + value : caption;
    };
    m_isNetworkTestOn->text = m_isTestOn ? "Network Check Utility Started" : "Network Check Utility Stoped";
    // Three decimals are kept, so 0.12345 shows as "Current Latency: 0.123".
    show(*m_currentLatency, "Current Latency: ", fmt::format("{:.3f}", checker->m_responceTime));
    show(*m_networkText, "Network: ", Text::Bool(checker->isNetworkAvailable()));
    show(*m_internetlText, "Internet: ", Text::Bool(checker->isInternetAvailable()));
    show(*m_statusText, "Status: ", EnumName(checker->m_currentStatus));
  }

  void OnChange_latancy() { m_latencyText->text = "Latency in ms: " + Text::Number(m_sliderLatency->value); }
  void OnChange_Interval() {
    m_intervalText->text = "Checking Interval in s: " + Text::Number(m_sliderInterval->value);
  }

  void OnClick_NetwortTest_Start() {
    // Initialize comes first so that the check starts with the chosen address, latency and
    // interval. Sliders moved afterwards are not passed on until this handler runs again.
    NetworkCheckManager::Instance()->Initialize(m_inputIpAddress->text, m_sliderLatency->value,
                                                m_sliderInterval->value);
    NetworkCheckManager::Instance()->StartNetworkCheck();
    m_isTestOn = true;
  }

  void OnClick_NetwortTest_Stop() {
    NetworkCheckManager::Instance()->StopNetworkCheck();
    // The polled values leave their labels at the next update; the change label keeps its last
    // text.
    m_isTestOn = false;
  }

 private:
  void OnNetworkChange(bool available, Zarvix::eInternetStatus) {
    Log::Error(" OnNetworkChange ");
    const DateTime now = Clock::LocalNow();
    // Taking today's midnight from the current time leaves the time of day: at 14:30 the
    // difference is 14 hours and 30 minutes.
    m_networkChangeText->text =
        fmt::format("Change @: {} Status: {}", (now - now.Date()).ToString(), Text::Bool(available));
  }

  bool m_isTestOn = false;
};
}  // namespace

REGISTER(SampleDemo) {
  FIELDS(m_inputIpAddress, m_sliderLatency, m_sliderInterval, m_latencyText, m_intervalText, m_isNetworkTestOn,
         m_currentLatency, m_networkText, m_internetlText, m_statusText, m_networkChangeText);
  METHODS(OnChange_latancy, OnChange_Interval, OnClick_NetwortTest_Start, OnClick_NetwortTest_Stop);
}
