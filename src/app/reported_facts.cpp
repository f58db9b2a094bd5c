/*
 * Answers questions about the player, the song in progress and the waiting badges by asking
 * whichever manager owns the fact at that moment. Nothing is cached here, so two calls can differ
 * as play goes on. Facts that belong to a scene or manager object fall back to zero or to no value
 * when that object is absent, while those from static managers are passed on directly. The cats'
 * skins have two sources, the song scene first and then the shop.
 */
#include "app/reported_facts.h"

#include <fmt/core.h>

#include "catalogue/song_manager.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/score/scores_manager.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/themes/theme_manager.h"
#include "meta/tower/building_manager.h"
#include "meta/wallet/currency_manager.h"
#include "notes/song/song_player.h"

namespace purrlo::app {
namespace {

using gameplay::GameplaySceneManager;
using meta::ShopManager;

// What the cat of that side in the song scene wears; null outside the scene, or before it is
// dressed.
const meta::CharacterData* WornInPlay(bool isLeft) {
  // Each step depends on the one before: the scene, the cat's node, its CatCharacter, then its
  // animation. A gap anywhere gives null, which SkinOf takes as the sign to ask the shop.
  const GameplaySceneManager* manager = GameplaySceneManager::Instance();
  const Node* cat = manager != nullptr ? manager->GetCharacter(isLeft) : nullptr;
  const auto* character = cat != nullptr ? cat->Get<gameplay::CatCharacter>() : nullptr;
  if (character == nullptr || character->animation == nullptr) return nullptr;
  return character->animation->CatSkinData();
}

// Until the song scene dresses its cats, they wear what the shop saved for them.
std::string SkinOf(bool isLeft) {
  const meta::CharacterData* character = WornInPlay(isLeft);
  // The sides are settled separately. If only the left cat is dressed, its skin comes from the
  // scene and the right one's from the shop. With neither source the result is an empty string.
  if (character == nullptr) character = ShopManager::GetCurrentCharacter(isLeft);
  return character != nullptr ? character->skinName : std::string();
}

}  // namespace

double ReportedFacts::PlayedSeconds() {
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  return player != nullptr ? player->GetPlayedTime() : 0;
}

int ReportedFacts::SongProgress() {
  const GameplaySceneManager* manager = GameplaySceneManager::Instance();
  // Zero stands both for no scene and for a progress of zero, so a caller cannot tell the two
  // apart.
  return manager != nullptr ? manager->SongProgress() : 0;
}

std::optional<services::EatenNote> ReportedFacts::LastEatenNote() {
  const GameplaySceneManager* manager = GameplaySceneManager::Instance();
  const core::NoteData* note = manager != nullptr ? manager->LastEatenNoteData() : nullptr;
  // No value means that there is no scene or no note to report, which keeps it distinct from a
  // real note whose index is 0.
  if (note == nullptr) return std::nullopt;
  // The fields are copied out, so the caller's result does not depend on how long the scene keeps
  // the note.
  return services::EatenNote{
      .index = note->index,
      .timeSinceMidiPlayed = note->timeSinceMidiPlayed,
      .durationMilliseconds = note->durationMilliseconds,
  };
}

int ReportedFacts::Score() {
  const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance();
  return scores != nullptr ? scores->Score() : 0;
}

int ReportedFacts::StarScore() {
  const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance();
  return scores != nullptr ? scores->StarScore() : 0;
}

// What is reported is the skinName of the cat's record, or an empty string when no record is
// found.
std::string ReportedFacts::LeftCatId() {
  return SkinOf(true);
}

std::string ReportedFacts::RightCatId() {
  return SkinOf(false);
}

std::string ReportedFacts::FoodId() {
  return ShopManager::GetCurrentFoodId();
}

int ReportedFacts::CoinBalance() {
  return meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
}

bool ReportedFacts::IsTutorial() {
  return catalogue::SongManager::IsTutorialSong();
}

// What the end of a song would make of the offered item: one more step of its progress.
std::optional<std::string> ReportedFacts::ProgressionOfOfferedItem() {
  const meta::CharacterData* item = ShopManager::GetProgressionItem();
  if (item == nullptr) return std::nullopt;
  // With 2 steps stored and a price of 5 the text is "3/5". The stored count is only read, so
  // asking twice gives the same text.
  return fmt::format("{}/{}", ShopManager::GetProgression(*item) + 1, item->price);
}

int ReportedFacts::ItemProgression(const core::ShopItemData& item) {
  return ShopManager::GetProgression(item);
}

bool ReportedFacts::IsItemOwned(const core::ShopItemData& item) {
  // The flag is true for decorations alone. A cat is asked about with false, as
  // GameDailyRewardEconomy::IsOwned does, so both put the same question to the shop.
  return ShopManager::IsItemUnlocked(item, item.itemType == core::ListItemType::Decoration);
}

int ReportedFacts::BoughtCosmeticCount() {
  // Characters and food are added together, so 3 unlocked characters and 4 foods give 7.
  // Decorations and themes are not part of the sum.
  return static_cast<int>(ShopManager::GetUnlockedCharactersInData().size() +
                          ShopManager::GetUnlockedFoodInData().size());
}

int BadgeCounts::CharactersWaiting() {
  return ShopManager::GetNotificationForCharacter();
}

int BadgeCounts::FoodWaiting() {
  return ShopManager::GetNotificationForFood();
}

bool BadgeCounts::IsDailyRewardAvailable() {
  return meta::DailyRewardManager::CheckDailyRewardAvailability();
}

int BadgeCounts::NewSongs() {
  return catalogue::SongManager::GetNumberNewSong();
}

int BadgeCounts::NewSongsIn(const std::string& category) {
  return catalogue::SongManager::GetNumberNotificationByCategory(category);
}

int BadgeCounts::ThemesWaiting() {
  return meta::ThemeManager::CountNotificationTheme();
}

int BadgeCounts::FloorsWaiting() {
  meta::BuildingManager* building = meta::BuildingManager::Instance();
  // Unlike the other badge counts, this one needs a manager object, which start-up makes along
  // with the rest. Until it exists the badge shows no floors waiting.
  return building != nullptr ? building->CountNotificationBuilding() : 0;
}

}  // namespace purrlo::app
