#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/song_info.h"
#include "core/single_instance.h"
#include "engine/base/event.h"

namespace purrlo::services {

// Hears the links that open the game or reach it while it runs, and writes them in the log. A link
// may name a song in its query, and the means to open it are here, but no link is routed to them
// yet: the game opens no song from a link, and the linked song is always none.
class DeepLinkManager : public core::SingleInstance<DeepLinkManager> {
 public:
  static constexpr const char* PARAM_SONG = "song";
  static constexpr const char* kNoStartLink = "[none]";
  using Params = std::map<std::string, std::string, std::less<>>;

  // A song that a link opened, for the screens to show it.
  static inline Event<const core::SongInfo&> onDeepLinkSong;

  // "[none]" when the game was started without a link.
  static const std::string& DeeplinkURL();
  // The song that the last link named, or "" when it named none.
  static std::string GetDeepLinkSongId();
  static void onDeepLinkActivated(std::string_view url);

  // The pairs of the query after the first "?" whose name and value are both there. Of two pairs
  // with one name, the first counts.
  static Params ReadQuery(std::string_view link);
  // Once the player is past the tutorial and the song list is ready: during start-up the song
  // only becomes the current one; later the screens hear of it.
  static void OpenSong(std::string_view songId);

 private:
  void OnCreate() override;
};

DeepLinkManager& BuildDeepLinkManager(Node& parent);

}  // namespace purrlo::services
