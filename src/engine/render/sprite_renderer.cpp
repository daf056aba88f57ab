/*
 * Draws one sprite in the box that LocalBounds computes around the pivot, nine-sliced if the
 * sprite has borders and as a plain quad otherwise.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/reflect.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

REGISTER(SpriteRenderer, Graphic) { FIELDS(sprite, size, stretch, flipX, flipY); }

float SpriteRenderer::NaturalScale() const { return object->Place().onScreen ? 1 : 1 / Screen::kUnitsPerWorldUnit; }

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  Vec2 shown = size;
  if (size == Vec2{}) {
    shown = sprite->size * NaturalScale();
  } else if (!stretch && !sprite->IsSliced()) {
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a box of 2 by 2 becomes 2 by
    // 1.
    shown = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
  }
  const Vec2 corner = -(shown * sprite->pivot);
  return {corner, corner + shown};
}

void SpriteRenderer::Draw(Painter& painter, const Placement&) {
  if (!sprite) return;
  Affine& toPixels = painter.context.toPixels;
  // The pivot is the local origin, so negating an axis mirrors the picture about it.
  if (flipX) toPixels.xAxis = -toPixels.xAxis;
  if (flipY) toPixels.yAxis = -toPixels.yAxis;
  if (sprite->IsSliced()) return painter.DrawSliced(*sprite, LocalBounds(), color, NaturalScale());
  painter.DrawSprite(*sprite, LocalBounds(), color);
}
