#pragma once

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

// Owns every scene object and delivers the components' callbacks. Game code has no need of it.
class World {
 public:
  using Trees = std::vector<SceneObject*>;

  static World& Get();

  const Trees& Roots() const { return roots; }
  int LiveObjectCount() const;

  // An object that hears nothing until its tree enters the scene.
  SceneObject& NewObject(std::string name, SceneObject* parent);
  void Enter(const Trees& trees, SceneObject* parent);
  // Delivers whatever callbacks a changed active or enabled flag calls for.
  void Refresh(const Trees& trees);
  void Refresh(Component& component);

  void Doom(SceneObject& object, float afterSeconds);
  void Doom(Component& component);
  void DestroyDoomed();
  void DestroyTrees(const Trees& trees);
  // Destroys the scene and frees all that is dead.
  void Unload(bool includePersistent);
  // Frees what is already destroyed; only a single scene load may, since until then its fields stay readable.
  void FreeDead();
  void FreeEverything();

  void RunStarts();
  void RunFixedUpdate() { Run(fixed, &Component::OnFixedUpdate); }
  void RunUpdate() { Run(update, &Component::OnUpdate); }
  void RunLateUpdate() { Run(late, &Component::OnLateUpdate); }
  // Reaches every component that has been created.
  void Broadcast(const std::function<void(Component&)>& notice);

  // Runs one callback, so that its failure is reported and spoils nothing else.
  template <class Call>
  static void Guard(Component& component, Call call) {
    try {
      std::invoke(call, component);
    } catch (const std::exception& fault) {
      Faults::Report(component.Describe(), fault);
    }
  }

 private:
  friend class SceneObject;

  // The components that want one per-frame callback. Disabled ones drop out as they are met.
  struct UpdateList {
    detail::Phase phase;
    std::vector<Component*> members;
    std::vector<Component*> joining;
  };

  static bool RunsEarlier(const Component* a, const Component* b) { return a->callOrder < b->callOrder; }
  void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed);
  void Create(Component& component);
  void Run(UpdateList& list, void (Component::*callback)());
  void Remove(Component& component);

  Trees roots;
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<std::unique_ptr<Component>> removedComponents;
  std::vector<Component*> starting;
  UpdateList fixed{detail::kFixedPhase, {}, {}};
  UpdateList update{detail::kUpdatePhase, {}, {}};
  UpdateList late{detail::kLatePhase, {}, {}};
  std::vector<std::pair<Ref<SceneObject>, double>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};
