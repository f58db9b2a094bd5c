#include "driver/member_poke.h"

#include <any>
#include <string>

#include "devtools/exposed_members.h"
#include "devtools/scene_object_utilities.h"
#include "devtools/value_reference.h"
#include "driver/simulation.h"

namespace purrlo::driver {
namespace {

std::any ValueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return {};
  throw Refusal("a value is a number, true or false, a text or null");
}

Component& FindComponent(std::string_view path, const devtools::MemberRegistry& members) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) throw Refusal("a component is named by its object's path");
  Node* node = devtools::SceneObjectUtilities::FindSceneObject(path.substr(0, slash));
  if (node == nullptr)
    throw Refusal("no active object is at " + std::string(path.substr(0, slash)));
  const std::string_view typeName = path.substr(slash + 1);
  Component* component = members.FindComponent(*node, typeName);
  if (component == nullptr) {
    throw Refusal("the object has no " + std::string(typeName) + " that offers members");
  }
  return *component;
}

// The member of that name on the component, after the fields that lead to its owner.
struct Reached {
  Component& owner;
  std::string pathToObject;
  const devtools::ExposedMember& info;
  devtools::Exposed object;
};

Reached Reach(std::string_view component, std::string_view member,
              const devtools::MemberRegistry& members) {
  Component& owner = FindComponent(component, members);
  const std::size_t slash = member.rfind('/');
  const bool hasPath = slash != std::string_view::npos;
  std::string pathToObject = hasPath ? std::string(member.substr(0, slash + 1)) : "";
  const std::string_view memberName = hasPath ? member.substr(slash + 1) : member;
  const devtools::Exposed object =
      devtools::ValueReference::GetReference(members.View(owner), pathToObject);
  const devtools::ExposedMember* info = object ? object.type->FindMember(memberName) : nullptr;
  if (info == nullptr || !info->read) throw Refusal("there is no member " + std::string(member));
  return {owner, std::move(pathToObject), *info, object};
}

}  // namespace

// Found again by its path, as the value tool finds what it was made for.
void PokeMember(std::string_view component, std::string_view member, const Json& value) {
  const devtools::MemberRegistry& members = devtools::GameMembers();
  const Reached reached = Reach(component, member, members);
  devtools::ValueReference reference(&reached.info, reached.owner, ValueOf(value),
                                     reached.pathToObject, members);
  if (!reference.SetValue(true)) throw Refusal("the value was not written: see the log");
}

std::string PeekMember(std::string_view component, std::string_view member) {
  const devtools::MemberRegistry& members = devtools::GameMembers();
  const Reached reached = Reach(component, member, members);
  devtools::ValueReference(&reached.info, reached.owner, {}, reached.pathToObject, members)
      .Resave();
  return reached.info.describe(reached.info.read(reached.object.object));
}

}  // namespace purrlo::driver
