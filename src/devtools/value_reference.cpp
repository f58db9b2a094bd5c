/*
 * Writes a value into an exposed member of a component, or reads that member back for the log.
 * SetValue looks the component up again if asked, walks from it along the path to the object that
 * owns the member, turns text into a node, component or asset where the member's category needs
 * one, and then writes. Each failure on the way is logged and returns false, and nothing has been
 * written until the last step.
 */
#include "devtools/value_reference.h"

#include <fmt/format.h>

#include "core/game_system.h"
#include "devtools/scene_object_utilities.h"

namespace purrlo::devtools {
namespace {

using core::GameSystem;
using core::LogLevel;

void Say(const std::string& line) {
  GameSystem::Log(line, LogLevel::Debug);
}

void Warn(const std::string& line) {
  GameSystem::Log(line, LogLevel::Warning);
}

void Fail(const std::string& line) {
  GameSystem::Log(line, LogLevel::Error);
}

void WarnCannotAccess(std::string_view what) {
  Warn(fmt::format("The scene object of {} cannot be accessed: it may be disabled", what));
}

// Null unless the value holds exactly a std::string; a string literal put into the std::any does
// not count. The pointer leads into the value and is lost once that is replaced.
const std::string* TextOf(const std::any& value) {
  return std::any_cast<std::string>(&value);
}

}  // namespace

// The path, type and name are taken down now, while the component surely exists, so that it can be
// looked for or named in the log after it is gone.
ValueReference::ValueReference(const ExposedMember* memberInfo, Component& referenceObject,
                               std::any value, std::string pathToObject,
                               const MemberRegistry& registry)
    : memberInfo(memberInfo),
      referenceComponent(referenceObject),
      referencePath_(SceneObjectUtilities::BuildPathFromSceneObject(referenceObject.GetNode(), "")),
      referenceType_(typeid(referenceObject)),
      referenceName_(referenceObject.GetNode().Name() + "/" + registry.TypeNameOf(referenceObject)),
      pathToObject(std::move(pathToObject)),
      value(std::move(value)),
      registry_(registry) {}

// The stored value is copied, so resolving its text leaves it as it was and the next call looks
// the object up afresh.
bool ValueReference::SetValue(bool gameToEditor) {
  return SetValue(value, gameToEditor, false);
}

// With no value and `reset` set, the member is only read and logged; nothing is written.
bool ValueReference::Resave() {
  return SetValue({}, true, true);
}

// For "stats/owner" it takes the field "stats" of the object, then "owner" of what that leads to.
// An empty path returns the object itself, and a slash at the end is harmless. An empty name ends
// the walk at the object reached so far.
Exposed ValueReference::GetReference(Exposed object, std::string_view path) {
  while (object && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.empty()) break;
    const ExposedMember* field = object.type->FindMember(name);
    if (field == nullptr || !field->object) {
      Fail(fmt::format("{} has no field {} that leads on", object.type->name, name));
      return {};
    }
    object = {field->object(object.object), field->objectType};
    if (!object) Fail(fmt::format("{} leads to nothing", name));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return object;
}

// Of the same type as before, on the object at the same path, which may be another object by now.
bool ValueReference::FindComponentAgain() {
  // Cleared first, so a failed search leaves no old component behind.
  referenceComponent = nullptr;
  if (const Node* node = SceneObjectUtilities::FindSceneObject(referencePath_)) {
    for (Component* component : node->GetAll<Component>()) {
      // The exact type must match, a derived one does not; of several, the first is taken.
      if (std::type_index(typeid(*component)) != referenceType_) continue;
      referenceComponent = component;
      break;
    }
  }
  if (!referenceComponent) WarnCannotAccess(referencePath_);
  return static_cast<bool>(referenceComponent);
}

bool ValueReference::SetValue(std::any newValue, bool gameToEditor, bool reset) {
  Say(fmt::format("Setting... {}/{}{}.", referenceName_, pathToObject,
                  memberInfo != nullptr ? memberInfo->name : ""));
  // Without `gameToEditor` the component already held is used, and the call fails if there is
  // none.
  if (gameToEditor && !FindComponentAgain()) return false;
  if (!referenceComponent) {
    Fail("No component is attached to this ValueReference");
    return false;
  }

  const Exposed target = GetReference(registry_.View(*referenceComponent), pathToObject);
  if (memberInfo == nullptr || !memberInfo->write || !target) {
    Fail("No reference is attached to this ValueReference");
    return false;
  }
  // No value means two things: with `reset`, report what the member holds; otherwise, write null.
  if (!newValue.has_value()) {
    if (reset) {
      Say(fmt::format("Saved as {}", memberInfo->describe(memberInfo->read(target.object))));
      return true;
    }
    memberInfo->write(target.object, {});
    Say("Set as null");
    return true;
  }
  if (!Resolve(newValue)) return false;
  if (!memberInfo->write(target.object, newValue)) {
    Fail(fmt::format("{} cannot hold that value", memberInfo->name));
    return false;
  }
  // Resolve may have emptied the value, when the object named was not found. Otherwise the log
  // shows what the member now holds, read back after the write, and not what was asked for.
  Say(newValue.has_value()
          ? fmt::format("Set as {}", memberInfo->describe(memberInfo->read(target.object)))
          : std::string("Set as null"));
  return true;
}

bool ValueReference::Resolve(std::any& newValue) const {
  switch (memberInfo->category) {
    case MemberCategory::SceneObject:
      return ResolveSceneObject(newValue);
    case MemberCategory::Component:
      return ResolveComponent(newValue);
    case MemberCategory::Asset:
      return ResolveAsset(newValue);
    case MemberCategory::Plain:
      return true;
  }
  return true;
}

bool ValueReference::ResolveSceneObject(std::any& newValue) const {
  const std::string* path = TextOf(newValue);
  if (path == nullptr) {
    WarnCannotAccess(memberInfo->name);
    return false;
  }
  Node* node = SceneObjectUtilities::FindSceneObject(*path);
  // A path that finds nothing becomes an empty value, so the member is set to null and the call
  // still succeeds.
  newValue = node != nullptr ? std::any(node) : std::any();
  return true;
}

// "/Path/Of/Object/TypeName": the object's component of that type.
bool ValueReference::ResolveComponent(std::any& newValue) const {
  const std::string* given = TextOf(newValue);
  const std::string text = given != nullptr ? *given : std::string("NO PATH");
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) {
    Warn(fmt::format("Could not find Component {} at {}", memberInfo->name, text));
    return false;
  }
  // "/Root/Cat/Label" splits at its last slash into the object "/Root/Cat" and the type "Label".
  const std::string objectPath = text.substr(0, slash);
  const std::string typeName = text.substr(slash + 1);
  Say(objectPath);
  Say(typeName);
  Node* node = SceneObjectUtilities::FindSceneObject(objectPath);
  if (node == nullptr) {
    WarnCannotAccess(memberInfo->name);
    return false;
  }
  Component* component = registry_.FindComponent(*node, typeName);
  // A missing object fails above, but an object without such a component sets the member to null.
  newValue = component != nullptr ? std::any(component) : std::any();
  return true;
}

bool ValueReference::ResolveAsset(std::any& newValue) const {
  const std::string* name = TextOf(newValue);
  // Unlike the other two kinds, a value that is not text counts as null here and succeeds.
  if (name == nullptr) {
    newValue.reset();
    return true;
  }
  std::vector<std::any> found = memberInfo->findAssets(*name);
  // Only a single match is accepted; with two or more of the same name none is chosen and the
  // member keeps its value.
  if (found.size() == 1) {
    newValue = std::move(found.front());
    return true;
  }
  if (found.empty()) {
    Fail(memberInfo->kind == MemberKind::Property
             ? "Property is Object but couldn't find it by type!"
             : "Field is Object but couldn't find it by type!");
  } else {
    Fail("Amibiguous Object!");
  }
  Say("name: " + *name);
  Say("type: " + memberInfo->typeName);
  return false;
}

}  // namespace purrlo::devtools
