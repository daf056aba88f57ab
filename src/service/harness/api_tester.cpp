/*
 * Sends sample requests to the backend and logs the answers. The master config is requested as
 * soon as the component starts; the other requests are registered as methods to be called by name.
 * Post is the common path for events with a JSON body, and LogAnswer is the callback that most
 * requests share.
 */
#include "service/account/guest_sign_in.h"
#include "service/account/social_sign_in.h"
#include "service/config/master_config_request.h"
#include "service/kit.h"
#include "service/requests/event_request.h"

using namespace Zarvix;

namespace {
void LogAnswer(const Response& answer) {
  Log::Info(Text::Bool(answer.HasError));
  Log::Info(answer.Error);
  // Sign-in answers come through here too, so the body passes MaskTokens before it is logged.
  Log::Info(MaskTokens(answer.JsonData));
}

void Post(const char* eventKey, const char* body) {
  EventRequest().SetEventKey(eventKey).SetEventBodyJSON(body).Execute(LogAnswer);
}

// A free function, so the callback in GetProfile can call it without capturing the component.
void SendScore() { Post("SetScore", R"({"XP":1})"); }

// Tries the backend by hand from the "ServiceKit" scene, and writes what comes back to the log.
class APITester : public Component {
 public:
  // Of a test account.
  std::string fbAccessToken;

  void OnStart() override { GetMatserConfig(); }

  void GetMatserConfig() {
    MasterConfigRequest().Execute([](const MasterConfigRequest::MasterConfigResponse& answer) {
      const MasterConfigData& verdict = answer.masterConfigData;
      // Both parts are tested before they are dereferenced below. If either is missing nothing is
      // logged, not even the part that did arrive.
      if (!answer.Succeeded() || !verdict.forceUpdateData || !verdict.systemMaintenanceData) return;
      Log::Info("isForceUpdateEnabled : " + Text::Bool(verdict.forceUpdateData->isForceUpdateEnabled));
      Log::Info("isSkippable : " + Text::Bool(verdict.forceUpdateData->isSkippable));
      Log::Info("forceUpdateText : " + verdict.forceUpdateData->forceUpdateText);
      Log::Info("skipUpdateText : " + verdict.forceUpdateData->skipUpdateText);
      Log::Info("isMaintenanceEnabled : " + Text::Bool(verdict.systemMaintenanceData->isMaintenanceEnabled));
      Log::Info("maintenanceText : " + verdict.systemMaintenanceData->maintenanceText);
    });
  }

  // Sends one text, one flag and one number, so that each kind of Value passes through the query
  // parameters. With a null callback the answer is not logged here.
  void QueryParamTest() {
    EventRequest()
        .SetEventKey("GetSpin")
        .SetEventQueryParams(OrderedMap<std::string, Value>{{"k1", "va"}, {"k2", true}, {"k3", 123}})
        .Execute(nullptr);
  }
  void ArgTest() { EventRequest().SetEventKey("ArgTest").SetEventAttributes({"fa"}).Execute(LogAnswer); }
  void FBConnect() {
    // The token is a registered field with no value set in this code, and it is sent as it stands,
    // even when empty.
    FacebookConnectRequest().SetAccessToken(fbAccessToken).ShouldLinkAccount(true).Execute(LogAnswer);
  }
  void Authenticate() { DeviceAuthenticationRequest().SetDummyUser("123").Execute(LogAnswer); }

  void GetProfile() {
    EventRequest()
        .SetEventKey("GetProfile")
        .SetEventQueryParams({{"key", 12}, {"key2", 12}})
        .Execute([](const Response& answer) {
          LogAnswer(answer);
          // The score is sent only from a successful profile answer, so the two requests run in
          // order. A failed answer is logged and ends the chain.
          if (!answer.HasError) SendScore();
        });
  }
  void SetScore() { SendScore(); }
  void DistributeReward() { Post("DistributeReward", R"({"rewards":["5bd856e37c4be56865af5b4c"]})"); }
  void DownLoadAssets() {}
};
}  // namespace

REGISTER(APITester) {
  FIELDS(fbAccessToken);
  METHODS(GetMatserConfig, QueryParamTest, ArgTest, FBConnect, Authenticate, GetProfile, SetScore, DistributeReward,
          DownLoadAssets);
}
