#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

// Sparks, smoke and confetti. Each Vec2 marked "range" is a lowest and a highest value, from which
// every particle draws its own. Lengths are in the object's own units.
class ParticleSystem : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  bool playOnEnable = true;
  // Emitted at once by Play.
  int burst = 0;
  // Emitted each second, for `duration` seconds or, looping, until stopped.
  float rate = 0;
  float duration = 1;
  bool loop = false;
  float delay = 0;
  bool realTime = false;
  // Particles stay where they were born when the object moves on.
  bool worldSpace = false;

  // They are born in this box, plus up to `radius` along their way.
  Vec2 area;
  float radius = 0;
  // Range, in degrees anticlockwise from the right.
  Vec2 direction{0, 360};
  // Ranges.
  Vec2 lifetime{0.5f, 0.5f};
  Vec2 speed;
  Vec2 size{0.3f, 0.3f};
  Vec2 rotation;
  Vec2 spin;

  // Turns the sprite's right side the way the particle set off.
  bool alignToDirection = false;
  Vec2 gravity;
  // How quickly speed is lost, per second.
  float drag = 0;
  // Size and opacity over a particle's life, as evenly spaced values.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};
  // Each particle takes one of these, times `color`.
  std::vector<Color> palette;

  // These three also reach the systems on the object's children.
  void Play();
  // Ends the emission; what is in the air lives on.
  void Stop();
  void Clear();
  void Emit(int count);
  bool IsEmitting() const { return emitting; }
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Draw(Painter& painter, const Placement& placement) override;
  const Sprite* Picture() const override { return sprite; }

 private:
  // Only the birth is recorded; where a particle is now is worked out when it is drawn.
  struct Particle {
    Affine birthplace;
    Vec2 start;
    Vec2 velocity;
    float born;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color tint;
  };

  void Begin();

  std::vector<Particle> particles;
  float age = 0;
  float startedAt = 0;
  float owed = 0;
  bool emitting = false;
  bool burstDue = false;
};
