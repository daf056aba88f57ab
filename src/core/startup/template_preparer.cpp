/*
 * Prepares the templates of the listed folders ahead of use, spread over frames to avoid a long
 * pause.
 */
#include "core/startup/template_preparer.h"

#include "engine/engine.h"

REGISTER(TemplatePreparer) { FIELDS(folders); }

namespace {
// About a millisecond's work.
constexpr int kPreparedPerFrame = 6;
}  // namespace

void TemplatePreparer::OnStart() { StartRoutine(PrepareAll()); }

Routine TemplatePreparer::PrepareAll() {
  int prepared = 0;
  for (const std::string& folder : folders) {
    for (const std::string& name : Content::List("templates/" + folder, ".yaml")) {
      // The count runs on across folders: templates 0 to 5 follow the first wait, 6 to 11 the
      // second.
      if (prepared++ % kPreparedPerFrame == 0) co_await NextFrame();
      Template<>::Named(folder + "/" + name).Prepare();
    }
  }
}
