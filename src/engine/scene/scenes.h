#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

struct SceneRecipe {
  std::string name;
  // The template of the whole scene.
  std::function<void(Node& root)> build;
  // Slow work that can be done ahead, one piece a frame, while the old scene still shows.
  std::vector<std::function<void()>> preparations;
};

enum class Activation { WhenReady, Held };

// A scene on its way in.
class SceneLoad {
 public:
  // Where the progress stays while the scene is ready and its activation is held.
  static constexpr float kReady = 0.9f;

  SceneLoad(SceneRecipe recipe, Activation activation);

  float Progress() const;
  bool IsDone() const { return isDone_; }
  void AllowActivation() { isHeld_ = false; }

 private:
  friend class Scenes;

  SceneRecipe recipe_;
  std::size_t prepared_ = 0;
  bool isHeld_;
  bool isDone_ = false;
};

// The tree of all nodes: the current scene, and beside it the nodes that are kept across loads.
class Scenes {
 public:
  // Raised with the name once the new scene's components are active, and before they start.
  static inline Event<const std::string&> OnLoaded;

  static void Register(SceneRecipe recipe);
  static bool IsRegistered(std::string_view name);
  // Replaces the current scene at the start of a later frame. A load under way is given up.
  static std::shared_ptr<SceneLoad> Load(std::string_view name,
                                         Activation activation = Activation::WhenReady);

  static Node& Root();
  // The root of the current scene, which has the scene's name.
  static Node& Current();
  // Game seconds since it was activated.
  static double TimeSinceLoad();
  static void KeepAcrossLoads(Node& node);

  // For the engine.
  static void ContinueLoading();
  static void DestroyAll();
};

}  // namespace purrlo::engine
