#pragma once

#include <cstdint>
#include <string>

// A stream of uniform numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint32_t Next();
  // From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  uint64_t state;
};

// The one generator behind every rule of the game.
namespace Random {
void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
// From 0 to 1, both included.
float Fraction();
// For sparks and wobbles, so that changing a look never changes a match.
RandomStream& Cosmetic();
}  // namespace Random

// 36 lower-case characters with hyphens. Independent of the seed: identities must not repeat.
std::string NewGuid();
