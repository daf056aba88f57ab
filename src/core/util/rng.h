#pragma once

#include <vector>

// Picks an index by weight: which zombie comes next, what a bot does. The draw is a whole number
// and an entry wins up to and including its running total, which favours the first entry a little.
class RNG {
 public:
  // The running totals.
  std::vector<float> weights;
  // Each entry's own weight; known only when built from plain numbers.
  std::vector<float> actualWeights;
  float totalWeight = 0;

  // Entries of weight 0 are never picked.
  void GetTotalWeight(const std::vector<int>& table);
  // From records that have a `weight`.
  template <class Entry>
  void GetTotalWeight(const std::vector<Entry>& table) {
    weights.clear();
    totalWeight = 0;
    for (const Entry& entry : table) weights.push_back(totalWeight += static_cast<float>(entry.weight));
  }
  void RecalculateWeights(const std::vector<int>& table) { GetTotalWeight(table); }
  // 0 when nothing qualifies.
  int GetRandom() const;
};
