/*
 * Keeps two seeded streams, one for rules and one for looks, and builds GUIDs from random_device
 * instead. Each rules draw advances shared state, so the order of calls decides later results.
 * Registering both streams lets ProcessState restore them.
 */
#include "engine/base/random.h"

#include <fmt/format.h>

#include <random>

#include "engine/base/process_state.h"

namespace {
RandomStream rules;
RandomStream cosmetic;
[[maybe_unused]] const bool kKept = ProcessState::Keep(rules, cosmetic);
}  // namespace

// SplitMix64.
uint32_t RandomStream::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales the 32-bit draw by the span and keeps the upper half: a draw of 0x80000000 with span 10
  // gives 5. The span is below 2^32, so the product fits in 64 bits.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, and dividing by the largest such value makes `max` reachable.
  constexpr float kLargest24Bit = 0xffffff;
  return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bit);
}

void Random::Seed(uint64_t seed) {
  rules = RandomStream(seed);
  cosmetic = RandomStream(~seed);
}

int Random::Range(int min, int max) { return rules.Range(min, max); }
float Random::Range(float min, float max) { return rules.Range(min, max); }
float Random::Fraction() { return rules.Range(0.f, 1.f); }
RandomStream& Random::Cosmetic() { return cosmetic; }

std::string NewGuid() {
  static std::random_device entropy;
  const uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
  // Marks a version 4 GUID: the third group starts with 4, the fourth with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, (c >> 16 & 0x3fff) | 0x8000,
                     c & 0xffff, d);
}
