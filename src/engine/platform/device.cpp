#include "engine/platform/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace {
constexpr std::string_view kDeviceIdKey = "_DeviceId";

DeviceFacts facts;
std::function<void(const std::string&)> linkOpener;
[[maybe_unused]] const bool kKept = ProcessState::Keep(facts, linkOpener);

std::string SystemValue(const char* file) { return std::string(Text::Trim(Files::Read(file).value_or(""))); }

std::string SystemLanguage() {
  static constexpr std::pair<std::string_view, const char*> kLanguages[] = {
      {"de", "German"},   {"es", "Spanish"}, {"fr", "French"},  {"it", "Italian"},
      {"ja", "Japanese"}, {"ko", "Korean"},  {"pl", "Polish"},  {"pt", "Portuguese"},
      {"ru", "Russian"},  {"tr", "Turkish"}, {"zh", "Chinese"}, {"nl", "Dutch"},
  };
  const char* locale = std::getenv("LANG");
  for (const auto& [code, name] : kLanguages) {
    // Only the start of the locale counts, so "pt_BR.UTF-8" gives Portuguese. An unset LANG or a
    // code not listed gives English.
    if (locale && std::string_view(locale).starts_with(code)) return name;
  }
  return "English";
}
}  // namespace

DeviceFacts& Device::Facts() { return facts; }

void Device::Detect() {
  if (Prefs::GetString(kDeviceIdKey).empty()) Prefs::SetString(kDeviceIdKey, Text::Replace(NewGuid(), "-", ""));
  facts.uniqueId = Prefs::GetString(kDeviceIdKey);

  utsname system{};
  uname(&system);
  facts.name = system.nodename;
  facts.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
  facts.model = SystemValue("/sys/class/dmi/id/product_name");
  if (facts.model.empty()) facts.model = "PC";
  facts.language = SystemLanguage();
  // The product is in bytes and is narrowed to int only after the shift: 4,194,304 pages of 4,096
  // bytes give 16,384.
  facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  // The system gives kilohertz, so 3600000 becomes 3600; text that does not parse gives 0.
  facts.processorMegahertz =
      Text::ParseInt(SystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).value_or(0) / 1000;
  facts.version = QUORVALE_VERSION;
}

void Device::OpenLink(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
    return Log::Warning("[Device] '{}' is no web or mail address", address);
  }
  if (linkOpener) return linkOpener(address);

  // No shell takes part, so an & in the address reaches xdg-open as it stands.
  const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    return Log::Warning("[Device] Nothing here can open {}", address);
  }
  // A child that has ended stays in the process table until it is waited for. A thread of its own
  // does that, so the caller is not held up while the link opens.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void Device::SetLinkOpener(std::function<void(const std::string&)> opener) { linkOpener = std::move(opener); }
