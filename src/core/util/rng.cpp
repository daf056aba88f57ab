/*
 * Turns weights into running totals and picks the first total that reaches a random draw.
 */
#include "core/util/rng.h"

#include "engine/engine.h"

void RNG::GetTotalWeight(const std::vector<int>& table) {
  actualWeights.assign(table.begin(), table.end());
  weights.clear();
  totalWeight = 0;
  for (const float weight : actualWeights) weights.push_back(totalWeight += weight);
}

int RNG::GetRandom() const {
  const float draw = std::trunc(Random::Fraction() * totalWeight);
  for (int i = 0; i < Count(weights); ++i) {
    // Weights 0 and 3 give totals 0 and 3; without this skip a draw of 0 would pick the first
    // entry.
    if (HasIndex(actualWeights, i) && Approximately(actualWeights[i], 0)) continue;
    if (weights[i] >= draw) return i;
  }
  return 0;
}
