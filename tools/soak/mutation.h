#pragma once

#include <string>

#include "engine/assets/value.h"
#include "engine/base/random.h"

// A few random cuts, copies, flipped bits and awkward words, with no regard for the format.
std::string MutateBytes(std::string bytes, RandomStream& dice);

// Changes one place of the tree, mostly to an extreme of its own kind, so that it still loads.
// Returns what it did.
std::string MutateValue(Value& root, RandomStream& dice);
