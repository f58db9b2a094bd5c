/*
 * Deletes the downloaded songs when its button is clicked and passes the result to `onDeleted_`,
 * if set.
 */
#include "catalogue/downloads/delete_downloaded_songs_button.h"

#include "catalogue/downloads/song_folder.h"

namespace purrlo::catalogue {

void DeleteAllDownloadedSongsButton::OnActivate() {
  Follow(button_.OnClick, [this](core::ButtonID) {
    const bool deleted = SongFolder::DeleteAll();
    if (onDeleted_) onDeleted_(deleted);
  });
}

}  // namespace purrlo::catalogue
