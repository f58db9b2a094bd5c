/*
 * Plays the menu music, ambiences and interface sounds through three audio sources: background,
 * specific and buttons. Game state changes drive the first two, choosing what plays and muffling
 * the background, while the static open and close calls go to the buttons source. Each sound is
 * looked up in one table of entries whose current clip can be swapped for a local file and reset.
 * The static calls reach the table through the registered instance and leave it alone when there
 * is none.
 */
#include "core/sound/general_sfx_manager.h"

#include <algorithm>

#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"

namespace purrlo::core {
namespace {

using enum SFX;

// A menu behind the shop or the theme screen sounds as if from the next room.
constexpr GameState kFilterActiveStates[] = {GameState::Theme, GameState::Shop};
// With both cutoffs set, mainly the range between 150 and 1500 Hz remains.
constexpr float kMuffleLowPassHz = 1500;
constexpr float kMuffleHighPassHz = 150;

// Adds no separator, which is why the texts passed in begin with a space.
std::string Prefixed(std::string_view text) {
  return GeneralSFXManager::logIdentifier + std::string(text);
}

}  // namespace

void GeneralSFX::SetClip(AudioClip clip) {
  // Logged before the assignment, while the old clip's name can still be read.
  GameSystem::Log(
      Prefixed(" old clip name = " + currentAudio.Name() + ", new clip name = " + clip.Name()),
      LogLevel::Debug);
  currentAudio = std::move(clip);
}

GeneralSFXManager::GeneralSFXManager(Parts parts)
    : background_(parts.background),
      specific_(parts.specific),
      buttons_(parts.buttons),
      sfxs_(std::move(parts.sfxs)),
      lowPassHz_(parts.lowPassHz),
      highPassHz_(parts.highPassHz),
      debugLevel_(parts.debugLevel) {}

void GeneralSFXManager::OnActivate() {
  Follow(StatesManager::OnGameStateChanged, [this](GameState state) { OnGameStateChanged(state); });
}

void GeneralSFXManager::OnGameStateChanged(GameState state) {
  const bool isMuffled =
      std::ranges::find(kFilterActiveStates, state) != std::end(kFilterActiveStates);
  // Both cutoffs are written at every state change, so those set for the shop or theme screen do
  // not linger in the next state.
  background_->lowPassHz = isMuffled ? lowPassHz_ : 0;
  background_->highPassHz = isMuffled ? highPassHz_ : 0;

  switch (state) {
    case GameState::Home:
      PlayNextHomeTrack();
      break;
    // These states leave the background source as it is, so home music carries on, muffled, when
    // the shop or theme screen opens over it.
    case GameState::ActionPhase:
    case GameState::Loading:
    case GameState::Shop:
    case GameState::Theme:
      break;
    case GameState::Building:
      PlaySound(*background_, BuildingAmbient);
      break;
    default:
      GameSystem::Log(Prefixed(" default state pause audio. Potential bug."), debugLevel_);
      background_->Pause();
      break;
  }

  // Kept apart from the switch because the specific source must be paused in every state but Shop,
  // including those the switch passes over.
  if (state == GameState::Shop) {
    PlaySound(*specific_, ShopAmbient);
  } else {
    specific_->Pause();
  }
}

// Alternates between the two tracks on each call: at 1 it plays HomeBG1 and moves to 2, and the
// next call plays HomeBG2 and moves back to 1.
void GeneralSFXManager::PlayNextHomeTrack() {
  PlaySound(*background_, currentAudioVal_ == 1 ? HomeBG1 : HomeBG2);
  currentAudioVal_ = currentAudioVal_ == 1 ? 2 : 1;
}

void GeneralSFXManager::PlaySound(AudioSource& source, SFX sfx) {
  const auto entry = std::ranges::find(sfxs_, sfx, &GeneralSFX::sfx);
  // A sound with no entry or no clip leaves the source untouched, so whatever was playing there
  // goes on.
  if (entry == sfxs_.end() || !entry->currentAudio) return;
  GameSystem::Log(Prefixed(" play " + entry->currentAudio.Name() + " audio"), debugLevel_);
  source.Play(entry->currentAudio);
}

void GeneralSFXManager::PlaySound(SFX sfx) {
  PlaySound(SourceOf(sfx), sfx);
}

AudioSource& GeneralSFXManager::SourceOf(SFX sfx) const {
  switch (sfx) {
    case HomeBG1:
    case HomeBG2:
    case BuildingAmbient:
      return *background_;
    case ShopAmbient:
      return *specific_;
    // Any sound not named above goes to the buttons source, so a new ambience needs its own case
    // here.
    default:
      return *buttons_;
  }
}

void GeneralSFXManager::StopAllSounds() {
  background_->Stop();
  specific_->Stop();
  buttons_->Stop();
}

// Does nothing when no manager is registered, so the shorthands below can be called from any
// scene.
void GeneralSFXManager::PlayOnButtons(SFX sfx) {
  if (GeneralSFXManager* manager = Instance()) manager->PlaySound(*manager->buttons_, sfx);
}

void GeneralSFXManager::PlayShopOpen() {
  PlayOnButtons(ShopOpen);
}

void GeneralSFXManager::PlayShopClose() {
  PlayOnButtons(ShopClose);
}

void GeneralSFXManager::PlayThemeOpen() {
  PlayOnButtons(ThemeOpen);
}

void GeneralSFXManager::PlayThemeClose() {
  PlayOnButtons(ThemeClose);
}

void GeneralSFXManager::PlayBuildingOpen() {
  PlayOnButtons(BuildingOpen);
}

void GeneralSFXManager::PlayBuildingClose() {
  PlayOnButtons(BuildingClose);
}

void GeneralSFXManager::SetClip(SFX sfx, const AudioClip& clip) {
  GeneralSFXManager* manager = Instance();
  if (manager == nullptr) return;
  for (GeneralSFX& entry : manager->sfxs_) {
    // The loop does not stop at the first match, so every entry for this sound gets the clip,
    // although PlaySound uses only the first one.
    if (entry.sfx != sfx) continue;
    GameSystem::Log(Prefixed(" change clip of " + std::string(NameOf(sfx))), LogLevel::Debug);
    entry.SetClip(clip);
  }
}

void GeneralSFXManager::Reset(SFX sfx) {
  GeneralSFXManager* manager = Instance();
  if (manager == nullptr) return;
  for (GeneralSFX& entry : manager->sfxs_) {
    if (entry.sfx == sfx) entry.Reset();
  }
}

void GeneralSFXManager::ResetAll() {
  if (GeneralSFXManager* manager = Instance()) {
    for (GeneralSFX& entry : manager->sfxs_) entry.Reset();
  }
  // Raised even without a manager, so listeners that keep sounds of their own still hear of the
  // reset.
  OnAllAudioReset.Raise();
}

// An MP3 opens in about a millisecond, so the load is over before the call returns.
void GeneralSFXManager::PickSound(const std::filesystem::path& path, SFX sfx,
                                  const std::function<void(bool loaded)>& callback) {
  GameSystem::Log(Prefixed(" String path is " + path.string()), LogLevel::Debug);
  const AudioClip clip = AudioClip::FromFile(path);
  // A failed load leaves the sound's current clip in place and is reported through the log and the
  // callback.
  if (clip) {
    SetClip(sfx, clip);
    GameSystem::Log(Prefixed(" set local " + std::string(NameOf(sfx))), LogLevel::Debug);
  } else {
    GameSystem::Log(Prefixed(" cannot load " + path.string() + ": " + clip.Error()),
                    LogLevel::Warning);
  }
  // The callback is optional, and it runs before this function returns, so the caller must be
  // ready for it by then.
  if (callback) callback(static_cast<bool>(clip));
}

// Builds the manager's node under `parent`, with a child node for each source, so that ambience,
// music and button sounds can play over one another.
GeneralSFXManager& BuildGeneralSfxManager(Node& parent) {
  Node& node = parent.AddChild("GeneralSFXManager");
  const auto addSource = [&node](std::string name, bool loops) -> AudioSource& {
    auto& source = node.AddChild(std::move(name)).Add<AudioSource>();
    // The two ambience sources loop until paused or replaced; button sounds play once.
    source.loops = loops;
    return source;
  };
  const auto entry = [](SFX sfx, std::string_view file) {
    return GeneralSFX{.sfx = sfx, .defaultAudio = AudioClip::Packaged(file)};
  };
  return node.Add<GeneralSFXManager>(GeneralSFXManager::Parts{
      .background = addSource("Background", true),
      .specific = addSource("Specific", true),
      .buttons = addSource("Buttons", false),
      .sfxs =
          {
              entry(HomeBG1, "audio/ambience/home_bg1.mp3"),
              entry(HomeBG2, "audio/ambience/home_bg2.mp3"),
              entry(ShopAmbient, "audio/ambience/shop_ambient.mp3"),
              entry(BuildingAmbient, "audio/ambience/building_ambient.mp3"),
              entry(ShopOpen, "audio/sfx/shop_open.mp3"),
              entry(ShopClose, "audio/sfx/shop_close.mp3"),
              entry(ThemeOpen, "audio/sfx/theme_open.mp3"),
              entry(ThemeClose, "audio/sfx/theme_close.mp3"),
              entry(BuildingOpen, "audio/sfx/building_open.mp3"),
              entry(BuildingClose, "audio/sfx/building_close.mp3"),
          },
      .lowPassHz = kMuffleLowPassHz,
      .highPassHz = kMuffleHighPassHz,
  });
}

}  // namespace purrlo::core
