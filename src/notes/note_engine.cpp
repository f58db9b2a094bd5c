#include "notes/note_engine.h"

#include "core/records/note_theme_so.h"
#include "engine/audio/audio_source.h"
#include "notes/chart/helper_note_format.h"
#include "notes/chart/midi_loader.h"
#include "notes/song/endless_mode_audio_mixer.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

// What the notes wear while no food is chosen.
constexpr const char* kDefaultTheme = "IceCream";

}  // namespace

NoteEngine BuildNoteEngine(Node& world, float syncBarY) {
  world.AddChild("HelperNoteFormat").Add<HelperNoteFormat>();
  Node& syncBar = world.AddChild("SyncBar");
  syncBar.SetTag(GameplaySceneTesterSetting::kSyncBarTag);
  syncBar.SetPosition({0, syncBarY});

  Node& player = world.AddChild("SongPlayer");
  auto& audio = player.Add<AudioSource>();
  auto& mixer = player.Add<EndlessModeAudioMixer>(audio);
  auto& songPlayer = player.Add<SongPlayer>(audio, mixer);

  auto& tunables =
      world.AddChild("GameplaySceneTesterSetting")
          .Add<GameplaySceneTesterSetting>(*core::NoteThemeSO::Packaged(kDefaultTheme));
  return {songPlayer, tunables, syncBar};
}

void BuildMidiLoader(Node& parent) {
  parent.AddChild("Purrlo_MidiLoader").Add<Purrlo_MidiLoader>();
}

}  // namespace purrlo::notes
