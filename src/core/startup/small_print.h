#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

// Writes the build's version on a label.
class ShowVersion : public Component {
 public:
  Ref<Label> label;

  void OnStart() override;
};

// Opens the terms of service and the privacy policy in the player's browser.
class OpenTosPp : public Component {
 public:
  std::string tosLink;
  std::string ppLink;

  void OpenTos() const;
  void OpenPp() const;
};
