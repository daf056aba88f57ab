/*
 * Draws a separate textured quad between each two neighbouring points, so fewer than two points
 * draw nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/reflect.h"
#include "engine/render/painter.h"

REGISTER(LineRenderer, Graphic) { FIELDS(sprite, points, width, worldSpace); }

void LineRenderer::Draw(Painter& painter, const Placement&) {
  // The points are in world units already, so the object's own transform must not be applied to
  // them.
  if (worldSpace) painter.context.toPixels = painter.context.worldToPixels;
  const Sprite& band = sprite ? *sprite : Sprite::Blank();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    const Vec2 direction = (to - from).Normalized();
    const Vec2 side = Vec2{-direction.y, direction.x} * (width / 2);
    const Painter::Vertex corners[] = {
        {from - side, {0, 0}}, {to - side, {1, 0}}, {to + side, {1, 1}}, {from + side, {0, 1}}};
    painter.DrawPolygon(band, corners, color, width / band.size.y);
  }
}
