/*
 * Finds WAV sounds by name and keeps what their headers say. Find reads a header once and stores
 * the clip; ReadSamples later uses the stored offset and size to cut the samples out of the file.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <map>

#include "engine/assets/content.h"

namespace {
std::string FileOf(std::string_view name) { return "sound/" + std::string(name) + ".wav"; }

template <class T>
T NumberAt(const char* bytes) {
  // Copied rather than cast, since the bytes need not be aligned for T.
  T number;
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

// Walks the WAV file's chunks as far as the samples, which stay on disk until they are played.
bool ReadHeader(const std::filesystem::path& file, AudioClip& clip) {
  std::ifstream in(file, std::ios::binary);
  // Skips "RIFF", the file's size and "WAVE", four bytes each.
  in.seekg(12);
  for (char chunk[8]; in.read(chunk, sizeof chunk);) {
    const std::string_view id(chunk, 4);
    const uint32_t size = NumberAt<uint32_t>(chunk + 4);
    const size_t start = static_cast<size_t>(in.tellg());
    if (char format[8]; id == "fmt " && in.read(format, sizeof format)) {
      clip.channels = NumberAt<uint16_t>(format + 2);
      clip.sampleRate = NumberAt<int32_t>(format + 4);
    } else if (id == "data" && clip.channels > 0 && clip.sampleRate > 0) {
      clip.dataOffset = start;
      clip.dataSize = size;
      // For 176400 bytes, 2 channels and a rate of 44100: 88200 samples, 44100 per channel, 1
      // second.
      clip.length = static_cast<float>(size / sizeof(int16_t) / clip.channels) / clip.sampleRate;
      return true;
    }
    // Chunks are padded to an even length: one of 5 bytes starting at 20 is followed by the next
    // at 26.
    in.seekg(start + size + size % 2);
  }
  return false;
}
}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
  // Elements of a map stay where they are, so the pointers handed out remain valid as clips are
  // added.
  static std::map<std::string, AudioClip, std::less<>> clips;
  if (const auto known = clips.find(name); known != clips.end()) return &known->second;
  AudioClip clip{.name = std::string(name)};
  const std::optional<std::filesystem::path> file = Content::Locate(FileOf(name));
  if (!file || !ReadHeader(*file, clip)) return nullptr;
  return &clips.emplace(name, clip).first->second;
}

std::string AudioClip::ReadSamples() const {
  const std::string file = Content::Read(FileOf(name)).value_or("");
  // The offset is capped because substr throws when it starts past the end, as it would if the
  // file were now missing or shorter.
  return file.substr(std::min(dataOffset, file.size()), dataSize);
}
