#pragma once

#include <functional>
#include <memory>
#include <string>

// One echo request, which never holds up a frame.
class Ping {
 public:
  explicit Ping(const std::string& address);

  // It has been answered, or has failed. One that is merely never answered is never done.
  bool IsDone() const;
  bool WasAnswered() const;

 private:
  struct State;
  std::shared_ptr<State> state;
};

namespace Network {
// Takes the network's place in tests.
struct Script {
  bool connected = true;
  bool answers = true;
  // Real seconds of the frame loop until a ping is answered, or fails.
  float pingSeconds = 0;
  int pingsSent = 0;
};
// Null restores the real one.
void SetScript(Script* script);

// Some interface other than loopback is up. It says nothing about what can be reached through it.
bool IsConnected();
}  // namespace Network
