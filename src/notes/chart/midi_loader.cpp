/*
 * Finds a song's midi chart, sorts its events into playable notes, mini-note windows and
 * special-effect times, and keeps them for the run until another song is loaded. LoadSongMidi
 * clears the previous chart, OpenChart chooses the source, and ReadChart fills the state and
 * raises OnFinishReadingMidi. The song's id is recorded only once notes have been read, so after a
 * failed load the same song is tried again on the next call.
 */
#include "notes/chart/midi_loader.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/song_files.h"
#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/midi/midi_file.h"
#include "engine/system/resources.h"
#include "notes/chart/helper_note_format.h"
#include "notes/chart/mini_windows.h"

namespace purrlo::notes {
namespace {

namespace fs = std::filesystem;
using core::GameSystem;
using core::NoteData;

// The loader writes all of its lines, its debug lines too, at this level.
constexpr core::LogLevel kLogLevel = core::LogLevel::Warning;

struct State {
  core::NoteList notes;
  std::string loadedSongId;
  std::vector<double> specialEffectTimes;
};
PerRun<State> state;

void Log(const std::string& line) {
  GameSystem::Log(line, kLogLevel);
}

bool IsOneOf(std::span<const std::string_view> labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Callers test the result for null, so a chart can be read without a classifier; its windows then
// wait in MiniWindows.
HelperNoteFormat* Classifier() {
  return HelperNoteFormat::Instance();
}

// The file's notes, or nothing when there is no file to read.
std::optional<engine::MidiFile> OpenChart(const core::SongInfo& song) {
  // An absolute path wins over both the packaged file and the one found by the song's id.
  if (fs::path(song.fileData).is_absolute()) return engine::MidiFile::FromFile(song.fileData);
  if (song.offlineData) {
    const std::string name = (fs::path("Midi") / song.fileData).string();
    Log("Get Midi file from resources, path = " + name);
    if (!Resources::Exists(name)) {
      GameSystem::Log("Fail to read the midi file. " + song.fileData, core::LogLevel::Error);
      return std::nullopt;
    }
    return engine::MidiFile::FromFile(Resources::Path(name));
  }
  const fs::path file = catalogue::song_files::GetDataPath(song.id);
  // An empty path never reaches FromFile. It becomes a chart that carries only an error, so both
  // kinds of failure are logged by the test below.
  engine::MidiFile chart =
      file.empty() ? engine::MidiFile{.error = "unsafe id"} : engine::MidiFile::FromFile(file);
  if (!chart.error.empty()) {
    GameSystem::Log("Can not load midi file:" + file.string(), core::LogLevel::Error);
  }
  return chart;
}

void ReadChart(const core::SongInfo& song, const engine::MidiFile& chart) {
  State& memory = *state;
  std::vector<std::shared_ptr<NoteData>> notes;
  for (const engine::MidiNote& event : chart.notes) {
    const std::string label = Purrlo_MidiLoader::KeyLabel(event.key);
    if (IsOneOf(Purrlo_MidiLoader::miniSignals, label)) {
      const double endMs = event.startMs + event.durationMs;
      // Stored twice on purpose: MiniWindows serves classifiers made later, while the present one
      // copied that list when it was created and must be told directly.
      MiniWindows::Add(event.startMs, endMs);
      if (HelperNoteFormat* classifier = Classifier()) {
        classifier->AddMiniTimeLimits(event.startMs, endMs);
      }
    } else if (IsOneOf(Purrlo_MidiLoader::specialEffectSignals, label)) {
      memory.specialEffectTimes.push_back(event.startMs);
    } else {
      // The index counts playable notes only. For a note, a mini signal and another note, the two
      // notes get 0 and 1.
      notes.push_back(std::make_shared<NoteData>(NoteData{
          .index = static_cast<int>(notes.size()),
          .noteLabel = label,
          .durationMilliseconds = static_cast<double>(event.durationMs),
          .velocity = event.velocity,
          .timeSinceMidiPlayed = event.startMs,
          .isLong = event.length != engine::NoteLength::Sixteenth,
      }));
    }
  }
  // A second pass, because a signal may come after its note in the file, and all the times must be
  // known first. The match is exact: a signal at 1500 ms marks every note that starts at 1500 ms
  // and none at 1501 ms.
  for (const std::shared_ptr<NoteData>& note : notes) {
    const auto& times = memory.specialEffectTimes;
    note->haveSpecialEffect =
        std::find(times.begin(), times.end(), note->timeSinceMidiPlayed) != times.end();
  }
  memory.notes.assign(notes.begin(), notes.end());
  // Leaving here keeps loadedSongId empty and raises no event, so listeners hear only of charts
  // that have notes.
  if (memory.notes.empty()) {
    GameSystem::Log("Fail to read the notes", core::LogLevel::Error);
    return;
  }
  Log("MidiLoader:Load new song " + song.name +
      " successfully, notes = " + std::to_string(memory.notes.size()));
  // Set before the event, so that a listener asking for LoadedSongId already gets this song.
  memory.loadedSongId = song.id;
  Purrlo_MidiLoader::OnFinishReadingMidi.Raise(memory.notes);
}

}  // namespace

void Purrlo_MidiLoader::LoadSongMidi(const core::SongInfo& song,
                                     bool invokeReadMidiFinishEventIfLoaded) {
  Log("Purrlo_MidiLoader load " + song.fileData + " ");
  State& memory = *state;
  // The empty test matters after a failed load or before the first: a song with an empty id would
  // otherwise pass as already loaded.
  if (!memory.loadedSongId.empty() && song.id == memory.loadedSongId) {
    Log("MidiLoader: song already loaded:" + memory.loadedSongId);
    if (invokeReadMidiFinishEventIfLoaded) {
      Log("OnFinishReadingMidi fired.");
      OnFinishReadingMidi.Raise(memory.notes);
    }
    return;
  }
  // Everything of the previous chart goes before the new one is opened, the classifier's own
  // windows included. If opening fails, the note list stays empty and does not show the old song.
  memory.loadedSongId.clear();
  memory.notes.clear();
  memory.specialEffectTimes.clear();
  MiniWindows::Clear();
  if (HelperNoteFormat* classifier = Classifier()) classifier->ClearMiniTimeLimits();
  const std::optional<engine::MidiFile> chart = OpenChart(song);
  if (chart) ReadChart(song, *chart);
}

// The list behind this reference is emptied and refilled when another song loads, so a caller that
// needs the old notes must copy them.
const core::NoteList& Purrlo_MidiLoader::GetNoteData() {
  return state->notes;
}

const std::string& Purrlo_MidiLoader::LoadedSongId() {
  return state->loadedSongId;
}

std::string Purrlo_MidiLoader::KeyLabel(int key) {
  static constexpr std::string_view kPitches[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};
  if (key < 0 || key > 127) return "xx";
  const std::string_view pitch = kPitches[key % 12];
  // The octave goes between the letter and the sharp, as in the classifier's labels. Key 99 has 99
  // % 12 = 3, "D#", and 99 / 12 = 8, which gives "D8#"; key 60 gives "C5".
  return std::string(pitch.substr(0, 1)) + std::to_string(key / 12) + std::string(pitch.substr(1));
}

}  // namespace purrlo::notes
