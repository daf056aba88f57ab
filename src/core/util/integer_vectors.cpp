/*
 * Hashes and prints the integer vectors, folding in one coordinate after another, so swapped
 * coordinates are mixed differently.
 */
#include "core/util/integer_vectors.h"

#include <fmt/core.h>

namespace {
constexpr int kHashBasis = 84696351;
constexpr unsigned kHashPrime = 16777619;

// Multiplied as unsigned, where overflow wraps; in int it would be undefined.
int Mix(int hash, int next) { return static_cast<int>(static_cast<unsigned>(hash) * kHashPrime) ^ next; }
}  // namespace

int Vector2i::GetHashCode() const { return Mix(x ^ kHashBasis, y); }

std::string Vector2i::ToString() const { return fmt::format("({}, {})", x, y); }

int Vector3i::GetHashCode() const { return Mix(Vector2i{x, y}.GetHashCode(), z); }

std::string Vector3i::ToString() const { return fmt::format("({} {} {})", x, y, z); }
