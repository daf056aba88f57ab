#pragma once

#include "engine/anim/ease.h"
#include "engine/anim/property.h"
#include "engine/base/containers.h"

// Plays named keyframe states on the objects under it. Leaving a state puts back what it changed.
// A trigger that no transition names plays the state of its own name.
class Animator : public Component {
 public:
  // Keys for Move and Rotation are added to the object's authored value, and those for Scale
  // multiply it, so one set of states suits figures of any size.
  struct Track {
    Ref<SceneObject> target;
    Property property = Property::Scale;
    // By time in seconds, ascending.
    OrderedMap<float, PropertyValue> keys;
    Ease ease = Ease::InOutSine;
    PropertyValue rest;
  };
  struct Event {
    float time = 0;
    Callback<> call;
  };
  struct State {
    float length = 1;
    bool loop = false;
    // What follows a state that does not loop; without it the last pose is held.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };
  // Taken when its trigger is set, or while its flag has the value `is`.
  struct Transition {
    // Empty for any other state.
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    bool is = true;
  };

  OrderedMap<std::string, State> states;
  std::vector<Transition> transitions;
  // Played whenever the animator is enabled; empty for none.
  std::string initial;
  float speed = 1;
  bool realTime = false;
  // Starts the initial state at a random point, so that a crowd does not move as one.
  bool randomStart = false;

  // Throws for a state or trigger that does not exist.
  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const { return flags.GetOr(flag, false); }
  // Empty while none plays.
  std::string_view CurrentState() const;
  float Length(const std::string& state) const { return states.at(state).length; }

  // Content names states and triggers through these.
  void PlayState(std::string state) { Play(state); }
  void Trigger(std::string trigger) { SetTrigger(trigger); }

  void OnAuthored() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Leave(); }

 private:
  bool Allows(const Transition& transition) const;
  void FollowFlags();
  void Leave();
  void Pose() const;

  OrderedMap<std::string, bool> flags;
  const std::pair<std::string, State>* current = nullptr;
  float time = 0;
  bool holding = false;
  // Counts changes of state, so that an update can tell that an event has made one.
  int changes = 0;
};
