/*
 * Puts a wave's number in its label and plays the banner's tweens forward for a new wave.
 */
#include "battle/match/wave_number.h"

#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(WaveNumber) {
  FIELDS(waveText, anim, showOnlyNumber);
  METHODS(OnAimationCompleted);
}

void WaveNumber::Init(int waveNumber) {
  // Wave 0 reads "1" when showOnlyNumber is set, and otherwise the translated WAVE, a space and
  // "1".
  const std::string number = Text::Number(waveNumber + 1);
  waveText->text = showOnlyNumber ? number : Localisation::T("WAVE") + " " + number;
}

void WaveNumber::SetWaveNumber(int waveNumber) {
  Init(waveNumber);
  for (const Ref<TweenAnimation>& animation : anim) animation->PlayForward();
}

Routine WaveNumber::OnAimationCompleted() {
  constexpr float kHoldSeconds = 1;
  co_await Seconds(kHoldSeconds);
  for (const Ref<TweenAnimation>& animation : anim) animation->PlayBackwards();
}
