#pragma once

#include <vector>

#include "abilities/status/status_effect.h"
#include "engine/assets/asset.h"

// The bonuses that a PvP deck earns for its whole side when its dragons share an element.
class AlignmentConfig : public Asset {
 public:
  struct Alignment {
    StatusEffect statusEffect;
    int dragonNumber = 0;
    // Three of one element and two of another.
    bool twoPairs = false;
  };

  std::vector<Alignment> alignments;

  // The first row that matches; null when none does.
  const Alignment* GetAlignmentByNumber(int number, bool twoPairs) const;
};
