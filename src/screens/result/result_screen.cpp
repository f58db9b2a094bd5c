/*
 * Plays the end of a song as a chain of callbacks: the window opens, an interstitial may show, the
 * score counts up into coins, the stars light, and the buttons or the next step follow. A failed
 * song ends at the replay buttons; a completed one goes on to a cat's progress, the next song or
 * replay, in that order. The counting, the waiting and the cat's progress share one tween id, so
 * that a tap on the cover can complete them and Hide can end them. The stars run as a routine,
 * which Hide stops separately.
 */
#include "screens/result/result_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/log.h"
#include "engine/motion/tweening.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/score/scores_manager.h"
#include "meta/shop/shop_manager.h"
#include "notes/spawner/eatable_generator2.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::screens {
namespace {

using catalogue::SongManager;
using core::GameState;
using core::StatesManager;
using meta::CurrencyManager;
using meta::CurrencyType;
using meta::ShopManager;
using services::AnalyticsManager;

// Where a linked song may take the player home from.
constexpr std::array kResultStates = {GameState::Complete, GameState::Failed};

constexpr const char* kCompletedTitle = "message_complete_title";
constexpr const char* kFailedTitle = "message_failed_title";
constexpr const char* kAvailableMessage = "progression_item_available_message";
constexpr const char* kSuggestionMessage = "message_progression_suggestion";
constexpr const char* kAcquiredMessage = "progression_item_acquired";

// Without a score manager the song counts as zero points, and the screen still runs through.
int SongScore() {
  const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance();
  return scores != nullptr ? scores->Score() : 0;
}

int SongStars() {
  const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance();
  return scores != nullptr ? scores->StarScore() : 0;
}

// False also when there is no spawner, and then the row of stars stays hidden.
bool MakesStars() {
  const notes::EatableGenerator2* spawner = notes::EatableGenerator2::Instance();
  return spawner != nullptr && spawner->EnableStar();
}

// The tutorial song shows an interstitial only when remote configuration asks for one.
bool ShowsInterstitial() {
  return !SongManager::IsTutorialSong() ||
         services::RemoteConfig::GetBoolConfig(services::RemoteConfig::TUTORIAL_FS_AD);
}

// Tells whether the change to home was made. The Home button leaves the screen open when it was
// not.
bool GoHome() {
  StatesManager* states = StatesManager::Instance();
  return states != nullptr && states->ChangeToHome(true);
}

}  // namespace

ResultScreen::ResultScreen(Parts parts) : parts_(std::move(parts)) {}

// Hides the three groups at once, so that no button shows before the first result.
void ResultScreen::OnCreate() {
  HideAll(parts_.resultUI);
  HideAll(parts_.failedUI);
  HideAll(parts_.unlockUI);
}

void ResultScreen::OnActivate() {
  Follow(parts_.buttonManager.OnButtonClicked, [this](core::ButtonID id) { ButtonClicked(id); });
  Follow(parts_.cover.OnClick, [this] { OnCoverClick(); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

// The outer callback runs after the advertisement, the inner one after the score and the stars. A
// completed song then pauses before it goes on, while a failed one shows its buttons directly.
void ResultScreen::ShowCompleted() {
  Open(true);
  ShowResult([this] { ProcessResult([this] { WaitAfterStars(); }); });
}

void ResultScreen::ShowFailed() {
  Open(false);
  ShowResult([this] { ProcessResult([this] { ShowReplayUI(); }); });
}

// Puts back what the last showing may have changed, since one screen serves many songs: the card
// and the message under it go, and the ribbon and one of the bubbles return. With no current song
// the name is blank.
void ResultScreen::Open(bool isCompleted) {
  parts_.scoreText.SetText("0");
  parts_.dialogNewSkin.GetNode().SetActive(false);
  parts_.subDialog.SetDisappear();
  // An offer hid the title of the song before.
  parts_.songTitle.Appear();
  const catalogue::SongRef song = SongManager::GetCurrentSong();
  parts_.songName.SetTextLocalized(song ? song->name : "");
  parts_.bubbleCompleted.SetActive(isCompleted);
  parts_.bubbleFailed.SetActive(!isCompleted);
  parts_.titleRibbon.SetActive(true);
  parts_.message.ChangeTranslationKey(isCompleted ? kCompletedTitle : kFailedTitle, false);
}

// Clears the buttons and stars before the window opens, so nothing from the last result is seen.
// The continuation runs at once without an advertisement, otherwise after it.
void ResultScreen::ShowResult(Callback continuation) {
  HideAll(parts_.resultUI);
  HideAll(parts_.failedUI);
  HideAll(parts_.unlockUI);
  parts_.starsGroup.SetActive(MakesStars());
  for (kit::StarUI* star : parts_.stars) star->SetActive(false);

  parts_.buttonManager.ResetClicks();
  AnalyticsManager::SetAdLocation(services::AdsLocation::result);
  AnalyticsManager::SongResult();
  parts_.window.SetOn(true);
  CheckForNextSongPreview();

  if (!ShowsInterstitial()) {
    continuation();
    return;
  }
  // The advertisement may close after the screen has gone, with its scene.
  services::AdsManager::ShowInterstitialForResult(
      {}, {}, [screen = Ref<ResultScreen>(*this), continuation = std::move(continuation)] {
        if (screen) continuation();
      });
}

void ResultScreen::ProcessResult(Callback onCompleted) {
  // Each result can be hurried once. Without this reset a tap on the last one would make the cover
  // deaf here.
  coverClicked_ = false;
  const int total = SongScore();
  // Read before the award, as the counter starts from the old balance. With 500 coins and a score
  // of 120 it runs from 501 to 620. The award itself is made before the counting, so leaving early
  // does not lose it.
  const int coins = CurrencyManager::GetCurrencyValue(CurrencyType::Coin);
  CurrencyManager::AddCurrency(CurrencyType::Coin, total, false,
                               core::CurrencyEarnLocation::song_finish);

  parts_.scoreText.SetText("0");
  // The time grows with the score between two limits, so that a small score can still be followed
  // and a large one does not drag on. A score of zero takes the shortest time.
  const float seconds = std::clamp(static_cast<float>(total) / kScorePerSecond,
                                   kShortestCountSeconds, kLongestCountSeconds);
  tween::Value(*this, 0, static_cast<float>(total), seconds,
               [this, coins, shown = 0](float value) mutable {
                 // Whole points only: a step from 12.3 to 12.8 changes nothing and is skipped. The
                 // last number shown lives in the lambda, which is why it is mutable.
                 const int counted = static_cast<int>(std::floor(value));
                 if (counted <= shown) return;
                 shown = counted;
                 ShowCountedScore(counted, coins);
               })
      .Id(std::string(tweenId))
      .Easing(Ease::Linear)
      .OnComplete([this, total, onCompleted = std::move(onCompleted)] {
        // Ends the counting sound before the first star rings. The exact total is written
        // afterwards, whatever number the last step reached.
        core::SoundManager::StopAllSounds();
        ShowStars(onCompleted);
        parts_.scoreText.SetText(std::to_string(total));
        CurrencyManager::UpdateCurrency(CurrencyType::Coin);
      });
  core::SoundManager::PlaySound(parts_.scoreCountingSfx);
}

void ResultScreen::ShowCountedScore(int shown, int coins) {
  parts_.scoreText.SetText(std::to_string(shown));
  parts_.coinManager.SetValue(coins + shown);
}

// With no stars the callback runs at once; otherwise it waits for the routine.
void ResultScreen::ShowStars(Callback callback) {
  const int starCount = SongStars();
  if (starCount == 0) {
    callback();
    return;
  }
  StartRoutine(LightStars(*this, starCount, std::move(callback)));
}

// The first star lights at once, and each further one, and then the callback, a step later.
Routine ResultScreen::LightStars(Ref<ResultScreen> screen, int starCount, Callback callback) {
  // Keeps the index within the pictures: with three of them, a count of five lights three.
  const int lit = std::min(starCount, static_cast<int>(screen->parts_.stars.size()));
  for (int i = 0; i < lit; ++i) {
    core::SoundManager::PlaySound(screen->parts_.starSfx);
    Log::Error("star={}/{}", i, starCount);
    kit::StarUI& star = *screen->parts_.stars[i];
    star.SetActive(true);
    star.Zoom();
    // Three stars light at 0, 1 and 2 steps, and the callback comes at 3. The steps are in real
    // time, apart from the game's own clock.
    co_await RealSeconds(kStarSeconds);
  }
  callback();
}

void ResultScreen::WaitAfterStars() {
  // A tap during the count or the stars is remembered and chooses the hurried wait. The wait
  // carries the shared id, so a first tap can also complete it.
  const float seconds = coverClicked_ ? kHurriedWaitSeconds : kWaitAfterStarsSeconds;
  tween::After(*this, seconds, [this] { GoOnAfterStars(); }).Id(std::string(tweenId)).RealTime();
}

void ResultScreen::GoOnAfterStars() {
  meta::CharacterData* item = ShopManager::GetProgressionItem();
  // The id is kept instead of the pointer, and the item is looked up again when the player acts.
  // It is emptied when there is no cat, which makes UnlockItem do nothing.
  nextItemId_ = item != nullptr ? item->id : "";
  if (item != nullptr) {
    ShowNewItem(*item);
  } else if (SongManager::GetNextSong()) {
    ShowNextSong();
  } else {
    ShowReplayUI();
  }
}

// Makes room for the card by hiding the ribbon, the song's title and the bubbles; Open brings them
// back for the next song.
void ResultScreen::ShowNewItem(meta::CharacterData& item) {
  parts_.dialogNewSkin.color = parts_.newSkinNormal;
  parts_.songTitle.SetDisappear();
  parts_.bubbleCompleted.SetActive(false);
  parts_.bubbleFailed.SetActive(false);
  parts_.titleRibbon.SetActive(false);
  parts_.dialogNewSkin.GetNode().SetActive(true);

  parts_.progressionItem.SetData(item);
  // One finished song adds one step. The shared id lets the cover and Hide reach this animation
  // too.
  parts_.progressionItem.IncreaseProgression(
      1, [this](bool isAvailable) { ShowProgressionDone(isAvailable); }, std::string(tweenId));
}

// Chooses the buttons by the cat's state: still on its way, the usual three; ready to be earned,
// the offer of later or unlock.
void ResultScreen::ShowProgressionDone(bool isAvailable) {
  parts_.subDialog.Appear();
  if (!isAvailable) {
    parts_.subMessage.ChangeTranslationKey(kSuggestionMessage, false);
    ShowCompletedUI();
    return;
  }
  core::SoundManager::PlayNewItemSfx();
  ShowUnlockUI();
  parts_.progressionItem.Activate();
  parts_.dialogNewSkin.color = parts_.newSkinActive;
  parts_.subMessage.ChangeTranslationKey(kAvailableMessage, false);
}

// Null when no cat was found for this result, so callers check before they use it.
meta::CharacterData* ResultScreen::NextItem() const {
  return nextItemId_.empty() ? nullptr : ShopManager::GetCharacterData(nextItemId_);
}

void ResultScreen::UnlockItem() {
  const meta::CharacterData* item = NextItem();
  if (item == nullptr) return;
  services::AdsManager::ShowRewardVideo(
      services::RewardType::character_unlock, item->id,
      [screen = Ref<ResultScreen>(*this)](bool isRewarded) {
        // The video may outlast the screen, hence the check. Without a reward nothing changes, and
        // the offer stays for another try.
        if (isRewarded && screen) screen->OnItemUnlocked();
      },
      0);
}

void ResultScreen::OnItemUnlocked() {
  meta::CharacterData* item = NextItem();
  if (item == nullptr) return;
  // The unlocking comes first; the card, the message and the buttons then follow the new state.
  ShopManager::UnlockItem(*item, true);
  parts_.progressionItem.SetUnlocked();
  parts_.subMessage.ChangeTranslationKey(kAcquiredMessage, false);
  ShowCompletedUI();
  // The new cat greets the player from the left shelf.
  if (!item->sound.empty()) {
    core::SoundManager::PlaySound(AudioClip::Packaged(item->sound));
    // Only a cat with a sound is made the current one. One without is unlocked, and the player's
    // choice stays as it was.
    ShopManager::SetCurrentCharacter(*item, true);
    ShopManager::UpdateCurrentCharacter(*item, true);
  }
  HideAll(parts_.unlockUI);
}

void ResultScreen::ButtonClicked(core::ButtonID id) {
  switch (id) {
    case core::ButtonID::Home:
      OnHomeClick();
      break;
    case core::ButtonID::Replay:
      OnRestartClick();
      break;
    case core::ButtonID::Skip:
    // Later and Next lead the same way, so turning down the cat also moves on to the next song.
    case core::ButtonID::Next:
      ShowNextSong();
      break;
    case core::ButtonID::Unlock:
      UnlockItem();
      break;
    default:
      break;
  }
}

void ResultScreen::OnCoverClick() {
  // Only the first tap of a result counts. It is noted before the tweens complete, so that steps
  // which follow from them already see it.
  if (coverClicked_) return;
  core::GameSystem::Log("OnCoverClick", core::LogLevel::Error);
  coverClicked_ = true;
  Tweens::Complete(std::string(tweenId));
}

void ResultScreen::PlayEndlessModeThisSong() {
  core::GameSystem::Log("TEMPORARILY PLAY THIS SONG ENDLESSLY ON NEXT. FIX THIS FLOW",
                        core::LogLevel::Error);
  ShowNextSong();
}

void ResultScreen::ShowNextSong() {
  if (!SongManager::GetNextSong()) {
    // Later, with no song to move on to, puts the cat's offer away: its buttons and the replay
    // buttons do not fit in one row.
    HideAll(parts_.unlockUI);
    ShowReplayUI();
    return;
  }
  // Hiding ends the tweens and routines of this result before the state changes, so none of them
  // acts on the next song.
  Hide();
  SongManager::FinishTutorial();
  StatesManager::Instance()->ChangeToNextSongState();
}

void ResultScreen::OnHomeClick() {
  // When the game cannot go home now, the screen and its buttons stay for another try.
  if (!GoHome()) return;
  Hide();
  SongManager::FinishTutorial();
}

void ResultScreen::OnRestartClick() {
  // The place and the kind of play are set before the click is reported.
  AnalyticsManager::SetSongParams(services::SongLocation::result, services::PlayType::replay);
  AnalyticsManager::SongClick();
  if (gameplay::GameplaySceneManager* manager = gameplay::GameplaySceneManager::Instance()) {
    manager->ResetGame();
  }
  Hide();
  // After the tutorial song this makes the catalogue's first song current.
  SongManager::FinishTutorial();
  // The screen is already hidden while the song loads, and the game restarts only once it is
  // there. If loading fails, an error is shown, and the way on from it leads home.
  SongManager::LoadSongForPlaying(
      SongManager::GetCurrentSong(),
      [screen = Ref<ResultScreen>(*this)](bool isLoaded) {
        if (isLoaded) {
          StatesManager::Instance()->ChangeToRestart();
          return;
        }
        core::PopupManager::ShowErrorWithTranslation("title_error", "message_load_song_error",
                                                     [screen] {
                                                       if (GoHome() && screen) screen->Hide();
                                                     });
      },
      false, true);
}

void ResultScreen::OnDeepLinkSong(const core::SongInfo& song) {
  // A linked song is taken up only while a result stands. In other states this screen leaves it
  // alone.
  if (std::ranges::find(kResultStates, StatesManager::Instance()->GAMESTATE()) ==
      kResultStates.end()) {
    return;
  }
  catalogue::SongRef linked = SongManager::GetSongById(song.id);
  // The catalogue's own entry is preferred. An unknown song is copied into a shared object,
  // because the reference handed in may not outlive this call.
  SongManager::SetCurrentSong(linked ? linked : std::make_shared<core::SongInfo>(song));
  GoHome();
  Hide();
}

void ResultScreen::Hide() {
  HideAll(parts_.resultUI);
  HideAll(parts_.failedUI);
  HideAll(parts_.unlockUI);
  // A sequence cut short goes no further once the screen has gone.
  Tweens::Kill(std::string(tweenId));
  // The stars run outside the tweens and need a stop of their own; otherwise their callback could
  // still bring up buttons on a closed screen.
  StopRoutines();
  parts_.window.SetOn(false);
}

void ResultScreen::ShowReplayUI() {
  ShowAll(parts_.failedUI);
}

void ResultScreen::ShowCompletedUI() {
  ShowAll(parts_.resultUI);
}

void ResultScreen::ShowUnlockUI() {
  // The usual buttons go first, as both groups share one row.
  HideAll(parts_.resultUI);
  ShowAll(parts_.unlockUI);
}

void ResultScreen::UpdateStarSprites(int starRecord) {
  for (int i = 0; i < static_cast<int>(parts_.stars.size()); ++i) {
    // A record of 2 lights the first two stars and puts out the third, with no sound or zoom.
    parts_.stars[i]->SetActive(i < starRecord);
  }
}

// Fetches the next song's preview while the player looks at the result, unless it is already
// there.
void ResultScreen::CheckForNextSongPreview() {
  const catalogue::SongRef next = SongManager::GetNextSong();
  if (next && !catalogue::PreviewManager::IsPreviewAudioAvailable(*next)) {
    catalogue::PreviewManager::DownloadPreviewAudio(*next);
  }
}

void ResultScreen::ShowAll(const Elements& elements) {
  for (core::AnimatedUI* element : elements) element->Appear();
}

// Groups may share buttons, so one button can be told to disappear twice when all the groups are
// hidden in turn.
void ResultScreen::HideAll(const Elements& elements) {
  for (core::AnimatedUI* element : elements) element->SetDisappear();
}

}  // namespace purrlo::screens
