/*
 * Runs the offer of a next song, from showing it to leaving for play or home. Show fetches the
 * song and its preview, then brings in the window and its parts. Playing goes through LoadSong,
 * straight away or after a rewarded video, and OnSongLoaded then asks the state machine to
 * restart. Skipping, or a failed load, leads to GoHome. Callbacks that may come late hold a Ref to
 * the screen and test it before use.
 */
#include "screens/next_song/next_song_screen.h"

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "core/popups/popup_manager.h"
#include "core/states/states_manager.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using catalogue::PreviewManager;
using catalogue::SongManager;
using core::ButtonID;
using core::GameState;
using core::StatesManager;
using services::AnalyticsManager;

void ReportAsRecommended() {
  AnalyticsManager::SetSongParams(services::SongLocation::result,
                                  services::PlayType::recommended_result);
}

// The game goes home from the offer only when the state machine lets it.
bool ChangeToHome() {
  // A missing state machine counts as a refusal, so GoHome then leaves the offer open.
  StatesManager* states = StatesManager::Instance();
  return states != nullptr && states->ChangeToHome(true);
}

}  // namespace

NextSongScreen::NextSongScreen(const Parts& parts)
    : window_(parts.window),
      playButton_(parts.playButton),
      messageLeft_(parts.messageLeft),
      buttonManager_(parts.buttonManager) {
  // The parts are kept as Refs, which is why Show and Hide test each one before using it.
  for (core::AnimatedUI* part : parts.nextSongUI) nextSongUI_.emplace_back(part);
}

void NextSongScreen::OnActivate() {
  Follow(buttonManager_->OnButtonClicked, [this](ButtonID id) { OnButtonClicked(id); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

void NextSongScreen::OnButtonClicked(ButtonID id) {
  if (id == ButtonID::PlayNext) PlayNextSong();
  if (id == ButtonID::Skip) OnSkip();
}

void NextSongScreen::Show() {
  // Runs first so that the name and play button are already filled in when the window appears.
  UpdateData();
  GetNode().SetActive(true);
  window_->SetOn(true);
  buttonManager_->ResetClicks();
  for (const Ref<core::AnimatedUI>& part : nextSongUI_) {
    if (part) part->Appear();
  }
}

void NextSongScreen::UpdateData() {
  // The result screen offers the next song only when there is one.
  nextSong_ = SongManager::GetNextSong();
  // With no next song, the name, button and preview stay as they were, and PlayNextSong and
  // LoadSong return at once.
  if (!nextSong_) return;
  messageLeft_->SetText(nextSong_->name);
  playButton_->SetDataLocalization(*nextSong_);
  PreviewManager::SetEnable(true);
  PreviewManager::RequestPreview(*nextSong_, false);
}

void NextSongScreen::Hide() {
  PreviewManager::StopPreview(false, PreviewManager::kFadeOutSeconds);
  PreviewManager::SetEnable(false);
  window_->SetOn(false);
  // Puts the parts back to their hidden state so that the next Show can bring them in again.
  for (const Ref<core::AnimatedUI>& part : nextSongUI_) {
    if (part) part->SetDisappear();
  }
}

void NextSongScreen::PlayNextSong() {
  if (!nextSong_) return;
  ReportAsRecommended();
  AnalyticsManager::SetSongInfo(*nextSong_);
  AnalyticsManager::SongClick();
  if (SongManager::IsPlayable(*nextSong_)) {
    LoadSong();
    return;
  }
  // One video unlocks it, whatever its price in the song list.
  Ref<NextSongScreen> screen = *this;
  services::AdsManager::ShowRewardVideo(
      services::RewardType::song_unlock, nextSong_->id,
      [screen](bool isRewarded) {
        // Without a reward nothing happens: the song stays locked and the offer stays on screen.
        if (isRewarded && screen) screen->LoadSong();
      },
      0);
}

void NextSongScreen::LoadSong() {
  if (!nextSong_) return;
  // Set here as well as in PlayNextSong, because LoadSong is public and may also run much later,
  // once a video has ended.
  ReportAsRecommended();
  if (gameplay::GameplaySceneManager* gameplay = gameplay::GameplaySceneManager::Instance()) {
    gameplay->ResetGame();
  }
  SongManager::UnlockSong(*nextSong_);
  Ref<NextSongScreen> screen = *this;
  SongManager::LoadSongForPlaying(
      nextSong_,
      [screen](bool isLoaded) {
        if (screen) screen->OnSongLoaded(isLoaded);
      },
      false, true);
}

void NextSongScreen::OnSongLoaded(bool isLoaded) {
  if (isLoaded) {
    // The current song is set before the state change, so whatever the restart triggers already
    // finds the new one. If the change is refused, the offer stays up.
    SongManager::SetCurrentSong(nextSong_);
    StatesManager* states = StatesManager::Instance();
    if (states != nullptr && states->ChangeToRestart()) Hide();
    return;
  }
  Ref<NextSongScreen> screen = *this;
  core::PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error",
                                               [screen] {
                                                 if (screen) screen->GoHome();
                                               });
}

void NextSongScreen::OnSkip() {
  const catalogue::SongRef current = SongManager::GetCurrentSong();
  if (current) AnalyticsManager::SetSongInfo(*current);
  // The empty callback means nobody waits for this load; the screen heads home straight away.
  SongManager::LoadSongForPlaying(current, {}, false, true);
  GoHome();
}

void NextSongScreen::GoHome() {
  if (ChangeToHome()) Hide();
}

void NextSongScreen::OnDeepLinkSong(const core::SongInfo& song) {
  StatesManager* states = StatesManager::Instance();
  // The link event can arrive while the game is in another state, and then this screen must leave
  // the song and state alone.
  if (states == nullptr || states->GAMESTATE() != GameState::NextSong) return;
  SongManager::SetCurrentSong(SongManager::GetSongById(song.id));
  states->ChangeToHome(true);
  Hide();
}

}  // namespace purrlo::screens
