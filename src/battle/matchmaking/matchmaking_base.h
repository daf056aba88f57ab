#pragma once

#include "core/events/event_manager.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class RuntimeMatchData;

// The player wants a PvP match.
struct SearchForOpponent_Event : GameEvent {
  explicit SearchForOpponent_Event(bool isOnline) : isOnline(isOnline) {}

  bool isOnline;
};

struct LookingForOpponent_Event : GameEvent {};

class MatchmakingSetup : public Asset {
 public:
  int MaxNumberOfPlayersPerMatch = 0;
};

// Answers a request for a match by putting the shared match record into its searching state.
class MatchmakingBase : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  float searchingTime = 2;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Routine SearchforOpponent();
  virtual void FoundOpponent();

 private:
  void SearchForOpponent(const SearchForOpponent_Event& event);
};
