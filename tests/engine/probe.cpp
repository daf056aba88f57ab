#include "engine/probe.h"

#include "engine/base/process_state.h"

REGISTER(Probe) {
  FIELDS(number, other, probes, copyOf, sprite);
  METHODS(Add, Note);
}

namespace {
// A test's reactions hold its own locals, so they go with it.
[[maybe_unused]] const bool kKept = ProcessState::Keep(Probe::journal, Probe::reactions);
}  // namespace

void Probe::Note(std::string what) {
  journal.push_back(object->name + "." + what);
  if (const Action reaction = reactions.GetOr(journal.back(), nullptr)) reaction();
}
