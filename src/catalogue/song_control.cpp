/*
 * Reads the control text and applies it to the shared song lists in a fixed order: new songs join,
 * songs are enabled or disabled, fields are amended, and the main list is reordered. The later
 * steps find songs by id in the main list, so one control can add a song and also amend or place
 * it. They change the shared song objects, which the category lists see as well. Finally the new
 * songs are recounted and the control is marked as applied.
 */
#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "catalogue/song_manager.h"
#include "catalogue/song_state.h"
#include "core/game_system.h"
#include "engine/base/log.h"

// How the remote song control amends the catalogue after start-up.
namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;

bool Holds(const SongList& list, std::string_view id) {
  return std::ranges::any_of(list, [&](const SongRef& song) { return song->id == id; });
}

void AddNewSongs(SongState& songs, const std::vector<core::SongInfo>& records) {
  std::vector<std::string> changedCategories;
  for (const core::SongInfo& record : records) {
    // A record without an id could be neither stored nor told apart.
    if (record.id.empty() || Holds(songs.listSongData, record.id)) continue;
    // Only ids new to the main list get here, so a record cannot alter an existing song, and the
    // second of two records with one id is dropped.
    auto song = std::make_shared<core::SongInfo>(record);
    song->isNewSong = true;
    songs.listSongData.push_back(song);
    // It joins the list shown under its category's name, the test songs' too; a category that the
    // catalogue lacks leaves it in the whole list alone.
    SongList* list = ShownList(songs, song->category);
    // The second test matters when the category is kCategoryAll, whose list is the main list and
    // already holds the song from the line above.
    if (list == nullptr || Holds(*list, song->id)) continue;
    list->push_back(song);
    if (std::ranges::find(changedCategories, song->category) == changedCategories.end()) {
      changedCategories.push_back(song->category);
    }
  }
  if (changedCategories.empty()) return;
  for (const std::string& category : changedCategories) {
    SongManager::SortListSong(*ShownList(songs, category));
  }
  SongManager::SortListSong(songs.listSongData);
}

void SetEnabled(SongState& songs, const std::vector<std::string>& ids, bool isEnabled) {
  for (const std::string& id : ids) {
    for (const SongRef& song : songs.listSongData) {
      if (song->id == id) song->enabled = isEnabled;
    }
  }
}

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

void Amend(core::SongInfo& song, const core::SongInfo& change) {
  // Price and unlock type change as a pair. A change with an empty or unknown unlock type leaves
  // both alone, even if it carries a price.
  if (!change.unlockType.empty() && IsUnlockType(change.unlockType)) {
    song.price = change.price;
    song.unlockType = change.unlockType;
  }
  if (!change.fileAudio.empty()) {
    song.fileAudio = change.fileAudio;
    // The flag goes with the name, because it decides whether the sound is looked for among the
    // packaged files or the downloads.
    song.offlineAudio = change.offlineAudio;
    GameSystem::Log(fmt::format("{} : overwrite file audio = {} offline = {}", song.id,
                                song.fileAudio, TrueOrFalse(song.offlineAudio)),
                    LogLevel::Debug);
  }
  if (!change.fileData.empty()) {
    song.fileData = change.fileData;
    song.offlineData = change.offlineData;
    GameSystem::Log(fmt::format("{} : overwrite file data = {} offline = {}", song.id,
                                song.fileData, TrueOrFalse(song.offlineData)),
                    LogLevel::Debug);
  }
  if (!change.filePreview.empty()) song.filePreview = change.filePreview;
  if (!change.level.empty() && IsDifficultyLevel(change.level)) song.level = change.level;
}

void AmendAll(SongState& songs, const std::vector<core::SongInfo>& changes) {
  for (const core::SongInfo& change : changes) {
    for (const SongRef& song : songs.listSongData) {
      if (song->id == change.id) Amend(*song, change);
    }
  }
}

// Takes the songs of these ids out of the main list, in the order of the ids.
SongList TakeOut(SongState& songs, const std::vector<std::string>& ids) {
  SongList taken;
  for (const std::string& id : ids) {
    const auto found = std::ranges::find_if(songs.listSongData,
                                            [&](const SongRef& song) { return song->id == id; });
    if (found == songs.listSongData.end()) continue;
    // Copied out before the erase, which invalidates the iterator. An id listed twice is not found
    // the second time and is skipped.
    taken.push_back(*found);
    songs.listSongData.erase(found);
  }
  return taken;
}

void Reorder(SongState& songs, const ListSongControl& control) {
  // From A B C D, a top order of C gives C A B D, and a bottom order of A then gives C B D A. The
  // bottom is taken after the top is back in, so an id in both ends up at the bottom.
  SongList top = TakeOut(songs, control.topOrder);
  songs.listSongData.insert(songs.listSongData.begin(), top.begin(), top.end());
  SongList bottom = TakeOut(songs, control.bottomOrder);
  songs.listSongData.insert(songs.listSongData.end(), bottom.begin(), bottom.end());
  // Indexes are renumbered from 0 by position, so that sorting by index, as done for the category
  // lists below, reproduces this order.
  for (std::size_t i = 0; i < songs.listSongData.size(); ++i) {
    songs.listSongData[i]->index = static_cast<int>(i);
  }
  for (auto& [category, list] : songs.listSongDataByCategories) {
    if (category != songs.categoryTest && category != songs.categoryLocal) {
      SongManager::SortListSong(list);
    }
  }
}

}  // namespace

void SongManager::ApplySongControl(std::string_view controlData) {
  Log::Warning("ApplySongControl:{}", controlData);
  // Returns before the applied flag is set, so a later control or LoadCatalogue can still do the
  // work.
  if (controlData.empty()) return;
  SongState& songs = Songs();
  try {
    // Parsed in full before any list is touched, so text that makes the reader throw changes no
    // song.
    const std::optional<ListSongControl> control = ReadSongControl(controlData);
    if (control) {
      AddNewSongs(songs, control->newSongs);
      SetEnabled(songs, control->enabledSongs, true);
      // Runs after the enabling, so an id in both lists ends up disabled.
      SetEnabled(songs, control->disabledSongs, false);
      AmendAll(songs, control->songs);
      Reorder(songs, *control);
    }
  } catch (const std::exception& failure) {
    GameSystem::Log(fmt::format("ApplySongControl error:{}", failure.what()), LogLevel::Debug);
  }
  CountNumberNewSong();
  songs.songControlApplied = true;
}

}  // namespace purrlo::catalogue
