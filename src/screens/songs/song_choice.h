#pragma once

#include <functional>
#include <optional>
#include <string_view>

// Which song the song screen and the new-songs pop-up have chosen, where the song rows that both
// show can read it: a row asks the list that is open, and needs to know neither.
namespace purrlo::screens::song_choice {

// Whether the list has chosen the song with this id; nothing once the list is gone.
using Question = std::function<std::optional<bool>(std::string_view songId)>;

// Each list puts its question here as it is made; the last one made answers.
void AnswerForSongScreen(Question question);
void AnswerForNewSongs(Question question);

// While the game chooses a song, the song screen's answer; otherwise the new-songs pop-up's.
// Nothing when the list that should answer is gone, and the row keeps what it was told last.
std::optional<bool> IsChosen(std::string_view songId);

}  // namespace purrlo::screens::song_choice
