#include "catalogue/downloads/delete_downloaded_songs_button.h"

#include "catalogue/downloads/download_manager2.h"

namespace purrlo::catalogue {

void DeleteAllDownloadedSongsButton::DeleteDownloadedSongs() {
  DownloadManager2::DeleteDownloadedSongs();
}

void DeleteAllDownloadedSongsButton::OnActivate() {
  Follow(button_.OnClick, [](core::ButtonID) { DeleteDownloadedSongs(); });
}

}  // namespace purrlo::catalogue
