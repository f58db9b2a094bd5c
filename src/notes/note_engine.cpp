/*
 * Assembles the gameplay scene's note machinery as nodes under one parent and wires the parts to
 * each other. Construction runs in order of dependence: the audio source comes before the mixer
 * and the player that use it, and the container and pools come before the spawner that draws on
 * them. Small builders handle the floor, the sync bar's triggers and the tail mask. The caller
 * gets bare references to nodes and components that the scene holds, so they last only as long as
 * those nodes do.
 */
#include "notes/note_engine.h"

#include "core/records/note_theme_so.h"
#include "engine/audio/audio_source.h"
#include "notes/chart/helper_note_format.h"
#include "notes/chart/midi_loader.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/long_note.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/note_pools.h"
#include "notes/items/note_templates.h"
#include "notes/items/short_note.h"
#include "notes/items/tail_sprite_mask_scale_with_screen.h"
#include "notes/items/vfx_floor.h"
#include "notes/song/endless_mode_audio_mixer.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/spawner/end_song_bar.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/spawner/sync_bar_triggers.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

// What the notes wear while no food is chosen.
constexpr const char* kDefaultTheme = "IceCream";
// World units: the floor's trigger spans the play area at the floor line.
constexpr Vec2 kFloorSize{20, 0.2f};
constexpr const char* kTailMask = "props/tail_mask";
// World units: the sync bar's trigger spans the play area, as thin as a note's, so that what it
// meets has reached the cats' mouths.
constexpr Vec2 kSyncBarSize{20, 0.1f};

// The contact node gets no position of its own, so it stays at the floor node's origin, at
// contactPointY. Short, heavy and long notes share one broken-food template, and the effects hang
// under the world rather than under the floor.
VFXFloor& BuildFloor(Node& world) {
  Node& node = world.AddChild("VFXFloor");
  node.SetPosition({0, VFXFloor::contactPointY});
  Node& contact = node.AddChild("ContactPosition");
  auto& floor = node.Add<VFXFloor>(VFXFloor::Parts{
      .shortAnim = BuildBrokenFood,
      .heavyAnim = BuildBrokenFood,
      .longAnim = BuildBrokenFood,
      .starBroken = BuildBrokenStar,
      .contactPosition = &contact,
      .effectParent = &world,
  });
  auto& trigger = node.Add<BoxTrigger>(kFloorSize);
  trigger.OnExit.Listen(floor, [&floor](Node& other) { floor.OnContactExit(other); });
  return floor;
}

// Both components are handed the same trigger, so a single box serves the notes' contacts and the
// end of the song.
void BuildSyncBarTriggers(Node& syncBar) {
  auto& trigger = syncBar.Add<BoxTrigger>(kSyncBarSize);
  syncBar.Add<SyncBar_AndNotes_Collision>(trigger);
  syncBar.Add<SyncBarEndSong>(trigger);
}

void BuildTailMask(Node& world) {
  Node& node = world.AddChild("TailSpriteMask");
  node.Add<TailSpriteMaskScaleWithScreen>(node.Add<SpriteMask>(kTailMask));
}

}  // namespace

NoteEngine BuildNoteEngine(Node& world, float syncBarY) {
  world.AddChild("HelperNoteFormat").Add<HelperNoteFormat>();
  Node& syncBar = world.AddChild("SyncBar");
  syncBar.SetTag(GameplaySceneTesterSetting::kSyncBarTag);
  syncBar.SetPosition({0, syncBarY});
  BuildSyncBarTriggers(syncBar);

  Node& player = world.AddChild("SongPlayer");
  auto& audio = player.Add<AudioSource>();
  auto& mixer = player.Add<EndlessModeAudioMixer>(audio);
  auto& songPlayer = player.Add<SongPlayer>(audio, mixer);
  // InvokeSongEnd does not end the song at once: it waits SongEndTime, 2 real seconds, and then
  // raises the end or starts the endless loop.
  LastNoteHitSignifier::OnLastNoteHitSignifierComponentHitCat.Listen(
      songPlayer, [&songPlayer] { songPlayer.InvokeSongEnd(); });

  // Before the tunables, which place whatever is awake when they are made.
  BuildTailMask(world);
  // Packaged must find the default theme, because its result is dereferenced at once.
  auto& tunables =
      world.AddChild("GameplaySceneTesterSetting")
          .Add<GameplaySceneTesterSetting>(*core::NoteThemeSO::Packaged(kDefaultTheme));
  Node& container = world.AddChild("EatableCollection");
  auto& collection = container.Add<EatableCollection>();
  auto& midLayers = world.AddChild("MidLayerPool").Add<MidLayerPool>(BuildMidLayer);
  auto& shortNotes =
      world.AddChild("ShortNotePool")
          .Add<ShortNotePool>([](Node& pool) -> ShortNote& { return BuildShortNote(pool, false); },
                              container);
  // Heavy notes use the same pool class as short ones; the true flag and the pool's name set them
  // apart.
  auto& heavyNotes =
      world.AddChild("HeavyNotePool")
          .Add<ShortNotePool>([](Node& pool) -> ShortNote& { return BuildShortNote(pool, true); },
                              container, "Heavy Note");
  // Each long note is given the mid-layer pool's address, so that pool is made first. The capture
  // refers to the pool itself, not to the local name, and so holds after this function returns.
  auto& longNotes =
      world.AddChild("LongNotePool")
          .Add<LongNotePool>(
              [&midLayers](Node& pool) -> LongNote& { return BuildLongNote(pool, &midLayers); },
              container);
  auto& spawner =
      world.AddChild("EatableGenerator2")
          .Add<EatableGenerator2>(EatableGenerator2::Parts{
              .eatableCollection = collection,
              .shortNotePool = shortNotes,
              .heavyNotePool = heavyNotes,
              .longNotePool = longNotes,
              .midLayerPool = midLayers,
              .endSongBar = [](Node& parent) -> EatableObject& { return BuildEndSongBar(parent); },
          });
  VFXFloor& floor = BuildFloor(world);
  // The order must match NoteEngine's fields. The short and heavy pools have the same type, so
  // swapping them would still compile.
  return {songPlayer, tunables,   syncBar,   collection, floor,
          shortNotes, heavyNotes, longNotes, midLayers,  spawner};
}

void BuildMidiLoader(Node& parent) {
  parent.AddChild("Purrlo_MidiLoader").Add<Purrlo_MidiLoader>();
}

}  // namespace purrlo::notes
