/*
 * Builds one kept, paused tween from the component's fields when it is first needed, and plays
 * that same one from then on. Its timing fields are copied when it is made, but the property and
 * the ends are read when it first moves, so later changes to them wait until the tween is killed
 * and made again.
 */
#include "engine/anim/tween_animation.h"

#include "engine/assets/reflect.h"

REGISTER_ENUM(LoopType, Restart, Yoyo);
REGISTER(TweenAnimation) {
  FIELDS(target, property, from, to, relative, duration, delay, ease, loops, loopType, id, realTime, autoPlay,
         onComplete, onStepComplete);
  METHODS(PlayForward, PlayBackwards, Restart, Rewind, Pause, RestartAll);
}

Tween TweenAnimation::GetTween() {
  if (tween.IsAlive()) return tween;
  tween = Tween(this, duration, Tween::BeginTrack([this] {
                  const Ref<SceneObject> moved = target ? target : object;
                  const PropertyValue own = GetProperty(*moved, property);
                  // With an own value of 10 and `relative` set, a `to` of 5 ends at 15, and a
                  // missing `from` starts at 10.
                  const auto end = [&](const std::optional<PropertyValue>& given) {
                    return !given ? own : relative ? own + *given : *given;
                  };
                  return Tween::Track{moved, property, end(from), end(to)};
                }));
  tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRealTime(realTime).SetId(id).Keep();
  // A new tween starts out playing, hence the pause.
  tween.OnComplete([this] { onComplete(); }).OnStepComplete([this] { onStepComplete(); }).Pause();
  return tween;
}

void TweenAnimation::RestartAll() {
  for (const Ref<TweenAnimation>& animation : object->GetComponentsInChildren<TweenAnimation>()) animation->Restart();
}

void TweenAnimation::OnCreate() {
  // Made early so that Tweens::WithId can find it before anything has played it.
  if (!id.empty()) GetTween();
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
  if (autoPlay) Pause();
}
