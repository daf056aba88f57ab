#include "engine/base/process_state.h"

#include <ranges>
#include <vector>

namespace {
// Made on first use, since registrations come from the initialisers of other files.
std::vector<std::function<ProcessState::Restore()>>& Savers() {
  static std::vector<std::function<ProcessState::Restore()>> savers;
  return savers;
}
}  // namespace

bool ProcessState::Register(std::function<Restore()> save) {
  Savers().push_back(std::move(save));
  return true;
}

ProcessState::Restore ProcessState::Save() {
  std::vector<Restore> copies;
  for (const auto& save : Savers()) copies.push_back(save());
  return [copies = std::move(copies)] {
    for (const Restore& restore : std::views::reverse(copies)) restore();
  };
}
