/*
 * Gives catalogue tests a running engine with a game system, and helpers to build songs, load them
 * and read lists back. A test makes its songs with Song, hands them to Load, then asks the song
 * manager and compares the ids or indexes of what it returns.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {

// An engine with the game system, and catalogues made up for each test.
class CatalogueTest : public testing::Test {
 protected:
  using SongManager = catalogue::SongManager;

  // The engine member is ready before this body runs, which adds to the engine's scene tree.
  CatalogueTest() { Scenes::Root().AddChild("Managers").Add<core::GameSystem>(); }

  // The defaults give a free, enabled song marked as offline. File names follow from the id: "x"
  // gets "x.mid" and "x.mp3".
  static core::SongInfo Song(std::string id, int index, std::string category = "A",
                             std::string unlockType = "Free", int price = 0) {
    core::SongInfo song;
    song.id = std::move(id);
    song.name = "Song " + song.id;
    song.index = index;
    song.category = std::move(category);
    song.unlockType = std::move(unlockType);
    song.price = price;
    song.enabled = true;
    song.offlineData = true;
    song.offlineAudio = true;
    song.fileData = song.id + ".mid";
    song.fileAudio = song.id + ".mp3";
    return song;
  }

  static void Load(std::vector<core::SongInfo> songs, std::vector<core::SongInfo> tutorials = {}) {
    catalogue::JsonSongData data;
    data.listSongs = std::move(songs);
    data.tutorialSongs = std::move(tutorials);
    SongManager::LoadCatalogue(data);
  }

  // Keeps the order of the list, so a test can check sorting as well as contents.
  static std::vector<std::string> Ids(const catalogue::SongList& songs) {
    std::vector<std::string> ids;
    for (const catalogue::SongRef& song : songs) ids.push_back(song->id);
    return ids;
  }

  static std::vector<int> Indexes(const catalogue::SongList& songs) {
    std::vector<int> indexes;
    for (const catalogue::SongRef& song : songs) indexes.push_back(song->index);
    return indexes;
  }

  TestEngine engine;
};

}  // namespace purrlo::test
