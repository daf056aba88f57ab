/*
 * Runs the named timers on a list that it shares with the save, so changes made here are in the
 * save's list at once. Init takes the list over, adds the time away and starts a routine that adds
 * one second at a time. Timers only count up and are never removed on finishing; callers ask about
 * them and delete them. Lookups by Find log an unknown id and fall back to 0 or false.
 */
#include "core/time/timers.h"

#include "core/util/routine_starter.h"
#include "engine/base/process_state.h"
#include "engine/engine.h"

REGISTER(Timer) { FIELDS(id, category, duration, elapsed); }

namespace {
std::shared_ptr<std::vector<Timer>> registry = std::make_shared<std::vector<Timer>>();
bool loaded = false;
RoutineHandle tick;
// The list goes back with what it held, since the save shares it and changes it in place.
[[maybe_unused]] const bool kKept = ProcessState::Register([] {
  return [kept = registry, held = *registry, loadedThen = loaded, tickThen = tick] {
    registry = kept;
    *registry = held;
    loaded = loadedThen;
    tick = tickThen;
  };
});

// Stops at the ends of the range: years away from the game must not wrap a timer around.
int Sum(double a, double b) { return ToInt(a + b); }

void LogBadId(const std::string& id) { Log::Info("Bad clock id : " + id); }

// The pointer leads into the vector, so it must not be kept across a Register or a delete.
Timer* Find(const std::string& id) {
  const auto found = std::ranges::find(*registry, id, &Timer::id);
  if (found != registry->end()) return &*found;
  LogBadId(id);
  return nullptr;
}

// The member pointer lets ids and categories share this code. All matches go, not just the first
// that Find would give.
void DeleteWhere(std::string Timer::* field, std::string text) {
  if (std::erase_if(*registry, [&](const Timer& timer) { return timer.*field == text; }) == 0) LogBadId(text);
}

Routine Tick() {
  while (true) {
    co_await Seconds(1);
    if (loaded) Timers::AdvanceTime(1);
  }
}
}  // namespace

void Timers::Init(std::shared_ptr<std::vector<Timer>> timers, int idleDuration) {
  registry = std::move(timers);
  AdvanceTime(idleDuration);
  // A second Init swaps the list but keeps the running tick; two ticks would age each timer by two
  // seconds a second.
  if (!tick.IsRunning()) tick = RoutineStarter::Start(Tick());
}

bool Timers::IsLoaded() { return loaded; }

void Timers::AdvanceTime(int time) {
  for (Timer& timer : *registry) timer.elapsed = Sum(timer.elapsed, time);
  // Set even when the list is empty, since it tells that the time away has been counted.
  loaded = true;
}

void Timers::Register(std::string id, int time, std::string category) {
  // Nothing checks for an id already in use, so a second timer joins the list behind the first.
  registry->emplace_back(std::move(id), time, 0, std::move(category));
}

void Timers::Delete(const std::string& id) { DeleteWhere(&Timer::id, id); }

void Timers::DeleteCategory(const std::string& category) { DeleteWhere(&Timer::category, category); }

void Timers::DeleteAll() { registry->clear(); }

void Timers::Reset(const std::string& id) {
  // Changes all timers with this id and, unlike the calls that use Find, logs nothing when there
  // is none.
  for (Timer& timer : *registry) {
    if (timer.id == id) timer.elapsed = 0;
  }
}

void Timers::UpdateDuration(const std::string& id, int newDuration) {
  for (Timer& timer : *registry) {
    if (timer.id == id) timer.duration = newDuration;
  }
}

void Timers::AddSeconds(const std::string& id, int sec) {
  if (Timer* timer = Find(id)) timer->duration = Sum(timer->duration, sec);
}

void Timers::AdvanceSeconds(const std::string& id, int sec) {
  if (Timer* timer = Find(id)) timer->elapsed = Sum(timer->elapsed, sec);
}

// Counts instead of calling Find, so asking about a missing timer leaves no line in the log.
bool Timers::Exists(const std::string& id) { return std::ranges::count(*registry, id, &Timer::id) > 0; }

bool Timers::ExistsCategory(const std::string& category) {
  return std::ranges::count(*registry, category, &Timer::category) > 0;
}

int Timers::GetDuration(const std::string& id) {
  const Timer* timer = Find(id);
  return timer ? timer->duration : 0;
}

int Timers::GetElapsed(const std::string& id) {
  const Timer* timer = Find(id);
  return timer ? timer->elapsed : 0;
}

int Timers::GetRemaining(const std::string& id) {
  const Timer* timer = Find(id);
  // Negated as a double, because the lowest int has no positive counterpart. A duration of 10 with
  // 13 elapsed gives -3.
  return timer ? Sum(timer->duration, -static_cast<double>(timer->elapsed)) : 0;
}

bool Timers::IsFinished(const std::string& id) {
  const Timer* timer = Find(id);
  // An unknown id is not finished, so a deleted timer answers false.
  return timer && timer->Check();
}

void Timers::ShowAllTimers() {
  for (const Timer& timer : *registry) Log::Info(timer.id);
}

void Timers::DebugAllClocks() { DebugAllClocksContainingId(""); }

void Timers::DebugAllClocksContainingId(const std::string& id) {
  for (const Timer& timer : *registry) {
    if (Text::Contains(timer.id, id)) Log::Error("{} {}", timer.id, timer.elapsed);
  }
}
