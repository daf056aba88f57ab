#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class Trap;

// Things that a match makes and that belong to no dragon or zombie kind.
class ObjectsContainer : public Asset {
 public:
  Template<Trap> poisonCloud;
};
