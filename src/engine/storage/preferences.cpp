/*
 * Keeps the player's values in a map in memory and passes them to a PreferenceStore between
 * frames. Set, Delete and DeleteAll alter the map and note the keys in `changed`. EndFrame looks
 * at the due flags and the retry time, and Commit hands map and keys to the store. A failed write
 * keeps its keys, so a later frame can try again. A pause or a lost focus also asks for a backup,
 * which follows only a commit that succeeded.
 */
#include "engine/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/preference_store.h"
#include "engine/system/application.h"
#include "engine/system/time.h"

namespace purrlo::engine {
namespace {

constexpr double kRetrySeconds = 5;

struct State {
  PreferenceValues values;
  // Set or deleted since the last commit.
  PreferenceKeys changed;
  std::filesystem::path folder;
  std::optional<PreferenceStore> store;
  bool isSaveDue = false;
  bool isBackUpDue = false;
  // In real time. There is one for as long as saving fails.
  std::optional<double> retryTime;
};
PerRun<State> state;

template <typename Kind>
const Kind* FindAs(std::string_view key) {
  // std::get_if gives null for a null pointer as well as for another kind, so an absent key needs
  // no check of its own. The integer 3 read through GetFloat gives the fallback, not 3.0.
  return std::get_if<Kind>(Preferences::Find(key));
}

void ReportFailure(const sqlite::Error& error) {
  // Read before the next line fills it: retryTime is empty only at the first failure in a row. If
  // writes fail at 10 s and 15 s, the first is reported and the second only moves the retry to 20
  // s.
  const bool isNews = !state->retryTime;
  state->retryTime = Time::Now(Clock::Real) + kRetrySeconds;
  if (!isNews) return;
  const std::string line = fmt::format("cannot save the player's progress in {}: {}",
                                       state->folder.string(), error.what());
  Log::Write(Severity::Error, line);
  Preferences::OnSaveFailed.Raise(line);
}

void BackUp() {
  try {
    if (state->store) state->store->BackUp(state->values);
  } catch (const sqlite::Error& error) {
    // A warning is enough, since the values are in the file in use by now. The store still holds
    // its copy for stale, so the next backup tries again.
    Log::Warning("Cannot back up the preferences: {}", error.what());
  }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = FindAs<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = FindAs<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

const PreferenceValue* Preferences::Find(std::string_view key) {
  const auto found = state->values.find(key);
  return found != state->values.end() ? &found->second : nullptr;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  // An equal value leaves `changed` alone and causes no write. The kind counts too: the integer 1
  // over the float 1 is a change.
  if (const PreferenceValue* old = Find(key); old && *old == value) return;
  state->changed.emplace(key);
  state->values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Delete(std::string_view key) {
  const auto found = state->values.find(key);
  if (found == state->values.end()) return;
  // Copied before the erase, as `key` may be a view of text that the erase frees.
  state->changed.emplace(key);
  state->values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : state->values) state->changed.insert(key);
  state->values.clear();
}

void Preferences::Save() {
  state->isSaveDue = true;
}

void Preferences::Open(const std::filesystem::path& folder) {
  state->folder = folder;
  try {
    state->values = state->store.emplace(folder).Load();
  } catch (const sqlite::Error& error) {
    throw std::runtime_error(
        fmt::format("cannot open the player's progress in {}: {}", folder.string(), error.what()));
  }
  // A new store takes its copy for stale, so this renews the copy even when nothing has changed
  // since the last run.
  BackUp();

  // Not at once: the game has yet to hear of it, and may have something to add.
  Application::OnPauseChanged.Listen(ThisRun(),
                                     [](bool isPaused) { state->isBackUpDue |= isPaused; });
  // Here it is false that asks for the backup. With `|=`, a focus that is lost and regained within
  // one frame still leaves it due.
  Application::OnFocusChanged.Listen(ThisRun(),
                                     [](bool hasFocus) { state->isBackUpDue |= !hasFocus; });
}

void Preferences::EndFrame() {
  const bool isRetryDue = state->retryTime && Time::Now(Clock::Real) >= *state->retryTime;
  // A backup commits first, so it covers a due save or retry as well.
  if (std::exchange(state->isBackUpDue, false)) {
    CommitAndBackUp();
  } else if (state->isSaveDue || isRetryDue) {
    Commit();
  }
}

bool Preferences::Commit() {
  // Cleared before the write, so that a failure is not tried again in every frame: from then on
  // the retry time decides.
  state->isSaveDue = false;
  // Nothing to store counts as success, so that CommitAndBackUp still backs up what earlier
  // commits wrote.
  if (!state->store || state->changed.empty()) return true;
  try {
    state->store->Write(state->values, state->changed);
  } catch (const sqlite::Error& error) {
    ReportFailure(error);
    return false;
  }
  state->changed.clear();
  if (std::exchange(state->retryTime, std::nullopt)) Log::Info("Saving works again");
  return true;
}

void Preferences::CommitAndBackUp() {
  // After a failed commit, `values` are ahead of the store's count of saves, and a copy made now
  // would carry the wrong count.
  if (Commit()) BackUp();
}

}  // namespace purrlo::engine
