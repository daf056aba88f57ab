#include "engine/probe.h"

REGISTER(Probe) {
  FIELDS(number, other, probes, copyOf, sprite);
  METHODS(Add, Note);
}

void Probe::Note(std::string what) {
  journal.push_back(object->name + "." + what);
  if (const Action reaction = reactions.GetOr(journal.back(), nullptr)) reaction();
}
