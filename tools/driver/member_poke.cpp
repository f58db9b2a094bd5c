#include "driver/member_poke.h"

#include <any>
#include <string>

#include "devtools/exposed_members.h"
#include "devtools/scene_object_utilities.h"
#include "devtools/value_reference.h"
#include "driver/simulation.h"

namespace purrlo::driver {
namespace {

using devtools::ExposedType;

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
  for (Component* component : node->GetAll<Component>()) {
    const ExposedType* type = members.TypeOf(*component);
    if (type != nullptr && type->name == typeName) return *component;
  }
  throw Refusal("the object has no " + std::string(typeName) + " that offers members");
}

}  // namespace

void PokeMember(std::string_view component, std::string_view member, const Json& value) {
  const devtools::MemberRegistry& members = devtools::GameMembers();
  Component& owner = FindComponent(component, members);
  const std::size_t slash = member.rfind('/');
  const std::string pathToObject =
      slash == std::string_view::npos ? "" : std::string(member.substr(0, slash + 1));
  const std::string_view memberName =
      slash == std::string_view::npos ? member : member.substr(slash + 1);

  devtools::Exposed object =
      devtools::ValueReference::GetReference(members.Expose(owner), pathToObject);
  const devtools::ExposedMember* info = object ? object.type->FindMember(memberName) : nullptr;
  if (info == nullptr) throw Refusal("there is no member " + std::string(member));
  devtools::ValueReference reference(info, owner, ValueOf(value), pathToObject, members);
  if (!reference.SetValue(false)) throw Refusal("the value was not written: see the log");
}

}  // namespace purrlo::driver
