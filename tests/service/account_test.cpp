/*
 * Checks sign-in, registration and cloud saves against the local server of the Backend fixture.
 * Each test chooses the server's answers, runs requests to the end, and then looks at what was
 * sent and what UserData or the local copy has kept. The stored user id decides whether a guest
 * registers or logs in, so the order of requests within a test matters.
 */
#include "service/account/cloud_storage.h"
#include "service/account/guest_sign_in.h"
#include "service/account/social_sign_in.h"
#include "service/backend.h"
#include "service/config/game_data.h"

using namespace Zarvix;
using ServiceAccount = Backend;

TEST_F(ServiceAccount, AGuestRegistersFirstAndLogsInAfterwards) {
  server.Answer(Envelope(200, R"({"id":"u1","token":"t1","current_time":"2031-05-06T07:08:09Z"})"));
  const Response registered = Execute(DeviceAuthenticationRequest());
  EXPECT_TRUE(registered.Succeeded());
  // The sign-in data is stored and not passed on to the caller.
  EXPECT_EQ(registered.JsonData, "");
  EXPECT_EQ(Last().body, R"({"mode":"guest","device":")" + Device::Facts().uniqueId + "\"}");
  EXPECT_EQ(Prefs::GetString("zarvix_user_id"), "u1");
  EXPECT_TRUE(UserData::IsAutherized());
  // The server's clock goes on from the time in the answer, hence the small margin.
  EXPECT_NEAR((GameData::Instance()->ServerTime() - DateTime::From({2031, 5, 6, 7, 8, 9})).TotalSeconds(), 0, 0.2);

  server.Answer(Envelope(200, R"({"token":"t2"})"));
  Execute(DeviceAuthenticationRequest());
  EXPECT_EQ(Last().Header("User"), "u1");
  // The key from registration must not go out with a login, which brings a new one.
  EXPECT_FALSE(Last().HasHeader("Authorization"));
  EXPECT_EQ(UserData::AuthKey(), "t2");
  EXPECT_EQ(Calls(), (Lines{"POST profile/register", "GET profile/login"}));
}

TEST_F(ServiceAccount, RegistrationAndLoginAlternateOnceEachWay) {
  // Registration says that the user exists and login says that there is no profile, so each answer
  // points to the other request. The client has to stop after the third instead of going round for
  // ever.
  server.Answer([](const Received& request) {
    return request.method == "POST" ? Envelope(ResopnseCode::ERR_USER_EXISTS, "null", "old")
                                    : Envelope(ResopnseCode::ERR_NO_PROFILE);
  });
  EXPECT_EQ(Execute(DeviceAuthenticationRequest().SetDummyUser("123")).Code(), ResopnseCode::ERR_USER_EXISTS);
  EXPECT_EQ(Calls(), (Lines{"POST profile/register", "GET profile/login", "POST profile/register"}));
  // The id to log in with came in the extra data of the refused registration.
  EXPECT_EQ(server.Requests()[1].Header("User"), "old");
  EXPECT_EQ(Last().body, R"({"mode":"guest","device":"123"})");
}

TEST_F(ServiceAccount, ASuccessThatSaysNothingIsAnErrorAndStoresNothing) {
  // The answers are no JSON at all, an envelope without data, and data that has an id but no
  // token.
  for (const Reply& reply : {Reply{"<html>"}, Envelope(200), Envelope(200, R"({"id":7})")}) {
    server.Answer(reply);
    EXPECT_TRUE(Execute(DeviceAuthenticationRequest()).HasError);
    EXPECT_TRUE(Execute(FacebookConnectRequest().SetAccessToken("fb")).HasError);
    EXPECT_TRUE(Execute<UserAuthenticationRequest::UserAuthResponse>(UserAuthenticationRequest()).response.HasError);
    EXPECT_EQ(UserData::UserId() + UserData::AuthKey() + UserData::FacebookAccessToken(), "");
  }
}

TEST_F(ServiceAccount, ASocialLoginRegistersOnceAndThenLogsIn) {
  EXPECT_EQ(Execute(FacebookConnectRequest()).Error, "Please check Access-Token");
  // The id set here does not count as a social login, so the first request below still registers
  // and sends no session key.
  SignIn();
  server.Answer(Envelope(200, R"({"id":"social","token":"t"})"));
  Execute(FacebookConnectRequest().SetAccessToken("fb"));
  EXPECT_EQ(Last().body, R"({"mode":"fb","token":"fb"})");
  EXPECT_FALSE(Last().HasHeader("Authorization"));
  Execute(FacebookConnectRequest().SetAccessToken("fb"));
  EXPECT_EQ(Last().Header("User"), "social");

  Execute(UserProfileRequest().SetOtherPlayerId("you").ExcludeInventory());
  EXPECT_EQ(Last().Header("User-id"), "you");
  // The request without an access token is absent, so it failed before reaching the server.
  EXPECT_EQ(Calls(), (Lines{"POST profile/register", "GET profile/login", "GET profile?with_inventory=False"}));
}

TEST_F(ServiceAccount, StorageKeepsALocalCopyBesideTheServers) {
  // The quote in the key has to be escaped in the JSON body and again, as %22, in the path.
  const std::string key = "a\"b";
  const SaveDataRequest save(key, Value::Map({{"coins", 110}}));
  const auto load = [&] { return Await([&](auto done) { LoadDataRequest(key).Load(done); }); };
  EXPECT_EQ(load().Code(), ResopnseCode::NO_DATA_FOUND);
  // Without a signed-in user the save reports an error and sends nothing, yet the local copy is
  // written.
  EXPECT_EQ(Await([&](auto done) { save.Save(done); }).Error, "Not Autherized User");
  EXPECT_EQ(load().JsonData, R"({"coins":110})");

  SignIn();
  EXPECT_TRUE(Await([&](auto done) { save.Save(done); }).Succeeded());
  EXPECT_EQ(Last().body, R"({"a\"b":{"coins":110}})");

  const Response fetched = Await([&](auto done) { LoadDataRequest(key).LoadAsync(done); });
  // The server's answer has replaced the coins in the local copy.
  EXPECT_EQ(load().JsonData, Json::Write(fetched.JsonData));
  EXPECT_EQ(Calls(), (Lines{"POST state?version=latest", "GET state/a%22b"}));
}
