#pragma once

#include <string>
#include <string_view>

// A rendered sound of content/sound, known by its path there: "effects/click".
struct AudioClip {
  // Null when there is none of that name.
  static const AudioClip* Find(std::string_view name);

  std::string name;
  // In seconds, at pitch 1.
  float length = 0;
  int channels = 0;
  int sampleRate = 0;
  // Where the 16-bit samples lie in the file.
  size_t dataOffset = 0;
  size_t dataSize = 0;

  std::string ReadSamples() const;
};
