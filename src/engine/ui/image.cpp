/*
 * Draws a sprite, or a blank one, into a rectangle cut down to the filled share. Draw first picks
 * the sprite and settles the rectangle and texture coordinates, then takes one of three paths: a
 * radial fan, a plain quad or a nine-slice. It clamps the fill again because the public field can
 * be set without SetFill.
 */
#include "engine/ui/image.h"

#include "engine/assets/reflect.h"
#include "engine/render/painter.h"

REGISTER_ENUM(FillMethod, Horizontal, Vertical, Radial);
REGISTER(Image, Graphic) { FIELDS(sprite, stretch, cover, sliceScale, fill, fillMethod, fillReversed); }

namespace {
// With amount 0.25, a span of 0 to 200 loses 150: it becomes 0 to 50, or 150 to 200 when reversed.
Rect Cut(Rect rect, int axis, float amount, bool reversed) {
  const float removed = rect.Size()[axis] * (1 - amount);
  if (reversed) {
    rect.min[axis] += removed;
  } else {
    rect.max[axis] -= removed;
  }
  return rect;
}
}  // namespace

void Image::SetNativeSize() {
  if (sprite) object->SetSize(sprite->size);
}

void Image::OnAuthored() {
  if (object->sizeDelta == Vec2{} && object->anchorMin == object->anchorMax) SetNativeSize();
}

void Image::Draw(Painter& painter, const Placement& placement) {
  const Sprite& shown = overrideSprite ? *overrideSprite : sprite ? *sprite : Sprite::Blank();
  const float amount = Clamp01(fill);
  Rect where = placement.rect;
  Rect uv{{0, 0}, {1, 1}};
  if (where.IsEmpty() || amount == 0) return;

  // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4. Fitted, it is drawn 200 by
  // 100; covering, it fills the square with the middle half of its width.
  if (!stretch && !shown.IsSliced() && &shown != &Sprite::Blank()) {
    const Vec2 ratio{where.Size().x / shown.size.x, where.Size().y / shown.size.y};
    if (cover) {
      uv = Rect::Around({0.5f, 0.5f}, ratio / std::max(ratio.x, ratio.y));
    } else {
      where = Rect::Around(where.Center(), shown.size * std::min(ratio.x, ratio.y));
    }
  }
  if (amount < 1 && fillMethod == FillMethod::Radial) return DrawRadial(painter, shown, where);

  const int axis = fillMethod == FillMethod::Vertical;
  const Rect filled = Cut(where, axis, amount, fillReversed);
  // Rectangle and texture lose the same share, so the picture is uncovered rather than squeezed.
  if (!shown.IsSliced()) return painter.DrawSprite(shown, filled, color, Cut(uv, axis, amount, fillReversed));

  // A bar keeps its round end until it is shorter than its two ends, and is cut off from there.
  const float shortest = std::min(shown.slice.Total()[axis] * sliceScale / where.Size()[axis], 1.f);
  // With ends of 40 in a width of 200, shortest is 0.2: a fill of 0.1 draws 40 and clips it to 20.
  if (amount < shortest)
    painter.context.clip = painter.context.clip.Intersection(painter.context.toPixels.Bounds(filled));
  painter.DrawSliced(shown, Cut(where, axis, std::max(amount, shortest), fillReversed), color, sliceScale);
}

void Image::DrawRadial(Painter& painter, const Sprite& shown, const Rect& where) const {
  constexpr float kSector = 45;
  const auto corner = [&](float degrees) {
    const Vec2 ray = Vec2{0, 1}.Rotated(fillReversed ? degrees : -degrees);
    const Vec2 uv = Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    return Painter::Vertex{where.At(uv), uv};
  };
  const float end = 360 * Clamp01(fill);
  // Steps of 45 degrees put a vertex on each corner the sweep passes, so a triangle's outer edge
  // stays on one side. A fill of 0.3 ends at 108 degrees, in the third triangle.
  for (float angle = 0; angle < end; angle += kSector) {
    const Painter::Vertex sector[] = {
        {where.Center(), {0.5f, 0.5f}}, corner(angle), corner(std::min(angle + kSector, end))};
    painter.DrawPolygon(shown, sector, color, where.Size().x / shown.size.x);
  }
}
