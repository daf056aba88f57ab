/*
 * Keeps the scene tree and works out where its objects are. Placements are not stored: Place
 * recurses to the root and PlaceIn applies one level at a time on the way back, so a change to a
 * parent shows in its descendants at once. The setters for world position and rotation run that
 * sum backwards. Changes of activity, parent or components end in World::Refresh, and destruction
 * is left to the World.
 */
#include "engine/scene/scene_object.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/containers.h"
#include "engine/base/text.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace {
// Searches depth first and skips everything under an inactive object. `pathEnd` begins with a
// slash so that only whole names match: "/Panel/Icon" fits "Menu/Panel/Icon" but not
// "SubPanel/Icon". Comparing the name first avoids building most paths.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name, const std::string& pathEnd) {
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    if (object->name == name && ("/" + object->Path()).ends_with(pathEnd)) return object;
    if (SceneObject* found = FindActive(object->ChildView(), name, pathEnd)) return found;
  }
  return nullptr;
}
}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = World::Get().NewObject(std::move(name), nullptr);
  World::Get().Enter({&object}, parent.Get());
  return &object;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  World::Get().Refresh({this});
}

void SceneObject::KeepAcrossScenes() { persistent = true; }

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
  if (dying || newParent.Get() == parent) return;
  // A cycle would make Place, Path and the other walks up the tree recurse without end.
  if (newParent && newParent->IsOrIsUnder(this)) throw std::logic_error("an object cannot be its own ancestor");

  // Both must be measured while the old parent is still linked.
  const Placement before = Place();
  const float rotationBefore = WorldRotation();
  // Siblings depends on `parent`, so the object leaves the old list before the link changes and
  // joins the new one after.
  RemoveFirst(Siblings(), this);
  parent = newParent.Get();
  inScene = !parent;
  Siblings().push_back(this);

  if (keepWorldPlacement) {
    SetSize(before.rect.Size());
    SetPosition(before.toWorld.origin);
    SetWorldRotation(rotationBefore);
    const Vec2 was = before.toWorld.Scale();
    const Vec2 is = Place().toWorld.Scale();
    // Corrects the local scale by the ratio of old to new world scale: an object of scale 2 moved
    // from the root to a parent of scale 4 now measures 8, so its scale becomes 2 * 2 / 8 = 0.5.
    // If either scale is zero on an axis there is no usable ratio, and the local scale stays.
    if (was.x * was.y * is.x * is.y != 0) scale = scale * Vec2{was.x / is.x, was.y / is.y};
  }
  World::Get().Refresh({this});
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children) {
    // Only the first child of that name is followed, even if a later namesake holds the rest of
    // the path.
    if (child->name == path.substr(0, slash)) return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool SceneObject::IsOrIsUnder(const SceneObject* ancestor) const {
  return this == ancestor || (parent && parent->IsOrIsUnder(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : World::Get().roots; }

int SceneObject::SiblingIndex() const { return IndexOf(Siblings(), this); }

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  if (!RemoveFirst(siblings, this)) return;
  // The index counts the siblings without this object, which has just been taken out.
  siblings.insert(HasIndex(siblings, index) ? siblings.begin() + index : siblings.end(), this);
}

void SceneObject::SetAsLastSiblings(const std::vector<Ref<SceneObject>>& objects) {
  // One that is moved twice stays where its second move puts it.
  std::unordered_map<const SceneObject*, size_t> lastMove;
  for (size_t i = 0; i < objects.size(); ++i) lastMove[objects[i].Get()] = i;
  std::unordered_set<const SceneObject*> lifted;
  for (const Ref<SceneObject>& object : objects) {
    if (!object || lifted.contains(object.Get())) continue;
    // The first listed member of a family lifts out all of its listed siblings, so the later ones
    // find themselves in `lifted` and cause no second pass. For siblings 1 2 3 4 and the list 3,
    // 1, 3 this leaves 2 4; the loop below then adds 1 and, at its last mention, 3.
    std::erase_if(object->Siblings(),
                  [&](SceneObject* sibling) { return lastMove.contains(sibling) && lifted.insert(sibling).second; });
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    SceneObject* object = objects[i].Get();
    if (object && lastMove.at(object) == i && lifted.contains(object)) object->Siblings().push_back(object);
  }
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Vec2 SceneObject::AnchorPoint(const Rect& parentRect) const {
  return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Placement SceneObject::PlaceIn(const Placement& outer) const {
  // An outermost screen canvas ignores its own transform and its parents' and covers the screen,
  // with its origin in the middle. Canvases inside another one, or in the world, are placed like
  // other objects.
  if (canvas && !outer.underCanvas && !canvas->worldSpace) {
    const Vec2 size = Screen::Size();
    return {Affine::From(size / 2, 0, {1, 1}), Rect::Around({}, size), true, true};
  }
  // Anchors at 0 and 1 in a parent 400 wide, with a `sizeDelta` of -40, give a width of 360.
  const Vec2 size = outer.rect.Size() * (anchorMax - anchorMin) + sizeDelta;
  const Vec2 corner = -(size * pivot);
  return {outer.toWorld * Affine::From(AnchorPoint(outer.rect) + anchoredPosition, rotation, scale),
          {corner, corner + size},
          outer.underCanvas || canvas,
          outer.onScreen};
}

void SceneObject::SetPosition(Vec2 position) {
  const Placement outer = parent ? parent->Place() : Placement{};
  // Solves PlaceIn for `anchoredPosition`: the world position is taken into the parent's space,
  // then measured from the anchor point.
  anchoredPosition = outer.toWorld.Inverse() * position - AnchorPoint(outer.rect);
}

Vec2 SceneObject::LocalPosition() const {
  return parent ? AnchorPoint(parent->Place().rect) + anchoredPosition : anchoredPosition;
}

void SceneObject::SetLocalPosition(Vec2 position) {
  anchoredPosition = parent ? position - AnchorPoint(parent->Place().rect) : position;
}

float SceneObject::WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0); }
void SceneObject::SetWorldRotation(float degrees) { rotation = degrees - (parent ? parent->WorldRotation() : 0); }

void SceneObject::SetInsets(Edges insets) {
  sizeDelta = -insets.Total();
  // With insets of 10 left and 30 right and a central pivot, `sizeDelta.x` is -40 and the pivot
  // lies at 10 - 20 = -10 from the anchor point.
  anchoredPosition = Vec2{insets.left, insets.bottom} + sizeDelta * pivot;
}

Rect SceneObject::WorldRect() const {
  const Placement placement = Place();
  return placement.toWorld.Bounds(placement.rect);
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> all;
  for (const auto& component : components) all.push_back(component.get());
  return all;
}

void SceneObject::CollectComponents(std::vector<Component*>& all, bool includeInactive) const {
  for (const auto& component : components) all.push_back(component.get());
  for (const SceneObject* child : children) {
    // Tests the child's own flag, not its state in the tree, so the walk also works below an
    // inactive ancestor.
    if (includeInactive || child->activeSelf) child->CollectComponents(all, includeInactive);
  }
}

Component* SceneObject::EnabledWithRole(Role role) const {
  for (const auto& component : components) {
    if (component->componentRole == role && component->enabledFlag) return component.get();
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> owned, uint8_t phases) {
  static uint64_t serial = 0;
  Component& component = *components.emplace_back(std::move(owned));
  component.object = this;
  component.wantedPhases = phases;
  // The serial number settles ties, so components of equal execution order keep the order in which
  // they were attached.
  component.callOrder = {component.ExecutionOrder(), ++serial};
  // Remembered here so that PlaceIn need not search the components.
  if (component.componentRole == Role::Canvas) canvas = static_cast<Canvas*>(&component);
  // Comes last, once the component has its object, phases and call order.
  World::Get().Refresh(component);
}

void Destroy(Ref<SceneObject> object) {
  if (object) World::Get().Doom(*object, 0);
}

void Destroy(Ref<SceneObject> object, float afterSeconds) {
  if (object) World::Get().Doom(*object, afterSeconds);
}

void DestroyComponent(Ref<Component> component) {
  if (component) World::Get().Doom(*component);
}

void DestroyNow(Ref<SceneObject> object) {
  if (object) World::Get().DestroyTrees({object.Get()});
}

Ref<SceneObject> FindObject(std::string_view nameOrPath) {
  // Without a slash, `rfind` returns `npos`, and adding 1 wraps to 0, so the whole text is the
  // name.
  return FindActive(World::Get().Roots(), nameOrPath.substr(nameOrPath.rfind('/') + 1), "/" + std::string(nameOrPath));
}

std::vector<Component*> detail::ComponentsInScene(bool includeInactive) {
  std::vector<Component*> all;
  for (const SceneObject* root : World::Get().Roots()) {
    if (includeInactive || root->IsActive()) root->CollectComponents(all, includeInactive);
  }
  return all;
}
