#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

class Pilot;

// A real web server on loopback that records what it receives.
class TestServer {
 public:
  struct Received {
    bool HasHeader(const std::string& name) const;
    std::string Header(const std::string& name) const;

    std::string method;
    // The path and query as they were sent.
    std::string target;
    HttpFields headers;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    // Closes the connection in the middle of the body.
    bool drop = false;
    // Keeps the client waiting until Release, or until the server goes.
    bool hold = false;
  };
  // Runs on the server's threads, one call at a time.
  using Handler = std::function<Reply(const Received&)>;

  TestServer();
  ~TestServer();

  // "http://127.0.0.1:port"
  std::string Url() const;
  void Answer(Handler handler);
  void Answer(Reply reply);
  void Release();
  std::vector<Received> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Steps the game, giving the network real time, until the condition holds. False after a minute.
bool AwaitNetwork(Pilot& game, const std::function<bool()>& condition);
