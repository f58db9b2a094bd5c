#pragma once

#include <functional>

#include "catalogue/song_records.h"

// How a song of a list is unlocked, which the song screen and the new-songs pop-up share.
namespace purrlo::screens::song_unlocking {

// Real seconds that a request waits for a video that has not come yet.
constexpr float kVideoWaitSeconds = 5;

// Counts a watched video toward a song that videos unlock, and loads it once enough have been
// watched; one already unlocked loads at once. The song's rows are told of each video counted.
void UnlockSongByAd(const catalogue::SongRef& song, std::function<void(int progress)> onCounted,
                    std::function<void()> load);
// Pays for the song and loads it. With too few coins it stays locked.
void UnlockSongByCurrency(const catalogue::SongRef& song, const std::function<void()>& load);
// The song that plays behind a list is stopped before another one is loaded.
void PauseSongPlayer();

}  // namespace purrlo::screens::song_unlocking
