#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/storage/preference_values.h"

namespace purrlo::engine {

// What the game remembers of the player: an integer, a float or a text under each key. Reads and
// writes touch memory alone. The disk only ever sees the values as they stood between two frames,
// so whatever one frame changed is stored whole or not at all. For the main thread only.
class Preferences {
 public:
  // Saving has begun to fail, with a line that says why. The values stay in memory, and are
  // stored as soon as that works again.
  static inline Event<std::string_view> OnSaveFailed;

  // A key that is absent, or holds a value of another kind, reads as the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // A flag is the integer 1.
  static bool GetFlag(std::string_view key) { return GetInt(key) == 1; }

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
  }
  static void SetFlag(std::string_view key, bool isSet = true) { Set(key, isSet ? 1 : 0); }

  // Whatever the kind. The pointer is null for an absent key, and good until the next change.
  static const PreferenceValue* Find(std::string_view key);
  static void Set(std::string_view key, PreferenceValue value);
  static bool Has(std::string_view key) { return Find(key) != nullptr; }

  static void Delete(std::string_view key);
  static void DeleteAll();

  // Stores every change so far, and those still to come in this frame, when the frame ends.
  // Without it they wait until the game is paused, loses the focus or quits.
  static void Save();

  // For the engine and the driver, between frames. Until Open, which throws, nothing is stored.
  static void Open(const std::filesystem::path& folder);
  static void EndFrame();
  // False when the changes could not be stored.
  static bool Commit();
  static void CommitAndBackUp();
};

}  // namespace purrlo::engine
