/*
 * Turns sprites and glyphs into regions of textures, making each at its first request and looking
 * it up by key after that. A picture is decoded, shrunk to one of a few levels and packed on
 * shelves of the shared page, or given its own texture if it is large. A full page is emptied,
 * which voids the regions handed out for it, so callers should ask again each time they draw.
 * EndFrame advances the frame count by which unused sources and large textures are dropped.
 */
#include "engine/render/atlas.h"

#include <SDL.h>

#include <atomic>
#include <limits>
#include <thread>

#include "engine/assets/content.h"
#include "engine/base/containers.h"
#include "engine/render/font.h"

namespace {
constexpr int kLargestPageSide = 4096;
// A page that fills faster than this is too small for the window.
constexpr int kFramesAPageShouldLast = 300;
// A shrunk picture with a longer side than this gets its own texture. A source taller than this is
// dropped as soon as it has been shrunk.
constexpr int kLargestPackedSide = 1024;
constexpr float kSmallestSide = 12;
constexpr int kFramesToKeepSource = 120;
constexpr int kFramesToKeepLarge = 1800;
// Pictures read at the same time.
constexpr unsigned kReaders = 4;

std::string FileOf(const Sprite& sprite) { return "art/" + sprite.name + ".png"; }

std::optional<Bitmap> Read(const Sprite& sprite) { return Bitmap::Decode(Content::Read(FileOf(sprite)).value_or("")); }

// Off the main thread a failure must not escape; the main thread reads the picture again and reports it.
std::optional<Bitmap> ReadQuietly(const Sprite& sprite) noexcept {
  try {
    return Read(sprite);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Level n is the picture at 1 / sqrt(2)^n of its size.
int LevelFor(const Sprite& sprite, float scale) {
  // Keeps the shorter side at about 12 pixels or more: a 24 by 48 sprite at scale 0.1 is treated
  // as at 0.5, which is level 2.
  scale = std::max(scale, kSmallestSide / std::min(sprite.size.x, sprite.size.y));
  // Rounding down picks the larger copy: scale 0.6 gives 1.47, so level 1 at 0.71 of the size. The
  // small addition keeps an exact step from falling a level short through rounding.
  return std::max(0, FloorToInt(-2 * std::log2(scale) + 0.01f));
}

// Sizes go up in steps of about a sixth, so that growing text does not fill the atlas.
int GlyphSizeFor(float pixelsPerEm) {
  constexpr int kLargest = 300;
  constexpr float kOversampling = 1.3f;
  int size = 12;
  while (size < pixelsPerEm * kOversampling && size < kLargest) size += size / 6;
  // For 20 pixels per em the goal is 26, and the steps 12, 14, 16, 18, 21, 24 end at 28. The last
  // step may pass the limit, from 262 to 305.
  return size;
}
}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, Action beforeReuse) : renderer(renderer), beforeReuse(std::move(beforeReuse)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  largestSide = info.max_texture_width > 0 ? std::min(kLargestPageSide, info.max_texture_width) : side;
  page = NewTexture(side, side);
}

Atlas::~Atlas() {
  for (const auto& [key, large] : largeSprites) SDL_DestroyTexture(large.value.texture);
  SDL_DestroyTexture(page);
}

SDL_Texture* Atlas::NewTexture(int width, int height) const {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The source colour is added unscaled, so bitmaps must come with their colours already
  // multiplied by alpha.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!texture || SDL_SetTextureBlendMode(texture, premultiplied) != 0) {
    throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

const Atlas::Region* Atlas::FindSprite(const SpriteKey& key) {
  if (const auto packed = sprites.find(key); packed != sprites.end()) return &packed->second;
  const auto large = largeSprites.find(key);
  if (large == largeSprites.end()) return nullptr;
  // Only large sprites need the mark; packed ones stay until the page starts over.
  large->second.lastUsed = frame;
  return &large->second.value;
}

Atlas::Region Atlas::SpriteRegion(const Sprite& sprite, float scale, bool grey) {
  const int level = LevelFor(sprite, scale);
  const SpriteKey key{&sprite, level, grey};
  if (const Region* exact = FindSprite(key)) return *exact;
  // A copy one level up is at most about 1.4 times too large for its level, and using it saves
  // room when a picture shrinks a little.
  if (const Region* oneLarger = FindSprite({&sprite, level - 1, grey})) return *oneLarger;

  const Bitmap& source = Source(sprite);
  const float factor = std::exp2(-0.5f * level);
  Bitmap bitmap =
      source.Shrunk(std::max(1, RoundToInt(source.width * factor)), std::max(1, RoundToInt(source.height * factor)));
  if (grey) bitmap.Desaturate();
  // `source` refers into this map, so it must not be used after this.
  if (source.height > kLargestPackedSide) sources.erase(&sprite);
  if (std::max(bitmap.width, bitmap.height) <= kLargestPackedSide) {
    // Packing may start the page over and clear `sprites`, so the entry is made only afterwards.
    const Region region = Pack(bitmap);
    return sprites[key] = region;
  }

  // Row 0 of a bitmap is its top, so the bottom-left corner has v = 1.
  const Region region{NewTexture(bitmap.width, bitmap.height), {{0, 1}, {1, 0}}, {}};
  SDL_UpdateTexture(region.texture, nullptr, bitmap.bytes.data(), 4 * bitmap.width);
  largeSprites[key] = {region, frame};
  return region;
}

Atlas::Region Atlas::GlyphRegion(char32_t character, float pixelsPerEm, float spread) {
  const int size = GlyphSizeFor(pixelsPerEm);
  const int spreadInQuarterPixels = RoundToInt(spread * size * 4);
  // The character takes the upper 32 bits, the size the next 16 and the spread the lowest 16. The
  // spread must therefore lie between 0 and 65,535 quarter pixels, or it would spill into the
  // size.
  const uint64_t key = uint64_t{character} << 32 | size << 16 | spreadInQuarterPixels;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const Font::GlyphImage image = Font::Rasterize(character, size, spreadInQuarterPixels / 4.f);
  Region region = Pack(image.bitmap);
  const Vec2 corner{static_cast<float>(image.left), static_cast<float>(image.top - image.bitmap.height)};
  const Vec2 extent{static_cast<float>(image.bitmap.width), static_cast<float>(image.bitmap.height)};
  // Dividing by the raster size gives ems, so one image serves every text size that maps to it.
  region.box = {corner / size, (corner + extent) / size};
  return glyphs[key] = region;
}

const Bitmap& Atlas::Source(const Sprite& sprite) {
  Cached<Bitmap>& source = sources[&sprite];
  source.lastUsed = frame;
  // A width of 0 marks an entry that was only just made by the lookup above.
  if (source.value.width > 0) return source.value;
  if (&sprite == &Sprite::Blank()) return source.value = Bitmap(4, 4, 255);

  std::optional<Bitmap> decoded = Read(sprite);
  if (!decoded) throw DataError("content/" + FileOf(sprite) + " cannot be read");
  return source.value = std::move(*decoded);
}

bool Atlas::IsPlaced(const Sprite& sprite) const {
  // Keys sort by sprite, then level, so this one comes before any real key of the sprite, and
  // lower_bound lands on its first entry if there is one.
  const SpriteKey first{&sprite, std::numeric_limits<int>::min(), false};
  const auto packed = sprites.lower_bound(first);
  const auto large = largeSprites.lower_bound(first);
  return (packed != sprites.end() && std::get<0>(packed->first) == &sprite) ||
         (large != largeSprites.end() && std::get<0>(large->first) == &sprite);
}

void Atlas::Prepare(const std::vector<const Sprite*>& wanted) {
  std::vector<const Sprite*> missing;
  for (const Sprite* sprite : wanted) {
    if (sprite == &Sprite::Blank() || sources.contains(sprite) || IsPlaced(*sprite) || Contains(missing, sprite))
      continue;
    missing.push_back(sprite);
  }
  // A single picture gains nothing from threads; Source reads it when it is drawn.
  if (missing.size() < 2) return;

  std::vector<std::optional<Bitmap>> decoded(missing.size());
  std::atomic<size_t> next = 0;
  {
    // The closing brace joins the threads, so `decoded` is complete before it is read below. Each
    // index is handed out once, so no two threads write the same slot.
    std::vector<std::jthread> readers;
    for (unsigned i = 0; i < std::min<size_t>(kReaders, missing.size()); ++i) {
      readers.emplace_back([&] {
        for (size_t at; (at = next++) < missing.size();) decoded[at] = ReadQuietly(*missing[at]);
      });
    }
  }
  // One that cannot be read is left for Source.
  for (size_t i = 0; i < missing.size(); ++i) {
    if (decoded[i]) sources[missing[i]] = {std::move(*decoded[i]), frame};
  }
}

void Atlas::StartOver() {
  // Must come first, while the page still holds what the waiting draws refer to.
  beforeReuse();
  shelves.clear();
  sprites.clear();
  glyphs.clear();
  // The exchange runs on every call, so the count is from the last start. Starting over at frames
  // 1000 and 1200 leaves 200, below 300, and the page doubles if it may.
  if (frame - std::exchange(startedOverAt, frame) >= kFramesAPageShouldLast || side >= largestSide) return;
  side *= 2;
  SDL_DestroyTexture(std::exchange(page, NewTexture(side, side)));
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    // A picture 40 high fits shelves from 40 to 61, so low ones do not waste tall shelves.
    const bool snug = height <= shelf.height && shelf.height <= height + height / 3 + 8;
    if (snug && shelf.used + width <= side) return shelf;
  }
  // Rounded up to a multiple of 8, so 41 becomes 48 and similar heights can share a shelf.
  const int shelfHeight = (height + 7) / 8 * 8;
  int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (y + shelfHeight > side) {
    StartOver();
    y = 0;
  }
  return shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

Atlas::Region Atlas::Pack(const Bitmap& bitmap) {
  const Bitmap padded = bitmap.Padded();
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  const SDL_Rect place{shelf.used, shelf.y, padded.width, padded.height};
  shelf.used += padded.width;
  SDL_UpdateTexture(page, &place, padded.bytes.data(), 4 * padded.width);
  // Divides by `side` only after ShelfFor, which may have doubled it and replaced the page.
  const auto uv = [this](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / side; };
  // Leaves out the outermost pixel on each side: a padded width of 102 at x = 0 spans 1 to 101.
  return {page, {uv(place.x + 1, place.y + place.h - 1), uv(place.x + place.w - 1, place.y + 1)}, {}};
}

void Atlas::EndFrame() {
  ++frame;
  std::erase_if(sources, [this](const auto& entry) { return frame - entry.second.lastUsed > kFramesToKeepSource; });
  std::erase_if(largeSprites, [this](const auto& entry) {
    const bool stale = frame - entry.second.lastUsed > kFramesToKeepLarge;
    // The map holds a bare pointer, so erasing the entry alone would leak the texture.
    if (stale) SDL_DestroyTexture(entry.second.value.texture);
    return stale;
  });
}
