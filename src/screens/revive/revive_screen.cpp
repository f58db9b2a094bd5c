/*
 * Runs the revive offer on two pieces of shared state: the time left, and a flag that tells
 * OnFrame whether to count it down. Show fills the time and raises the flag; Skip, ContinuePlaying
 * and Hide lower it. The video's answers come back through PauseCountdown, ResumeCountdown and
 * OnVideoFinished, which either let the same countdown go on or end in Revive.
 */
#include "screens/revive/revive_screen.h"

#include <fmt/core.h>

#include <cmath>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/system/time.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using core::ButtonID;
using services::AdsManager;
using services::AnalyticsManager;

}  // namespace

ReviveScreen::ReviveScreen(const Parts& parts)
    : reviveWindow_(parts.reviveWindow),
      timerText_(parts.timerText),
      timerBar_(parts.timerBar),
      buttonManager_(parts.buttonManager) {}

void ReviveScreen::OnActivate() {
  Follow(buttonManager_->OnButtonClicked, [this](ButtonID id) { OnButtonClicked(id); });
}

void ReviveScreen::OnButtonClicked(ButtonID id) {
  if (id == ButtonID::Revive) ContinuePlaying();
  if (id == ButtonID::Skip) Skip();
}

void ReviveScreen::Show() {
  GetNode().SetActive(true);
  buttonManager_->ResetClicks();
  AnalyticsManager::SetAdLocation(services::AdsLocation::revive);
  AnalyticsManager::SongReviveImpression();
  // The full time is drawn before the window turns on, so the offer doesn't open with the number
  // left by an earlier one.
  remainingTime_ = countDownDuration;
  ShowTime();
  reviveWindow_->SetOn(true);
  countDownStarted_ = true;
}

void ReviveScreen::Hide() {
  countDownStarted_ = false;
  reviveWindow_->SetOn(false);
}

void ReviveScreen::OnFrame() {
  if (!countDownStarted_) return;
  remainingTime_ -= Time::Delta(Clock::Real);
  if (remainingTime_ <= 0) {
    // A frame can overshoot the end: from 0.2 left, a frame of 0.9 gives -0.7, which would show as
    // -1 and give the ring a negative fill.
    remainingTime_ = 0;
    ShowTime();
    Skip();
    return;
  }
  ShowTime();
}

void ReviveScreen::ShowTime() {
  // Rounds to the nearest second: of five seconds, 4.6 still reads 5, 4.4 reads 4, and the last
  // half second reads 0. The ring moves smoothly instead, at 0.4 with two seconds left.
  timerText_->SetText(fmt::format("{}", std::lround(remainingTime_)));
  timerBar_->fill = countDownDuration > 0 ? remainingTime_ / countDownDuration : 0;
}

void ReviveScreen::Skip() {
  // Lowered first, so that OnFrame does not call Skip again on the next frame.
  countDownStarted_ = false;
  core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && states->ChangeToFailed()) reviveWindow_->SetOn(false);
}

void ReviveScreen::ContinuePlaying() {
  // The offer must not run out while the video is being asked for. The time left is kept, so
  // without a reward the countdown goes on from there.
  countDownStarted_ = false;
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  // The callbacks may run after this screen is gone, so they hold a Ref and test it instead of
  // capturing this.
  Ref<ReviveScreen> screen = *this;
  AdsManager::ShowRewardVideo(
      services::RewardType::revive, song ? song->id : std::string(),
      [screen](bool isRewarded) {
        if (screen) screen->OnVideoFinished(isRewarded);
      },
      0,
      [screen] {
        if (screen) screen->PauseCountdown();
      },
      [screen] {
        if (screen) screen->ResumeCountdown();
      });
}

void ReviveScreen::PauseCountdown() {
  countDownStarted_ = false;
}

// The offer ends as the revive is granted, so a video that reports its close only after the
// reward cannot start the countdown again and fail the song that it has just revived.
void ReviveScreen::ResumeCountdown() {
  if (remainingTime_ > 0 && reviveWindow_->IsOn()) countDownStarted_ = true;
}

void ReviveScreen::OnVideoFinished(bool isRewarded) {
  if (isRewarded) {
    Revive();
  } else {
    ResumeCountdown();
  }
}

void ReviveScreen::Revive() {
  core::GameSystem::Log(fmt::format("Time = {}", Time::Now()), core::LogLevel::Debug);
  // Whichever of the video's calls comes last, the countdown is over for good.
  countDownStarted_ = false;
  AnalyticsManager::SongRevive();
  if (gameplay::GameplaySceneManager* gameplay = gameplay::GameplaySceneManager::Instance()) {
    gameplay->ResetGame();
  }
  reviveWindow_->SetOn(false);
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ChangeToRevive();
}

}  // namespace purrlo::screens
