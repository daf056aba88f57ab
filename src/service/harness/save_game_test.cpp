/*
 * Saves sample data to cloud storage, loads it and logs the answers. Steps that depend on each
 * other are chained through callbacks: loading waits for the sign-in to answer, and reading back
 * waits for the save.
 */
#include "service/account/cloud_storage.h"
#include "service/account/guest_sign_in.h"
#include "service/kit.h"

using namespace Zarvix;

namespace {
constexpr const char* kCurrencyKey = "currency";

Value Currency() { return Value::Map({{"coins", 110}}); }

// Tries cloud storage by hand from the "CloudStorage" scene.
class SaveGameTest : public Component {
 public:
  void OnStart() override {
    // The answer is ignored, so the load is tried even after a failed sign-in.
    DeviceAuthenticationRequest().Execute([](const Response&) { LoadProgress(); });
  }

  void SaveProgress() { SaveDataRequest(kCurrencyKey, Currency()).Save(); }

  void Save() {
    const Value profile = Value::Map({{"userName", "Test Player"}, {"currency", Currency()}});
    const std::string json = Json::Write(Value::Map({{"playerProfile", profile}}));
    DebugLog("JSON TO SAVE " + json);
    SetStorageRequest().SetJsonData(json).Execute([](const Response& answer) {
      DebugLogResponse("Set Respose ", answer);
      // Runs after a failed save too, and then logs whatever the storage holds.
      Load();
    });
  }

 private:
  static void LoadProgress() {
    LoadDataRequest("xp").LoadAsync([](Response answer) {
      // The answer was taken by value, so masking changes this copy before the whole of it is
      // written to the log.
      answer.JsonData = MaskTokens(answer.JsonData);
      DebugLog("LOAD RESPONSE " + ToJson(answer));
    });
  }

  static void Load() {
    GetStorageRequest().SetJsonData(kCurrencyKey).Execute([](const Response& answer) {
      DebugLogResponse("Get Respose ", answer);
    });
  }
};
}  // namespace

REGISTER(SaveGameTest) { METHODS(SaveProgress, Save); }
