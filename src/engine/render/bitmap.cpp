/*
 * Turns PNG and JPEG bytes into premultiplied pixels and reworks such pixels: resizing, edge
 * padding, greying and saving. Decode multiplies alpha in before anything else sees the picture,
 * so Shrunk can average all four channels alike without clear pixels bleeding their colour into
 * the result.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The source pixels that one new pixel covers along an axis, with their shares.
struct Span {
  int first;
  std::vector<float> weights;
};

// From 5 pixels to 2, step is 2.5: the first span starts at 0 with shares 0.4, 0.4, 0.2, the
// second at 2 with 0.2, 0.4, 0.4. Enlarging 2 to 4 gives spans of one whole pixel, so pixels are
// repeated.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans;
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    // Rounding could carry the last end past the row and add a pixel that does not exist.
    const double end = std::min<double>(start + step, from);
    Span& span = spans.emplace_back(Span{static_cast<int>(start), {}});
    for (int pixel = span.first; pixel < end; ++pixel) {
      span.weights.push_back(static_cast<float>((std::min(end, pixel + 1.0) - std::max<double>(start, pixel)) / step));
    }
  }
  return spans;
}

// Opaque pictures, the large backgrounds among them, come three bytes a pixel. Widening them in one pass
// spares a converted copy of the whole picture and the alpha pass.
Bitmap Opaque(const SDL_Surface& rgb) {
  Bitmap bitmap(rgb.w, rgb.h);
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(rgb.pixels) + y * rgb.pitch;
    uint8_t* to = bitmap.At(0, y);
    for (int x = 0; x < bitmap.width; ++x, from += 3, to += 4) {
      std::memcpy(to, from, 3);
      to[3] = 255;
    }
  }
  return bitmap;
}
}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  constexpr int kLargestSide = 8192;
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  // The stream reads the bytes in place, and the 1 has the loader close it.
  Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!rgba || rgba->w > kLargestSide || rgba->h > kLargestSide) return std::nullopt;
  if (rgba->format->format == SDL_PIXELFORMAT_RGB24) return Opaque(*rgba);
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Copied row by row, since a surface's pitch may be longer than its pixels.
    std::memcpy(bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, 4 * bitmap.width);
  }
  for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
    uint8_t* pixel = &bitmap.bytes[i];
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to nearest: 3 at alpha 128 is 1.51 and becomes 2.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return bitmap;
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap result(newWidth, newHeight);
  const std::vector<Span> columns = Spans(width, newWidth);
  std::vector<float> line(4 * width);
  // Source rows are first summed into one full-width line, which is then averaged across, so
  // memory stays at one row of floats.
  for (int y = 0; const Span& rows : Spans(height, newHeight)) {
    std::ranges::fill(line, 0.f);
    for (int row = rows.first; const float weight : rows.weights) {
      const uint8_t* source = At(0, row++);
      for (size_t i = 0; i < line.size(); ++i) line[i] += source[i] * weight;
    }
    uint8_t* out = result.At(0, y++);
    for (const Span& span : columns) {
      // Starting at a half makes the cast below round instead of cut.
      float sum[4] = {0.5f, 0.5f, 0.5f, 0.5f};
      for (const float* source = &line[4 * span.first]; const float weight : span.weights) {
        for (float& channel : sum) channel += *source++ * weight;
      }
      for (const float channel : sum) *out++ = static_cast<uint8_t>(std::min(channel, 255.f));
    }
  }
  return result;
}

Bitmap Bitmap::Padded() const {
  Bitmap result(width + 2, height + 2);
  for (int y = 0; y < result.height; ++y) {
    // The picture must not be empty. With height 4, the six new rows read rows 0, 0, 1, 2, 3, 3.
    const int row = std::clamp(y - 1, 0, height - 1);
    std::memcpy(result.At(0, y), At(0, row), 4);
    std::memcpy(result.At(1, y), At(0, row), 4 * width);
    std::memcpy(result.At(width + 1, y), At(width - 1, row), 4);
  }
  return result;
}

void Bitmap::Desaturate() {
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // The weights add up to 256, so white stays 255. The sum is worked out before the fill
    // overwrites its inputs.
    std::fill_n(&bytes[i], 3, (77 * bytes[i] + 150 * bytes[i + 1] + 29 * bytes[i + 2]) >> 8);
  }
}

bool Bitmap::SavePng(const char* file) const {
  // The surface borrows the pixels, so freeing it leaves them alone.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file) == 0;
}
