#include "core/save/save_file.h"

#include "engine/engine.h"

REGISTER(SaveFileHeader) { FIELDS(creationTime, timePlayed, lastModified); }
REGISTER(SaveStores) { FIELDS(bools, ints, floats, doubles, strings); }

SaveFileHeader::SaveFileHeader() : creationTime(Clock::UtcNow()) {}

// On the server clock, so that setting the device's clock neither adds play time nor takes any.
void PlayTimeWatch::Restart() { started = Clock::ServerNow(); }

void PlayTimeWatch::Stamp(SaveFileHeader& header) {
  const DateTime now = Clock::ServerNow();
  header.lastModified = Clock::UtcNow();
  header.timePlayed = header.timePlayed + (now - std::exchange(started, now));
}
