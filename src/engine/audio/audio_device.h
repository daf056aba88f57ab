#pragma once

#include <vector>

class AudioSource;

// The voices behind AudioSource. While no device is open, everything here does nothing.
namespace AudioDevice {
enum class Kind { None, Speakers, Loopback };
inline constexpr int kLoopbackRate = 44100;

// A device that cannot be opened is logged, and the game plays silently.
void Open(Kind kind);
void Close();

void Start(AudioSource& source);
void Stop(const AudioSource& source);
// Starts the voices asked for in this frame, and passes on changes of gain and pitch.
void Update();
// The next mono samples that a loopback device would sound.
std::vector<float> Render(int sampleCount);
}  // namespace AudioDevice
