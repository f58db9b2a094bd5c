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
#include "gameplay/world/game_background.h"
#include "gameplay/world/wedding_theme_setting.h"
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
// World units that the pair of cats slides to bring one of them to the middle: as far as a cat
// stands from it at home.
constexpr float kCharacterGroupSlide = 2.5f;

// The confetti of a completed song, from the middle of the screen; it plays each time it is shown.
Node& BuildCompletedVfx(Node& world) {
  Node& node = world.AddChild("CompletedVfx");
  node.Add<Particles>(ParticleEffect::Load(kCompletedVfx));
  node.SetActive(false);
  return node;
}

struct ManagerParts {
  Node& completedVfx;
  const GameplayCat& left;
  const GameplayCat& right;
  Node& characterGroup;
  core::CanvasUtil& canvasUtil;
};

GameplaySceneManager& BuildManager(Node& world, const ManagerParts& parts) {
  auto& manager = world.AddChild("GameplaySceneManager")
                      .Add<GameplaySceneManager>(GameplaySceneManager::Setup{
                          .completedSfx = AudioClip::Packaged(kCompletedSfx),
                          .completedVfx = &parts.completedVfx,
                          .leftCharacter = &parts.left.character,
                          .rightCharacter = &parts.right.character,
                          .leftShelf = &parts.left.shelf,
                          .rightShelf = &parts.right.shelf,
                          .characterGroup = &parts.characterGroup,
                          .deltaX = kCharacterGroupSlide,
                          .mouthAboveFeet = CatLooks::Packaged().mouthPoint.y,
                          .canvasUtil = &parts.canvasUtil,
                      });
  notes::VFXFloor::OnObjectHitFloor.Listen(
      manager, [&manager](notes::EatableObject& eatable) { manager.ObjectHitFloor(eatable); });
  notes::EatableObject::OnScoreAdded.Listen(manager, [](int points) {
    if (ScoresManager* scores = ScoresManager::Instance()) scores->AddScoreCurrentSong(points);
  });
  return manager;
}

// The booster raises the lives that the world's manager holds, for as long as the manager lasts.
void BuildBooster(Node& world, GameplaySceneManager& sceneManager) {
  const Ref<GameplaySceneManager> manager = sceneManager;
  world.AddChild("BoosterExtraHearts")
      .Add<BoosterExtraHearts>(BoosterExtraHearts::SongLives{
          .add = [manager](int add) { return manager && manager->AddTotalLife(add); },
          .reset =
              [manager] {
                if (manager) manager->ResetTotalLife();
              },
      });
}

}  // namespace

GameplayWorld BuildGameplayWorld(Node& root) {
  Node& world = root.AddChild("World");
  Node& canvas = AddCanvas(root, "GameplayCanvas");
  auto& canvasUtil = canvas.Add<core::CanvasUtil>();

  // Everything that stands at the cats' share of the screen comes before the note engine's
  // tunables, which place whatever is there when they are made. So does the manager, which notes
  // the cats' heights once they are placed.
  ShelfUnderPosition& shelfLine = BuildShelfLine(world);
  Node& onShelfLine = *shelfLine.GetShelfContactPoint();
  Node& characterGroup = world.AddChild("CharacterGroup");
  GameplayCat left = BuildGameplayCat(characterGroup, true);
  GameplayCat right = BuildGameplayCat(characterGroup, false);
  GameplaySceneManager& manager =
      BuildManager(world, {BuildCompletedVfx(world), left, right, characterGroup, canvasUtil});
  GameBackground& background =
      BuildGameBackground(world, onShelfLine, [&manager] { return manager.StagedMouthY(); });
  WeddingThemeSetting& weddingDressing = BuildWeddingDressing(world, onShelfLine);
  notes::NoteEngine notes = notes::BuildNoteEngine(world, kDesignSyncBarY);
  notes.syncBar.Add<DefaultScreenPositionPercentage>(CatLooks::Packaged().mouthPoint.y);

  BuildImpactAudio(world);
  world.AddChild("StarManager").Add<StarManager>();
  world.AddChild("BonusCoinRewardManager").Add<BonusCoinRewardManager>(BonusCoinPatterns());
  BuildBooster(world, manager);

  CatTouchPanels panels = BuildCatTouchPanels(
      canvas, {canvasUtil, left.movement, right.movement, left.eating.mouth, right.eating.mouth});
  // Switched off: the lives row took its place.
  BuildHealth(root);
  return {manager, characterGroup, left, right, notes, panels, background, weddingDressing};
}

std::vector<std::string> GameplayWorldSheets() {
  std::vector<std::string> sheets{kCommonSheet};
  if (std::string room = CurrentRoomSheet(); !room.empty()) sheets.push_back(std::move(room));
  for (std::string& sheet : WeddingDressingSheets()) sheets.push_back(std::move(sheet));
  return sheets;
}

}  // namespace purrlo::gameplay
