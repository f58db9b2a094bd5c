/*
 * Answers a link's questions from SongManager, and looks a given song up again by id, so that the
 * manager's own record becomes the current one.
 */
#include "catalogue/linked_catalogue.h"

#include "catalogue/song_manager.h"

namespace purrlo::catalogue {

bool LinkedCatalogue::IsCatalogueInitialized() {
  return SongManager::IsInitialized();
}

const core::SongInfo* LinkedCatalogue::FindSong(std::string_view id) {
  return SongManager::GetSongById(id).get();
}

void LinkedCatalogue::SetCurrentSong(const core::SongInfo& song) {
  SongManager::SetCurrentSong(SongManager::GetSongById(song.id));
}

}  // namespace purrlo::catalogue
