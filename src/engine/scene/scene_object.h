#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Where an object is, once all of its ancestors have had their say.
struct Placement {
  Affine toWorld;
  // In the object's own space, around its pivot.
  Rect rect;
  bool underCanvas = false;
  // Under a screen canvas, where world positions are screen positions.
  bool onScreen = false;
};

// A named node of the scene tree: a transform, a rectangle and components. In the world the
// rectangle is usually empty, and then `anchoredPosition` is simply the local position.
class SceneObject final : public Tracked {
 public:
  ALLOCATED_IN_ARENA
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

  // The transform comes first: with the parent, the canvas and the flags, placing an object or
  // asking whether it is active reads two cache lines of it, which matters for a crowd.
  // From the anchor point in the parent's rectangle to this object's pivot.
  Vec2 anchoredPosition;
  // Degrees anticlockwise, relative to the parent.
  float rotation = 0;
  Vec2 scale{1, 1};
  // The size, less the share of the parent that the anchors span.
  Vec2 sizeDelta;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  std::string name;

  // Active itself and under no inactive ancestor.
  bool IsActive() const { return activeInTree; }
  bool ActiveSelf() const { return activeSelf; }
  void SetActive(bool active);
  // Lets a root object, with all under it, survive scene loads.
  void KeepAcrossScenes();

  Ref<SceneObject> Parent() const { return parent; }
  // Becomes the last child; no parent makes it a root of the scene.
  void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
  int ChildCount() const { return Count(children); }
  Ref<SceneObject> Child(int index) const { return children.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
  // Follows "Child/Grandchild", active or not.
  Ref<SceneObject> Find(std::string_view path) const;
  bool IsOrIsUnder(const SceneObject* ancestor) const;
  int SiblingIndex() const;
  // An index outside the siblings means the last place.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // As SetAsLastSibling on each in turn, in one pass over each family rather than one a move.
  static void SetAsLastSiblings(const std::vector<Ref<SceneObject>>& objects);
  std::string Path() const;

  Vec2 Position() const { return Place().toWorld.origin; }
  void SetPosition(Vec2 position);
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Vec2 Size() const { return Place().rect.Size(); }
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  // Sets the distances from the anchors to the rectangle's sides.
  void SetInsets(Edges insets);
  Rect WorldRect() const;
  Vec2 ToWorld(Vec2 local) const { return Place().toWorld * local; }
  Vec2 ToLocal(Vec2 world) const { return Place().toWorld.Inverse() * world; }
  Placement Place() const { return parent ? PlaceIn(parent->Place()) : PlaceIn({}); }
  // Asks for what placing this object reads of it, ahead of a walk over many.
  void ForeseePlace() const {
    __builtin_prefetch(this);
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
  }
  Placement PlaceIn(const Placement& parentPlacement) const;

  template <class T>
  Ref<T> AddComponent() {
    T* component = new T;
    Attach(std::unique_ptr<Component>(component), detail::PhasesOf<T>());
    return component;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Matching<T>(AllComponents());
  }
  // Depth first, beginning with this object itself, which counts even when inactive.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    const std::vector<Ref<T>> all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    return Matching<T>(all);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }
  template <class T>
  static std::vector<Ref<T>> Matching(const std::vector<Component*>& candidates) {
    std::vector<Ref<T>> matches;
    for (Component* candidate : candidates) {
      if (T* match = dynamic_cast<T*>(candidate)) matches.push_back(match);
    }
    return matches;
  }

  // For the engine's own walks, during which the tree does not change.
  const std::vector<SceneObject*>& ChildView() const { return children; }
  const std::vector<std::unique_ptr<Component>>& ComponentView() const { return components; }
  std::vector<Component*> AllComponents() const;
  void CollectComponents(std::vector<Component*>& all, bool includeInactive) const;
  Component* EnabledWithRole(Role role) const;
  void Attach(std::unique_ptr<Component> component, uint8_t phases);

 private:
  friend class World;
  SceneObject() = default;

  std::vector<SceneObject*>& Siblings() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;

  SceneObject* parent = nullptr;
  class Canvas* canvas = nullptr;
  bool activeSelf = true;
  bool activeInTree = false;
  // A root that belongs to the running scene, rather than one being built or a template's model.
  bool inScene = false;
  bool persistent = false;
  bool doomed = false;
  bool dying = false;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
};

// Destroys an object with its children, or a single component, at the end of the frame.
// Nothing happens for what is gone already.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<SceneObject> object, float afterSeconds);
void DestroyComponent(Ref<Component> component);
void DestroyNow(Ref<SceneObject> object);

// The first active object with this name, or whose path ends this way.
Ref<SceneObject> FindObject(std::string_view nameOrPath);

namespace detail {
std::vector<Component*> ComponentsInScene(bool includeInactive);
}

// These walk the whole scene: use them at set-up, not every frame.
template <class T>
std::vector<Ref<T>> FindAllInScene(bool includeInactive = false) {
  return SceneObject::Matching<T>(detail::ComponentsInScene(includeInactive));
}
template <class T>
Ref<T> FindInScene(bool includeInactive = false) {
  const std::vector<Ref<T>> all = FindAllInScene<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}
