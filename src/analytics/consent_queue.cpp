/*
 * Held actions leave the list before they run, so one that calls Run cannot disturb the loop.
 */
#include "analytics/consent_queue.h"

#include "core/startup/gdpr_panel.h"
#include "engine/engine.h"

void ConsentQueue::Run(Action action) {
  held.push_back(std::move(action));
  Release();
}

void ConsentQueue::Release() {
  if (held.empty() || !GdprPanel::HasConsent()) return;
  for (const Action& action : std::exchange(held, {})) action();
}
