#pragma once

#include "abilities/active/active_ability.h"

// An active ability that picks no targets of its own.
class BossActiveAbility : public ActiveAbility {
 public:
  using ActiveAbility::Trigger;
  void Trigger(Ref<Tower>) override {}
};
