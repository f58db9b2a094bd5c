#include "app/reported_facts.h"

#include "catalogue/song_manager.h"

namespace purrlo::app {

bool ReportedFacts::IsTutorial() {
  return catalogue::SongManager::IsTutorialSong();
}

int BadgeCounts::NewSongs() {
  return catalogue::SongManager::GetNumberNewSong();
}

int BadgeCounts::NewSongsIn(const std::string& category) {
  return catalogue::SongManager::GetNumberNotificationByCategory(category);
}

}  // namespace purrlo::app
