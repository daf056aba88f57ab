#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

// The names that the order match's headers share.

class Assembly;
class Consumer;
class GameplayGrid;
class GridCell;
class IngredientData;
class IngredientPreparator;
class IOrderFactory;
class OrderDistributerBase;
class Player;
class PlayerObjectReferences;
class Recipe;
class RecipePreparator;
class RuntimeMatchData;
class VisualRecipe;

template <class T>
using RefList = std::vector<Ref<T>>;

// A recipe moves between plates and stations, and the notices about it keep it too.
using RecipePtr = std::shared_ptr<Recipe>;
using RecipeList = std::vector<RecipePtr>;

// A number that is this thing's alone while it exists, to sign its requests to stop time with.
inline int RequestIdOf(const Tracked& requester) { return static_cast<int>(requester.GetHandle().slot); }
