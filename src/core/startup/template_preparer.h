#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Reads, behind the loading screen and a few a frame, the templates that matches make: dragons,
// zombies and their shots. A kind of dragon met for the first time then reads no file in the middle
// of a match, and the tenth evening's match holds no more memory than the first.
class TemplatePreparer : public Component {
 public:
  // Folders of content/templates, each with all it holds.
  std::vector<std::string> folders;

  void OnStart() override;

 private:
  Routine PrepareAll();
};
