#pragma once

#include <algorithm>
#include <string>

#include "campaign/menu/campaign_buttons.h"
#include "engine/engine.h"

// The filled stars of a node on the open chapter's map; `level` counts from 1, as the map does.
inline int StarsOnMap(int level) {
  const Ref<UICampaignNode> node = FindObject(fmt::format("Level{}/Node", level))->GetComponent<UICampaignNode>();
  return static_cast<int>(
      std::ranges::count_if(node->stars, [&](const Ref<Image>& star) { return star->sprite == node->starsFilled; }));
}
