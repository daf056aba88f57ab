/*
 * Names guests after the local clock, and announces a new name only once it is stored.
 */
#include "core/profile/profile.h"

#include "engine/engine.h"

REGISTER(CoreProfile) { FIELDS(name, xp, id, onlineData); }
REGISTER(Profile) { FIELDS(coreProfile, currencies, playerStats); }
REGISTER(ProfileData) {}

namespace {
std::string GuestName() {
  constexpr size_t kLength = 12;
  const DateTime now = Clock::LocalNow();
  const DateTime::Parts parts = now.Split();
  const int64_t millisecond = now.ticks % kTicksPerSecond * 1000 / kTicksPerSecond;
  // Minute 5, second 7 and 123 milliseconds give Guest_0507123, cut to Guest_050712, so names can
  // repeat.
  return fmt::format("Guest_{:02}{:02}{:02}", parts.minute, parts.second, millisecond).substr(0, kLength);
}
}  // namespace

void CoreProfile::SetName(std::string newName) {
  name = std::move(newName);
  onValuesChanged();
}

Profile::Profile() : Profile(GuestName(), 0) {}
