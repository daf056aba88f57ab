/*
 * Fills the version label once, at start, and passes the configured links to the device when
 * asked.
 */
#include "core/startup/small_print.h"

#include "engine/engine.h"

REGISTER(ShowVersion) { FIELDS(label); }
REGISTER(OpenTosPp) {
  FIELDS(tosLink, ppLink);
  METHODS(OpenTos, OpenPp);
}

void ShowVersion::OnStart() { label->text = " Ver: " + Device::Facts().version; }

void OpenTosPp::OpenTos() const { Device::OpenLink(tosLink); }
void OpenTosPp::OpenPp() const { Device::OpenLink(ppLink); }
