/*
 * Sets the frame rate and records the first opening when the instance is created, then passes each
 * pause change on to the advertising provider. The date is stored as text in the preferences, in
 * the form that DateText writes and ParseDateText reads.
 */
#include "core/lifecycle/application_manager.h"

#include "core/game_system.h"
#include "engine/outside/ads.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"

namespace purrlo::core {

std::optional<TimePoint> ApplicationManager::GetFirstOpenDateTime() {
  return ParseDateText(Preferences::GetString(FIRST_OPEN_DATE_KEY));
}

void ApplicationManager::RecordFirstOpen() {
  const TimePoint now = NetworkTime::Now();
  const std::optional<TimePoint> firstOpen = GetFirstOpenDateTime();
  // A stored date that is ahead of now, say by a day, is replaced, and so is a missing or
  // unreadable one.
  if (firstOpen && *firstOpen <= now) return;

  const std::string text = DateText(now);
  Preferences::SetString(FIRST_OPEN_DATE_KEY, text);
  Preferences::Save();
  GameSystem::Log("Record first time open: " + text, LogLevel::Debug);
}

void ApplicationManager::OnCreate() {
  if (!Register()) return;
  Application::SetTargetFrameRate(kTargetFrameRate);
  RecordFirstOpen();
}

void ApplicationManager::OnActivate() {
  Follow(Application::OnPauseChanged,
         [](bool isPaused) { Ads::Provider().SetGamePaused(isPaused); });
}

ApplicationManager& BuildApplicationManager(Node& parent) {
  return parent.AddChild("ApplicationManager").Add<ApplicationManager>();
}

}  // namespace purrlo::core
