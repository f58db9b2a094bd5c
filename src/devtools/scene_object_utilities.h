#pragma once

#include <string>
#include <string_view>

#include "devtools/exposed_members.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Text paths of the scene's objects, "/Root/Child/Object", by which the value tool names and finds
// them again.
class SceneObjectUtilities {
 public:
  // "/" and each name from the root down to `node`, followed by `path`.
  static std::string BuildPathFromSceneObject(const Node& node, std::string path);
  static std::string BuildPathFromObject(const Node& node, std::string path) {
    return BuildPathFromSceneObject(node, std::move(path));
  }
  // A component's path is its object's, followed by `path`, "/" and its type's name.
  static std::string BuildPathFromObject(const Component& component, std::string path,
                                         const MemberRegistry& registry);
  // Anything else has no place in the scene: it is known by its name alone.
  template <typename Named>
  static std::string BuildPathFromObject(const Named& object, const std::string& /*path*/) {
    WarnNoPath();
    return std::string(object.Name());
  }
  // The active object at that path among the current scene and the objects kept across loads;
  // null when there is none.
  static Node* FindSceneObject(std::string_view path);

 private:
  static void WarnNoPath();
};

}  // namespace purrlo::devtools
