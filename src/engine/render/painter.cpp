/*
 * Turns sprites, sliced frames, polygons and glyphs into clipped, tinted triangles. Each drawing
 * method gets a region from the atlas and ends in Emit, which gathers triangles in one batch until
 * the texture changes. The context must be set before drawing, and EndFrame must follow the last
 * call, or the final batch is left undrawn.
 */
#include "engine/render/painter.h"

#include <SDL.h>

struct Painter::Batch {
  SDL_Texture* texture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

namespace {
using Vertex = Painter::Vertex;

// Keeps the part of a convex polygon on one side of an upright line.
void ClipTo(std::vector<Vertex>& polygon, int axis, float limit, float side) {
  // Depth is zero or more on the side that is kept: side 1 keeps what is at or above the limit, -1
  // what is at or below it.
  const auto depth = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
  if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

  std::vector<Vertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    if (depth(a) >= 0) kept.push_back(a);
    if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
    // Depths 3 and -1 cross at 0.75. The ends lie on different sides here, so the divisor is not
    // zero. The uv is cut in the same proportion, which keeps the picture from being squeezed.
    const float t = depth(a) / (depth(a) - depth(b));
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
  }
  polygon = std::move(kept);
}

// Under premultiplied blending, light with no alpha is simply added.
SDL_Color Premultiplied(Color color, const Painter::Context& context) {
  if (context.grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const float alpha = Clamp01(color.a * context.alpha);
  // The half rounds to nearest: a full channel at alpha 0.5 becomes 128.
  const auto byte = [alpha](float channel) { return static_cast<Uint8>(Clamp01(channel) * alpha * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(context.additive ? 0 : 1)};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer(renderer), batch(std::make_unique<Batch>()), atlas(renderer, [this] { Flush(); }) {}

Painter::~Painter() = default;

float Painter::PixelsPerUnit() const {
  const Vec2 scale = context.toPixels.Scale();
  return std::max(scale.x, scale.y);
}

bool Painter::IsHidden(const Rect& where, Color color) const {
  // A turned rectangle is tested by its bounding box, so some that pass may still be clipped away
  // in Emit.
  return color.a <= 0 || context.toPixels.Bounds(where).Intersection(context.clip).IsEmpty();
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& where, Color color, const Rect& uv) {
  if (IsHidden(where, color)) return;
  const Vec2 shown = sprite.size * uv.Size();
  // Units per sprite pixel, for the part the uv shows. The axis stretched most decides, so the
  // region asked for is fine enough for both; abs allows mirrored uv.
  const float scale = std::max(std::abs(where.Size().x / shown.x), std::abs(where.Size().y / shown.y));
  EmitQuad(atlas.SpriteRegion(sprite, scale * PixelsPerUnit(), context.grey), where, uv, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& where, Color color, float borderScale) {
  if (where.IsEmpty() || IsHidden(where, color)) return;
  const Edges& slice = sprite.slice;
  // Borders shrink together when they would not fit, so that corners stay round.
  for (int axis : {0, 1}) {
    // Borders adding up to 40 in a space of 20 cap the scale at 0.5, for both axes alike.
    if (slice.Total()[axis] > 0) borderScale = std::min(borderScale, where.Size()[axis] / slice.Total()[axis]);
  }
  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  const Vec2 texel{1 / sprite.size.x, 1 / sprite.size.y};
  // Four lines along each axis bound nine cells: corners keep their proportions while the edges
  // and middle stretch.
  const Vec2 positions[] = {where.min, where.min + low * borderScale, where.max - high * borderScale, where.max};
  const Vec2 uvs[] = {{0, 0}, low * texel, Vec2{1, 1} - high * texel, {1, 1}};

  const Atlas::Region region = atlas.SpriteRegion(sprite, borderScale * PixelsPerUnit(), context.grey);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{positions[x].x, positions[y].y}, {positions[x + 1].x, positions[y + 1].y}};
      // Cells vanish where a border is zero or where shrunken borders meet.
      if (!cell.IsEmpty()) EmitQuad(region, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Vertex> corners, Color color, float spriteScale) {
  if (color.a > 0) Emit(atlas.SpriteRegion(sprite, spriteScale * PixelsPerUnit(), context.grey), corners, color);
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float size, float spread, Color color) {
  // The glyph's true box is known only from the atlas, so a roomy square around the pen rules out
  // distant glyphs before a region is asked for.
  if (IsHidden(Rect::Around(pen, Vec2{3, 3} * size), color)) return;
  const Atlas::Region region = atlas.GlyphRegion(character, size * PixelsPerUnit(), spread);
  EmitQuad(region, {pen + region.box.min * size, pen + region.box.max * size}, {{0, 0}, {1, 1}}, color);
}

void Painter::EmitQuad(const Atlas::Region& region, const Rect& where, const Rect& uv, Color color) {
  const Vertex corners[] = {{where.min, uv.min},
                            {{where.max.x, where.min.y}, {uv.max.x, uv.min.y}},
                            {where.max, uv.max},
                            {{where.min.x, where.max.y}, {uv.min.x, uv.max.y}}};
  Emit(region, corners, color);
}

void Painter::Emit(const Atlas::Region& region, std::span<const Vertex> corners, Color color) {
  polygon.clear();
  // Corners go to pixels, and their uv from the sprite's own 0 to 1 into its part of the texture.
  for (const Vertex& corner : corners) polygon.push_back({context.toPixels * corner.position, region.uv.At(corner.uv)});
  for (int axis : {0, 1}) {
    // Clipping the corners themselves lets graphics with different clips share a batch.
    ClipTo(polygon, axis, context.clip.min[axis], 1);
    ClipTo(polygon, axis, context.clip.max[axis], -1);
  }
  if (polygon.size() < 3) return;

  // Waiting triangles belong to the old texture, so they must be drawn before it is replaced.
  if (region.texture != batch->texture) Flush();
  batch->texture = region.texture;
  const int first = Count(batch->vertices);
  const SDL_Color tint = Premultiplied(color, context);
  for (const Vertex& v : polygon) batch->vertices.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3. This needs a convex polygon,
  // and clipping keeps it convex.
  for (int i = 2; i < Count(polygon); ++i)
    batch->indices.insert(batch->indices.end(), {first, first + i - 1, first + i});
}

void Painter::Flush() {
  // An empty batch is not counted as a draw call.
  if (batch->indices.empty()) return;
  SDL_RenderGeometry(renderer, batch->texture, batch->vertices.data(), Count(batch->vertices), batch->indices.data(),
                     Count(batch->indices));
  batch->vertices.clear();
  batch->indices.clear();
  ++drawCalls;
}

int Painter::EndFrame() {
  // The last batch must be drawn before the atlas ends its frame.
  Flush();
  atlas.EndFrame();
  // Hands back the frame's count and starts the next one at zero.
  return std::exchange(drawCalls, 0);
}
