#pragma once

#include <functional>
#include <tuple>

// State that outlives a run of the game: statics that the next Engine in the same process meets as
// the last run left them. A player's process holds one run, so the game never looks back; a test
// binary holds many, and puts all of it back after each test, so that each finds the process as
// the one before it did. Whoever defines such state registers it beside its definition, from a
// static initialiser. A Ref needs none of this: it tests false once the run that made its target
// has ended.
namespace ProcessState {
// Puts back one copy of some state.
using Restore = std::function<void()>;

// `save` copies some state and returns what puts that copy back. Returns true, for an initialiser.
bool Register(std::function<Restore()> save);

// Registers variables that are copied whole and assigned back.
template <class... T>
bool Keep(T&... variables) {
  return Register([... kept = &variables] {
    return Restore([kept..., saved = std::tuple<T...>(*kept...)] { std::tie(*kept...) = saved; });
  });
}

// Copies everything registered. Calling the result puts it all back, the last registered first.
Restore Save();
}  // namespace ProcessState
