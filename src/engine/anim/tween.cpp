#include "engine/anim/tween.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

struct Tween::State {
  float Length() const { return loops < 0 ? INFINITY : duration * loops; }
  bool IsGone() const { return killed || !target; }
  void Show();
  void Advance(float delta);
  void Finish();

  Ref<Tracked> target;
  // Never zero, so that even an instant tween has a start and an end.
  float duration = 0;
  Begin begin;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool kept = false;
  std::string id;
  Action onComplete;
  Action onStepComplete;

  float waited = 0;
  double position = 0;
  bool playing = true;
  bool backwards = false;
  bool killed = false;
};

struct TweenList {
  static Tween HandleOf(const std::shared_ptr<Tween::State>& state) {
    Tween tween;
    tween.state = state;
    return tween;
  }

  static inline std::vector<std::shared_ptr<Tween::State>> all;
};

namespace {
constexpr float kShortest = 1e-4f;
constexpr double kTimeSlack = 1e-6;

// By value: a callback may replace itself.
void Run(Action action) {
  if (action) action();
}
}  // namespace

void Tween::State::Show() {
  if (!apply) apply = begin();
  const bool atEnd = position >= Length();
  const int64_t loop = atEnd ? loops - 1 : static_cast<int64_t>(position / duration);
  const float t = atEnd ? 1 : static_cast<float>(position / duration - loop);
  apply(Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t));
}

void Tween::State::Advance(float delta) {
  if (!backwards && waited < delay) {
    waited += delta;
    if (waited < delay) return;
    delta = waited - delay;
  }
  const double before = position;
  position = std::max(0.0, position + (backwards ? -delta : delta));
  if (!backwards && position >= Length() - kTimeSlack) return Finish();

  Show();
  if (backwards && position == 0) playing = false;
  if (!playing || std::floor(before / duration) < std::floor(position / duration)) Run(onStepComplete);
}

void Tween::State::Finish() {
  position = Length();
  playing = false;
  Show();
  Run(onStepComplete);
  Run(onComplete);
  // A callback may have restarted it.
  killed |= !kept && !playing;
}

Tween::Tween(Ref<Tracked> target, float duration, Begin begin) {
  const auto made = std::make_shared<State>();
  made->target = target;
  made->duration = std::max(duration, kShortest);
  made->begin = std::move(begin);
  state = TweenList::all.emplace_back(made);
}

template <class Change>
Tween Tween::With(Change change) const {
  if (const std::shared_ptr<State> held = state.lock(); held && !held->IsGone()) change(*held);
  return *this;
}

// clang-format off
Tween Tween::SetEase(Ease ease) const { return With([&](State& s) { s.ease = ease; }); }
Tween Tween::SetDelay(float seconds) const { return With([&](State& s) { s.delay = seconds; }); }
Tween Tween::SetRealTime(bool realTime) const { return With([&](State& s) { s.realTime = realTime; }); }
Tween Tween::SetId(std::string id) const { return With([&](State& s) { s.id = std::move(id); }); }
Tween Tween::Keep() const { return With([](State& s) { s.kept = true; }); }
Tween Tween::OnComplete(Action action) const { return With([&](State& s) { s.onComplete = std::move(action); }); }
Tween Tween::OnStepComplete(Action action) const { return With([&](State& s) { s.onStepComplete = std::move(action); }); }
void Tween::Play() const { With([](State& s) { s.playing = s.backwards ? s.position > 0 : s.position < s.Length(); }); }
void Tween::PlayForward() const { With([](State& s) { s.backwards = false; }).Play(); }
void Tween::PlayBackwards() const { With([](State& s) { s.backwards = true; }).Play(); }
void Tween::Pause() const { With([](State& s) { s.playing = false; }); }
void Tween::Kill() const { With([](State& s) { s.killed = true; }); }
// clang-format on

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](State& s) {
    s.loops = count == 0 ? 1 : count;
    s.loopType = type;
  });
}

void Tween::Rewind() const {
  With([](State& s) {
    s.position = s.waited = 0;
    s.playing = s.backwards = false;
    s.Show();
  });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  With([](State& s) {
    if (s.position < s.Length() && s.loops > 0) s.Finish();
  });
}

bool Tween::IsAlive() const {
  const std::shared_ptr<State> held = state.lock();
  return held && !held->IsGone();
}

bool Tween::IsPlaying() const { return IsAlive() && state.lock()->playing; }
bool Tween::IsComplete() const { return IsAlive() && state.lock()->position >= state.lock()->Length(); }

Wait Tween::operator co_await() const {
  return Until([*this] { return !IsPlaying(); });
}

Tween Tweens::Move(Ref<SceneObject> object, Vec2 to, float duration) {
  return Tween(object, duration, [=] {
    return [=, from = object->Position()](float t) { object->SetPosition(LerpUnclamped(from, to, t)); };
  });
}

Tween Tweens::MoveBy(Ref<SceneObject> object, Vec2 offset, float duration) {
  return Tween(object, duration,
               [=] { return [=, from = object->Position()](float t) { object->SetPosition(from + offset * t); }; });
}

Tween Tweens::LocalMove(Ref<SceneObject> object, Vec2 to, float duration) {
  return Tween(object, duration, [=] {
    return [=, from = object->LocalPosition()](float t) { object->SetLocalPosition(LerpUnclamped(from, to, t)); };
  });
}

Tween Tweens::To(Ref<SceneObject> object, Property property, PropertyValue to, float duration) {
  return Tween(object, duration, [=] {
    return [=, from = GetProperty(*object, property)](float t) { SetProperty(*object, property, from.Toward(to, t)); };
  });
}

Tween Tweens::Number(Ref<Tracked> target, float from, float to, float duration, std::function<void(float)> set) {
  return Tween(target, duration, [=] { return [=](float t) { set(from * (1 - t) + to * t); }; });
}

std::vector<Tween> Tweens::WithId(std::string_view id) {
  std::vector<Tween> matches;
  for (const auto& state : TweenList::all) {
    if (state->id == id && !state->IsGone()) matches.push_back(TweenList::HandleOf(state));
  }
  return matches;
}

void Tweens::KillAllOn(Ref<Tracked> target) {
  for (const auto& state : TweenList::all) state->killed |= state->target == target;
}

void Tweens::Update() {
  auto& all = TweenList::all;
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    Tween::State& state = *all[i];
    if (!state.playing || state.IsGone()) continue;
    try {
      state.Advance(state.realTime ? Time::RealDelta() : Time::Delta());
    } catch (const std::exception& fault) {
      state.killed = true;
      Faults::Report("a tween", fault);
    }
  }
  std::erase_if(all, [](const auto& state) { return state->IsGone(); });
}

void Tweens::Clear() { TweenList::all.clear(); }
