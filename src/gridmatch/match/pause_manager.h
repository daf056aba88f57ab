#pragma once

#include <set>

#include "core/events/core_events.h"
#include "engine/scene/component.h"

// Keeps an order match paused until everyone who asked for a pause has asked to resume.
class PauseManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPauseRequest(const RequestForPause_Event& event);
  void OnResumeRequest(const RequestForResume_Event& event);

  std::set<int> requesters;
};
