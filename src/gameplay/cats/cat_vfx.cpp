/*
 * Plays the particles and the praise word of one cat's eating. A bite picks an effect name by the
 * note's kind and the lane's colour, gets its data through a cache and spawns it under the holder
 * node. Effects of long notes are also listed, so that they can be stopped when the note leaves
 * the mouth. Theme lookups dereference the scene's settings, so OnStart and OnEatingStarted first
 * check that these exist.
 */
#include "gameplay/cats/cat_vfx.h"

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/scene/node.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {
namespace {

using core::CatIndex;
using core::GameState;
using core::ThemeColor;
using Kind = EatenNote::Kind;
using notes::GameplaySceneTesterSetting;

const core::NoteThemeSO& CurrentTheme() {
  return GameplaySceneTesterSetting::Instance()->GetTheme();
}

}  // namespace

void CatVFX::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged, [this](GameState state) {
    if (state == GameState::Complete || state == GameState::Paused || state == GameState::Missed ||
        state == GameState::ShowRevive) {
      StopAllVFX();
    }
  });
}

// The food of the coming song, read ahead.
void CatVFX::OnStart() {
  // The star's effect needs no theme, so it is read even without the scene's settings.
  Held(starVfx_);
  if (GameplaySceneTesterSetting::Instance() == nullptr) return;
  for (const Kind kind : {Kind::Short, Kind::Heavy, Kind::Long}) Held(EffectFor({.kind = kind}));
}

const std::shared_ptr<const ParticleEffect>& CatVFX::Held(const std::string& effect) {
  auto held = held_.find(effect);
  // Only a miss loads. Map entries do not move, so the returned reference outlasts later
  // insertions.
  if (held == held_.end()) held = held_.emplace(effect, ParticleEffect::Load(effect)).first;
  return held->second;
}

void CatVFX::OnEatingStarted(const EatenNote& note, Vec2 eatPosition) {
  if (GameplaySceneTesterSetting::Instance() == nullptr) {
    core::GameSystem::Log("The cats eat without effects outside the gameplay scene",
                          core::LogLevel::Error);
    return;
  }
  Particles& effect = SpawnVfx(note, eatPosition);
  if (note.IsLong()) eatLongVfxs_.emplace_back(effect);
  ShowTextFx(note);
}

void CatVFX::OnEatingFinished(const EatenNote& note) {
  if (!note.IsLong()) return;
  // An effect may have removed itself already, which leaves its reference empty.
  for (const Ref<Particles>& effect : eatLongVfxs_) {
    if (effect) effect->Stop();
  }
  eatLongVfxs_.clear();
  // A long note that still touches the cat keeps its word up, though its particles stop.
  if (!note.isTouchingCat && textFx_) textFx_->Hide();
}

Particles& CatVFX::SpawnVfx(const EatenNote& note, Vec2 position) {
  const std::string& effect = EffectFor(note);
  // Named after its effect, for whoever lists the scene.
  Node& node = vfxHolder_.AddChild(effect);
  node.SetWorldPosition(position);
  return node.Add<Particles>(Held(effect), Particles::Options{.destroysNode = true});
}

const std::string& CatVFX::EffectFor(const EatenNote& note) const {
  // Returns before the theme is touched: a star's burst has no lane colour.
  if (note.kind == EatenNote::Kind::Star) return starVfx_;
  const core::NoteThemeSO& theme = CurrentTheme();
  // The colour's enum value is the index into the theme's lists, so their order must match
  // ThemeColor.
  const auto lane =
      static_cast<std::size_t>(LaneColour(isLeft_ ? CatIndex::Left : CatIndex::Right));
  switch (note.kind) {
    case EatenNote::Kind::Long:
      return theme.EatVFXLong[lane];
    case EatenNote::Kind::Heavy:
      return theme.EatVFXStrong[lane];
    default:
      return theme.EatVFXShot[lane];
  }
}

void CatVFX::ShowTextFx(const EatenNote& note) {
  if (!textFx_) return;
  // A note of neither side is coloured as this cat's.
  const CatIndex whose = note.catIndex != CatIndex::None ? note.catIndex
                         : isLeft_                       ? CatIndex::Left
                                                         : CatIndex::Right;
  const core::NoteThemeSO& theme = CurrentTheme();
  textFx_->SetColor(LaneColour(whose) == ThemeColor::Pink ? theme.PinkTextColor
                                                          : theme.BrownTextColor);
  // A long note that is not touching the cat only sets the word's colour.
  if (!note.IsLong()) {
    textFx_->ShowThenFadeOut();
  } else if (note.isTouchingCat) {
    textFx_->ZoomAndLoop();
  }
}

void CatVFX::StopAllVFX() {
  // Walks the nodes, not the list, so the effects of short bites and stars stop too.
  for (Particles* effect : vfxHolder_.GetAllBelow<Particles>()) effect->Stop();
  eatLongVfxs_.clear();
  if (textFx_) textFx_->Hide();
}

core::ThemeColor CatVFX::LaneColour(CatIndex cat) const {
  return GameplaySceneTesterSetting::Instance()->GetLaneColorOfOneCat(cat);
}

}  // namespace purrlo::gameplay
