#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/note_data.h"
#include "core/records/song_info.h"
#include "core/single_instance.h"
#include "engine/base/event.h"

namespace purrlo::notes {

// Reads the current song's MIDI chart into notes. Three keys are signals rather than notes: two
// open windows of mini notes and one marks notes with a special effect. The chart stays loaded
// across scene loads until another song's is read.
class Purrlo_MidiLoader : public core::SingleInstance<Purrlo_MidiLoader> {
 public:
  static constexpr std::string_view miniSignals[] = {"A7", "A7#"};
  static constexpr std::string_view specialEffectSignals[] = {"F8#"};
  // MIDI's note-on command.
  static constexpr int kNoteOn = 144;

  // A new chart with at least one note was read, or the loaded one was asked for again.
  static inline Event<const core::NoteList&> OnFinishReadingMidi;

  // Makes `song`'s chart the loaded one. For the song already loaded it reads nothing, and
  // announces the chart again only with `invokeReadMidiFinishEventIfLoaded`.
  static void LoadSongMidi(const core::SongInfo& song, bool invokeReadMidiFinishEventIfLoaded);
  static const core::NoteList& GetNoteData();
  // Empty while no chart is loaded.
  static const std::string& LoadedSongId();
  // "C0" for key 0, "C0#" for 1, "G10" for 127; "xx" outside the keys.
  static std::string KeyLabel(int key);

 private:
  void OnCreate() override { Register(); }
};

}  // namespace purrlo::notes
