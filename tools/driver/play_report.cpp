#include "driver/play_report.h"

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/score/scores_manager.h"
#include "meta/wallet/currency_manager.h"
#include "notes/song/song_player.h"

namespace purrlo::driver {

void ReportPlay(Json& answer) {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  answer["song"] = song ? song->id : "";
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  answer["songTime"] = player != nullptr ? player->GetSongTime() : 0;
  answer["pitch"] = player != nullptr ? player->CurAudioPitch() : 1;
  const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance();
  answer["score"] = scores != nullptr ? scores->Score() : 0;
  answer["stars"] = scores != nullptr ? scores->StarScore() : 0;
  const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance();
  answer["lives"] = scene != nullptr ? scene->CurrentLifes() : 0;
  answer["coins"] = meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
  answer["totalStars"] = catalogue::ScoresManager::GetTotalStar();
}

}  // namespace purrlo::driver
