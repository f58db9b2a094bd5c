#pragma once

#include "catalogue/song_files.h"

namespace purrlo::catalogue {

// Brings a song's missing chart or sound with the downloads, and shows their progress on the
// song's download pop-up.
class DownloadFetcher : public SongFetcher {
 public:
  void Fetch(const core::SongInfo& song, SongFileKind kind, OnDone onDone) override;
};

}  // namespace purrlo::catalogue
