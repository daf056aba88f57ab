/*
 * Finds a deck's bonus by exact match on both fields: a count of 4 gets null when the rows hold
 * only 3 and 5, not the row for 3.
 */
#include "abilities/status/alignment_config.h"

#include "engine/engine.h"

REGISTER(AlignmentConfig::Alignment) { FIELDS(statusEffect, dragonNumber, twoPairs); }
REGISTER(AlignmentConfig) { FIELDS(alignments); }

const AlignmentConfig::Alignment* AlignmentConfig::GetAlignmentByNumber(int number, bool twoPairs) const {
  for (const Alignment& alignment : alignments) {
    if (alignment.dragonNumber == number && alignment.twoPairs == twoPairs) return &alignment;
  }
  return nullptr;
}
