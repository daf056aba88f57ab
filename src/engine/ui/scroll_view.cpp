/*
 * Moves a content object inside a view by drag, wheel and inertia. Pointer events set the position
 * or the velocity; once a frame OnLateUpdate either measures the velocity of a drag or lets Coast
 * move the content, then reports a changed position. Correction holds the rule for the ends and
 * serves both dragging and coasting. Pager keeps the dragging but lays out its pages first and
 * replaces Coast with a slide to the current page.
 */
#include "engine/ui/scroll_view.h"

#include "engine/assets/reflect.h"
#include "engine/scene/time.h"

REGISTER_ENUM(ScrollView::Movement, Unrestricted, Elastic, Clamped);
REGISTER(ScrollView) { FIELDS(content, horizontal, vertical, movement, onValueChanged); }
REGISTER(Pager, ScrollView) {
  FIELDS(onPageChanged);
  METHODS(GoToPage, NextPage, PreviousPage);
}

namespace {
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 16;
constexpr float kVelocitySmoothing = 20;

constexpr float kGiveAtTheEnds = 0.3f;
constexpr float kRestingSpeed = 8;
constexpr float kWheelSpeed = 900;
constexpr float kFlickSpeed = 500;

// The part of a remaining distance to cover in this time, the same in total however the time is
// cut into frames. A rate of 16 over 1/60 s gives about 0.23.
float Share(float rate, float delta) { return 1 - std::exp(-rate * delta); }
}  // namespace

Rect ScrollView::ContentRect() const {
  const Placement inside = content->Place();
  // Goes through world space into the view's own, so that both rectangles can be compared.
  return (object->Place().toWorld.Inverse() * inside.toWorld).Bounds(inside.rect);
}

Vec2 ScrollView::Correction() const {
  const Rect view = object->Place().rect;
  const Rect inside = ContentRect();
  Vec2 correction;
  if (movement == Movement::Unrestricted || inside.Size() == Vec2{}) return correction;
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Larger content is in place while toLow is at least 0 and toHigh at most 0. With a view of 0
    // to 100 and content from 20 to 320 they are -20 and -220, and the clamp gives -20.
    const float toLow = view.min[axis] - inside.min[axis];
    const float toHigh = view.max[axis] - inside.max[axis];
    // Content smaller than the view keeps to the side its pivot names.
    correction[axis] = toHigh > toLow ? Lerp(toLow, toHigh, content->pivot[axis]) : Clamp(0.f, toHigh, toLow);
  }
  return correction;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = object->Place().rect;
  const Rect inside = ContentRect();
  Vec2 position;
  for (int axis : {0, 1}) {
    const float range = inside.Size()[axis] - view.Size()[axis];
    // Content of 300 in a view of 100 has a range of 200; with its low end 50 below the view's,
    // the position is 0.25. An axis with nothing to scroll stays at 0.
    if (range > 0.01f) position[axis] = (view.min[axis] - inside.min[axis]) / range;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 range = ContentRect().Size() - object->Size();
  // Old minus new, because the content moves against the position: from 0.25 to 1 over a range of
  // 200 it moves by -150.
  const Vec2 move = (NormalizedPosition() - position) * range;
  for (int axis : {0, 1}) {
    if (Scrolls(axis) && range[axis] > 0) content->anchoredPosition[axis] += move[axis];
  }
  StopMovement();
}

Vec2 ScrollView::PositionCentering(const SceneObject& target) const {
  const Rect inside = ContentRect();
  const Vec2 center = object->ToLocal(target.WorldRect().Center());
  const Vec2 half = object->Size() / 2;
  // The view's middle can't come closer to an end than half the view. For content from 0 to 300
  // and a view of 100 it runs from 50 to 250, so a target at 150 gives 0.5.
  return {InverseLerp(inside.min.x + half.x, inside.max.x - half.x, center.x),
          InverseLerp(inside.min.y + half.y, inside.max.y - half.y, center.y)};
}

void ScrollView::OnLateUpdate() {
  const float delta = Time::RealDelta();
  if (dragging && delta > 0) {
    // Measured from the content's real movement and smoothed, so that one uneven frame does not
    // decide the speed at release. Needs lastPosition from the frame before, which is overwritten
    // only below.
    velocity = Lerp(velocity, (content->anchoredPosition - lastPosition) / delta, Share(kVelocitySmoothing, delta));
  } else {
    Coast(delta);
  }
  if (std::exchange(lastPosition, content->anchoredPosition) != content->anchoredPosition) {
    onValueChanged(NormalizedPosition());
  }
}

void ScrollView::Coast(float delta) {
  velocity = velocity.Length() < kRestingSpeed ? Vec2{} : velocity * (1 - Share(kFriction, delta));
  content->anchoredPosition += velocity * delta;

  const Vec2 correction = Correction();
  if (correction.Length() < 0.01f) return;
  // The last unit is taken in one step, since the spring alone would only creep closer. Further
  // out, the velocity dies at twice the spring's rate, so that inertia doesn't fight the way back.
  const bool atOnce = movement == Movement::Clamped || correction.Length() < 1;
  content->anchoredPosition += correction * (atOnce ? 1 : Share(kSpring, delta));
  velocity *= atOnce ? 0 : 1 - Share(2 * kSpring, delta);
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

// The comparison serves as the axis: 1 when the move is mostly vertical, otherwise 0, also on a
// tie.
bool ScrollView::TakesDrag(Vec2 moved) const { return Scrolls(std::abs(moved.y) > std::abs(moved.x)); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  // Taken from where the pointer was before this event's move, so that the first stretch of the
  // drag is not lost.
  grabOffset = content->anchoredPosition - Pointer::ToLocal(*object, event.position - event.delta);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  // Worked out from the grab point each time rather than added up, so the correction below doesn't
  // build up from event to event.
  const Vec2 wanted = Pointer::ToLocal(*object, event.position) + grabOffset;
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) content->anchoredPosition[axis] = wanted[axis];
  }
  // Elastic content keeps 0.3 of the excess: pulled 100 past its end, it shows 30.
  content->anchoredPosition += Correction() * (movement == Movement::Elastic ? 1 - kGiveAtTheEnds : 1);
}

// Only pushes the velocity, which Coast then spends: a single notch from rest carries the content
// roughly 250 units.
void ScrollView::OnWheel(float notches) { velocity.y -= notches * kWheelSpeed; }

Pager::Pager() {
  horizontal = true;
  vertical = false;
}

int Pager::PageCount() const {
  return static_cast<int>(std::ranges::count_if(content->ChildView(), &SceneObject::ActiveSelf));
}

void Pager::GoToPage(int index) {
  index = Clamp(index, 0, std::max(PageCount() - 1, 0));
  // The page is stored before the callback runs, so CurrentPage is already right inside it. Asking
  // for the present page, or going past either end from there, calls nothing.
  if (std::exchange(page, index) != index) onPageChanged(page);
}

void Pager::JumpToPage(int index) {
  GoToPage(index);
  // GoToPage only sets the goal that Coast slides to; this puts the content there at once.
  content->anchoredPosition.x = -page * object->Size().x;
}

void Pager::OnLateUpdate() {
  const Vec2 size = object->Size();
  // Anchor and pivot at the left middle make the resting place of a page simply -page times the
  // width, which Coast and JumpToPage count on.
  content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
  content->sizeDelta = {size.x * PageCount(), size.y};
  for (int index = 0; SceneObject * child : content->ChildView()) {
    if (!child->ActiveSelf()) continue;
    child->anchorMin = child->anchorMax = {0, 0.5f};
    child->sizeDelta = size;
    // Inactive children take no index and leave no gap. In a view 400 wide, the second page with a
    // centred pivot sits at 600.
    child->anchoredPosition = {size.x * (index++ + child->pivot.x), size.y * (child->pivot.y - 0.5f)};
  }
  // Clamps the page again in case pages have gone, before the base class coasts towards it.
  GoToPage(page);
  ScrollView::OnLateUpdate();
}

void Pager::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  const float shown = -content->anchoredPosition.x / object->Size().x;
  const bool flicked = std::abs(velocity.x) > kFlickSpeed;
  // At x = -520 and a width of 400, 1.3 pages have passed: a slow release returns to page 1, a
  // flick to the left goes on to page 2.
  GoToPage(!flicked ? RoundToInt(shown) : velocity.x < 0 ? CeilToInt(shown) : FloorToInt(shown));
}

void Pager::Coast(float delta) {
  float& x = content->anchoredPosition.x;
  const float rest = -page * object->Size().x;
  // Snaps when close, so that the position stops changing and onValueChanged falls silent.
  x = std::abs(x - rest) < 0.5f ? rest : Lerp(x, rest, Share(kSpring, delta));
}
