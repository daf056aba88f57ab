/*
 * Tests the path of a backend request: how it is built, refused, queued, sent, resent, answered
 * and logged. The Backend fixture supplies the game, the settings and a test server that records
 * calls, and Execute runs a request until its answer arrives. The tests set the retry, timeout and
 * speed limits in settings before sending, then compare the answer with the calls the server saw.
 * The last tests go through the developer scenes by taps and check the masking of tokens in logs.
 */
#include "core/util/zarvo_log.h"
#include "engine/net/ping.h"
#include "service/backend.h"
#include "service/kit.h"
#include "service/network/network_verifier.h"
#include "service/requests/api_execution_manager.h"
#include "service/requests/event_request.h"
#include "service/requests/request.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"
#include "service/zarvix_manager.h"

using namespace Zarvix;
using ServiceRequests = Backend;

TEST_F(ServiceRequests, TheRootIsMadeOnceAndLearnsTheAdvertisingId) {
  int created = 0;
  ZarvixManager::OnZarvixManagerInit.Add([&] { ++created; });
  const Ref<ZarvixManager> root = ZarvixManager::Instance();
  EXPECT_EQ(root->advertisingId, "");
  // Here the whole surplus object is destroyed, not just its component, and the init event is not
  // raised again.
  const Ref<SceneObject> second = game.Spawn("{name: Second, 'Zarvix::ZarvixManager': }");
  game.Step(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(ZarvixManager::Instance(), root);
  EXPECT_EQ(created, 1);
  // The length of a UUID in text form. The id is empty at first and arrives within the two frames
  // above.
  EXPECT_EQ(root->advertisingId.size(), 36u);
}

TEST_F(ServiceRequests, EveryKindOfFailureIsAnsweredOnceAfterItsResends) {
  struct Case {
    Reply reply;
    int sends;
    int code;
    bool hasError;
  };
  // A readable answer ends the request after one send, even if its code is an error. A failed
  // status, a lost connection, a body that is not JSON and a bare status are sent four times:
  // once, then three resends.
  const Case cases[] = {
      {Envelope(ResopnseCode::ERR_NO_PROFILE), 1, ResopnseCode::ERR_NO_PROFILE, false},
      {{"{}"}, 1, 0, false},
      {{.status = 500}, 4, ResopnseCode::NO_INTERNET, true},
      {{.drop = true}, 4, 0, true},
      {{"<html>\xff"}, 4, 200, false},
      {{R"({"status":7})"}, 4, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.body);
    server.Answer(c.reply);
    // The server keeps the calls of earlier cases, so only the difference belongs to this one.
    const int before = Count(Calls());
    const Response answer = Execute(PublicEventRequest().SetURL(server.Url()));
    EXPECT_EQ(Count(Calls()) - before, c.sends);
    EXPECT_EQ(answer.Code(), c.code);
    EXPECT_EQ(answer.HasError, c.hasError);
  }
}

TEST_F(ServiceRequests, ASilentServerTimesOutWhileFramesGoOn) {
  // One second of waiting and one resend, which makes the two calls expected below.
  settings.TimeOut = settings.RetryCount = 1;
  server.Answer(Reply{.hold = true});
  const Response answer = Execute(PublicEventRequest().SetURL(server.Url()));
  EXPECT_EQ(answer.Code(), ResopnseCode::TIME_OUT);
  EXPECT_EQ(answer.Error, "Request TimeOut");
  EXPECT_EQ(Calls().size(), 2u);
  // Frames must keep running while the request waits, so waiting may not block the game loop.
  EXPECT_GT(Time::Frame(), 20);
}

TEST_F(ServiceRequests, EachResendWaitsOutTheRetryDelayInGameTime) {
  settings.RetryDelay = 2;
  server.Answer(Reply{.status = 500});
  const int startFrame = Time::Frame();
  EXPECT_EQ(Execute(PublicEventRequest().SetURL(server.Url())).Code(), ResopnseCode::NO_INTERNET);
  EXPECT_EQ(Calls().size(), 4u);
  // Three resends, each after 2 seconds at 60 frames a second, take at least 360 frames.
  EXPECT_GE(Time::Frame() - startFrame, 3 * 2 * 60);
}

TEST_F(ServiceRequests, TwoGoOutAtOnceAndMoreAfterFastAnswers) {
  const Ref<APIExecutionManager> executor = ZarvixManager::Instance()->ApiExeManager();
  // With so high a threshold every answer counts as fast, which lets the number of parallel
  // requests grow.
  settings.ApiTimeThreshHold = 1e6;
  server.Answer(Reply{.body = "{}", .hold = true});
  int answered = 0;
  for (int i = 0; i < 4; ++i)
    RequestHandler().ExecuteGet(std::to_string(i), [&](const Response&) { ++answered; }, false);
  // Just one request has started by the end of the loop; the second follows in later frames.
  EXPECT_EQ(Http::PendingCount(), 1);
  ASSERT_TRUE(AwaitNetwork(game, [&] { return Calls().size() == 2; }));
  // Ten more frames give a third request the chance to slip out, but it has to wait while both
  // places are taken.
  game.Step(10);
  EXPECT_EQ(Http::PendingCount(), 2);

  server.Answer(Reply{"{}"});
  server.Release();
  ASSERT_TRUE(AwaitNetwork(game, [&] { return answered == 4; }));
  EXPECT_EQ(executor->m_concurrentApiCount, 3);

  // At a threshold of 0 no answer is fast enough, and the failed request brings the number back
  // from 3 to 2.
  settings.ApiTimeThreshHold = 0;
  server.Answer(Reply{.status = 503});
  Execute(PublicEventRequest().SetURL(server.Url()));
  EXPECT_EQ(executor->m_concurrentApiCount, 2);
}

TEST_F(ServiceRequests, EventsCarryTheirPathQueryHeadersAndBody) {
  SignIn();
  Execute(EventRequest()
              .SetEventKey("ArgTest")
              .SetEventAttributes({"../a b?"})
              .SetEventQueryParams({{"k1", "v&a=b"}, {"k2", true}, {"k3", 123}, {"k4", {}}}));
  EXPECT_EQ(Last().Header("secret-key"), "hush");
  EXPECT_EQ(Last().Header("Authorization"), "session");
  EXPECT_EQ(Last().Header("Content-Type"), "application/json");

  Execute(EventRequest()
              .SetEventKey("SetScore")
              .SetEventBodyJSON(R"({"XP":1})")
              .SetCustomHeader({{"X-Mine", "a\r\nb: c"}}));
  EXPECT_EQ(Last().body, R"({"XP":1})");
  EXPECT_FALSE(Last().HasHeader("b"));

  Execute(PushNotificationRegistrationRequest().SetToken("t"));
  EXPECT_EQ(Last().body, R"({"token":"t","carrier":"fcm"})");
  EXPECT_EQ(Last().Header("VALIDATE"), "GOOGLE");

  // Attributes and query values are escaped, so "/" and "?" cannot change the path and "&" cannot
  // add a parameter. A true is written as "True", and an empty value keeps its key.
  EXPECT_EQ(Calls(), (Lines{"GET user/..%2Fa%20b%3F/profile?k1=v%26a%3Db&k2=True&k3=123&k4=", "PUT score",
                            "POST notification/register"}));
}

TEST_F(ServiceRequests, BadRequestsAreRefusedWithoutSending) {
  const auto refusal = [&](auto&& request) {
    const Response answer = Execute(request);
    EXPECT_EQ(answer.Code(), ResopnseCode::BAD_REQUEST);
    return answer.Error;
  };
  // This has to come before SignIn, since the same event is allowed afterwards.
  EXPECT_EQ(refusal(EventRequest().SetEventKey("GetProfile")), "Not Autherized User");
  SignIn();
  EXPECT_EQ(refusal(EventRequest().SetEventKey("getprofile")), "No events defined. Please check eventkey value.");
  EXPECT_EQ(refusal(EventRequest().SetEventKey("ArgTest")), "Not valid attributes");
  // The added mapping asks for attribute 1, while the single "a" fills only attribute 0.
  MappedEventData::Instance()->mappedEvents.push_back({"ArgTest", "user/{1}"});
  EXPECT_TRUE(
      refusal(EventRequest().SetEventKey("ArgTest").SetEventAttributes({"a"})).starts_with("Please check attributes"));
  EXPECT_EQ(refusal(PublicEventRequest()), "Not Valid URL. Please check URL.");
  EXPECT_EQ(refusal(PushNotificationRegistrationRequest()), "Please check Token");
  // A caller may not replace the secret key through custom headers. This throws at once instead of
  // answering through the callback.
  EXPECT_THROW(EventRequest().SetEventKey("GetProfile").SetCustomHeader({{"secret-key", ""}}).Execute(nullptr),
               std::invalid_argument);
  EXPECT_EQ(Execute(EventRequest().SetFakeResponse("fake")).JsonData, "fake");
  // Neither the refused requests nor the fake response has reached the server.
  EXPECT_EQ(Calls(), Lines{});
}

TEST_F(ServiceRequests, TheDirectSenderChecksTheInternetAndLogsNoSecret) {
  Network::Script network;
  Network::SetScript(&network);
  // The sender writes its headers and answers to the log only in this mode, so without it the
  // checks for secrets would prove nothing.
  ZarvoLog::IsDubuggingOn = true;
  const LogCapture log;
  int failures = 0;
  NetworkVerifier::OnAPIFail.Add([&] { ++failures; });
  const auto post = [&](ResponseCallback onResponse) {
    ZarvixManager::Instance()->StartRoutine(Request::ExecutePostRequest(
        server.Url(), {{"secret-key", "hush"}, {"Authorization", "hush"}}, "{}", std::move(onResponse)));
  };

  // The token contains an escaped quote. Masking that stopped at the first quote would leave the
  // second "hush" in the log.
  server.Answer(Envelope(200, R"({"token" : "hu\"hush"})"));
  EXPECT_TRUE(Await(post).Succeeded());
  EXPECT_TRUE(log.Has("key Authorization value ***"));
  EXPECT_FALSE(log.Has("hush"));

  // The request now fails before it is sent: the listener is told once, and the server's count
  // stays at 1.
  network.connected = false;
  EXPECT_EQ(Await(post).Error, "No Internet Available");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(ServiceRequests, TheDeveloperScenesReachTheBackendByTaps) {
  server.Answer(Envelope(200, R"({"id":"me","token":"session"})"));
  const auto calls = [&](size_t count) {
    // Waits until nothing is pending as well, so that the calls of one tap cannot mix with those
    // of the next.
    ASSERT_TRUE(AwaitNetwork(game, [&] { return Calls().size() >= count && Http::PendingCount() == 0; }));
  };
  game.Run("scene ServiceKit");
  calls(1);
  game.Run("tap \"Sign in\"");
  calls(2);
  game.Run("tap \"Profile\"");
  // This tap makes two calls, the profile and then the score, which is why the count goes from 2
  // to 4.
  calls(4);
  game.Run("tap \"Query\"");
  calls(5);
  game.Run("scene CloudStorage");
  calls(7);
  EXPECT_EQ(Calls(), (Lines{"GET common/get/config", "POST profile/register", "GET profile?key=12&key2=12", "PUT score",
                            "GET spin?k1=va&k2=True&k3=123", "GET profile/login", "GET state/xp"}));
}

TEST(ServiceLog, TokensAreHiddenInOnePassOverTheAnswer) {
  // A key counts if it ends in "token" in any letter case, as "deviceToken" does. The same word as
  // a value is left alone, and an escaped quote does not end the secret.
  EXPECT_EQ(MaskTokens(R"({"Token" : "a\"b", "note": "token", "x":"token","deviceToken":"c"})"),
            R"({"Token" : "***", "note": "token", "x":"token","deviceToken":"***"})");
  // A value without its closing quote is hidden to the end of the text.
  EXPECT_EQ(MaskTokens(R"({"token":"unterminated)"), R"({"token":"***)");

  std::string many = "[";
  // Each piece has 19 characters, so this makes 1.9 million. Starting over from the beginning
  // after each token would take far too long at this size.
  for (int i = 0; i < 100'000; ++i) many += R"({"token":"secret"},)";
  const auto started = std::chrono::steady_clock::now();
  const std::string masked = MaskTokens(many + "0]");
  EXPECT_FALSE(Text::Contains(masked, "secret"));
  // A hostile answer of a few megabytes must not hold up the frame.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}
