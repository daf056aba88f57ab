/*
 * Passes each log line to the installed sink, or to standard error without one, and remembers the
 * number of faults and the latest text.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace {
Log::Sink sink;
int faultCount = 0;
std::string lastFault;
}  // namespace

void Log::Write(Level level, std::string_view text) {
  if (sink) return sink(level, text);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::SetSink(Sink newSink) { sink = std::move(newSink); }

void Faults::Report(std::string_view where, const std::exception& fault) {
  ++faultCount;
  lastFault = fmt::format("{}: {}", where, fault.what());
  // Passed as an argument, so braces in the exception's message are not read as a pattern.
  Log::Error("[Engine] Exception in {}", lastFault);
}

int Faults::Count() { return faultCount; }
const std::string& Faults::Last() { return lastFault; }

void Faults::Forget() {
  faultCount = 0;
  lastFault.clear();
}
