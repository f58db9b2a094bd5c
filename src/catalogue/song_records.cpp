/*
 * Turns JSON text into the catalogue's records and answers simple questions about a song's type
 * and level. A reader checks the nesting, parses, requires an object at the root, and then copies
 * the members one by one into a record that already holds its defaults. Trouble with the text as a
 * whole throws, while a member or list entry of the wrong kind is passed over and the rest is
 * still read. No state is kept between calls.
 */
#include "catalogue/song_records.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/json.h"

namespace purrlo::catalogue {
namespace {

// Deeper than any catalogue needs, and shallow enough that nothing recursive over it can run out
// of stack.
constexpr int kMostNesting = 32;

// Counts brackets outside strings, before the parser builds anything.
void CheckNesting(std::string_view text) {
  // A stray closing bracket takes the depth below zero; that needs no test here, as the parser
  // refuses such text afterwards.
  int depth = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (const char c : text) {
    if (isInString) {
      // The character after a backslash is skipped whatever it is. In "a\"[" the escaped quote
      // does not end the string, so the bracket is not counted; in "a\\" the second backslash is
      // used up and the last quote does end it.
      if (isEscaped) {
        isEscaped = false;
      } else if (c == '\\') {
        isEscaped = true;
      } else if (c == '"') {
        isInString = false;
      }
      continue;
    }
    if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      // The depth is raised before the test, so 32 open brackets pass and the 33rd throws.
      if (++depth > kMostNesting) throw std::invalid_argument("the JSON nests too deep");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

Json Parse(std::string_view text) {
  CheckNesting(text);
  return Json::parse(text);
}

// The field is written only for a member of the right kind, so whatever the caller put there
// before the call is the default.
void Take(const Json& object, const char* key, std::string& field) {
  const Json& value = OptionalMember(object, key);
  if (value.is_string()) field = value.get<std::string>();
}

void Take(const Json& object, const char* key, bool& field) {
  const Json& value = OptionalMember(object, key);
  if (value.is_boolean()) field = value.get<bool>();
}

template <typename Integer>
void Take(const Json& object, const char* key, Integer& field) {
  const Json& value = OptionalMember(object, key);
  using Limits = std::numeric_limits<Integer>;
  // Unsigned comes first because the parser's integer test is also true for unsigned values, and
  // one above the signed 64-bit range would be misread there. A number written with a fraction,
  // such as 1.5, matches neither branch and leaves the field alone.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // The comparison is made in 64 bits and the cast comes after it; the other way round, a large
    // number would be cut down and seem to fit. For a 32-bit int, 3000000000 exceeds 2147483647
    // and is dropped.
    if (number <= static_cast<std::uint64_t>(Limits::max())) field = static_cast<Integer>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= static_cast<std::int64_t>(Limits::min()) &&
        number <= static_cast<std::int64_t>(Limits::max())) {
      field = static_cast<Integer>(number);
    }
  }
}

core::SongInfo SongOf(const Json& object) {
  core::SongInfo song;
  if (!object.is_object()) return song;
  Take(object, "id", song.id);
  Take(object, "index", song.index);
  // Read as a plain number first, so that no value outside the enumeration is ever cast. A missing
  // member leaves 0, which is cast like a written 0, while -1 fails the test and leaves the
  // record's own default. An item type numbered above ImportSong is refused until this bound is
  // moved.
  int itemType = 0;
  Take(object, "itemType", itemType);
  if (itemType >= 0 && itemType <= static_cast<int>(core::ListItemType::ImportSong)) {
    song.itemType = static_cast<core::ListItemType>(itemType);
  }
  Take(object, "name", song.name);
  Take(object, "fileData", song.fileData);
  Take(object, "fileAudio", song.fileAudio);
  Take(object, "cover", song.cover);
  Take(object, "filePreview", song.filePreview);
  Take(object, "unlockType", song.unlockType);
  Take(object, "price", song.price);
  Take(object, "tutorial", song.tutorial);
  Take(object, "isLocal", song.isLocal);
  Take(object, "offlineAudio", song.offlineAudio);
  Take(object, "offlineData", song.offlineData);
  Take(object, "catSong", song.catSong);
  Take(object, "category", song.category);
  Take(object, "level", song.level);
  Take(object, "enabled", song.enabled);
  Take(object, "isNewSong", song.isNewSong);
  Take(object, "firstDelayTime", song.firstDelayTime);
  return song;
}

// Entries that are not song objects are passed over.
std::vector<core::SongInfo> SongsOf(const Json& object, const char* key) {
  std::vector<core::SongInfo> songs;
  const Json& list = OptionalMember(object, key);
  if (!list.is_array()) return songs;
  for (const Json& entry : list) {
    // The order of the text is kept, and so are repeated entries.
    if (entry.is_object()) songs.push_back(SongOf(entry));
  }
  return songs;
}

// Entries that are not texts are passed over.
std::vector<std::string> IdsOf(const Json& object, const char* key) {
  std::vector<std::string> ids;
  const Json& list = OptionalMember(object, key);
  if (!list.is_array()) return ids;
  for (const Json& entry : list) {
    if (entry.is_string()) ids.push_back(entry.get<std::string>());
  }
  return ids;
}

// Hands back the reference it was given, so the caller must keep the parsed value in a variable
// for as long as it reads from the root.
const Json& RootObject(const Json& root) {
  if (!root.is_object()) throw std::invalid_argument("the JSON is not an object");
  return root;
}

// The match is exact, including case: "free" is not "Free".
template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& values, std::string_view value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

JsonSongData ReadSongData(std::string_view text) {
  const Json parsed = Parse(text);
  const Json& root = RootObject(parsed);
  JsonSongData data;
  // A text without these names keeps those that the record starts with, such as "Test" for the
  // test category.
  Take(root, "defaultCategory", data.defaultCategory);
  Take(root, "testCategory", data.testCategory);
  Take(root, "localCategory", data.localCategory);
  data.tutorialSongs = SongsOf(root, "tutorialSongs");
  data.testSongs = SongsOf(root, "testSongs");
  data.listSongs = SongsOf(root, "listSongs");
  return data;
}

std::optional<ListSongControl> ReadSongControl(std::string_view text) {
  const Json parsed = Parse(text);
  // Must come before RootObject, which would throw for null. The text null gives no control at
  // all, while {} gives a control with six empty lists.
  if (parsed.is_null()) return std::nullopt;
  const Json& root = RootObject(parsed);
  ListSongControl control;
  control.songs = SongsOf(root, "songs");
  control.topOrder = IdsOf(root, "topOrder");
  control.bottomOrder = IdsOf(root, "bottomOrder");
  control.newSongs = SongsOf(root, "newSongs");
  control.enabledSongs = IdsOf(root, "enabledSongs");
  control.disabledSongs = IdsOf(root, "disabledSongs");
  return control;
}

// "Vip" passes here but not in IsAvailable, so the two are not interchangeable.
bool IsUnlockType(std::string_view value) {
  return IsIn(kUnlockTypes, value);
}

bool IsDifficultyLevel(std::string_view value) {
  return IsIn(kDifficultyLevels, value);
}

bool IsAvailable(const core::SongInfo& song) {
  return IsIn(kAvailableUnlockTypes, song.unlockType);
}

std::string ToString(const core::SongInfo& song) {
  return fmt::format("Ind = {}\nid = {}\nname = {}\nfirst delay = {}", song.index, song.id,
                     song.name, song.firstDelayTime);
}

}  // namespace purrlo::catalogue
