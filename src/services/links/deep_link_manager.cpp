/*
 * Logs the link that started the game and the ones that arrive later through one handler. Beside
 * that path stand ReadQuery, which splits a link's query into pairs, and OpenSong, which takes a
 * song's id. OpenSong reaches the song list through the LinkedSongs held in the per-run state, and
 * Use puts another one in its place.
 */
#include "services/links/deep_link_manager.h"

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "engine/desktop/links.h"
#include "services/links/linked_songs.h"

namespace purrlo::services {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

struct State {
  std::string deeplinkURL;
  // What a link's query said. Nothing fills it while links are not routed to songs.
  DeepLinkManager::Params deepLinkParams;
  // Starts as the plain base object, so that Current() has something to dereference before Use is
  // called.
  std::unique_ptr<LinkedSongs> songs = std::make_unique<LinkedSongs>();
};
PerRun<State> state;

// With no states manager the game counts as loading, so OpenSong then sets the current song and
// raises no event.
bool IsLoading() {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states == nullptr || states->GAMESTATE() == GameState::Loading;
}

}  // namespace

LinkedSongs& LinkedSongs::Current() {
  return *state->songs;
}

// The former object is destroyed here, so a reference taken from Current() must not be kept across
// this call. `songs` must not be null, since Current() dereferences it unchecked.
void LinkedSongs::Use(std::unique_ptr<LinkedSongs> songs) {
  state->songs = std::move(songs);
}

const std::string& DeepLinkManager::DeeplinkURL() {
  return state->deeplinkURL;
}

std::string DeepLinkManager::GetDeepLinkSongId() {
  const auto found = state->deepLinkParams.find(PARAM_SONG);
  return found != state->deepLinkParams.end() ? found->second : "";
}

void DeepLinkManager::onDeepLinkActivated(std::string_view url) {
  GameSystem::Log("onDeepLinkActivated: url = " + std::string(url), LogLevel::Error);
}

DeepLinkManager::Params DeepLinkManager::ReadQuery(std::string_view link) {
  Params params;
  const std::size_t question = link.find('?');
  if (question == std::string_view::npos) return params;
  std::string_view query = link.substr(question + 1);
  while (!query.empty()) {
    // With no further "&", find gives npos and min cuts it to the length, so the last pair is
    // taken whole. From "song=12&x=" the first pass takes 7 characters and removes 8; the second
    // finds "x=", which has no value, and drops it.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));

    // The first "=" splits the pair, so "a=b=c" gives the value "b=c".
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value = pair.substr(equals + 1);
    if (!name.empty() && !value.empty()) params.emplace(name, value);
  }
  return params;
}

void DeepLinkManager::OpenSong(std::string_view songId) {
  LinkedSongs& songs = LinkedSongs::Current();
  if (!core::SettingManager::GetBool(core::SettingName::TutorialPassed)) return;
  if (!songs.IsCatalogueInitialized()) return;
  const core::SongInfo* song = songs.FindSong(songId);
  if (song == nullptr) return;
  if (IsLoading()) {
    songs.SetCurrentSong(*song);
  } else {
    onDeepLinkSong.Raise(*song);
  }
}

void DeepLinkManager::OnCreate() {
  if (!Register()) return;
  Links::OnReceived.Listen(*this, onDeepLinkActivated);
  const std::string& startLink = Links::StartLink();
  if (startLink.empty()) {
    state->deeplinkURL = kNoStartLink;
  } else {
    onDeepLinkActivated(startLink);
  }
}

DeepLinkManager& BuildDeepLinkManager(Node& parent) {
  return parent.AddChild("DeepLinkManager").Add<DeepLinkManager>();
}

}  // namespace purrlo::services
