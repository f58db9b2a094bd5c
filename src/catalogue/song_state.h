#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalogue/song_records.h"

namespace purrlo::catalogue {

// What the static song manager keeps for the run, shared by the files that make it up.
struct SongState {
  SongList listSongData;
  SongList tutorialSongs;
  SongList testSongs;
  SongList localSongs;
  // The main list by category, in the order each category's first song comes.
  std::vector<std::pair<std::string, SongList>> listSongDataByCategories;
  std::vector<std::string> listCategories;
  std::vector<std::string> listCategoriesCombined;
  std::string categoryDefault = std::string(kPlaceholderCategory);
  std::string categoryTest = std::string(kTestCategory);
  std::string categoryLocal = std::string(kLocalCategory);
  bool isInitialized = false;
  bool isLoading = false;
  bool songControlApplied = false;
  int totalNewSong = 0;

  SongRef currentSong;
  SongRef currentlySelectedSong;
  std::map<std::string, SongRef, std::less<>> selectedSongsByCategory;
  std::string selectedCategory;
  bool isTutorial = false;
  int totalSongUnlocked = 0;

  // The song whose chart and sound are in the deck.
  SongRef loadedSong;
};

SongState& Songs();

// The category's list in the map, or null.
SongList* CategoryList(SongState& songs, std::string_view category);
// The list shown under a category's name: the test, local and whole lists for their names, else
// the category's list in the map, or null.
SongList* ShownList(SongState& songs, std::string_view category);

}  // namespace purrlo::catalogue
