#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeindex>

#include "devtools/exposed_members.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// One member of a component, reached from it through a path of fields, together with a value to
// write into it. A scene object, a component or an asset is given as a text (a path or a name)
// and looked up as it is written. Members are those that the registry lists.
class ValueReference {
 public:
  // `pathToObject` names the fields from the component to the object that owns the member,
  // separated by "/"; empty for the component's own members.
  ValueReference(const ExposedMember* memberInfo, Component& referenceObject, std::any value,
                 std::string pathToObject, const MemberRegistry& registry = GameMembers());

  // Writes the value that it holds; true when it was written.
  bool SetValue(bool gameToEditor);
  // Reads the member and reports it as saved.
  bool Resave();
  // `gameToEditor` first finds the component again by the path that its object had when the
  // reference was made, as in another copy of the scene; with no value, `reset` reads the member,
  // and otherwise the member is emptied.
  bool SetValue(std::any value, bool gameToEditor, bool reset);

  // Follows the fields of `path` from `object`, up to the first empty name.
  static Exposed GetReference(Exposed object, std::string_view path);

  Component* ReferenceComponent() const { return referenceComponent.Get(); }

 private:
  bool FindComponentAgain();
  // The value as the member's type takes it; false, with a warning, when it can be none.
  bool Resolve(std::any& value) const;
  bool ResolveSceneObject(std::any& value) const;
  bool ResolveComponent(std::any& value) const;
  bool ResolveAsset(std::any& value) const;

  const ExposedMember* memberInfo;
  Ref<Component> referenceComponent;
  // What it was made with, to find its like again once it has gone.
  std::string referencePath_;
  std::type_index referenceType_;
  std::string referenceName_;
  std::string pathToObject;
  std::any value;
  const MemberRegistry& registry_;
};

}  // namespace purrlo::devtools
