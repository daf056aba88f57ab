/*
 * Answers questions about the machine by asking the system afresh at each call, and holds the one
 * record of what the game asks of the renderer.
 */
#include "engine/platform/hardware.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/process_state.h"

namespace {
Hardware::GraphicsRequest graphics;
[[maybe_unused]] const bool kKept = ProcessState::Keep(graphics);

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}
}  // namespace

Hardware::GraphicsRequest& Hardware::Graphics() { return graphics; }

std::string Hardware::ProcessorType() { return SystemNames().machine; }
std::string Hardware::SystemFamily() { return SystemNames().sysname; }

float Hardware::DotsPerInch() {
  float dpi = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
  return dpi;
}

Hardware::Network Hardware::Connection() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Network::None;
  Network best = Network::None;
  for (const ifaddrs* link = interfaces; link; link = link->ifa_next) {
    if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
    const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
    // The order of the enum ranks the connections: with both wwan0 and eth0 running the answer is
    // LocalArea, whichever is listed first.
    best = std::max(best, isModem ? Network::Carrier : Network::LocalArea);
  }
  freeifaddrs(interfaces);
  return best;
}
