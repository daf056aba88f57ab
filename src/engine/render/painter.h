#pragma once

#include <span>

#include "engine/render/atlas.h"

// What graphics draw with. It takes shapes in the graphic's own space, clips them, and gathers
// them into as few draw calls as their textures allow.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    // Within the sprite, from (0, 0) at its bottom left to (1, 1).
    Vec2 uv;
  };

  // What the graphic's place in the tree does to everything it draws.
  struct Context {
    Affine toPixels;
    // For what stays behind in the world when the object moves on.
    Affine worldToPixels;
    Rect clip;
    float alpha = 1;
    bool grey = false;
    bool additive = false;
  };

  explicit Painter(SDL_Renderer* renderer);
  ~Painter();

  Context context;

  void DrawSprite(const Sprite& sprite, const Rect& where, Color color, const Rect& uv = {{0, 0}, {1, 1}});
  // `borderScale` is local units per pixel of the sprite's borders.
  void DrawSliced(const Sprite& sprite, const Rect& where, Color color, float borderScale);
  // A convex shape, in which one pixel of the sprite measures about `spriteScale` local units.
  void DrawPolygon(const Sprite& sprite, std::span<const Vertex> corners, Color color, float spriteScale);
  // `spread` fattens the glyph by that many ems.
  void DrawGlyph(char32_t character, Vec2 pen, float size, float spread, Color color);

  void Prepare(const std::vector<const Sprite*>& sprites) { atlas.Prepare(sprites); }
  // Sends what is left, and returns the frame's number of draw calls.
  int EndFrame();

 private:
  struct Batch;

  float PixelsPerUnit() const;
  bool IsHidden(const Rect& where, Color color) const;
  void EmitQuad(const Atlas::Region& region, const Rect& where, const Rect& uv, Color color);
  void Emit(const Atlas::Region& region, std::span<const Vertex> corners, Color color);
  void Flush();

  SDL_Renderer* renderer;
  std::unique_ptr<Batch> batch;
  Atlas atlas;
  std::vector<Vertex> polygon;
  int drawCalls = 0;
};
