#pragma once

#include <string>
#include <vector>

// What the rewards in the content can give a player, against what the collection needs.
namespace Supply {
// The dragons that no chest on sale and no campaign node can give.
std::vector<std::string> UnobtainableDragons();
// The materials that run out before one dragon of every kind has reached its top rank.
std::vector<std::string> ShortMaterials();
}  // namespace Supply
