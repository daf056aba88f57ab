/*
 * Wraps the vendor's analytics and crash reports in two components. ZsFirebaseManager waits for
 * consent, asks the SDK to check its dependencies and, if they are available, configures it and
 * sets firebaseInitialized. FireBaseAnalytics passes on the game's events, turning their
 * parameters into texts on the way. Both speak to whatever object VendorAnalyticsSdk::Current
 * points at; with the base class there the check never answers, and firebaseInitialized stays
 * false.
 */
#include "analytics/vendors/vendor_analytics.h"

#include "core/startup/gdpr_panel.h"
#include "service/kit.h"

REGISTER(ZsFirebaseManager) {
  METHODS(AnalyticsLogin, AnalyticsProgress, AnalyticsScore, AnalyticsGroupJoin, AnalyticsLevelUp, ResetAnalyticsData,
          DisplayAnalyticsInstanceId, LogCaughtException, WriteCustomLog, SetCustomKey, SetUserID);
}
REGISTER(FireBaseAnalytics) { FIELDS(isFirebaseInitialized); }

namespace {
using Sdk = VendorAnalyticsSdk;

constexpr std::chrono::minutes kSessionTimeout{30};
constexpr std::string_view kPushTokenKey = "pushToken";

// Text comes back as it is, without the quotes that JSON would put round it; a number goes through
// Json::Write, so 42 becomes "42". Null has no such form and throws.
std::string TextOf(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Null: throw std::invalid_argument("an event's parameter has no value");
    case Value::Kind::Bool: return Text::Bool(value.AsBool());
    case Value::Kind::Text: return value.AsText();
    default: return Json::Write(value);
  }
}

template <class Parameters>
void LogAsTexts(const std::string& name, const Parameters& parameters) {
  EventAttributes texts;
  // All values are converted before LogEvent is called, so a null anywhere in the map throws with
  // nothing sent.
  for (const auto& [key, value] : parameters) texts[key] = TextOf(value);
  Sdk::Current->LogEvent(name, texts);
}

// Unlike LogAsTexts, this leaves the values' types alone: the score 42 reaches the SDK as a
// number.
void LogSample(std::string_view line, const std::string& name, const EventAttributes& parameters) {
  Log::Info(line);
  Sdk::Current->LogEvent(name, parameters);
}
}  // namespace

Ref<ZsFirebaseManager> ZsFirebaseManager::Instance() { return Zarvix::FindOrCreate(instance, "ZsFirebaseManager"); }
void ZsFirebaseManager::OnCreate() { Zarvix::KeepIfFirst(instance, this); }

Routine ZsFirebaseManager::CheckDependencies() {
  co_await Until(GdprPanel::HasConsent);
  // The answer may come after this component is gone, so the callback holds a Ref and tests it
  // before the call.
  Sdk::Current->CheckDependencies([self = Ref(this)](Sdk::DependencyStatus status) {
    if (self) self->OnDependenciesChecked(status);
  });
}

void ZsFirebaseManager::OnDependenciesChecked(Sdk::DependencyStatus status) {
  dependencyStatus = status;
  if (status != Sdk::DependencyStatus::Available) {
    // Leaves before any setting is made; firebaseInitialized stays false, and a routine waiting on
    // that flag alone goes on waiting.
    return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
  }
  Sdk& sdk = *Sdk::Current;
  Log::Info("Enabling data collection.");
  sdk.SetCollectionEnabled(true);
  Log::Info("Set user properties.");
  sdk.SetUserProperty(Sdk::kSignUpMethodProperty, "Google");
  sdk.SetUserId("uber_user_510");
  sdk.SetSessionTimeout(kSessionTimeout);
  sdk.OpenDefaultApp();
  // Set last, since ZsSingularManager takes it as a sign to subscribe to push tokens.
  firebaseInitialized = true;
}

void ZsFirebaseManager::AnalyticsLogin() { LogSample("Logging a login event.", Sdk::kLoginEvent, {}); }

void ZsFirebaseManager::AnalyticsProgress() { LogSample("Logging a progress event.", "progress", {{"percent", 0.4f}}); }

void ZsFirebaseManager::AnalyticsScore() {
  LogSample("Logging a post-score event.", Sdk::kPostScoreEvent, {{Sdk::kScoreParameter, 42}});
}

void ZsFirebaseManager::AnalyticsGroupJoin() {
  LogSample("Logging a group join event.", Sdk::kJoinGroupEvent, {{Sdk::kGroupIdParameter, "spoon_welders"}});
}

void ZsFirebaseManager::AnalyticsLevelUp() {
  LogSample("Logging a level up event.", Sdk::kLevelUpEvent,
            {{Sdk::kLevelParameter, 5}, {Sdk::kCharacterParameter, "mrspoon"}, {"hit_accuracy", 3.14f}});
}

void ZsFirebaseManager::ResetAnalyticsData() {
  Log::Info("Reset analytics data.");
  Sdk::Current->ResetData();
}

std::shared_ptr<std::optional<Sdk::InstanceIdAnswer>> ZsFirebaseManager::DisplayAnalyticsInstanceId() {
  // Shared by the caller and the callback, so the answer has somewhere to go even if the caller
  // has dropped its copy. It is empty until the answer comes, and a failed or cancelled fetch
  // fills it too.
  const auto pending = std::make_shared<std::optional<Sdk::InstanceIdAnswer>>();
  Sdk::Current->FetchInstanceId([pending](const Sdk::InstanceIdAnswer& answer) {
    *pending = answer;
    if (answer.cancelled) return Log::Info("App instance ID fetch was canceled.");
    if (answer.error) return Log::Info("Encounted an error fetching app instance ID {}", *answer.error);
    Log::Info("App instance ID: {}", answer.id);
  });
  return pending;
}

void ZsFirebaseManager::LogCaughtException() {
  Log::Info("Catching an logging an exception.");
  try {
    throw std::logic_error("This exception should be caught");
  } catch (const std::logic_error& failure) {
    Sdk::Current->ReportNonFatal(failure);
  }
}

void ZsFirebaseManager::WriteCustomLog(const std::string& s) {
  Log::Info("Logging message to Crashlytics session: {}", s);
  Sdk::Current->AddToCrashLog(s);
}

void ZsFirebaseManager::SetCustomKey(const std::string& key, const std::string& value) {
  Log::Info("Setting Crashlytics Custom Key: <{} / {}>", key, value);
  Sdk::Current->SetCrashKey(key, value);
}

// This id goes to the crash reports only; the analytics id is set in OnDependenciesChecked.
void ZsFirebaseManager::SetUserID(const std::string& id) {
  Log::Info("Setting Crashlytics user identifier: {}", id);
  Sdk::Current->SetCrashUserId(id);
}

Ref<FireBaseAnalytics> FireBaseAnalytics::Instance() { return Zarvix::FindOrCreate(instance, "FireBaseAnalytics"); }
void FireBaseAnalytics::OnCreate() { Zarvix::KeepIfFirst(instance, this); }

void FireBaseAnalytics::OnDestroy() {
  Sdk::Current->messageReceived.RemoveAll(this);
  Sdk::Current->tokenReceived.RemoveAll(this);
}

void FireBaseAnalytics::SendEvent(const std::string& name, const std::string& value) {
  Sdk::Current->SetUserProperty(name, value);
}

void FireBaseAnalytics::SendEvent(const std::string& name, const OrderedMap<std::string, int>& parameters) {
  LogAsTexts(name, parameters);
}

void FireBaseAnalytics::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) {
  LogAsTexts(name, parameters);
}

void FireBaseAnalytics::SendEvent(const std::string& name, const EventAttributes& parameters) {
  LogAsTexts(name, parameters);
}

void FireBaseAnalytics::OnTokenReceived(const std::string& token) {
  Log::Info("Received Registration Token: {}", kMaskedToken);
  if (Prefs::GetString(kPushTokenKey).empty()) Prefs::SetString(kPushTokenKey, token);
}

void FireBaseAnalytics::ToggleTokenOnInit() {
  // Flips the flag, which starts as true, so a second call undoes the first.
  Sdk::Current->registersTokenOnInit = !Sdk::Current->registersTokenOnInit;
}
