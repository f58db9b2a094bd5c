#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/song_info.h"

namespace purrlo::catalogue {

// Every list of the catalogue shares its songs: a change to one record shows in all of them.
using SongRef = std::shared_ptr<core::SongInfo>;
using SongList = std::vector<SongRef>;

// The ways a song is unlocked, in the order the catalogue knows them; only these are taken from
// remote data. "Vip" songs have no way to be unlocked in the song list.
inline constexpr std::string_view kUnlockFree = "Free";
inline constexpr std::string_view kUnlockAds = "Ads";
inline constexpr std::string_view kUnlockCurrency = "Currency";
inline constexpr std::array<std::string_view, 4> kUnlockTypes = {kUnlockFree, kUnlockAds,
                                                                 kUnlockCurrency, "Vip"};
inline constexpr std::array<std::string_view, 3> kAvailableUnlockTypes = {kUnlockFree, kUnlockAds,
                                                                          kUnlockCurrency};
inline constexpr std::array<std::string_view, 3> kDifficultyLevels = {"Easy", "Medium", "Hard"};

// Category names that the catalogue uses until the packaged one names its own.
inline constexpr std::string_view kCategoryAll = "All songs";
inline constexpr std::string_view kPlaceholderCategory = "Purrlocats";
inline constexpr std::string_view kTestCategory = "Test";
inline constexpr std::string_view kLocalCategory = "Local";

// The category tabs pick their picture by these names.
enum class CategorySong { Purrlocats, Instrumental, Test };

// The packaged catalogue.
struct JsonSongData {
  std::string defaultCategory = std::string(kPlaceholderCategory);
  std::string testCategory = std::string(kTestCategory);
  std::string localCategory = std::string(kLocalCategory);
  std::vector<core::SongInfo> tutorialSongs;
  std::vector<core::SongInfo> testSongs;
  std::vector<core::SongInfo> listSongs;
};

// What the remote song control changes, after start-up. An absent or null list is empty.
struct ListSongControl {
  std::vector<core::SongInfo> songs;
  std::vector<std::string> topOrder;
  std::vector<std::string> bottomOrder;
  std::vector<core::SongInfo> newSongs;
  std::vector<std::string> enabledSongs;
  std::vector<std::string> disabledSongs;
};

// A member of the wrong kind, or a number that does not fit its field, reads as absent: the field
// keeps its zero value. These throw std::exception for a text that is not JSON, nests too deep,
// or whose root is not an object; a control whose root is null is none.
JsonSongData ReadSongData(std::string_view text);
std::optional<ListSongControl> ReadSongControl(std::string_view text);

bool IsUnlockType(std::string_view value);
bool IsDifficultyLevel(std::string_view value);
// "Vip", an empty type and any other text are not available.
bool IsAvailable(const core::SongInfo& song);

// A song as the logs show it, one field a line.
std::string ToString(const core::SongInfo& song);

}  // namespace purrlo::catalogue
