#include "catalogue/downloads/download_fetcher.h"

#include "catalogue/downloads/download_manager.h"
#include "catalogue/downloads/download_popup.h"
#include "core/popups/popup_manager.h"

namespace purrlo::catalogue {
namespace {

// The pop-up of the song being downloaded, when it shows.
DownloadPopup* ShownPopup() {
  core::PopupManager* manager = core::PopupManager::Instance();
  if (manager == nullptr) return nullptr;
  auto* popup = dynamic_cast<DownloadPopup*>(manager->popups.downloadPopup.Get());
  return popup != nullptr && popup->IsVisible() ? popup : nullptr;
}

}  // namespace

void DownloadFetcher::Fetch(const core::SongInfo& song, SongFileKind kind, OnDone onDone) {
  if (kind == SongFileKind::Audio) {
    // The pop-up follows the sound by the request's id, and closes itself when it is done.
    DownloadManager::DownloadAudio(
        song.fileAudio, DownloadManager::GetAudioPath(song.id),
        DownloadManager::SongRequestId(song.id),
        [onDone = std::move(onDone)](const AudioClip& clip) { onDone(static_cast<bool>(clip)); });
    return;
  }
  DownloadManager::OnProgress progress;
  if (DownloadPopup* popup = ShownPopup()) {
    popup->downloadData = true;
    progress = [popup = Ref<DownloadPopup>(*popup)](float share) {
      if (popup) popup->SetDataDownloadProgress(share);
    };
  }
  DownloadManager::DownloadFile(song.fileData, DownloadManager::GetDataPath(song.id),
                                std::move(progress), std::move(onDone));
}

}  // namespace purrlo::catalogue
