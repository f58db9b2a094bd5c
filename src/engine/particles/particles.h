#pragma once

#include <memory>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/particles/particle_effect.h"

namespace purrlo::engine {

// Plays a particle effect at its node.
class Particles : public Graphic {
 public:
  struct Options {
    // From its start, each time it becomes active.
    bool playsOnActivate = true;
    // Once it has played and its last particle is gone.
    bool destroysNode = false;
    Clock clock = Clock::Game;
  };

  explicit Particles(std::shared_ptr<const ParticleEffect> effect);
  Particles(std::shared_ptr<const ParticleEffect> effect, Options options);

  // From the start. Particles that are under way fly on.
  void Play();
  // No more are born. Those under way fly on.
  void Stop() { isEmitting_ = false; }
  bool IsAlive() const;

  // Each frame does this by itself.
  void Advance(float seconds);

 private:
  using Emitter = ParticleEffect::Emitter;

  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size;
    float degrees;
    float spin;
    float life;
    float age = 0;
  };

  // The particles of one emitter.
  struct Stream {
    const Emitter* emitter;
    std::vector<Particle> particles;
    int born = 0;
  };

  void OnActivate() override;
  void OnLateFrame() override;
  void OnDeactivate() override;
  void Paint(const Painter& painter) override;

  // Returns whether more are to come.
  bool Emit(Stream& stream) const;
  static Particle Bear(const Emitter& emitter);
  static void Fly(Particle& particle, const Emitter& emitter, float seconds);

  std::shared_ptr<const ParticleEffect> effect_;
  Options options_;
  std::vector<Stream> streams_;
  float time_ = 0;
  bool isEmitting_ = false;
  bool hasPlayed_ = false;
};

}  // namespace purrlo::engine
