/*
 * Draws one song row from `songData_` and turns taps, ad loading and preview downloads into
 * changes of its widgets. `SetData` stores the song and ends in `UpdateView`, which reads the
 * selection, lock state and scores again, so a row can be given one song after another. Events
 * then change only the parts they concern, and download events are first matched to the row's own
 * song. Taps go through the button manager when there is one, and then to the actions the list has
 * set. The helpers that read `songData_` without a check rely on their callers having checked it.
 */
#include "screens/songs/song_item_view.h"

#include <fmt/core.h>

#include "catalogue/downloads/download_manager.h"
#include "catalogue/previews/preview_manager.h"
#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/canvas.h"
#include "meta/wallet/currency_manager.h"
#include "notes/spawner/eatable_generator2.h"
#include "screens/songs/song_choice.h"
#include "services/ads/ads_manager.h"

namespace purrlo::screens {
namespace {

using catalogue::DownloadManager;
using catalogue::SongManager;
using core::NotificationCount;
using core::NotificationType;

// A watch button waiting for its video is faded so.
constexpr float kWaitingAlpha = 0.5f;

// The star system is on unless a note generator says otherwise.
bool AreStarsOn() {
  // With no generator there is nothing to switch the stars off, so they show.
  const notes::EatableGenerator2* generator = notes::EatableGenerator2::Instance();
  return generator == nullptr || generator->EnableStar();
}

// The enabled flag is also the record that a row is waiting: the handler of `OnAdLoadingStart`
// reads it back to find a button that must be released.
void SetWatchEnabled(core::ButtonExtended& button, bool isEnabled) {
  button.SetEnabled(isEnabled);
  if (Group* group = button.GetNode().Get<Group>()) group->SetAlpha(isEnabled ? 1 : kWaitingAlpha);
}

}  // namespace

SongItemView::SongItemView(const Parts& parts) : parts_(parts) {}

void SongItemView::OnCreate() {
  parts_.row.OnClick.Listen(*this, [this] { OnClick(); });
  // Both buttons share one handler and drop the id they are given, since the row reports itself to
  // the button manager as `SongItem` whichever was tapped.
  parts_.btnPlay.OnClick.Listen(*this, [this](core::ButtonID) { OnActionClick(); });
  parts_.btnWatch.OnClick.Listen(*this, [this](core::ButtonID) { OnActionClick(); });
  parts_.information.OnClick.Listen(*this, [this] { OnInformationClick(); });
}

void SongItemView::OnActivate() {
  Follow(SongManager::OnSongSelected, [this](const core::SongInfo& song) { OnSongSelected(song); });
  Follow(DownloadManager::OnDownloadStart, [this](const std::string& requestId) {
    if (IsOwnPreview(requestId)) OnDownloadStarted();
  });
  Follow(DownloadManager::OnDownloadProgress, [this](const std::string& requestId, float progress) {
    if (IsOwnPreview(requestId)) OnDownloadProgress(progress);
  });
  Follow(DownloadManager::OnAudioDownloadComplete,
         [this](const std::string& requestId, const AudioClip&) {
           if (IsOwnPreview(requestId)) OnDownloadEnded();
         });
  Follow(services::AdsManager::OnAdLoadingStart, [this](const std::string& rewardId) {
    if (!songData_) return;
    // At most one song waits at a time. If song A is faded and a video starts loading for song B,
    // A's row is released here while B's row fades.
    if (rewardId == songData_->id) {
      SetWatchEnabled(parts_.btnWatch, false);
    } else if (!parts_.btnWatch.IsEnabled()) {
      SetWatchEnabled(parts_.btnWatch, true);
    }
  });
  Follow(services::AdsManager::OnAdLoadingFinish, [this](const std::string& rewardId) {
    if (songData_ && rewardId == songData_->id) SetWatchEnabled(parts_.btnWatch, true);
  });
}

void SongItemView::SetData(const catalogue::SongRef& song) {
  // A wait for a video belongs to the song it was for, not to the row the list showed it in.
  const bool isOtherSong = !songData_ || !song || songData_->id != song->id;
  if (isOtherSong) SetWatchEnabled(parts_.btnWatch, true);
  songData_ = song;
  // An empty reference still replaces the old song, so later taps and events are turned away by
  // their own checks. The widgets keep what they last showed.
  if (!song) return;
  ItemBaseView::SetData(*song);
  GetNode().SetName(song->id);
  parts_.btnPlay.GetNode().SetName(std::string(kPlayPrefix) + song->id);
  parts_.btnWatch.GetNode().SetName(std::string(kWatchPrefix) + song->id);
  UpdateView(false);
}

void SongItemView::SetButtonManager(core::ButtonManager* manager) {
  btnManager_ = manager;
}

void SongItemView::UpdateView(bool /*showEffect*/) {
  if (!songData_) return;
  const core::SongInfo& song = *songData_;
  parts_.songName.SetText(song.name);
  // The selection must be read before `ShowSelected` paints it, as a reused row still holds the
  // answer for its former song.
  isSelected_ = ReadSelection();
  parts_.badge.SetActive(song.isNewSong && !NotificationCount::IsNotificationCleared(
                                               NotificationType::NewSongs, song.id));
  parts_.starsGroup.SetActive(AreStarsOn());
  // A refresh hides the preview's progress even in the middle of a download; the next progress
  // event brings it back.
  parts_.progressGroup.SetActive(false);
  ShowSelected();
  UpdateUnlocked();
  const bool isAvailable = catalogue::IsAvailable(song);
  for (const Ref<core::SpriteStates>& states : parts_.highlightObjects) {
    if (states) states->SetState(!isAvailable);
  }
  parts_.pattern.SetActive(song.catSong);
  ShowLevel();
  UpdateHighScore(SongManager::IsPlayable(song));
}

// The list that is open says which song is chosen; with neither open, the row keeps what it was
// told last.
bool SongItemView::ReadSelection() const {
  // An answer of false counts as an answer and deselects the row; just a missing one falls back on
  // `isSelected_`.
  return song_choice::IsChosen(songData_->id).value_or(isSelected_);
}

void SongItemView::OnSongSelected(const core::SongInfo& song) {
  // Rows hear of selections of other songs too, which is how the row chosen before loses its
  // colours without being told directly.
  isSelected_ = songData_ && song.id == songData_->id;
  ShowSelected();
}

void SongItemView::ShowSelected() {
  for (const Ref<core::ColorState>& color : parts_.colorStateObjects) {
    if (color) color->SetColor(isSelected_);
  }
  for (const Ref<kit::StarUI>& star : parts_.stars) {
    if (star) star->SetSelected(isSelected_);
  }
}

// Chooses between the play button, the watch button and the price. An available song locked behind
// coins gets neither button, only the price tag. The caller must have checked `songData_`.
void SongItemView::UpdateUnlocked() {
  const core::SongInfo& song = *songData_;
  // The label is put back first, because a reused row may still read "2/3" from its former song
  // and the branch below does not always write it.
  parts_.watchLabel.ChangeTranslationKey(kPlayKey, true);
  const bool playable = SongManager::IsPlayable(song);
  const bool isAds = song.unlockType == catalogue::kUnlockAds;
  parts_.btnPlay.GetNode().SetActive(playable || !catalogue::IsAvailable(song));
  parts_.btnWatch.GetNode().SetActive(!playable && isAds);
  if (!playable && isAds) {
    parts_.iconAd.SetActive(true);
    // A song that costs one video keeps the play label. One that costs 3, with 1 watched, reads
    // "1/3".
    if (song.price > 1) {
      unlockProgress_ = SongManager::GetUnlockProgress(song.id);
      ShowWatchLabel(unlockProgress_);
    }
  }
  parts_.information.SetEnabled(!playable && isAds);
  const bool isForCoins = !playable && song.unlockType == catalogue::kUnlockCurrency;
  parts_.priceTag.SetActive(isForCoins);
  if (isForCoins) parts_.priceText.SetText(meta::CurrencyManager::FormatAmount(song.price));
  // The labels and the visible buttons are settled by now, so the sizes are measured on what the
  // row will show.
  UpdateFlexibleSize();
  UpdateHighScore(playable);
}

// Takes the count from the caller and changes the label alone; the buttons, the price and the
// record wait for `UpdateView`.
void SongItemView::UpdateUnlockProgress(int progress) {
  if (!songData_) return;
  ShowWatchLabel(progress);
  unlockProgress_ = progress;
  UpdateFlexibleSize();
}

void SongItemView::ShowWatchLabel(int progress) {
  const int price = songData_->price;
  // With a price of 3, a progress of 2 gives "2/3", while 3 or more gives the play label.
  if (progress < price) {
    parts_.watchLabel.SetTextLocalized(fmt::format("{}/{}", progress, price));
  } else {
    parts_.watchLabel.ChangeTranslationKey(kPlayKey, true);
  }
}

// Any level that is neither hard nor medium shows as easy.
void SongItemView::ShowLevel() {
  const std::string& level = songData_->level;
  Sprite sprite = parts_.spriteEasyLevel;
  const char* key = "difficulty_easy";
  if (level == "Hard") {
    sprite = parts_.spriteHardLevel;
    key = "difficulty_hard";
  } else if (level == "Medium") {
    sprite = parts_.spriteMediumLevel;
    key = "difficulty_medium";
  }
  parts_.imgLevel.sprite = sprite;
  // The size comes from the sprite, so this must follow the assignment above.
  parts_.imgLevel.SetNativeSize();
  parts_.textLevel.ChangeTranslationKey(key, false);
}

void SongItemView::UpdateHighScore(bool playable) {
  parts_.recordGroup.SetActive(playable);
  parts_.highScore.SetActive(playable);
  // The old score and stars stay in their hidden nodes; they are written again before a playable
  // song shows them.
  if (!playable) return;
  const std::string& id = songData_->id;
  const int best = catalogue::ScoresManager::GetHighScore(id);
  parts_.highscoreText.SetText(best > 0 ? std::to_string(best) : kNoRecord);
  const int stars = catalogue::ScoresManager::GetStarHighScore(id);
  // A record of 2 lights the stars at 0 and 1 and puts out the rest. A record above the number of
  // star widgets lights them all.
  for (int k = 0; k < static_cast<int>(parts_.stars.size()); ++k) {
    if (parts_.stars[k]) parts_.stars[k]->SetActive(k < stars);
  }
  core::GameSystem::Log(fmt::format("Update star record = {} of song {}", stars, id),
                        core::LogLevel::Warning);
}

// A button that is hidden measures when it next shows: measuring now would show it.
void SongItemView::UpdateFlexibleSize() {
  for (const Ref<core::FlexibleSizeUI>& flexible : parts_.flexibleSizeObjects) {
    if (!flexible) continue;
    // The flag is cleared on hidden elements too, so that a size measured for older text is not
    // taken as current.
    flexible->isUpdated = false;
    if (flexible->GetNode().IsActiveSelf()) flexible->CheckUpdate();
  }
}

void SongItemView::OnClick() {
  // A tap on the chosen row ends here, with no sound and no call to the list.
  if (isSelected_ || !songData_) return;
  ClearNotification();
  if (btnManager_ && !btnManager_->PublicButtonClicked(core::ButtonID::SongItem)) return;
  core::SoundManager::PlayClickSfx();
  if (onClick_) onClick_(*this);
}

// Unlike a tap on the row, this works on the chosen row as well. With no manager set, the action
// runs without asking anyone.
void SongItemView::OnActionClick() {
  if (!songData_) return;
  if (btnManager_) {
    if (!btnManager_->PublicButtonClicked(core::ButtonID::SongItem)) return;
    ClearNotification();
  }
  // A copy: the action may hand this row another song.
  const catalogue::SongRef song = songData_;
  if (onPlay_) onPlay_(song);
}

// Both callers have checked `songData_`. The badge is hidden directly, which spares a full refresh
// of the row.
void SongItemView::ClearNotification() {
  NotificationCount::ClearNotification(NotificationType::NewSongs, songData_->id);
  SongManager::CountNumberNewSong();
  parts_.badge.SetActive(false);
  NotificationCount::UpdateByNotificationType(NotificationType::SongCategory);
}

void SongItemView::OnInformationClick() {
  if (!songData_) return;
  const core::SongInfo& song = *songData_;
  // The song is asked again at the tap, since it may have become playable after `UpdateUnlocked`
  // last enabled this button.
  if (song.unlockType != catalogue::kUnlockAds || SongManager::IsPlayable(song)) return;
  // The number is the full price, not what is left: with 1 of 3 watched it still says 3.
  core::PopupManager::ShowNoticeWithoutTranslation(
      "Information",
      "This song will be unlocked after watching " + std::to_string(song.price) + " video ads");
}

bool SongItemView::IsOwnPreview(const std::string& requestId) const {
  return songData_ && requestId == catalogue::PreviewManager::GetPreviewId(songData_->id);
}

void SongItemView::OnDownloadStarted() {
  // The bar stays hidden until some progress above zero arrives, while its group already takes the
  // place of the record.
  parts_.downloadProgress.GetNode().SetActive(false);
  parts_.downloadProgress.fill = 0;
  parts_.progressGroup.SetActive(true);
  parts_.recordGroup.SetActive(false);
}

void SongItemView::OnDownloadProgress(float progress) {
  // The groups are switched here as well as at the start, for a row that was given its song, or
  // refreshed, after the download began.
  parts_.progressGroup.SetActive(true);
  parts_.recordGroup.SetActive(false);
  Node& bar = parts_.downloadProgress.GetNode();
  if (progress > 0 && !bar.IsActiveSelf()) bar.SetActive(true);
  parts_.downloadProgress.fill = progress;
}

void SongItemView::OnDownloadEnded() {
  parts_.progressGroup.SetActive(false);
  // `UpdateHighScore` must come after this line: it hides the group again if the song is not
  // playable.
  parts_.recordGroup.SetActive(true);
  UpdateHighScore(SongManager::IsPlayable(*songData_));
  UpdateUnlocked();
}

}  // namespace purrlo::screens
