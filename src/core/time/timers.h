#pragma once

#include <memory>
#include <string>
#include <vector>

// A saved countdown in whole seconds. It runs on past its end.
struct Timer {
  Timer() = default;
  Timer(std::string id, int duration, int elapsed, std::string category)
      : id(std::move(id)), category(std::move(category)), duration(duration), elapsed(elapsed) {}

  std::string id;
  std::string category;
  int duration = 0;
  int elapsed = 0;

  bool Check() const { return elapsed >= duration; }
};

// The named countdowns of the saved game. They tick with game time and catch up on the time the
// player was away. Where two share an id, questions are answered by the first.
namespace Timers {
// Adopts the save's own list, advances it and starts the tick.
void Init(std::shared_ptr<std::vector<Timer>> timers, int idleDuration);
bool IsLoaded();
void AdvanceTime(int time);

void Register(std::string id, int time, std::string category = "");
void Delete(const std::string& id);
void DeleteCategory(const std::string& category);
void DeleteAll();
void Reset(const std::string& id);
void UpdateDuration(const std::string& id, int newDuration);
// Makes the timer run longer.
void AddSeconds(const std::string& id, int sec);
// Moves the timer on.
void AdvanceSeconds(const std::string& id, int sec);

bool Exists(const std::string& id);
bool ExistsCategory(const std::string& category);
int GetDuration(const std::string& id);
int GetElapsed(const std::string& id);
// Negative once the timer has run past its end.
int GetRemaining(const std::string& id);
bool IsFinished(const std::string& id);

void ShowAllTimers();
void DebugAllClocks();
void DebugAllClocksContainingId(const std::string& id);
}  // namespace Timers
