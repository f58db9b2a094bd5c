#pragma once

#include <string>
#include <string_view>

#include "core/records/song_info.h"

namespace purrlo::test {

// The record of a song packaged with the game, its chart and its sound named as the catalogue names
// them, for tests that play a song without the catalogue.
inline core::SongInfo PackagedSong(std::string_view id) {
  core::SongInfo song;
  song.id = id;
  song.name = id;
  song.offlineData = true;
  song.fileData = std::string(id) + ".mid";
  song.offlineAudio = true;
  song.fileAudio = "songs/" + std::string(id) + ".mp3";
  return song;
}

}  // namespace purrlo::test
