#pragma once

#include <deque>

#include "engine/assets/template.h"

// Idle copies of a template, handed out oldest first. The pool does not track what it has handed
// out: each user gives its copy back once.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(Template<T> target, int count, Ref<SceneObject> parent) : target(target), parent(parent) {
    LoadObjects(count);
  }

  // An active copy. When none is idle, `overLoad` more are made first; with 0 the answer is then empty.
  Ref<T> GetObject(int overLoad = 1) {
    if (objects.empty()) LoadObjects(overLoad);
    return objects.empty() ? nullptr : Get();
  }

  void FreeObject(Ref<T> copy) {
    objects.push_back(copy);
    copy->object->SetActive(false);
  }

 private:
  Ref<T> Get() {
    const Ref<T> copy = objects.front();
    objects.pop_front();
    copy->object->SetActive(true);
    return copy;
  }

  void LoadObjects(int toAdd) {
    for (int i = 0; i < toAdd; ++i) {
      const Ref<T> copy = Instantiate(target, parent);
      copy->object->SetLocalPosition({});
      FreeObject(copy);
    }
  }

  Template<T> target;
  Ref<SceneObject> parent;
  std::deque<Ref<T>> objects;
};
