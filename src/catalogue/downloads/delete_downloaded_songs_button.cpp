#include "catalogue/downloads/delete_downloaded_songs_button.h"

#include "catalogue/downloads/download_manager2.h"

namespace purrlo::catalogue {

bool DeleteAllDownloadedSongsButton::DeleteDownloadedSongs() {
  return DownloadManager2::DeleteDownloadedSongs();
}

void DeleteAllDownloadedSongsButton::OnActivate() {
  Follow(button_.OnClick, [this](core::ButtonID) {
    const bool deleted = DeleteDownloadedSongs();
    if (onDeleted_) onDeleted_(deleted);
  });
}

}  // namespace purrlo::catalogue
