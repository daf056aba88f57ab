#pragma once

#include "support/testing.h"

// Writes each callback it hears into a shared journal, and lets a test act inside any of them.
class Probe : public Component {
 public:
  // Returns what has been heard since the last call, as "A.create A.enable ...".
  static std::string TakeJournal() { return Text::Join(std::exchange(journal, {}), " "); }
  static inline std::vector<std::string> journal;
  // Keyed as in the journal.
  static inline OrderedMap<std::string, Action> reactions;

  int number = 0;
  Ref<SceneObject> other;
  std::vector<Ref<Probe>> probes;
  Template<Probe> copyOf;
  const Sprite* sprite = nullptr;

  void Add(int amount) { number += amount; }
  void Note(std::string what);

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
  void OnPressed() override { Note("pressed"); }
};

template <class T = Probe>
Ref<T> Named(std::string_view name) {
  return FindObject(name)->GetComponent<T>();
}
