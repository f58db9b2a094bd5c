/*
 * Reads particle effects from JSON and shares them by name. Load picks one entry out of a file,
 * and get_to hands its emitters to the from_json functions here. Fields that the JSON leaves out
 * keep the defaults of the struct, while unknown ones are refused.
 */
#include "engine/particles/particle_effect.h"

#include <fmt/core.h>

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/shared_cache.h"
#include "engine/system/resources.h"

namespace purrlo::engine {

// Stands outside the unnamed namespace because the JSON library finds from_json by
// argument-dependent lookup, which would not look in there.
static void from_json(const Json& json, ParticleEffect::Range& range) {
  // A single number serves as both ends: 2 becomes the range from 2 to 2.
  const Vec2 ends = json.is_number() ? Vec2(json.get<float>()) : json.get<Vec2>();
  range = {ends.x, ends.y};
}

static void from_json(const Json& json, ParticleEffect::Emitter& emitter) {
  std::size_t known = 0;
  const auto read = [&](const char* key, auto& field) {
    if (!json.contains(key)) return;
    json[key].get_to(field);
    ++known;
  };
  read("sprites", emitter.sprites);
  read("colors", emitter.colors);
  read("delay", emitter.delay);
  read("burst", emitter.burst);
  read("rate", emitter.rate);
  read("duration", emitter.duration);
  read("life", emitter.life);
  read("offset", emitter.offset);
  read("area", emitter.area);
  read("direction", emitter.direction);
  read("spread", emitter.spread);
  read("speed", emitter.speed);
  read("gravity", emitter.gravity);
  read("drag", emitter.drag);
  read("size", emitter.size);
  read("endSize", emitter.endSize);
  read("turn", emitter.turn);
  read("spin", emitter.spin);
  read("fadeIn", emitter.fadeIn);
  read("fadeOut", emitter.fadeOut);
  read("glow", emitter.glow);

  // A misspelt key is never read, so the count falls short: {"rate": 5, "sped": 2} has two members
  // but only one known.
  if (known != json.size()) throw std::invalid_argument("unknown field in " + json.dump());
  if (emitter.sprites.empty() || emitter.colors.empty()) {
    throw std::invalid_argument("an emitter has no sprite or no colour");
  }
}

namespace {

PerRun<SharedCache<ParticleEffect>> effects;

}  // namespace

float ParticleEffect::Range::Draw() const {
  return Random::ForLooks().Between(low, high);
}

std::shared_ptr<const ParticleEffect> ParticleEffect::Load(std::string_view name) {
  return effects->Get(name, [name] {
    // "sparks/pop" reads the entry "pop" of effects/sparks.json. Without a slash, npos makes both
    // parts the whole name.
    const std::size_t slash = name.rfind('/');
    auto effect = std::make_shared<ParticleEffect>();
    Resources::ReadJson(fmt::format("effects/{}.json", name.substr(0, slash)),
                        [&](const Json& all) {
                          all.at(std::string(name.substr(slash + 1))).get_to(effect->emitters);
                        });
    return effect;
  });
}

}  // namespace purrlo::engine
