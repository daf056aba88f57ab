#include "engine/anim/tween.h"

#include <optional>

#include "engine/base/arena.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

// A crowd plays thousands of tweens a frame: what that reads fills the first two cache lines.
struct alignas(64) Tween::State {
  float Length() const { return loops < 0 ? INFINITY : duration * loops; }
  bool IsGone() const { return killed || !target; }
  void Show();
  void Advance(float delta);
  void Finish();

  Ref<Tracked> target;
  double position = 0;
  // Never zero, so that even an instant tween has a start and an end.
  float duration = 0;
  float delay = 0;
  float waited = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool backwards = false;
  bool killed = false;
  bool realTime = false;
  // On the list of those that a frame visits.
  bool listed = false;
  // It moves a track rather than calling a function, and has begun to.
  bool tracked = false;
  bool begun = false;
  // The tweens play in the order they were made.
  uint64_t made = 0;

  Track track;

  std::function<void(float)> apply;
  Action onStepComplete;
  Begin begin;
  BeginTrack beginTrack;
  std::string id;
  Action onComplete;
  bool kept = false;
};

// Every tween, and apart from them the few that may be playing: a crowd keeps thousands that wait,
// paused or complete, to be played again, and a frame should not have to look at each of them.
struct TweenList {
  static Tween HandleOf(const std::shared_ptr<Tween::State>& state) {
    Tween tween;
    tween.state = state;
    return tween;
  }

  // Puts one that has begun to play on the list of those that a frame visits. While a frame plays
  // the tweens, one whose turn is still to come plays in that frame.
  static void Wake(Tween::State& state) {
    if (!state.playing || state.listed) return;
    state.listed = true;
    const bool turnToCome = passing && state.made > reached && state.made <= madeBefore;
    (turnToCome ? late : joining).push_back({state.made, &state});
  }

  // A listed tween with its place in the order, so that ordering the list reads no tween.
  struct Turn {
    uint64_t made;
    Tween::State* state;
    bool operator<(const Turn& other) const { return made < other.made; }
  };

  // The owners, in the order made. One that is gone stays until a sweep, which comes once the list
  // has doubled, and never takes one that is listed.
  static inline std::vector<std::shared_ptr<Tween::State>> all;
  static inline size_t sweptSize = 0;
  static inline uint64_t madeCount = 0;
  // Those that may be playing, in the order made, and those that have begun since the last frame.
  static inline std::vector<Turn> running;
  static inline std::vector<Turn> joining;
  // While a frame plays them: the last one reached, how many had been made when it began, and the
  // ones woken whose turn is still to come.
  static inline bool passing = false;
  static inline uint64_t reached = 0;
  static inline uint64_t madeBefore = 0;
  static inline std::vector<Turn> late;
  static inline std::vector<Turn> stillRunning;

  // A crowd's tweens lie all over the heap. This asks for the one a few turns after the next,
  // and for the object moved by a nearer one, whose own memory has had time to arrive by now.
  static void Foresee(size_t next) {
    if (next + 8 < running.size()) {
      const char* later = reinterpret_cast<const char*>(running[next + 8].state);
      __builtin_prefetch(later);
      __builtin_prefetch(later + 64);
    }
    if (next + 4 < running.size()) {
      const Tween::State& nearer = *running[next + 4].state;
      if (nearer.tracked) __builtin_prefetch(nearer.track.object.Get());
    }
  }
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
  if (!begun) {
    if (tracked) {
      track = beginTrack();
    } else {
      apply = begin();
    }
    begun = true;
  }
  const bool atEnd = position >= Length();
  const int64_t loop = atEnd ? loops - 1 : static_cast<int64_t>(position / duration);
  const float t = atEnd ? 1 : static_cast<float>(position / duration - loop);
  const float eased = Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t);
  if (!tracked) return apply(eased);
  if (track.object) SetProperty(*track.object, track.property, track.from.Toward(track.to, eased));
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
  const auto made = std::allocate_shared<State>(ArenaAllocator<State>{});
  made->target = target;
  made->duration = std::max(duration, kShortest);
  made->begin = std::move(begin);
  made->made = ++TweenList::madeCount;
  state = TweenList::all.emplace_back(made);
  TweenList::Wake(*made);
}

Tween::Tween(Ref<Tracked> target, float duration, BeginTrack begin) : Tween(target, duration, Begin{}) {
  const std::shared_ptr<State> made = state.lock();
  made->tracked = true;
  made->beginTrack = std::move(begin);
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
void Tween::Play() const {
  With([](State& s) {
    s.playing = s.backwards ? s.position > 0 : s.position < s.Length();
    TweenList::Wake(s);
  });
}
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
  return Tween(object, duration,
               Tween::BeginTrack([=] { return Tween::Track{object, property, GetProperty(*object, property), to}; }));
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
  using List = TweenList;
  std::sort(List::joining.begin(), List::joining.end());
  const auto firstJoined = List::running.insert(List::running.end(), List::joining.begin(), List::joining.end());
  std::inplace_merge(List::running.begin(), firstJoined, List::running.end());
  List::joining.clear();

  const auto play = [](List::Turn turn) {
    Tween::State& state = *turn.state;
    List::reached = turn.made;
    if (state.playing && !state.IsGone()) {
      try {
        state.Advance(state.realTime ? Time::RealDelta() : Time::Delta());
      } catch (const std::exception& fault) {
        state.killed = true;
        Faults::Report("a tween", fault);
      }
    }
    state.listed = state.playing && !state.IsGone();
    if (state.listed) List::stillRunning.push_back(turn);
  };
  // The earliest woken during this frame, if its turn comes before the next one listed.
  const auto lateBefore = [](const List::Turn* next) -> std::optional<List::Turn> {
    const auto first = std::min_element(List::late.begin(), List::late.end());
    if (first == List::late.end() || (next && *next < *first)) return std::nullopt;
    const List::Turn turn = *first;
    List::late.erase(first);
    return turn;
  };

  List::passing = true;
  List::reached = 0;
  List::madeBefore = List::madeCount;
  List::stillRunning.clear();
  for (size_t next = 0; next < List::running.size() || !List::late.empty();) {
    const List::Turn* listed = next < List::running.size() ? &List::running[next] : nullptr;
    if (const auto woken = lateBefore(listed)) {
      play(*woken);
    } else {
      List::Foresee(next);
      play(*listed);
      ++next;
    }
  }
  List::passing = false;
  std::swap(List::running, List::stillRunning);

  if (List::all.size() < 2 * List::sweptSize + 64) return;
  std::erase_if(List::all, [](const auto& state) { return state->IsGone() && !state->listed; });
  List::sweptSize = List::all.size();
}

void Tweens::Clear() {
  TweenList::running.clear();
  TweenList::joining.clear();
  TweenList::late.clear();
  TweenList::all.clear();
  TweenList::sweptSize = 0;
}
