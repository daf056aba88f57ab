#pragma once

#include <map>
#include <unordered_map>

#include "engine/base/callback.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

// Keeps sprites and glyphs on one texture, each scaled down to about the size it is shown at. That
// makes pictures sharp in any window, and lets most frames go out in two or three draw calls.
// It fills as things are first drawn, and starts over when it is full.
class Atlas {
 public:
  struct Region {
    SDL_Texture* texture = nullptr;
    // Texture coordinates of the picture's bottom-left and top-right corners.
    Rect uv;
    // For a glyph: its rectangle around the pen, in ems.
    Rect box;
  };

  // `beforeReuse` must draw whatever still refers to the present regions.
  Atlas(SDL_Renderer* renderer, Action beforeReuse);
  Atlas(const Atlas&) = delete;
  ~Atlas();

  // `scale` is screen pixels per pixel of the sprite.
  Region SpriteRegion(const Sprite& sprite, float scale, bool grey);
  // `spread` is in ems.
  Region GlyphRegion(char32_t character, float pixelsPerEm, float spread);
  // Reads the pictures of these sprites that are not on the atlas yet, several at a time, so that the
  // first frame of a new screen does not wait for each in turn.
  void Prepare(const std::vector<const Sprite*>& wanted);
  // Lets go of large things that have not been needed for a while.
  void EndFrame();

 private:
  using SpriteKey = std::tuple<const Sprite*, int, bool>;
  template <class T>
  struct Cached {
    T value;
    int lastUsed = 0;
  };
  struct Shelf {
    int y;
    int height;
    int used;
  };

  const Region* FindSprite(const SpriteKey& key);
  const Bitmap& Source(const Sprite& sprite);
  bool IsPlaced(const Sprite& sprite) const;
  SDL_Texture* NewTexture(int width, int height) const;
  Region Pack(const Bitmap& bitmap);
  void StartOver();
  Shelf& ShelfFor(int width, int height);

  SDL_Renderer* renderer;
  Action beforeReuse;
  int side = 2048;
  int largestSide = 0;
  SDL_Texture* page = nullptr;
  std::vector<Shelf> shelves;
  std::map<SpriteKey, Region> sprites;
  std::unordered_map<uint64_t, Region> glyphs;
  // Backgrounds would crowd everything else out, so each has a texture to itself.
  std::map<SpriteKey, Cached<Region>> largeSprites;
  std::map<const Sprite*, Cached<Bitmap>> sources;
  int frame = 0;
  int startedOverAt = 0;
};
