#pragma once

#include <string>
#include <string_view>

#include "devtools/exposed_members.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Text paths of the scene's objects, "/Root/Child/Object", by which the value tool names and finds
// them again.
class SceneObjectUtilities {
 public:
  // "/" and each name from the root down to `node`, followed by `path`.
  static std::string BuildPathFromSceneObject(const Node& node, std::string path);
  // A component's path is its object's, "/" and its type's name.
  static std::string BuildPathFromObject(const Component& component, std::string path,
                                         const MemberRegistry& registry);
  // The active object at that path among the current scene and the objects kept across loads;
  // null when there is none.
  static Node* FindSceneObject(std::string_view path);
};

}  // namespace purrlo::devtools
