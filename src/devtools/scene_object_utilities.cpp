/*
 * Turns a node into a text path and a text path back into a node. Building climbs from the node to
 * the root; finding walks down from the root through active children only, so a path built for a
 * disabled object finds nothing until it is active again.
 */
#include "devtools/scene_object_utilities.h"

#include <vector>

#include "core/game_system.h"
#include "engine/scene/scenes.h"

namespace purrlo::devtools {
namespace {

// The views point into the caller's text and must not outlive it. "Root/Cat/" gives "Root" and
// "Cat", while "Root//Cat" keeps an empty name in the middle.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    names.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

// Among active siblings of the same name the first wins, and the search never comes back to try
// the next.
Node* ActiveChild(const Node& parent, std::string_view name) {
  for (Node* child : parent.ActiveChildren()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

}  // namespace

std::string SceneObjectUtilities::BuildPathFromSceneObject(const Node& node, std::string path) {
  // Each turn puts a name and then its slash in front: "/Cat", then "/Root/Cat".
  for (const Node* at = &node; at != nullptr; at = at->Parent())
    path.insert(0, at->Name()).insert(0, "/");
  return path;
}

std::string SceneObjectUtilities::BuildPathFromObject(const Component& component, std::string path,
                                                      const MemberRegistry& registry) {
  return BuildPathFromSceneObject(component.GetNode(), std::move(path)) + "/" +
         registry.TypeNameOf(component);
}

void SceneObjectUtilities::WarnNoPath() {
  core::GameSystem::Log(
      "The object is neither a scene object nor a component: no path can be built, and it will be "
      "indexed by name and type",
      core::LogLevel::Warning);
}

// Paths start at the tree's root, which holds the current scene and the kept objects.
Node* SceneObjectUtilities::FindSceneObject(std::string_view path) {
  if (!path.starts_with('/')) return nullptr;
  std::vector<std::string_view> names = Split(path.substr(1));
  Node* at = &Scenes::Root();
  if (names.empty() || names.front() != at->Name() || !at->IsActive()) return nullptr;
  for (std::size_t index = 1; index < names.size() && at != nullptr; ++index) {
    at = ActiveChild(*at, names[index]);
  }
  return at;
}

}  // namespace purrlo::devtools
