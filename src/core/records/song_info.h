#pragma once

#include <cstdint>
#include <string>

#include "core/records/item_base_data.h"

namespace purrlo::core {

// One song of the catalogue. A field that the catalogue leaves out keeps its zero value.
struct SongInfo : ItemBaseData {
  std::string name;
  // The chart: a packaged resource's name, a download address, or a path for an imported song.
  std::string fileData;
  // The sound and the preview, likewise.
  std::string fileAudio;
  std::string cover;
  std::string filePreview;
  // "Free", "Ads", "Currency" or "Vip".
  std::string unlockType;
  // Videos to watch for "Ads", coins for "Currency".
  int price = 0;
  bool tutorial = false;
  bool isLocal = false;
  bool offlineAudio = false;
  bool offlineData = false;
  bool catSong = false;
  std::string category;
  // "Easy", "Medium" or "Hard".
  std::string level;
  bool enabled = false;
  bool isNewSong = false;
  // Whole seconds added to the start delay before this song's sound begins.
  std::uint32_t firstDelayTime = 0;
};

}  // namespace purrlo::core
