#pragma once

#include <memory>
#include <string_view>

#include "core/records/song_info.h"

namespace purrlo::services {

// What a link needs of the song list, which lives on a floor above. app/ plugs it in; until then
// the list is never ready, and no link can name a song.
class LinkedSongs {
 public:
  virtual ~LinkedSongs() = default;

  virtual bool IsCatalogueInitialized() { return false; }
  // Null when there is no song of that id.
  virtual const core::SongInfo* FindSong(std::string_view /*id*/) { return nullptr; }
  virtual void SetCurrentSong(const core::SongInfo& /*song*/) {}

  static LinkedSongs& Current();
  static void Use(std::unique_ptr<LinkedSongs> songs);
};

}  // namespace purrlo::services
