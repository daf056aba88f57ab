#pragma once

#include "core/events/event_manager.h"

namespace Events {
// The application gained or lost the focus.
struct AppFocus : GameEvent {
  explicit AppFocus(bool focus) : focus(focus) {}

  bool focus;
};
}  // namespace Events

// The back key went down.
struct BackKey_Event : GameEvent {
  explicit BackKey_Event(bool isPopupOpened) : IsPopupOpened(isPopupOpened) {}

  bool IsPopupOpened;
};

// The back key found nothing left to close.
struct ShowExitPopup : GameEvent {};

struct BackToMainMenu_Event : GameEvent {};

// Opens the campaign scene anew, without the loading screen.
struct ReloadScene_Event : GameEvent {};

struct MainMenu_Event : GameEvent {};

struct BaseQuestEvent : GameEvent {};

struct ToggleUserInteraction_Event : GameEvent {
  explicit ToggleUserInteraction_Event(bool shouldEnableInteraction)
      : ShouldEnableInteraction(shouldEnableInteraction) {}

  bool ShouldEnableInteraction;
};

struct TogglePause_Event : GameEvent {
  TogglePause_Event(bool shouldResume, bool globalPause) : ShouldResume(shouldResume), GlobalPause(globalPause) {}

  bool ShouldResume;
  bool GlobalPause;
};

struct RequestForPause_Event : GameEvent {
  RequestForPause_Event(int requestId, bool globalPause) : RequestId(requestId), GlobalPause(globalPause) {}

  int RequestId;
  bool GlobalPause;
};

struct RequestForResume_Event : GameEvent {
  RequestForResume_Event(int requestId, bool globalPause) : RequestId(requestId), GlobalPause(globalPause) {}

  int RequestId;
  bool GlobalPause;
};

// Time stands still until every requester has asked for it to resume.
struct RequestForTimeStop_Event : GameEvent {
  explicit RequestForTimeStop_Event(int requestId) : RequestId(requestId) {}

  int RequestId;
};

struct RequestForTimeResume_Event : GameEvent {
  explicit RequestForTimeResume_Event(int requestId) : RequestId(requestId) {}

  int RequestId;
};

struct ToggleTimer_Event : GameEvent {
  explicit ToggleTimer_Event(bool shouldEnableTimer) : ShouldEnableTimer(shouldEnableTimer) {}

  bool ShouldEnableTimer;
};
