#pragma once

#include "engine/assets/type_info.h"
#include "engine/scene/scene_object.h"

// The first step of a scene singleton's OnCreate: it becomes the instance, unless a living one is
// there already. Then its object is destroyed and the answer is false.
template <class T, class Self>
bool KeepFirstInstance(Ref<T>& instance, Self* self) {
  if (instance && instance != self) {
    Destroy(self->object);
    return false;
  }
  instance = self;
  return true;
}

// Base of a component that exists once, survives scene loads and is made when first asked for.
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) instance = FindInScene<T>();
    if (!instance) instance = SceneObject::Create("(singleton)" + TypeName(typeid(T)))->AddComponent<T>();
    return instance;
  }

  void OnCreate() override {
    if (KeepFirstInstance(instance, static_cast<T*>(this))) object->KeepAcrossScenes();
  }

 private:
  static inline Ref<T> instance;
};
