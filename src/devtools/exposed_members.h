#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace purrlo::devtools {

// C++ has no reflection, so the developer's value tool works over this registry: each component
// that offers members to it lists them here by name, with how to read and write each, and which
// of its fields lead on to objects with members of their own.

// What a member holds, as far as writing it goes. A plain value is written as it is given; a scene
// object, a component or an asset is named by a text and looked up as it is written.
enum class MemberCategory { Plain, SceneObject, Component, Asset };
enum class MemberKind { Field, Property };

struct ExposedType;

struct ExposedMember {
  std::string name;
  MemberKind kind = MemberKind::Field;
  MemberCategory category = MemberCategory::Plain;
  // The name of the type that it holds.
  std::string typeName;
  std::function<std::any(void* owner)> read;
  // An empty value writes the type's empty value; false when the value is not of the type.
  std::function<bool(void* owner, const std::any& value)> write;
  std::function<std::string(const std::any& value)> describe;
  // For an asset: those loaded now that answer to a name.
  std::function<std::vector<std::any>(std::string_view name)> findAssets;
  // A field that holds an object with members of its own, which a path can go through.
  const ExposedType* objectType = nullptr;
  std::function<void*(void* owner)> object;
};

struct ExposedType {
  std::string name;
  std::vector<ExposedMember> members;

  const ExposedMember* FindMember(std::string_view memberName) const;
};

// An object of an exposed type: where it is, and what it offers.
struct Exposed {
  void* object = nullptr;
  const ExposedType* type = nullptr;

  explicit operator bool() const { return object != nullptr && type != nullptr; }
};

class MemberRegistry;

// The members of one type, as it lists them.
template <typename T>
class TypeExposure {
 public:
  TypeExposure(ExposedType& type, MemberRegistry& registry) : type_(type), registry_(registry) {}

  template <typename M>
  TypeExposure& Field(std::string name, M T::*field);
  // A member read and written through functions of the object, or of the type as a whole.
  template <typename M, typename Get, typename Set>
  TypeExposure& Property(std::string name, Get get, Set set);
  // A member that can be read and never written.
  template <typename M, typename Get>
  TypeExposure& ReadOnly(std::string name, Get get);
  // A field that holds, or points to, an object of another exposed type.
  template <typename U>
  TypeExposure& Object(std::string name, U T::*field);
  // The same, reached through a function of the object that answers with a pointer.
  template <typename U, typename Get>
  TypeExposure& ObjectVia(std::string name, Get get);

 private:
  template <typename M>
  ExposedMember Holding(std::string name, MemberKind kind) const;

  ExposedType& type_;
  MemberRegistry& registry_;
};

class MemberRegistry {
 public:
  template <typename T>
  TypeExposure<T> Expose(std::string name) {
    ExposedType& type = *types_.emplace_back(std::make_unique<ExposedType>());
    type.name = std::move(name);
    byType_[std::type_index(typeid(T))] = &type;
    return TypeExposure<T>(type, *this);
  }

  // Assets of type A are named by a text, and found among those loaded now: `loaded` lists
  // them with the names that they answer to.
  template <typename A>
  void ExposeAssets(const std::string& typeName,
                    std::function<std::vector<std::pair<std::string, A>>()> loaded) {
    assets_[std::type_index(typeid(A))] = AssetKind{
        .typeName = typeName, .find = [loaded = std::move(loaded)](std::string_view name) {
          std::vector<std::any> found;
          for (auto& [known, asset] : loaded()) {
            if (known == name) found.emplace_back(std::move(asset));
          }
          return found;
        }};
  }

  template <typename T>
  const ExposedType* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  const ExposedType* Find(std::type_index type) const;
  // By what the component is, not by what it is seen as.
  const ExposedType* TypeOf(const Component& component) const;
  Exposed View(Component& component) const;
  // The component of `node` whose exposed type has that name; null when it has none.
  Component* FindComponent(const Node& node, std::string_view typeName) const;
  // The name of the component's type, or "Component" for one that offers nothing.
  std::string TypeNameOf(const Component& component) const;

  struct AssetKind {
    std::string typeName;
    std::function<std::vector<std::any>(std::string_view name)> find;
  };

  template <typename A>
  const AssetKind* FindAssetKind() const {
    const auto kind = assets_.find(std::type_index(typeid(A)));
    return kind != assets_.end() ? &kind->second : nullptr;
  }

 private:
  std::vector<std::unique_ptr<ExposedType>> types_;
  std::map<std::type_index, const ExposedType*> byType_;
  std::map<std::type_index, AssetKind> assets_;
};

// The members that the game's components offer to the developer's value tool.
const MemberRegistry& GameMembers();

namespace exposure {

// The value as a member of type M takes it: the same, a number of another type, or a found
// component of M's kind; none when it is not one of those.
template <typename M>
std::optional<M> Convert(const std::any& value) {
  if (const M* same = std::any_cast<M>(&value)) return *same;
  if constexpr (std::is_pointer_v<M> && std::derived_from<std::remove_pointer_t<M>, Component>) {
    if (Component* const* component = std::any_cast<Component*>(&value)) {
      M found = dynamic_cast<M>(*component);
      if (found != nullptr || *component == nullptr) return found;
    }
  }
  if constexpr (std::is_arithmetic_v<M>) {
    if (const auto* number = std::any_cast<double>(&value)) return static_cast<M>(*number);
    if (const auto* number = std::any_cast<float>(&value)) return static_cast<M>(*number);
    if (const auto* number = std::any_cast<int>(&value)) return static_cast<M>(*number);
    if (const auto* number = std::any_cast<bool>(&value)) return static_cast<M>(*number);
  }
  return std::nullopt;
}

// No value empties a member.
template <typename M>
std::optional<M> ConvertOrEmpty(const std::any& value) {
  return value.has_value() ? Convert<M>(value) : std::optional<M>(M{});
}

template <typename M>
std::string Describe(const M& value) {
  if constexpr (std::is_same_v<M, Node*>) {
    return value != nullptr ? value->Name() : "null";
  } else if constexpr (std::is_pointer_v<M>) {
    return value != nullptr ? "a component of " + value->GetNode().Name() : "null";
  } else if constexpr (requires { value.Name(); }) {
    return std::string(value.Name());
  } else if constexpr (fmt::is_formattable<M>::value) {
    return fmt::format("{}", value);
  } else {
    return "value";
  }
}

}  // namespace exposure

template <typename T>
template <typename M>
ExposedMember TypeExposure<T>::Holding(std::string name, MemberKind kind) const {
  ExposedMember member{.name = std::move(name), .kind = kind};
  if constexpr (std::is_same_v<M, Node*>) {
    member.category = MemberCategory::SceneObject;
    member.typeName = "Node";
  } else if constexpr (std::is_pointer_v<M> &&
                       std::derived_from<std::remove_pointer_t<M>, Component>) {
    member.category = MemberCategory::Component;
    const ExposedType* held = registry_.template Find<std::remove_pointer_t<M>>();
    member.typeName = held != nullptr ? held->name : "Component";
  } else if (const auto* asset = registry_.template FindAssetKind<M>()) {
    member.category = MemberCategory::Asset;
    member.typeName = asset->typeName;
    member.findAssets = asset->find;
  } else {
    member.category = MemberCategory::Plain;
  }
  member.describe = [](const std::any& value) {
    if (!value.has_value()) return std::string("null");
    if (const M* held = std::any_cast<M>(&value)) return exposure::Describe(*held);
    return std::string("value");
  };
  return member;
}

template <typename T>
template <typename M>
TypeExposure<T>& TypeExposure<T>::Field(std::string name, M T::*field) {
  ExposedMember member = Holding<M>(std::move(name), MemberKind::Field);
  member.read = [field](void* owner) { return std::any(static_cast<T*>(owner)->*field); };
  member.write = [field](void* owner, const std::any& value) {
    const std::optional<M> converted = exposure::ConvertOrEmpty<M>(value);
    if (converted) static_cast<T*>(owner)->*field = *converted;
    return converted.has_value();
  };
  type_.members.push_back(std::move(member));
  return *this;
}

template <typename T>
template <typename M, typename Get, typename Set>
TypeExposure<T>& TypeExposure<T>::Property(std::string name, Get get, Set set) {
  ExposedMember member = Holding<M>(std::move(name), MemberKind::Property);
  member.read = [get](void* owner) { return std::any(M(get(*static_cast<T*>(owner)))); };
  member.write = [set](void* owner, const std::any& value) {
    const std::optional<M> converted = exposure::ConvertOrEmpty<M>(value);
    if (converted) set(*static_cast<T*>(owner), *converted);
    return converted.has_value();
  };
  type_.members.push_back(std::move(member));
  return *this;
}

template <typename T>
template <typename M, typename Get>
TypeExposure<T>& TypeExposure<T>::ReadOnly(std::string name, Get get) {
  ExposedMember member = Holding<M>(std::move(name), MemberKind::Property);
  member.read = [get](void* owner) { return std::any(M(get(*static_cast<T*>(owner)))); };
  member.write = [](void*, const std::any&) { return false; };
  type_.members.push_back(std::move(member));
  return *this;
}

template <typename T>
template <typename U, typename Get>
TypeExposure<T>& TypeExposure<T>::ObjectVia(std::string name, Get get) {
  ExposedMember member{.name = std::move(name), .kind = MemberKind::Property};
  member.objectType = registry_.template Find<U>();
  member.object = [get](void* owner) -> void* { return get(*static_cast<T*>(owner)); };
  member.typeName = member.objectType != nullptr ? member.objectType->name : "object";
  type_.members.push_back(std::move(member));
  return *this;
}

template <typename T>
template <typename U>
TypeExposure<T>& TypeExposure<T>::Object(std::string name, U T::*field) {
  ExposedMember member{.name = std::move(name), .kind = MemberKind::Field};
  if constexpr (std::is_pointer_v<U>) {
    member.objectType = registry_.template Find<std::remove_pointer_t<U>>();
    member.object = [field](void* owner) -> void* { return static_cast<T*>(owner)->*field; };
  } else {
    member.objectType = registry_.template Find<U>();
    member.object = [field](void* owner) -> void* { return &(static_cast<T*>(owner)->*field); };
  }
  member.typeName = member.objectType != nullptr ? member.objectType->name : "object";
  type_.members.push_back(std::move(member));
  return *this;
}

}  // namespace purrlo::devtools
