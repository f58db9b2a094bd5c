#include "gameplay/world/gameplay_world.h"

#include "core/ui/canvas_util.h"
#include "engine/draw/canvas.h"
#include "engine/particles/particles.h"
#include "gameplay/bonus/bonus_coin_reward_manager.h"
#include "gameplay/bonus/bonus_templates.h"
#include "gameplay/bonus/star_manager.h"
#include "gameplay/cats/cat_looks.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "gameplay/placement/cat_placement.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/scene/health.h"
#include "gameplay/scene/impact_audio.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/room_backdrop.h"
#include "notes/items/eatable_object.h"
#include "notes/items/vfx_floor.h"

namespace purrlo::gameplay {
namespace {

// World units: where the cats' mouths are on the design screen, until the sync bar is placed at
// them on the screen of the moment.
constexpr float kDesignSyncBarY = -0.11f;
constexpr const char* kCompletedSfx = "audio/sfx/completed.mp3";
constexpr const char* kCompletedVfx = "rewards/song_complete";
constexpr const char* kCommonSheet = "props";

// The confetti of a completed song, from the middle of the screen; it plays each time it is shown.
Node& BuildCompletedVfx(Node& world) {
  Node& node = world.AddChild("CompletedVfx");
  node.Add<Particles>(ParticleEffect::Load(kCompletedVfx));
  node.SetActive(false);
  return node;
}

GameplaySceneManager& BuildManager(Node& world, Node& completedVfx, const GameplayCat& left,
                                   const GameplayCat& right) {
  auto& manager = world.AddChild("GameplaySceneManager")
                      .Add<GameplaySceneManager>(GameplaySceneManager::Setup{
                          .completedSfx = AudioClip::Packaged(kCompletedSfx),
                          .completedVfx = &completedVfx,
                          .leftCharacter = &left.character,
                          .rightCharacter = &right.character,
                      });
  notes::VFXFloor::OnObjectHitFloor.Listen(
      manager, [&manager](notes::EatableObject& eatable) { manager.ObjectHitFloor(eatable); });
  notes::EatableObject::OnScoreAdded.Listen(manager, [](int points) {
    if (ScoresManager* scores = ScoresManager::Instance()) scores->AddScoreCurrentSong(points);
  });
  return manager;
}

}  // namespace

GameplayWorld BuildGameplayWorld(Node& root) {
  Node& world = root.AddChild("World");
  // Everything that stands at the cats' share of the screen comes before the note engine's
  // tunables, which place whatever is there when they are made.
  ShelfUnderPosition& shelfLine = BuildShelfLine(world);
  Node& onShelfLine = *shelfLine.GetShelfContactPoint();
  BuildRoomBackdrop(onShelfLine);
  GameplayCat left = BuildGameplayCat(world, true);
  GameplayCat right = BuildGameplayCat(world, false);
  notes::NoteEngine notes = notes::BuildNoteEngine(world, kDesignSyncBarY);
  notes.syncBar.Add<DefaultScreenPositionPercentage>(CatLooks::Packaged().mouthPoint.y);

  BuildImpactAudio(world);
  world.AddChild("StarManager").Add<StarManager>();
  world.AddChild("BonusCoinRewardManager").Add<BonusCoinRewardManager>(BonusCoinPatterns());
  GameplaySceneManager& manager = BuildManager(world, BuildCompletedVfx(world), left, right);
  world.AddChild("BoosterExtraHearts").Add<BoosterExtraHearts>();

  Node& canvas = AddCanvas(root, "GameplayCanvas");
  auto& canvasUtil = canvas.Add<core::CanvasUtil>();
  CatTouchPanels panels = BuildCatTouchPanels(
      canvas, {canvasUtil, left.movement, right.movement, left.eating.mouth, right.eating.mouth});
  // Switched off: the lives row took its place.
  BuildHealth(root);
  return {manager, left, right, notes, panels};
}

std::vector<std::string> GameplayWorldSheets() {
  return {CurrentRoomSheet(), kCommonSheet};
}

}  // namespace purrlo::gameplay
