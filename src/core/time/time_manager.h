#pragma once

#include <set>

#include "core/events/core_events.h"
#include "engine/scene/component.h"

// Keeps the turn timer off for as long as anyone asks time to stand still.
class TimeManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTimeStop(const RequestForTimeStop_Event& event);
  void OnTimeResume(const RequestForTimeResume_Event& event);

  std::set<int> requesters;
};
