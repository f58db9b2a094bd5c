#pragma once

#include "services/links/linked_songs.h"

namespace purrlo::catalogue {

// The song list as a link sees it; app/ hands it to LinkedSongs::Use.
class LinkedCatalogue : public services::LinkedSongs {
 public:
  bool IsCatalogueInitialized() override;
  const core::SongInfo* FindSong(std::string_view id) override;
  void SetCurrentSong(const core::SongInfo& song) override;
};

}  // namespace purrlo::catalogue
