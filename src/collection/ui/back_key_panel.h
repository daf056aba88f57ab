#pragma once

#include "engine/scene/component.h"

// Lets the back key close its object for as long as that is shown.
class BackKeyPanel : public Component {
 public:
  // What closing takes; with nothing bound, the object is just hidden.
  Callback<> onBack;

  void OnEnable() override;
  void OnDisable() override;
};
