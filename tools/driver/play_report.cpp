#include "driver/play_report.h"

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "meta/wallet/currency_manager.h"
#include "notes/song/song_player.h"

namespace purrlo::driver {

void ReportPlay(Json& answer) {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  answer["song"] = song ? song->id : "";
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  answer["songTime"] = player != nullptr ? player->GetSongTime() : 0;
  answer["pitch"] = player != nullptr ? player->CurAudioPitch() : 1;
  answer["coins"] = meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
  answer["totalStars"] = catalogue::ScoresManager::GetTotalStar();
}

}  // namespace purrlo::driver
