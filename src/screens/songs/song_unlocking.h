#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "catalogue/song_manager.h"
#include "catalogue/song_records.h"
#include "engine/base/ref.h"

// How a song of a list is unlocked, which the song screen and the new-songs pop-up share.
namespace purrlo::screens {
class SongItemView;
}

namespace purrlo::screens::song_unlocking {

// Real seconds that a request waits for a video that has not come yet.
constexpr float kVideoWaitSeconds = 5;

// Counts a watched video toward a song that videos unlock, and loads it once enough have been
// watched; one already unlocked loads at once. The song's rows are told of each video counted.
void UnlockSongByAd(const catalogue::SongRef& song, std::function<void(int progress)> onCounted,
                    std::function<void()> load);
// Pays for the song and loads it. With too few coins it stays locked.
void UnlockSongByCurrency(const catalogue::SongRef& song, const std::function<void()>& load);
// Every row of the list that shows the song hears of a video counted toward it.
void ShowUnlockProgress(const std::vector<Ref<SongItemView>>& cells, std::string_view songId,
                        int progress);
// Makes the song current and loads it for play, once the song that plays behind the list has
// stopped. `onDownloadStart` runs when its files must be fetched first.
void LoadForPlay(const catalogue::SongRef& song, catalogue::SongManager::OnComplete onComplete,
                 catalogue::SongManager::OnDownloadStart onDownloadStart = {});

}  // namespace purrlo::screens::song_unlocking
