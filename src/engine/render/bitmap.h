#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Pixels in memory: rows from the top, four bytes each, red first, alpha premultiplied.
struct Bitmap {
  // Reads a PNG or JPEG file's bytes.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  Bitmap() = default;
  Bitmap(int width, int height, uint8_t fill = 0) : width(width), height(height), bytes(4 * width * height, fill) {}

  uint8_t* At(int x, int y) { return &bytes[4 * (y * width + x)]; }
  const uint8_t* At(int x, int y) const { return &bytes[4 * (y * width + x)]; }

  // Each new pixel is the average of the area it covers.
  Bitmap Shrunk(int newWidth, int newHeight) const;
  // One pixel larger all round, repeating the edge, so that filtering never reads a neighbour.
  Bitmap Padded() const;
  void Desaturate();
  bool SavePng(const char* file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};
