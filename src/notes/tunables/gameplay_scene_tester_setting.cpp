/*
 * Gives the gameplay scene its tunable values, most of them kept in SettingManager. OnCreate loads
 * the cached values and hands the cats' height to the objects that line up with them; OnStart then
 * measures the sync bar and announces that the values are ready. Setters of cached values store
 * first and read back afterwards, while the static getters go to the store at each call. Game
 * speed lives only in this object, and endless mode belongs to SongManager.
 */
#include "notes/tunables/gameplay_scene_tester_setting.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::notes {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SettingManager;
using core::SettingName;
using Self = GameplaySceneTesterSetting;

float Float(SettingName name) {
  return SettingManager::GetFloat(name);
}

int Int(SettingName name) {
  return SettingManager::GetInt(name);
}

bool Bool(SettingName name) {
  return SettingManager::GetBool(name);
}

// Any stored number other than Pink's reads as Brown, so an unknown value still gives a usable
// colour.
core::ThemeColor ColourOf(SettingName name) {
  return Int(name) == static_cast<int>(core::ThemeColor::Pink) ? core::ThemeColor::Pink
                                                               : core::ThemeColor::Brown;
}

}  // namespace

void Self::OnCreate() {
  // An instance that fails to register stops here, before it can move objects or change the stored
  // life count.
  if (!Register()) return;
  leftObjectColor = ColourOf(SettingName::LeftObjectColor);
  rightObjectColor = ColourOf(SettingName::RightObjectColor);
  PlaceOnScreen();
  ResetEndlessSettings();
  ReadCachedValues();
}

// Everything that lines up with the cats takes its height from the same share of the screen.
void Self::PlaceOnScreen() {
  // Emptied first, so that a repeated call does not list an object twice.
  affectedObjects.clear();
  for (IScreenPercentagePosition* object :
       Scenes::Root().GetAllBelow<IScreenPercentagePosition>()) {
    const auto* component = dynamic_cast<const Component*>(object);
    // Inactive components are left out, but an implementer that is not a Component has no active
    // state to ask and is always taken.
    if (component == nullptr || component->IsActive()) affectedObjects.push_back(object);
  }
  for (IScreenPercentagePosition* object : affectedObjects) {
    if (object == nullptr) {
      GameSystem::Log("Something does not implement IScreenPercentagePosition", LogLevel::Error);
      continue;
    }
    object->SetPosition(CatScreenPercentage());
  }
}

// Refreshes all the cached copies together, whichever setter called it. A new cached setting needs
// its line here and a call to this from its setter, or the getter keeps returning the old value.
void Self::ReadCachedValues() {
  notesMoveSpeed = Float(SettingName::MoveSpeed);
  longNoteTimeStep = Float(SettingName::TimeStep);
  longNoteScorePerTimestep = Int(SettingName::ScorePerStep);
  _gameStartDelay = Float(SettingName::StartDelay);
  touchSensitivity = Float(SettingName::TouchSensitivity);
}

void Self::OnStart() {
  syncBar = Scenes::Root().FindTagged(kSyncBarTag);
  // Without a sync bar the height stays 0 and OnFinishReadingValues is not raised, so its
  // followers get no signal from this object.
  if (syncBar == nullptr) return;
  _syncY = syncBar->WorldPosition().y;
  if (isInvoked) return;
  // Marked before raising, so the event goes out at most once for each instance, even if a handler
  // leads back here.
  isInvoked = true;
  OnFinishReadingValues.Raise();
}

float Self::NotesMoveSpeed() const {
  // A stored speed of 4 at game speed 1.5 gives 6. The factor is applied at each call, so
  // SetGameSpeed takes effect without a new read of the settings.
  return notesMoveSpeed * gameSpeed;
}

void Self::SetNotesMoveSpeed(float speed) {
  SettingManager::SetFloat(SettingName::MoveSpeed, speed);
  GameSystem::Log(fmt::format("Note movespeed new = {}", speed), LogLevel::Debug);
  ReadCachedValues();
}

void Self::SetLongNoteTimestep(float seconds) {
  SettingManager::SetFloat(SettingName::TimeStep, seconds);
  ReadCachedValues();
}

void Self::SetLongNoteScorePerTimestep(int score) {
  SettingManager::SetInt(SettingName::ScorePerStep, score);
  ReadCachedValues();
}

int Self::StacksPerScoreStep() {
  return Int(SettingName::StacksPerScoreStep);
}

float Self::SongStartDelay() const {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  // With no current song only the stored delay counts. A stored 1.5 and a song delay of 2 give 3.5
  // seconds.
  const std::uint32_t songDelay = song ? song->firstDelayTime : 0;
  if (song) GameSystem::Log("Song Specific info = " + song->id, LogLevel::Debug);
  GameSystem::Log(fmt::format("Song Specific Delay Time = {}", songDelay), LogLevel::Debug);
  return _gameStartDelay + static_cast<float>(songDelay);
}

void Self::SetSongStartDelay(float seconds) {
  SettingManager::SetFloat(SettingName::StartDelay, seconds);
  ReadCachedValues();
}

float Self::Latency() {
  return Float(SettingName::Latency);
}

float Self::Offset() {
  return Float(SettingName::LaneOffset);
}

// LaneOffset has no cached copy, so storing it is enough and the next Offset call sees it.
void Self::SetOffset(float offset) {
  SettingManager::SetFloat(SettingName::LaneOffset, offset);
}

float Self::NoteScale() {
  return Float(SettingName::NoteScale);
}

void Self::SetNoteScale(float scale) {
  SettingManager::SetFloat(SettingName::NoteScale, scale);
}

int Self::LifeCount() {
  return Int(SettingName::LifeCount);
}

void Self::SetLifeCount(int count) {
  SettingManager::SetInt(SettingName::LifeCount, count);
  GameSystem::Log(fmt::format("New Life Count = {}", count), LogLevel::Debug);
}

float Self::InvincibleTime() {
  return Float(SettingName::InvincibleTime);
}

void Self::SetInvincibleTime(float seconds) {
  SettingManager::SetFloat(SettingName::InvincibleTime, seconds);
}

float Self::RewindTime() {
  return Float(SettingName::RewindTime);
}

void Self::SetRewindTime(float seconds) {
  SettingManager::SetFloat(SettingName::RewindTime, seconds);
}

float Self::CatScreenPercentage() {
  return Float(SettingName::CatHeightPercentage);
}

// Only stores the share. Objects already placed keep their position, since PlaceOnScreen is what
// hands it out.
void Self::SetCatScreenPercentage(float share) {
  SettingManager::SetFloat(SettingName::CatHeightPercentage, share);
}

void Self::SetTouchSensitivity(float sensitivity) {
  SettingManager::SetFloat(SettingName::TouchSensitivity, sensitivity);
  ReadCachedValues();
}

bool Self::TestSyncEnabled() {
  return Bool(SettingName::TestSync);
}

void Self::SetTestSyncEnabled(bool isEnabled) {
  SettingManager::SetBool(SettingName::TestSync, isEnabled);
  // Raised after the value is stored, so a handler that asks TestSyncEnabled gets the new state.
  onTestSyncStatusChanged.Raise(isEnabled);
}

bool Self::IsEndlessMode() {
  return catalogue::SongManager::IsEndlessMode();
}

void Self::SetIsEndlessMode(bool isEndless) {
  catalogue::SongManager::SetEndlessMode(isEndless);
}

int Self::LeftCatSkin() {
  return Int(SettingName::LeftCatSkin);
}

void Self::SetLeftCatSkin(int skin) {
  SettingManager::SetInt(SettingName::LeftCatSkin, skin);
}

int Self::RightCatSkin() {
  return Int(SettingName::RightCatSkin);
}

void Self::SetRightCatSkin(int skin) {
  SettingManager::SetInt(SettingName::RightCatSkin, skin);
}

float Self::MAX_SCALE() {
  return Float(SettingName::MaxCatScale);
}

void Self::SetMAX_SCALE(float scale) {
  SettingManager::SetFloat(SettingName::MaxCatScale, scale);
}

float Self::ScaleTimeout() {
  return Float(SettingName::ScaleTimeout);
}

void Self::SetScaleTimeout(float seconds) {
  SettingManager::SetFloat(SettingName::ScaleTimeout, seconds);
}

int Self::HitTimeToMax() {
  return Int(SettingName::MaxScaleHitCount);
}

void Self::SetHitTimeToMax(int count) {
  SettingManager::SetInt(SettingName::MaxScaleHitCount, count);
}

float Self::TweenTime() {
  return Float(SettingName::TweenTime);
}

void Self::SetTweenTime(float seconds) {
  SettingManager::SetFloat(SettingName::TweenTime, seconds);
}

bool Self::IsScaleCollider() {
  return Bool(SettingName::ScaleCollider);
}

void Self::SetIsScaleCollider(bool isScaled) {
  SettingManager::SetBool(SettingName::ScaleCollider, isScaled);
}

bool Self::PrintDebug() {
  return Bool(SettingName::PrintDebug);
}

void Self::SetGameSpeed(float speed) {
  // Kept within the limits: 0.5 becomes 1 and 4 becomes 3.
  gameSpeed = std::clamp(speed, GAME_SPEED_MIN, GAME_SPEED_MAX);
}

// The default theme serves in two cases: no food is chosen, or the food's theme is not found among
// the packaged ones. It is held by pointer and must outlive this object.
const core::NoteThemeSO& Self::GetTheme() const {
  if (const meta::FoodItemData* food = meta::ShopManager::CurrentFood()) {
    if (const core::NoteThemeSO* theme = core::NoteThemeSO::Packaged(food->noteThemeData)) {
      return *theme;
    }
  }
  return *DefaultTheme;
}

// Any index but Right gets the left colour; one that is neither cat is logged as well.
core::ThemeColor Self::GetLaneColorOfOneCat(core::CatIndex cat) const {
  if (cat == core::CatIndex::Right) return rightObjectColor;
  if (cat != core::CatIndex::Left) GameSystem::Log("Invalid index", LogLevel::Error);
  return leftObjectColor;
}

std::string Self::GetCatSkinName(CatSkin skin) const {
  // Indexed by CatSkin's value, so the order must match the enum and a new skin needs a name at
  // the same place.
  static constexpr const char* kNames[] = {"White_Cat",  "Brown_Cat", "Black_Cat",
                                           "Yellow_Cat", "Santa_Cat", "Reindeer_Cat"};
  const int index = static_cast<int>(skin);
  // The skin may be cast from a stored number, so it can lie outside the enum; 6, for example,
  // gives an empty name.
  if (index < 0 || index >= static_cast<int>(std::size(kNames))) {
    GameSystem::Log(GetNode().Name() + " cannot find cat skin name", LogLevel::Warning);
    return {};
  }
  return kNames[index];
}

std::string Self::GetLeftCatSkinName(bool isLeft) const {
  return GetCatSkinName(static_cast<CatSkin>(isLeft ? LeftCatSkin() : RightCatSkin()));
}

void Self::ResetEndlessSettings() {
  GameSystem::Log(GetNode().Name() + " reset endless settings", LogLevel::Warning);
  gameSpeed = 1;
  // Overwrites the stored life count, which LifeCount reads from then on. Outside endless mode the
  // stored count is left alone.
  if (IsEndlessMode()) SetLifeCount(ENDLESS_LIFE_COUNT);
}

}  // namespace purrlo::notes
