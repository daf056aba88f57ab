#include "engine/net/ping.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/base/process_state.h"
#include "engine/scene/time.h"

namespace {
enum class Outcome { Waiting, Answered, Failed };

// Longer than any checker waits.
constexpr timeval kPatience{30, 0};
constexpr int kMostStrayPackets = 64;

Network::Script* script = nullptr;
[[maybe_unused]] const bool kKept = ProcessState::Keep(script);

Outcome Exchange(int socket, bool raw, const addrinfo& target) {
  // With everything else zero, the checksum is the complement of the type.
  const icmphdr request{.type = ICMP_ECHO, .checksum = htons(0xffff - (ICMP_ECHO << 8))};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  if (connect(socket, target.ai_addr, target.ai_addrlen) != 0 || send(socket, &request, sizeof request, 0) < 0) {
    return Outcome::Failed;
  }
  for (int packets = 0; packets < kMostStrayPackets; ++packets) {
    uint8_t packet[256];
    const ssize_t size = recv(socket, packet, sizeof packet, 0);
    if (size <= 0) return errno == EAGAIN ? Outcome::Waiting : Outcome::Failed;
    const int ipHeaderSize = raw ? 4 * (packet[0] & 15) : 0;
    if (size > ipHeaderSize && packet[ipHeaderSize] == ICMP_ECHOREPLY) return Outcome::Answered;
  }
  return Outcome::Failed;
}

Outcome Echo(const std::string& address) {
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* target = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &wanted, &target) != 0) return Outcome::Failed;

  // Ordinary users get the first kind of socket on most systems; root always gets the second.
  int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  const bool raw = socket < 0;
  if (raw) socket = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  const Outcome outcome = socket < 0 ? Outcome::Failed : Exchange(socket, raw, *target);
  if (socket >= 0) close(socket);
  freeaddrinfo(target);
  return outcome;
}
}  // namespace

struct Ping::State {
  std::atomic<Outcome> outcome = Outcome::Waiting;
  float notBefore = 0;
};

Ping::Ping(const std::string& address) : state(std::make_shared<State>()) {
  if (script) {
    ++script->pingsSent;
    state->outcome = script->answers ? Outcome::Answered : Outcome::Failed;
    state->notBefore = Time::RealNow() + script->pingSeconds;
  } else if (address.empty()) {
    state->outcome = Outcome::Failed;
  } else {
    std::thread([state = state, address] { state->outcome = Echo(address); }).detach();
  }
}

bool Ping::IsDone() const { return state->outcome != Outcome::Waiting && Time::RealNow() >= state->notBefore; }
bool Ping::WasAnswered() const { return IsDone() && state->outcome == Outcome::Answered; }

void Network::SetScript(Script* newScript) { script = newScript; }

bool Network::IsConnected() {
  if (script) return script->connected;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
    const bool hasAddress = at->ifa_addr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
    connected |= hasAddress && (at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}
