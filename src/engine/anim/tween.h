#pragma once

#include <string>

#include "engine/anim/ease.h"
#include "engine/anim/property.h"

class Graphic;

// Restart jumps back for each further loop; Yoyo goes there and back by turns.
enum class LoopType { Restart, Yoyo };

// A handle on a value changing over time. A tween plays from the frame it is made, takes its
// starting value when it first moves, dies with its target, and is gone once it completes unless it
// is kept. Every operation on an empty or dead handle does nothing. No callback runs inside the
// calls that play it.
class Tween {
 public:
  struct State;
  // Runs once when the tween first moves; what it returns is then given the eased progress.
  using Begin = std::function<std::function<void(float)>()>;
  // One property of one object eased between two values: the commonest kind, which a crowd plays
  // by the thousand, and which the tween keeps in itself. An object that has gone is left alone.
  struct Track {
    Ref<SceneObject> object;
    Property property{};
    PropertyValue from;
    PropertyValue to;
  };
  // Runs once when the tween first moves, for the track's object and ends.
  using BeginTrack = std::function<Track()>;

  Tween() = default;
  Tween(Ref<Tracked> target, float duration, Begin begin);
  Tween(Ref<Tracked> target, float duration, BeginTrack begin);

  // The default is OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // -1 loops for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetRealTime(bool realTime = true) const;
  Tween SetId(std::string id) const;
  // Stays after completing, to be played again.
  Tween Keep() const;
  // At the forward end only.
  Tween OnComplete(Action action) const;
  // At the end of every loop, and on arriving back at the start.
  Tween OnStepComplete(Action action) const;

  // These three go on from where the tween is.
  void Play() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void Pause() const;
  void Restart() const;
  // Back to the start, paused.
  void Rewind() const;
  // Jumps to the end and runs the completion callback now.
  void Complete() const;
  void Kill() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Until it stops playing.
  Wait operator co_await() const;

 private:
  friend struct TweenList;
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state;
};

namespace Tweens {
// To a world position.
Tween Move(Ref<SceneObject> object, Vec2 to, float duration);
Tween MoveBy(Ref<SceneObject> object, Vec2 offset, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec2 to, float duration);
Tween To(Ref<SceneObject> object, Property property, PropertyValue to, float duration);
inline Tween Scale(Ref<SceneObject> object, PropertyValue to, float duration) {
  return To(object, Property::Scale, to, duration);
}
inline Tween Fade(Ref<SceneObject> object, float to, float duration) {
  return To(object, Property::Alpha, to, duration);
}
// Any number, handed to `set`.
Tween Number(Ref<Tracked> target, float from, float to, float duration, std::function<void(float)> set);

std::vector<Tween> WithId(std::string_view id);
void KillAllOn(Ref<Tracked> target);

void Update();
void Clear();
}  // namespace Tweens
