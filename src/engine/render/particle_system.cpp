/*
 * Keeps each particle as a record of its birth and computes its present place, size and tint from
 * that record at drawing time, so an update moves nothing. Begin arms the emission, OnUpdate
 * advances the clock `age`, drops what has outlived its lifetime and hands Emit the number that
 * are due, and Draw works from `age` less the time of birth. The clock stands still while nothing
 * is emitted or in the air.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/reflect.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

REGISTER(ParticleSystem, Graphic) {
  FIELDS(sprite, playOnEnable, burst, rate, duration, loop, delay, realTime, worldSpace, area, radius, direction,
         lifetime, speed, size, rotation, spin, alignToDirection, gravity, drag, sizeOverLife, alphaOverLife, palette);
  METHODS(Play, Stop);
}

namespace {
float Pick(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }

// Blends linearly between the two nearest points: {1, 1, 0} at t = 0.75 gives position 1.5 and so
// 0.5. At t = 1 the index is already the last one, and the `min` keeps its neighbour inside the
// curve.
float Sample(const std::vector<float>& curve, float t) {
  if (curve.empty()) return 1;
  const float position = Clamp01(t) * (curve.size() - 1);
  const size_t index = static_cast<size_t>(position);
  return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - index);
}
}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Begin() {
  emitting = burstDue = true;
  startedAt = age + delay;
  // Room for all that one showing has in the air at once, so that the busiest showing asks for no more memory.
  const float longestLife = std::max(lifetime.x, lifetime.y);
  particles.reserve(burst + CeilToInt(rate * longestLife) + 1);
}

void ParticleSystem::Emit(int count) {
  // Placing the object walks up its ancestors, so it is skipped for the updates in which no
  // particle is due.
  const Affine birthplace = worldSpace && count > 0 ? object->Place().toWorld : Affine{};
  for (int i = 0; i < count; ++i) {
    const float angle = Pick(direction);
    const Vec2 heading = Vec2{1, 0}.Rotated(angle);
    const Vec2 start = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} + heading * Pick({0, radius});
    const Color tint = palette.empty() ? kWhite : palette[Random::Cosmetic().Range(0, Count(palette))];
    particles.push_back({birthplace, start, heading * Pick(speed), age, Pick(lifetime), Pick(size),
                         Pick(rotation) + (alignToDirection ? angle : 0), Pick(spin), tint});
  }
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnUpdate() {
  if (!IsPlaying()) return;
  const float delta = realTime ? Time::RealDelta() : Time::Delta();
  age += delta;
  std::erase_if(particles, [this](const Particle& particle) { return age - particle.born >= particle.lifetime; });
  if (!emitting || age < startedAt) return;

  if (std::exchange(burstDue, false)) Emit(burst);
  // The remainder carries over, so a rate of 10 at 0.05 seconds a frame, half a particle each
  // time, still yields 10 a second.
  owed += rate * delta;
  const int due = ToInt(owed);
  owed -= due;
  Emit(due);
  // With no rate the emission ends right after the burst, and IsPlaying turns false once the last
  // particle expires.
  emitting = rate > 0 && (loop || age - startedAt < duration);
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
  age = 0;
}

void ParticleSystem::Draw(Painter& painter, const Placement&) {
  const Sprite& picture = sprite ? *sprite : Sprite::Blank();
  const Affine toPixels = painter.context.toPixels;
  for (const Particle& particle : particles) {
    const float t = age - particle.born;
    const float life = t / particle.lifetime;
    // Distance under exponentially fading speed: a drag of 2 after one second gives about 0.43 of
    // the starting velocity. Zero drag would divide by zero, hence its own case.
    const float travel = drag > 0 ? (1 - std::exp(-drag * t)) / drag : t;
    const Vec2 position = particle.start + particle.velocity * travel + gravity * (t * t / 2);
    const float scale = Sample(sizeOverLife, life);
    painter.context.toPixels = (worldSpace ? painter.context.worldToPixels * particle.birthplace : toPixels) *
                               Affine::From(position, particle.rotation + particle.spin * t, {scale, scale});
    // `particle.size` is the width, and the height follows the picture's proportions.
    painter.DrawSprite(picture, Rect::Around({}, picture.size * (particle.size / picture.size.x)),
                       color * particle.tint * kWhite.WithAlpha(Sample(alphaOverLife, life)));
  }
}
