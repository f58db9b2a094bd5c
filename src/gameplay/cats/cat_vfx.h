#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/note_theme_so.h"
#include "engine/base/ref.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particles.h"
#include "engine/scene/node.h"
#include "gameplay/cats/eaten_note.h"
#include "gameplay/scene/random_text.h"

namespace purrlo::gameplay {

// What flies from one cat's mouth as it eats: crumbs of the food, in its lane's colour, a burst of
// stars for a star, and the praise word. Bites and feasts end by themselves; the munching of a
// long note goes on until the note leaves the mouth or play stops. Every effect removes itself
// once its last particle is gone.
class CatVFX : public Component {
 public:
  // Without a praise word, a cat eats without words.
  CatVFX(Node& vfxHolder, RandomText* textFx, bool isLeft, std::string starVfx)
      : vfxHolder_(vfxHolder), textFx_(textFx), isLeft_(isLeft), starVfx_(std::move(starVfx)) {}

  // The mouth bit a note that wants its effect, at `eatPosition` in the world. The food's look and
  // the lanes' colours are the gameplay scene's.
  void OnEatingStarted(const EatenNote& note, Vec2 eatPosition);
  // A note left the mouth.
  void OnEatingFinished(const EatenNote& note);

  // These two need the gameplay scene.
  Particles& SpawnVfx(const EatenNote& note, Vec2 position);
  void ShowTextFx(const EatenNote& note);
  void StopAllVFX();

  // The munching effects still under way.
  const std::vector<Ref<Particles>>& EatLongVfxs() const { return eatLongVfxs_; }

 private:
  void OnActivate() override;
  void OnStart() override;

  core::ThemeColor LaneColour(core::CatIndex cat) const;
  const std::string& EffectFor(const EatenNote& note) const;
  // Kept once read, so that no bite in a song waits for a file.
  const std::shared_ptr<const ParticleEffect>& Held(const std::string& effect);

  Node& vfxHolder_;
  Ref<RandomText> textFx_;
  bool isLeft_;
  std::string starVfx_;
  std::vector<Ref<Particles>> eatLongVfxs_;
  std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> held_;
};

}  // namespace purrlo::gameplay
