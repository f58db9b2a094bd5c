/*
 * Simulates and paints the particles of one effect, with a stream for each emitter. Play restarts
 * the time and the birth counts; Advance moves the living particles, adds those that are due and
 * drops those that have outlived their life. OnLateFrame drives it, and Paint works out size and
 * fading from the share of life that has passed. Positions have y up, unlike the effect's fields.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

// A length of 0 means no fade: the comparison fails, so nothing is divided by it.
float Ramp(float share, float length) {
  return share < length ? share / length : 1;
}

}  // namespace

Particles::Particles(std::shared_ptr<const ParticleEffect> effect)
    : Particles(std::move(effect), {}) {}

Particles::Particles(std::shared_ptr<const ParticleEffect> effect, Options options)
    : effect_(std::move(effect)), options_(options) {
  // Points into the effect's own vector, which effect_ keeps alive for as long as the streams.
  for (const Emitter& emitter : effect_->emitters) streams_.push_back({&emitter});
}

void Particles::Play() {
  time_ = 0;
  isEmitting_ = true;
  hasPlayed_ = true;
  for (Stream& stream : streams_) stream.born = 0;
  // Brings out a burst without delay at once, not a frame later.
  Advance(0);
}

// An emitter that still waits out its delay counts as alive, though it has no particles yet.
bool Particles::IsAlive() const {
  const auto hasParticles = [](const Stream& stream) { return !stream.particles.empty(); };
  return isEmitting_ || std::ranges::any_of(streams_, hasParticles);
}

void Particles::Advance(float seconds) {
  time_ += seconds;
  bool areMoreToCome = false;
  for (Stream& stream : streams_) {
    // Comes before Emit, which flies the newborn by itself; the other way round they would move
    // twice.
    for (Particle& particle : stream.particles) Fly(particle, *stream.emitter, seconds);
    if (isEmitting_) areMoreToCome |= Emit(stream);
    // Comes last because a long frame can bring forth particles whose life is already over.
    std::erase_if(stream.particles, [](const Particle& each) { return each.age >= each.life; });
  }
  isEmitting_ = areMoreToCome;
}

bool Particles::Emit(Stream& stream) const {
  const Emitter& emitter = *stream.emitter;
  const float running = time_ - emitter.delay;
  if (running < 0) return true;

  // With a burst of 5 and a rate of 10, 7 particles are due after 0.25 seconds. `born` counts both
  // kinds, so only the difference is added.
  const int streamed = static_cast<int>(std::min(running, emitter.duration) * emitter.rate);
  for (; stream.born < emitter.burst + streamed; ++stream.born) {
    // Each has flown since its own moment, so that a long frame gives no clump.
    const int inStream = stream.born - emitter.burst + 1;
    // The second streamed particle at a rate of 10 is born at 0.2, so at 0.25 it has flown for
    // 0.05 seconds. Those of the burst date from the end of the delay.
    const float bornAt = inStream > 0 ? inStream / emitter.rate : 0;
    Fly(stream.particles.emplace_back(Bear(emitter)), emitter, std::max(running - bornAt, 0.f));
  }
  return emitter.rate > 0 && running < emitter.duration;
}

Particles::Particle Particles::Bear(const Emitter& emitter) {
  Random& random = Random::ForLooks();
  const auto jitter = [&](float width) { return random.Between(-width / 2, width / 2); };
  // 0 degrees points up and 90 to the right, hence sine for x and cosine for y below. The spread
  // lies half to each side.
  const float heading = Radians(emitter.direction + jitter(emitter.spread));
  return {
      .sprite = &random.Pick(emitter.sprites),
      .color = random.Pick(emitter.colors),
      .position = {emitter.offset.x + jitter(emitter.area.x),
                   -emitter.offset.y + jitter(emitter.area.y)},
      .velocity = Vec2(std::sin(heading), std::cos(heading)) * emitter.speed.Draw(),
      .size = emitter.size.Draw(),
      .degrees = -emitter.turn.Draw(),
      .spin = -emitter.spin.Draw(),
      .life = emitter.life.Draw(),
  };
}

void Particles::Fly(Particle& particle, const Emitter& emitter, float seconds) {
  const Vec2 before = particle.velocity;
  particle.velocity.y -= emitter.gravity * seconds;
  particle.velocity *= std::exp(-emitter.drag * seconds);
  // The mean of old and new velocity makes a fall under gravity alone independent of the frame
  // rate: from rest at 100, one second covers 50 in one step or in two.
  particle.position += (before + particle.velocity) / 2.f * seconds;
  particle.degrees += particle.spin * seconds;
  particle.age += seconds;
}

void Particles::OnActivate() {
  if (options_.playsOnActivate) Play();
}

void Particles::OnLateFrame() {
  Advance(Time::Delta(options_.clock));
  // Without hasPlayed_, a node that does not play on activation would be destroyed before its
  // first Play.
  if (options_.destroysNode && hasPlayed_ && !IsAlive()) GetNode().Destroy();
}

void Particles::OnDeactivate() {
  Stop();
  for (Stream& stream : streams_) stream.particles.clear();
}

void Particles::Paint(const Painter& painter) {
  for (const auto& [emitter, particles, born] : streams_) {
    for (const Particle& particle : particles) {
      // Below 1 and never a division by 0, since Advance has dropped every particle whose age
      // reached its life.
      const float share = particle.age / particle.life;
      const Vec2 scale(particle.size * glm::mix(1.f, emitter->endSize, share));
      Painter own = painter.Within(Affine::From(particle.position, particle.degrees, scale));
      own.tint = own.tint * color * particle.color;
      own.tint.a *= Ramp(share, emitter->fadeIn) * Ramp(1 - share, emitter->fadeOut);
      own.glows = emitter->glow;
      own.Paint(particle.sprite->GetPatch());
    }
  }
}

}  // namespace purrlo::engine
