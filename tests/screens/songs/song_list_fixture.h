#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_deck.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/ui/tab_button.h"
#include "engine/audio/audio_source.h"
#include "screens/song_windows_fixture.h"
#include "screens/songs/song_item_view.h"

namespace purrlo::test {

// The windows' managers with a catalogue made up for the test, a deck that takes every song and
// a preview player. Every song has a packaged preview, so that choosing it plays one.
class SongLists : public SongWindows {
 protected:
  using SongManager = catalogue::SongManager;

  // Long enough for a list to open, choose its song and scroll to it.
  static constexpr double kOpenSeconds = 0.8;

  SongLists() {
    catalogue::SongDeck::Use(std::make_unique<AllOrNoneDeck>(true));
    core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
    Node& preview = Scenes::Current().AddChild("Preview");
    preview.Add<catalogue::PreviewManager>(preview.Add<AudioSource>());
  }

  static core::SongInfo Song(std::string id, std::string category, std::string unlockType = "Free",
                             int price = 0) {
    core::SongInfo song;
    song.id = std::move(id);
    song.name = "Song " + song.id;
    song.category = std::move(category);
    song.unlockType = std::move(unlockType);
    song.price = price;
    song.level = "Easy";
    song.enabled = true;
    song.offlineData = true;
    song.offlineAudio = true;
    song.fileData = song.id + ".mid";
    song.fileAudio = song.id + ".mp3";
    song.filePreview = "songs/can_can_preview.mp3";
    return song;
  }

  // In the order given.
  static void Load(std::vector<core::SongInfo> songs, std::vector<core::SongInfo> tests = {}) {
    for (std::size_t i = 0; i < songs.size(); ++i) songs[i].index = static_cast<int>(i);
    catalogue::JsonSongData data;
    data.listSongs = std::move(songs);
    data.testSongs = std::move(tests);
    SongManager::LoadCatalogue(data);
  }

  static void MakeCurrent(std::string_view id) {
    catalogue::SongRef song = SongManager::GetSongById(id);
    for (const catalogue::SongRef& test : SongManager::GetTestSongs()) {
      if (test->id == id) song = test;
    }
    ASSERT_TRUE(song) << id;
    SongManager::SetCurrentSong(song);
  }

  // The home screen, ready for the player, from which the lists open.
  void ReachActionPhase() {
    if (State() != GameState::Home && State() != GameState::ActionPhase) {
      ASSERT_TRUE(States().ChangeToHome(false));
    }
    ASSERT_TRUE(engine.WaitUntil([] { return State() == GameState::ActionPhase; }, 2));
  }

  static bool IsHome() { return State() == GameState::Home || State() == GameState::ActionPhase; }

  static std::string Previewed() {
    const auto& song = catalogue::PreviewManager::PreviewSong();
    return catalogue::PreviewManager::IsPreviewRunning() && song ? song->id : "";
  }

  // The row of the song that is in sight, or null. The pop-ups are kept apart from the scene.
  static screens::SongItemView* Row(std::string_view id) {
    Node* node = Scenes::Root().Find(id);
    return node != nullptr && node->IsActive() ? node->Get<screens::SongItemView>() : nullptr;
  }

  static bool IsChosen(const core::TabButton& tab) {
    return tab.GetNode().Find("Chosen")->IsActiveSelf();
  }
};

}  // namespace purrlo::test
