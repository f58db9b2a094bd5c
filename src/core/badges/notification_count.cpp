/*
 * Shows a badge from a count supplied by a replaceable counter, and keeps two stored flags for
 * each item. An active badge listens to the two recount events; either one leads to UpdateCount,
 * which asks CountOf, sets the text and shows or hides the badge. The flags stand apart from this:
 * setting one raises no event, so a caller who wants the badges to follow must ask for a recount.
 */
#include "core/badges/notification_count.h"

#include "core/badges/notification_counter.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"

namespace purrlo::core {
namespace {

// The type Shop and the id "x" give "notificationCleared.Shop.x" under the first prefix.
std::string KeyOf(std::string_view prefix, NotificationType type, std::string_view id) {
  return std::string(prefix) + std::string(NameOf(type)) + "." + std::string(id);
}

// Stores and saves the flag unless it is set already.
void SetOnce(const std::string& key) {
  if (Preferences::GetFlag(key)) return;
  Preferences::SetFlag(key);
  Preferences::Save();
}

// Starts with a plain counter, so that Current has an object to return before Use is called.
struct State {
  std::unique_ptr<NotificationCounter> counter = std::make_unique<NotificationCounter>();
};
PerRun<State> state;

}  // namespace

NotificationCounter& NotificationCounter::Current() {
  return *state->counter;
}

// Destroys the counter used before, so a reference from Current must not be held across this call.
// The new one must not be null, since Current dereferences it untested.
void NotificationCounter::Use(std::unique_ptr<NotificationCounter> counter) {
  state->counter = std::move(counter);
}

// The text face is held as a plain reference and must outlive the recounts.
NotificationCount::NotificationCount(const Options& options, const Parts& parts)
    : type_(options.type),
      showNumber_(options.showNumber),
      badge_(parts.badge),
      number_(parts.number),
      numberText_(parts.numberText) {}

bool NotificationCount::IsNotificationCleared(NotificationType type, std::string_view id) {
  return Preferences::GetFlag(KeyOf(KeyNotification, type, id));
}

void NotificationCount::ClearNotification(NotificationType type, std::string_view id) {
  SetOnce(KeyOf(KeyNotification, type, id));
}

bool NotificationCount::CheckAddNotification(NotificationType type, std::string_view id) {
  return Preferences::GetFlag(KeyOf(KeyNotificationAdded, type, id));
}

void NotificationCount::AddNotification(NotificationType type, std::string_view id) {
  SetOnce(KeyOf(KeyNotificationAdded, type, id));
}

int NotificationCount::CountOf(NotificationType type, const std::string& songCategory) {
  NotificationCounter& counter = NotificationCounter::Current();
  switch (type) {
    case NotificationType::Character:
      return counter.CharactersWaiting();
    case NotificationType::Shop:
      // Two characters and three foods give 5.
      return counter.CharactersWaiting() + counter.FoodWaiting();
    case NotificationType::Food:
      return counter.FoodWaiting();
    case NotificationType::DailyReward:
      return counter.IsDailyRewardAvailable() ? 1 : 0;
    case NotificationType::NewSongs:
      return counter.NewSongs();
    case NotificationType::SongCategory:
      return counter.NewSongsIn(songCategory);
    case NotificationType::Theme:
      return counter.ThemesWaiting();
    case NotificationType::Building:
      return counter.FloorsWaiting();
    case NotificationType::Achievement:
    case NotificationType::Song:
    case NotificationType::Accessories:
    case NotificationType::RoomReward:
      return 0;
  }
  // Reached only by a value that is no enumerator, as each of them returns above.
  return 0;
}

void NotificationCount::UpdateCount() {
  // The category is read at each count, so a changed one shows only after the next recount.
  const int count = CountOf(type_, songCategory);
  numberText_.ShowText(std::to_string(count));
  ShowNotification(count > 0);
}

void NotificationCount::UpdateNotificationCountByType(NotificationType type) {
  // The match is exact: a recount for Food does not reach a Shop badge, though its number includes
  // food.
  if (type == type_) UpdateCount();
}

void NotificationCount::ShowNotification(bool isShown) {
  if (badge_) badge_->SetActive(isShown);
}

void NotificationCount::OnCreate() {
  // Hidden until OnStart makes the first count.
  ShowNotification(false);
  if (number_) number_->SetActive(showNumber_);
}

void NotificationCount::OnActivate() {
  Follow(OnNotificationUpdateAll, [this] { UpdateCount(); });
  Follow(OnNotificationUpdateType,
         [this](NotificationType type) { UpdateNotificationCountByType(type); });
}

}  // namespace purrlo::core
