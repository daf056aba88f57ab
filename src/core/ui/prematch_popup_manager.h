#pragma once

#include <vector>

#include "engine/scene/component.h"

// Remembers, for one run, which hints before a match the player does not want to see again.
class PrematchPopupManager : public Component {
 public:
  struct PopupData {
    std::string id;
    bool dontShowThisSession = false;
  };

  static inline Ref<PrematchPopupManager> Instance;

  std::vector<PopupData> popupData;

  // Null when there is no such hint.
  PopupData* GetPopup(std::string_view id);

  void OnCreate() override;
};
