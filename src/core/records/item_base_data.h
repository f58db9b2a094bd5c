#pragma once

#include <string>

namespace purrlo::core {

// The kind of a row of a scrolling list.
enum class ListItemType {
  Song,
  File,
  Character,
  Food,
  Decoration,
  CharacterSlot,
  Theme,
  ImportSong
};

// The base of every list row and shop item, so that any list can hand any record to any cell.
struct ItemBaseData {
  std::string id;
  // The order of the rows; for songs, the song order.
  int index = 0;
  ListItemType itemType = ListItemType::Song;
};

}  // namespace purrlo::core
