#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

class GridCell;

// A kind of item that a cell can show: a dragon in a battle, something to cook in an order match.
class IngredientData : public Asset {
 public:
  // Worked out from the icons and the cooking when content leaves it at 0.
  int id = 0;
  std::string category;
  // The station that prepares it; empty when it is used as it comes.
  std::string goesInPreparator;
  const Sprite* gridIcon = nullptr;
  const Sprite* gridPremiumIcon = nullptr;
  std::vector<const Sprite*> defaultIcons;
  std::vector<const Sprite*> preparedIcons;
  std::vector<const Sprite*> overPreparedIcons;
  std::vector<const Sprite*> premiumIcons;
  std::vector<const Sprite*> preparedPremiumIcons;
  std::vector<const Sprite*> overPreparedPremiumIcons;
  float preparationTime = 2;
  float overPreparationTime = 2;
  int defaultScore = 0;
  int premiumScore = 0;
  float time = 0;
  std::string preparingSoundID;
  std::string preparedSoundID;
  std::string overPreparedSoundID;

  bool RequiresPreparation() const { return !goesInPreparator.empty(); }

  void OnLoad() override;
};

// Decides what a cell shows next.
class IIngredientFactory {
 public:
  virtual ~IIngredientFactory() = default;
  virtual IngredientData* GenerateIngredient(Ref<GridCell> cell) = 0;
  virtual void Init() = 0;
};

// Deals the five dragons of a deck at random.
class UnitFactory : public IIngredientFactory {
 public:
  std::array<IngredientData*, 5> units{};

  IngredientData* GenerateIngredient(Ref<GridCell> cell) override;
  void Init() override {}
};
