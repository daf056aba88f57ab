/*
 * Floats a damage number by restarting every tween on its label's object together. The longest
 * tween stands for the whole, so completion actions are attached to that one alone.
 */
#include "battle/sides/tween_manager.h"

#include "engine/engine.h"

REGISTER(TweenManager) { FIELDS(damageText); }

namespace {
constexpr Color kCritical{1, 0, 0, 1};
}

void TweenManager::OnCreate() {
  animations = damageText->object->GetComponents<TweenAnimation>();
  // The label's object must carry at least one tween, because the maximum of an empty range is
  // undefined.
  maxDurationAnim = std::ranges::max(animations, {}, [](const Ref<TweenAnimation>& tween) { return tween->duration; });
}

void TweenManager::SetText(std::string text, bool isCritical) {
  damageText->text = std::move(text);
  damageText->color = isCritical ? kCritical : kWhite;
}

void TweenManager::FloatFrom(Vec2 position, Action onDone) {
  SetPosition(position);
  for (const Ref<TweenAnimation>& animation : animations) animation->Restart();
  AddOnCompleteAction(std::move(onDone));
}

void TweenManager::StopAll() {
  for (const Ref<TweenAnimation>& animation : animations) animation->Pause();
}

void TweenManager::AddOnCompleteAction(Action action) { maxDurationAnim->onComplete.Add(this, std::move(action)); }
