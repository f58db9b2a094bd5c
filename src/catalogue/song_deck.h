#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/records/song_info.h"

namespace purrlo::catalogue {

// What a song is loaded into for play: the chart reader and the song player, which live on the
// floors above. app/ plugs them in; until then nothing can be loaded.
class SongDeck {
 public:
  using OnDone = std::function<void(bool)>;

  virtual ~SongDeck() = default;

  // Reads the chart at `file` for `song`, announcing the notes; when this song's chart is already
  // read, announces it again only with `announceIfLoaded`. True when it holds at least one
  // playable note. A chart that fails may leave the deck without one.
  virtual bool LoadChart(const core::SongInfo& song, const std::filesystem::path& file,
                         bool announceIfLoaded) {
    (void)song;
    (void)file;
    (void)announceIfLoaded;
    return false;
  }

  // Loads the sound at `file`, unless it is this song's and already loaded without `forceLoad`.
  // Calls `onDone` once: true when the song's sound is ready. A failure keeps the sound it had.
  virtual void LoadAudio(const core::SongInfo& song, const std::filesystem::path& file,
                         bool forceLoad,
                         // An override keeps the callback, so it comes by value.
                         // NOLINTNEXTLINE(performance-unnecessary-value-param)
                         OnDone onDone) {
    (void)song;
    (void)file;
    (void)forceLoad;
    onDone(false);
  }

  static SongDeck& Current();
  static void Use(std::unique_ptr<SongDeck> deck);
};

}  // namespace purrlo::catalogue
