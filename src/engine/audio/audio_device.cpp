/*
 * Sounds audio sources through a fixed pool of OpenAL voices. Start claims a voice and attaches
 * the clip's buffer, Update passes on the settings and sets waiting voices going, and Stop lets
 * the voice go. With no device open the pool is empty, so those calls find nothing to do.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace {
constexpr int kVoiceCount = 48;

struct Voice {
  ALuint id = 0;
  Ref<AudioSource> source;
  // A voice starts at the frame's end, once its fade-in and routing are set.
  bool waiting = false;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Voice> voices;
// Keyed by address, which stays fixed for the clips that AudioClip::Find returns.
std::map<const AudioClip*, ALuint> buffers;

ALuint BufferOf(const AudioClip& clip) {
  // A clip seen for the first time gets a zero entry here, which alGenBuffers then fills through
  // the reference.
  ALuint& buffer = buffers[&clip];
  if (buffer) return buffer;
  const std::string samples = clip.ReadSamples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size()), clip.sampleRate);
  return buffer;
}

// The higher the result, the sooner the voice is taken. One that is idle or whose source has
// finished gets the highest number there is.
int Expendability(const Voice& voice) {
  return voice.source && voice.source->IsPlaying() ? voice.source->priority : INT32_MAX;
}
}  // namespace

void AudioDevice::Open(Kind kind) {
  if (kind == Kind::None) return;
  const ALCint loopback[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  context = device ? alcCreateContext(device, kind == Kind::Loopback ? loopback : nullptr) : nullptr;
  if (!context) {
    Log::Warning("[Audio] There is no sound device; playing silently.");
    // Also closes a device that opened but gave no context.
    return Close();
  }
  alcMakeContextCurrent(context);
  voices.resize(kVoiceCount);
  for (Voice& voice : voices) alGenSources(1, &voice.id);
}

void AudioDevice::Close() {
  // Voices go before buffers, as OpenAL will not delete a buffer still attached to a source. Both
  // need the context, so it goes after them.
  for (const Voice& voice : std::exchange(voices, {})) alDeleteSources(1, &voice.id);
  for (const auto& [clip, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer);
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void AudioDevice::Start(AudioSource& source) {
  const auto voice = std::ranges::max_element(voices, {}, Expendability);
  // With every voice playing at priority 100, a source of 128 gets none; at 100 or lower it takes
  // one over. A source left without a voice still counts as playing.
  if (voice == voices.end() || Expendability(*voice) < source.priority) return;
  // OpenAL refuses to change the buffer of a voice that is playing.
  alSourceStop(voice->id);
  alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(BufferOf(*source.clip)));
  voice->source = &source;
  voice->waiting = true;
}

void AudioDevice::Stop(const AudioSource& source) {
  for (Voice& voice : voices) {
    if (voice.source != &source) continue;
    alSourceStop(voice.id);
    voice.source = nullptr;
  }
}

void AudioDevice::Update() {
  for (Voice& voice : voices) {
    if (!voice.source) continue;
    alSourcef(voice.id, AL_GAIN, voice.source->Gain());
    // OpenAL accepts only a pitch above zero, so 0 and negative values are sent as 0.01.
    alSourcef(voice.id, AL_PITCH, std::max(voice.source->pitch, 0.01f));
    alSourcei(voice.id, AL_LOOPING, voice.source->loop);
    // Comes after the settings, so that the first samples already have them; the exchange makes
    // each start happen once.
    if (std::exchange(voice.waiting, false)) alSourcePlay(voice.id);
  }
}

std::vector<float> AudioDevice::Render(int sampleCount) {
  // Starts as zeros, so without a device the caller gets silence of the length asked for.
  std::vector<float> samples(sampleCount);
  if (context) alcRenderSamplesSOFT(device, samples.data(), sampleCount);
  return samples;
}
