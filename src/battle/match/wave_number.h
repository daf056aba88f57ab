#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class TweenAnimation;

// Shows the number of the wave, and makes a show of it when a new one begins.
class WaveNumber : public Component {
 public:
  Ref<Label> waveText;
  std::vector<Ref<TweenAnimation>> anim;
  bool showOnlyNumber = false;

  // Waves count from 0 and are shown from 1.
  void Init(int waveNumber);
  void SetWaveNumber(int waveNumber);
  // Bound to the end of the banner's animation: holds it for a moment, then takes it back.
  Routine OnAimationCompleted();
};
