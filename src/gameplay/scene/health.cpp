/*
 * Shows up to three hearts and turns losses into delayed changes of the game state. The public
 * `lives` is the shared value: SetUp and ResetLives fill it from the setting, while health and
 * ShowHealth draw whatever it holds. Home and Restart only clear two flags: `isSetup`, which makes
 * the next frame set the row up again, and `isReset`, which allows one more ResetLives and decides
 * how a song's death ends.
 */
#include "gameplay/scene/health.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/motion/tweening.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {
namespace {

using core::GameState;
using notes::GameplaySceneTesterSetting;

constexpr float kShowSeconds = 1;
constexpr float kSecondsFromLossToMissed = 0.5f;
// Design pixels.
constexpr float kHeartSize = 96;
constexpr float kHeartSpacing = 16;
// The left one, from the top left corner.
constexpr Vec2 kLeftHeart{48, -48};

core::StatesManager* States() {
  return core::StatesManager::Instance();
}

}  // namespace

// Further calls do nothing until Home or Restart clears the flag. The flag also tells OnSongDeath
// that the lives have been used anew.
void Health::ResetLives() {
  if (isReset) return;
  lives = GameplaySceneTesterSetting::LifeCount();
  SetImages(lives);
  isReset = true;
}

// Does not take a life itself; `lives` must already hold the new count. With 2 lives one is lost,
// so hp1 gets the lost sprite while hp2 and hp3 stay full. All three are enabled, since SetImages
// may have hidden some.
void Health::health() {
  if (lives < 0 || lives > kHearts) {
    // Nothing to show for it, and nothing is left undone by ignoring it.
    Log::Error("Should not be here");
    return;
  }
  const int lost = kHearts - lives;
  int place = 0;
  for (Image* heart : {&hp1, &hp2, &hp3}) {
    heart->SetEnabled(true);
    heart->sprite = place++ < lost ? loseHP : hpSprite;
  }
  if (lost == 0 || notes::SongPlayer::IS_WATING_FOR_SONG_END) return;
  tween::After(*this, timeFromHealthLostToInvokeMissed, [] {
    if (core::StatesManager* states = States()) states->ChangeToMissed();
  }).RealTime();
}

// The flag is read when the delay is over and not at the call, so a reset or a return to Home in
// between changes the outcome.
void Health::OnSongDeath(float delay) {
  tween::After(*this, delay, [this] {
    core::StatesManager* states = States();
    if (states == nullptr) return;
    if (isReset) {
      states->ChangeToFailed();
    } else {
      states->ChangeToShowRevive();
    }
  }).RealTime();
}

// Changes only the alpha and leaves the hearts enabled, so ShowHealth can fade them back.
void Health::HideHealth() {
  for (Image* heart : {&hp1, &hp2, &hp3}) heart->SetAlpha(0);
  Log::Info("{} Hide", GetNode().Name());
}

// The images are set before the fade, so the right hearts appear. Lost hearts are then hidden, not
// drawn with the lost sprite as in health.
void Health::ShowHealth() {
  SetImages(lives);
  for (Image* heart : {&hp1, &hp2, &hp3}) tween::Fade(*heart, 1, kShowSeconds);
  Log::Info("{} Show", GetNode().Name());
}

void Health::OnCreate() {
  Register();
}

void Health::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  Follow(GameplaySceneTesterSetting::OnFinishReadingValues, [this] { SetUp(); });
}

void Health::OnFrame() {
  core::GameSystem::Log("Deprecated file " + GetNode().Name(), core::LogLevel::Error);
  // Picks up the cleared flag after Home or Restart, so the setting is read again on the next
  // frame.
  if (!isSetup) SetUp();
}

void Health::OnGameStateChanged(GameState state) {
  if (state != GameState::Home && state != GameState::Restart) return;
  isSetup = false;
  isReset = false;
  Log::Info("{} isSetup = {}, isreset = {}", GetNode().Name(), isSetup, isReset);
}

void Health::SetUp() {
  lives = GameplaySceneTesterSetting::LifeCount();
  Log::Info("Set up health lives = {}", lives);
  SetImages(lives);
  isSetup = true;
}

// With a count of 2 the places from 1 up are shown, which are hp2 and hp3. A count outside 0 to 3
// leaves the row as it was.
void Health::SetImages(int count) {
  if (count < 0 || count > kHearts) return;
  int place = 0;
  for (Image* heart : {&hp1, &hp2, &hp3}) {
    const bool isShown = place++ >= kHearts - count;
    heart->SetEnabled(isShown);
    if (isShown) heart->sprite = hpSprite;
  }
}

// Switches the children and not the row itself, so this component keeps its own state.
void Health::ShowChildren(bool isShown) {
  for (Node* child : GetNode().Children()) child->SetActive(isShown);
}

Health& BuildHealth(Node& root) {
  Node& area = AddSafeArea(AddCanvas(root, "HealthCanvas"));
  Node& row = area.AddChild("Health");
  row.SetTag(Health::kTag);
  row.SetActive(false);
  std::vector<Image*> hearts;
  // The first heart to go is the one on the right, so the row shrinks toward the corner.
  for (int i = 0; i < Health::kHearts; ++i) {
    Node& heart = row.AddChild(fmt::format("HP{}", i + 1));
    // Places run from right to left with a step of 112: HP1 stands at x 272, HP2 at 160 and HP3 at
    // 48.
    const int fromLeft = Health::kHearts - 1 - i;
    const Vec2 offset = kLeftHeart + Vec2((kHeartSize + kHeartSpacing) * fromLeft, 0);
    heart.Rect().Place(anchor::kTopLeft, offset, Vec2(kHeartSize));
    auto& image = heart.Add<Image>("props/heart_full");
    image.keepsAspect = true;
    hearts.push_back(&image);
  }
  auto& health = row.Add<Health>(Health::Hearts{*hearts[0], *hearts[1], *hearts[2]},
                                 "props/heart_full", "props/heart_lost");
  health.timeFromHealthLostToInvokeMissed = kSecondsFromLossToMissed;
  return health;
}

}  // namespace purrlo::gameplay
