/*
 * Turns the bytes of a MIDI file into notes timed in milliseconds. All tracks are read first, in
 * ticks, since a tempo change in one track also times the notes of the others. The tempo map then
 * converts each note that has an end. Faults found on the way are thrown as MidiError, and
 * FromBytes turns them into the error text.
 */
#include "engine/midi/midi_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/midi/byte_reader.h"
#include "engine/midi/midi_track.h"
#include "engine/midi/tempo_map.h"
#include "engine/storage/files.h"

namespace purrlo::engine {
namespace {

// No song lasts a day, and a day's milliseconds fit an int.
constexpr double kLatestMs = 24 * 60 * 60 * 1000;

constexpr std::uintmax_t kLargestFileBytes = 16 << 20;

// Both are views into the file's bytes, and are valid only as long as those are.
struct Chunk {
  std::string_view type;
  std::string_view data;
};

Chunk ReadChunk(ByteReader& file) {
  const std::string_view type = file.Take(4);
  return {type, file.Take(file.BigEndian(4))};
}

// Chunks of other types are skipped without being counted. If the file holds fewer tracks than its
// header says, the reader runs out of bytes and throws.
TrackEvents ReadTracks(ByteReader& file, int trackCount) {
  TrackEvents events;
  for (int tracksRead = 0; tracksRead < trackCount;) {
    const Chunk chunk = ReadChunk(file);
    if (chunk.type != "MTrk") continue;
    ReadTrack(chunk.data, events);
    ++tracksRead;
  }
  return events;
}

// With 480 ticks to a quarter, 720 ticks make a Quarter, 240 an Eighth and 239 a Sixteenth.
NoteLength LengthOf(std::int64_t ticks, std::int64_t quarter) {
  if (ticks >= 4 * quarter) return NoteLength::Whole;
  if (ticks >= 2 * quarter) return NoteLength::Half;
  if (ticks >= quarter) return NoteLength::Quarter;
  if (ticks >= quarter / 2) return NoteLength::Eighth;
  return NoteLength::Sixteenth;
}

// The note must have an end tick; ReadNotes passes no others.
MidiNote Timed(const TrackNote& note, const TempoMap& tempo) {
  const double startMs = tempo.MillisecondsAt(note.startTick);
  const double endMs = tempo.MillisecondsAt(*note.endTick);
  // Has to come before the duration is narrowed to an int below.
  if (endMs > kLatestMs) throw MidiError("the file lasts longer than a day");

  const std::int64_t ticks = *note.endTick - note.startTick;
  return {
      .key = note.key,
      .velocity = note.velocity,
      .startMs = startMs,
      .durationMs = static_cast<int>(std::lround(endMs - startMs)),
      .lengthTicks = ticks,
      .length = LengthOf(ticks, tempo.TicksPerQuarter()),
  };
}

std::vector<MidiNote> ReadNotes(std::string_view bytes) {
  if (!bytes.starts_with("MThd")) throw MidiError("this is not a MIDI file");
  ByteReader file(bytes);
  // The header gets a reader of its own, so that extra bytes at its end are passed over.
  ByteReader header(ReadChunk(file).data);
  if (header.BigEndian(2) > 1) throw MidiError("only MIDI formats 0 and 1 can be read");
  const int trackCount = header.BigEndian(2);
  if (trackCount == 0) throw MidiError("the file has no track");
  const int division = header.BigEndian(2);

  TrackEvents events = ReadTracks(file, trackCount);
  const TempoMap tempo(division, std::move(events.tempoChanges));
  // Must wait until every track is read, because the track reader finds its sounding notes by
  // their index in this list.
  std::ranges::stable_sort(events.notes, {}, &TrackNote::startTick);

  std::vector<MidiNote> notes;
  for (const TrackNote& note : events.notes) {
    if (note.endTick) notes.push_back(Timed(note, tempo));
  }
  return notes;
}

}  // namespace

MidiFile MidiFile::FromFile(const std::filesystem::path& file) {
  // With an error code, file_size reports a missing file here instead of throwing.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {.error = error.message()};
  if (size > kLargestFileBytes) return {.error = "the file is too large for a chart"};
  const std::optional<std::string> bytes = Files::Read(file);
  return bytes ? FromBytes(*bytes) : MidiFile{.error = "the file cannot be read"};
}

MidiFile MidiFile::FromBytes(std::string_view bytes) {
  try {
    return {.notes = ReadNotes(bytes)};
  } catch (const MidiError& error) {
    return {.error = error.what()};
  }
}

}  // namespace purrlo::engine
