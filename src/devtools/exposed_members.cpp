#include "devtools/exposed_members.h"

#include <algorithm>

#include "core/lifecycle/lag_simulator.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/image.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::devtools {

const ExposedMember* ExposedType::FindMember(std::string_view memberName) const {
  const auto found = std::ranges::find(members, memberName, &ExposedMember::name);
  return found != members.end() ? &*found : nullptr;
}

const ExposedType* MemberRegistry::Find(std::type_index type) const {
  const auto found = byType_.find(type);
  return found != byType_.end() ? found->second : nullptr;
}

const ExposedType* MemberRegistry::TypeOf(const Component& component) const {
  return Find(std::type_index(typeid(component)));
}

Exposed MemberRegistry::View(Component& component) const {
  return {&component, TypeOf(component)};
}

Component* MemberRegistry::FindComponent(const Node& node, std::string_view typeName) const {
  for (Component* component : node.GetAll<Component>()) {
    const ExposedType* type = TypeOf(*component);
    if (type != nullptr && type->name == typeName) return component;
  }
  return nullptr;
}

std::string MemberRegistry::TypeNameOf(const Component& component) const {
  const ExposedType* type = TypeOf(component);
  return type != nullptr ? type->name : "Component";
}

namespace {

// A sprite answers to its whole name, "sheet/id", and to its id alone, which two sheets may share.
std::vector<std::pair<std::string, Sprite>> LoadedSprites() {
  std::vector<std::pair<std::string, Sprite>> sprites;
  for (const std::shared_ptr<const Atlas>& atlas : Atlas::LoadedAtlases()) {
    for (const std::string& id : atlas->Ids()) {
      Sprite sprite(atlas, id);
      sprites.emplace_back(sprite.Name(), sprite);
      sprites.emplace_back(id, sprite);
    }
  }
  return sprites;
}

MemberRegistry MakeGameMembers() {
  MemberRegistry registry;
  registry.ExposeAssets<Sprite>("Sprite", LoadedSprites);
  registry.Expose<Image>("Image").Field("sprite", &Image::sprite);
  registry.Expose<SpriteView>("SpriteView").Field("sprite", &SpriteView::sprite);
  registry.Expose<core::LagSimulator>("LagSimulator")
      .Field("isEnabled", &core::LagSimulator::isEnabled);
  using notes::GameplaySceneTesterSetting;
  registry.Expose<GameplaySceneTesterSetting>("GameplaySceneTesterSetting")
      .Field("leftPointX", &GameplaySceneTesterSetting::leftPointX)
      .Field("middlePointX", &GameplaySceneTesterSetting::middlePointX)
      .Field("rightPointX", &GameplaySceneTesterSetting::rightPointX)
      .Property<float>(
          "NotesMoveSpeed",
          [](const GameplaySceneTesterSetting& tunables) { return tunables.NotesMoveSpeed(); },
          [](GameplaySceneTesterSetting& tunables, float speed) {
            tunables.SetNotesMoveSpeed(speed);
          });
  return registry;
}

}  // namespace

const MemberRegistry& GameMembers() {
  static const MemberRegistry registry = MakeGameMembers();
  return registry;
}

}  // namespace purrlo::devtools
