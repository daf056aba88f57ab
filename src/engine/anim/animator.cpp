/*
 * Advances the current state's clock, samples its tracks and writes the values to their targets.
 * OnAuthored reads each track's rest value, which poses build on and Leave puts back. Play goes
 * through Leave and then poses the new state at time 0. Each change raises a counter, by which
 * OnUpdate notices that an event has switched states.
 */
#include "engine/anim/animator.h"

#include "engine/assets/reflect.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

REGISTER(Animator::Track) { FIELDS(target, property, keys, ease); }
REGISTER(Animator::Event) { FIELDS(time, call); }
REGISTER(Animator::State) { FIELDS(length, loop, next, tracks, events); }
REGISTER(Animator::Transition) { FIELDS(from, to, trigger, flag, is); }
REGISTER(Animator) {
  FIELDS(states, transitions, initial, speed, realTime, randomStart);
  METHODS(PlayState, Trigger, SetBool);
}

namespace {
PropertyValue Sample(const Animator::Track& track, float time) {
  const auto after = std::ranges::find_if(track.keys, [time](const auto& key) { return key.first > time; });
  // Before the first key its value holds. This test must precede the step back, and it relies on
  // OnAuthored refusing tracks without keys.
  if (after == track.keys.begin()) return after->second;
  const auto before = after - 1;
  // Active is not blended: it keeps the earlier key's value until the next key's time is reached.
  if (after == track.keys.end() || track.property == Property::Active) return before->second;
  // Keys at 1 and 3 seconds give 0.25 at 1.5 seconds, before easing.
  return before->second.Toward(after->second, Eased(track.ease, InverseLerp(before->first, after->first, time)));
}

PropertyValue OnRest(const Animator::Track& track, PropertyValue key) {
  switch (track.property) {
    case Property::Move:
    case Property::MoveX:
    case Property::MoveY:
    case Property::Rotation: return track.rest + key;
    case Property::Scale: return track.rest * key;
    default: return key;
  }
}
}  // namespace

void Animator::OnAuthored() {
  const auto check = [this](const std::string& name) {
    if (!name.empty() && !states.contains(name)) throw DataError(fmt::format("{} has no state '{}'", Describe(), name));
  };
  check(initial);
  for (const Transition& transition : transitions) {
    check(transition.from);
    check(transition.to);
  }
  for (auto& [name, state] : states) {
    check(state.next);
    for (Track& track : state.tracks) {
      if (!track.target) track.target = object;
      if (track.keys.empty()) throw DataError(fmt::format("{} has a track without keys in '{}'", Describe(), name));
      track.rest = GetProperty(*track.target, track.property);
    }
  }
}

void Animator::OnEnable() {
  if (!current && !initial.empty()) {
    Play(initial);
    if (randomStart) time = Random::Cosmetic().Range(0.f, current->second.length);
  }
  FollowFlags();
}

std::string_view Animator::CurrentState() const { return current ? std::string_view(current->first) : ""; }

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find_if(states, [name](const auto& entry) { return entry.first == name; });
  if (state == states.end()) throw std::logic_error(fmt::format("{} has no state '{}'", Describe(), name));
  Leave();
  // Points into `states`, so that map must not lose or move its entries while a state plays.
  current = &*state;
  Pose();
}

bool Animator::Allows(const Transition& transition) const {
  return transition.from.empty() || transition.from == CurrentState();
}

void Animator::SetTrigger(std::string_view trigger) {
  bool named = false;
  for (const Transition& transition : transitions) {
    if (transition.trigger != trigger) continue;
    if (Allows(transition)) return Play(transition.to);
    named = true;
  }
  // A trigger that a transition names but the current state does not allow is dropped, not taken
  // for a state's name.
  if (!named) Play(trigger);
}

void Animator::SetBool(const std::string& flag, bool value) {
  flags[flag] = value;
  // While disabled the flag is only stored; OnEnable acts on it later.
  if (IsActiveAndEnabled()) FollowFlags();
}

void Animator::FollowFlags() {
  for (const Transition& transition : transitions) {
    if (transition.flag.empty() || GetBool(transition.flag) != transition.is) continue;
    // Without the second test, a flag that stays set would restart its state at each call.
    if (Allows(transition) && transition.to != CurrentState()) return Play(transition.to);
  }
}

void Animator::Leave() {
  ++changes;
  time = 0;
  holding = false;
  if (!current) return;
  for (const Track& track : std::exchange(current, nullptr)->second.tracks) {
    if (track.target) SetProperty(*track.target, track.property, track.rest);
  }
}

void Animator::Pose() const {
  for (const Track& track : current->second.tracks) {
    if (track.target) SetProperty(*track.target, track.property, OnRest(track, Sample(track, time)));
  }
}

void Animator::OnUpdate() {
  if (!current || holding) return;
  const State& state = current->second;
  const int changesBefore = changes;
  const float before = time;
  time += speed * (realTime ? Time::RealDelta() : Time::Delta());
  const bool ended = time >= state.length;
  Pose();

  for (const Event& event : state.events) {
    if (changes != changesBefore) return;
    // An update from 0.4 to 0.6 fires an event at 0.4 now and leaves one at 0.6 for the next. At
    // the state's end the upper bound falls away, so an event at exactly `length` still fires.
    if (event.time >= before && (event.time < time || ended)) event.call();
  }
  // Tested again because the last event may have changed the state.
  if (!ended || changes != changesBefore) return;
  if (state.loop) {
    // Without events the overshoot carries over: 1.1 in a state of length 1 becomes 0.1. With
    // events the clock restarts at 0, so that none near the start is skipped.
    time = state.events.empty() ? std::fmod(time, state.length) : 0;
  } else if (state.next.empty()) {
    holding = true;
  } else {
    Play(state.next);
    // A flag that is already set may lead on from the new state at once.
    FollowFlags();
  }
}
