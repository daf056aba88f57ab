#pragma once

#include "gridmatch/forward.h"

// Decides what a customer asks for next.
class IOrderFactory {
 public:
  virtual ~IOrderFactory() = default;
  virtual RecipeList GenerateOrder() = 0;
  // Once, before each match.
  virtual void Init() = 0;
};
