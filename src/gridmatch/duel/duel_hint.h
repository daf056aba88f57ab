#pragma once

#include "engine/scene/component.h"
#include "gridmatch/forward.h"

class Label;

// The cook-off's line of advice: the most pressing thing that the player could do now.
class DuelHint : public Component {
 public:
  PlayerObjectReferences* seat = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<Label> label;

  // A tapped item found no place.
  void Refuse();

  void OnLateUpdate() override;

 private:
  const char* Advice() const;

  float refusedUntil = 0;
};
