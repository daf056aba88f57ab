/*
 * Gives service tests a local server, a running game and settings that point at both. Execute
 * passes a request to Await, which steps the game until the callback has answered; Calls and Last
 * then show what the server received.
 */
#pragma once

#include "service/account/user_data.h"
#include "service/requests/response.h"
#include "service/zarvix_setting.h"
#include "support/test_server.h"
#include "support/testing.h"

// The service kit, pointed at a backend on loopback.
class Backend : public testing::Test {
 protected:
  using Reply = TestServer::Reply;
  using Received = TestServer::Received;

  Backend() {
    settings.developmentHost = settings.timeServiceHost = server.Url();
    settings.appIdStaging = "app";
    settings.secretKeyStaging = "hush";
    // Until a test sets its own answer, requests succeed with null data.
    server.Answer(Envelope(200));
  }

  static Reply Envelope(int code, const std::string& data = "null", const std::string& extra = "") {
    // The data is pasted in as raw JSON, so strings need their own quotes, while extra is quoted
    // here. Envelope(200) ends in "data":null.
    return {fmt::format(R"({{"status":{{"code":{},"extra_data":"{}"}},"data":{}}})", code, extra, data)};
  }

  static void SignIn() {
    Zarvix::UserData::SetUserId("me");
    Zarvix::UserData::AuthKey() = "session";
  }

  // Starts a request and waits for its one answer.
  template <class Result = Zarvix::Response, class Start>
  Result Await(Start start) {
    // Shared with the callback, so a late answer still has somewhere to go after Await returns.
    const auto answers = std::make_shared<std::vector<Result>>();
    start([answers](const Result& answer) { answers->push_back(answer); });
    EXPECT_TRUE(AwaitNetwork(game, [&] { return !answers->empty(); }));
    // A few more steps would bring a second answer to light.
    game.Step(5);
    EXPECT_EQ(answers->size(), 1u);
    EXPECT_EQ(Http::PendingCount(), 0);
    // Throws if no answer came, since the checks above do not stop the test.
    return answers->at(0);
  }

  template <class Result = Zarvix::Response, class Request>
  Result Execute(Request&& request) {
    return Await<Result>([&](auto onResponse) { request.Execute(onResponse); });
  }

  // "GET /path" for each request so far.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const Received& request : server.Requests()) {
      calls.push_back(request.method + " " + Text::Replace(request.target, "/v2/play/app/", ""));
    }
    return calls;
  }
  Received Last() const { return server.Requests().at(server.Requests().size() - 1); }

  // Declared before the game, so the server outlives it.
  TestServer server;
  TestGame game;
  Zarvix::ZarvixSetting& settings = Zarvix::ZarvixSetting::Instance();
};

using Lines = std::vector<std::string>;
