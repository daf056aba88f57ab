/*
 * Walks the scene once and flattens it into a list of graphics from back to front. Visit hands
 * each object's state down to its children, while canvases and sorting groups choose the group
 * that graphics land in. Flatten then sorts each group and writes nested ones out whole at their
 * place.
 */
#include "engine/render/draw_list.h"

#include <deque>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace {
// A graphic, or a group of entries that sorts as one.
struct Entry {
  // Entries sort by order, then by depth, and hold either an item or a group.
  int order = 0;
  float depth = 0;
  const DrawItem* item = nullptr;
  const std::vector<Entry>* group = nullptr;
};
using Group = std::vector<Entry>;

class Collector {
 public:
  std::vector<DrawItem> Collect() {
    for (const SceneObject* root : World::Get().Roots()) Visit(*root, {.clip = screenRect}, &world);
    std::vector<DrawItem> list;
    list.reserve(items.size());
    Flatten(world, list);
    Flatten(screen, list);
    return list;
  }

 private:
  Group* OpenGroup(Group& outer, int order, float depth) {
    Group& group = groups.emplace_back();
    outer.push_back({order, depth, nullptr, &group});
    return &group;
  }

  // State and group are passed by value, so what one object changes reaches its children but not
  // its siblings.
  void Visit(const SceneObject& object, DrawItem state, Group* group) {
    if (!object.IsActive()) return;
    const bool wasUnderCanvas = state.placement.underCanvas;
    state.placement = object.PlaceIn(state.placement);
    const Affine view = state.placement.onScreen ? Affine{} : worldToScreen;

    for (const auto& component : object.ComponentView()) {
      if (component->GetRole() == Role::Canvas) {
        const auto& canvas = static_cast<const Canvas&>(*component);
        // A canvas that is off hides its object and everything under it.
        if (!canvas.Enabled()) return;
        // Without its own sorting, a nested canvas stays in the group it is in.
        if (wasUnderCanvas && !canvas.overrideSorting) continue;
        // A screen canvas sorts among all screen canvases, however deep it sits. An outermost
        // world canvas stays within the current group, which may be a sorting group.
        group = OpenGroup(state.placement.onScreen ? screen : wasUnderCanvas ? world : *group, canvas.sortingOrder, 0);
        // Masks above the canvas no longer clip what is in it.
        state.clip = screenRect;
      } else if (component->Enabled()) {
        Apply(*component, view, state, group);
      }
    }
    // Worked out after the first pass, since a control may have scaled toWorld. Graphics wait for
    // the second pass so that component order does not matter.
    state.toScreen = view * state.placement.toWorld;
    for (const auto& component : object.ComponentView()) {
      if (component->GetRole() != Role::Graphic || !component->Enabled()) continue;
      state.graphic = static_cast<Graphic*>(component.get());
      group->push_back({state.graphic->order, 0, &items.emplace_back(state), nullptr});
    }

    if (object.EnabledWithRole(Role::Mask)) {
      // Narrowed after the object's own graphics are stored, so a mask clips only its children. A
      // turned mask clips to its bounding box.
      state.clip = state.clip.Intersection(state.toScreen.Bounds(state.placement.rect));
    }
    for (const SceneObject* child : object.ChildView()) Visit(*child, state, group);
  }

  void Apply(const Component& component, const Affine& view, DrawItem& state, Group*& group) {
    Affine& toWorld = state.placement.toWorld;
    if (component.GetRole() == Role::CanvasGroup) {
      const auto& fader = static_cast<const CanvasGroup&>(component);
      state.alpha *= Clamp01(fader.alpha);
      state.takesPointer &= fader.blocksRaycasts;
    } else if (component.GetRole() == Role::SortingGroup) {
      const auto& sorting = static_cast<const SortingGroup&>(component);
      // Depth is the distance below the top: on a screen 1280 high, y 300 gives 980 and y 500
      // gives 780, so the lower one is drawn later.
      group = OpenGroup(*group, sorting.order, sorting.sortByY ? screenRect.max.y - (view * toWorld.origin).y : 0);
    } else if (component.GetRole() == Role::Control) {
      const auto& control = static_cast<const Control&>(component);
      const float scale = control.DrawnScale();
      // The shift keeps the centre still: with centre 10 and scale 0.9, it lands on 1 + 9 = 10.
      toWorld = toWorld * Affine::From(state.placement.rect.Center() * (1 - scale), 0, {scale, scale});
      state.grey |= control.greyWhenOff && !control.interactable;
    }
  }

  static void Flatten(Group group, std::vector<DrawItem>& list) {
    // The stable sort keeps equals in hierarchy order.
    std::ranges::stable_sort(group, {}, [](const Entry& entry) { return std::pair(entry.order, entry.depth); });
    for (const Entry& entry : group) {
      if (entry.item) list.push_back(*entry.item);
      if (entry.group) Flatten(*entry.group, list);
    }
  }

  const Affine worldToScreen = Camera::WorldToScreen();
  const Rect screenRect{{}, Screen::Size()};
  Group world;
  Group screen;
  // Entries point into these deques, which do not move their elements as they grow at the end; a
  // vector would.
  std::deque<Group> groups;
  std::deque<DrawItem> items;
};
}  // namespace

std::vector<DrawItem> BuildDrawList() { return Collector().Collect(); }
