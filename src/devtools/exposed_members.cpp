/*
 * Registers the members that components offer by name and looks them up by a component's type.
 * GameMembers builds the registry once, at its first call, and hands out the same one afterwards.
 * A lookup goes from a component's runtime type to its ExposedType and from there to a member by
 * name; each miss on the way is a null pointer. Registration order matters, since a member looks
 * up the type it holds at the moment it is listed.
 */
#include "devtools/exposed_members.h"

#include <algorithm>

#include "core/lifecycle/lag_simulator.h"
#include "devtools/canvas_test_sync.h"
#include "devtools/gameplay_test_manager.h"
#include "devtools/long_note_generator.h"
#include "devtools/long_note_test_bar.h"
#include "devtools/spawning.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::devtools {

// The pointer leads into the `members` vector, so adding a member to the type may leave it
// dangling. Names are matched exactly, and the first match wins.
const ExposedMember* ExposedType::FindMember(std::string_view memberName) const {
  const auto found = std::ranges::find(members, memberName, &ExposedMember::name);
  return found != members.end() ? &*found : nullptr;
}

const ExposedType* MemberRegistry::Find(std::type_index type) const {
  const auto found = byType_.find(type);
  return found != byType_.end() ? found->second : nullptr;
}

const ExposedType* MemberRegistry::TypeOf(const Component& component) const {
  // Component is polymorphic, so typeid gives the most derived class. A class derived from an
  // exposed one is not found unless it is exposed itself.
  return Find(std::type_index(typeid(component)));
}

Exposed MemberRegistry::View(Component& component) const {
  // For a type that is not exposed the view has a null type and so tests false.
  return {&component, TypeOf(component)};
}

Component* MemberRegistry::FindComponent(const Node& node, std::string_view typeName) const {
  // Components that offer nothing are skipped, and of several with the same type name the first in
  // the node's order is returned.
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
  // The atlases are walked at each search by name, so sprites of an atlas loaded after the
  // registry was built are found too.
  for (const std::shared_ptr<const Atlas>& atlas : Atlas::LoadedAtlases()) {
    for (const std::string& id : atlas->Ids()) {
      Sprite sprite(atlas, id);
      // A sprite "a/cat" is entered as "a/cat" and as "cat"; with a "b/cat" loaded as well, "cat"
      // finds both.
      sprites.emplace_back(sprite.Name(), sprite);
      sprites.emplace_back(id, sprite);
    }
  }
  return sprites;
}

// The developer's own tools, which a developer may want to tune as they run.
void ExposeDeveloperTools(MemberRegistry& registry) {
  // Listed before GameplayTestManager, whose `canvasTestSync` looks this type up. In the other
  // order that member would have no object type, and a path could not go through it.
  registry.Expose<CanvasTestSync>("CanvasTestSync")
      .ReadOnly<int>("missCount", [](const CanvasTestSync& readout) { return readout.MissCount(); })
      .ReadOnly<int>("totalCount",
                     [](const CanvasTestSync& readout) { return readout.TotalCount(); });
  registry.Expose<GameplayTestManager>("GameplayTestManager")
      .Field("epsilon", &GameplayTestManager::epsilon)
      .ObjectVia<CanvasTestSync>(
          "canvasTestSync", [](const GameplayTestManager& tester) { return tester.Readout(); });
  registry.Expose<Spawning>("Spawning")
      .Field("delay", &Spawning::delay)
      .Property<Node*>(
          "spawnPosition", [](const Spawning& spawner) { return spawner.SpawnPosition(); },
          [](Spawning& spawner, Node* place) { spawner.SetSpawnPosition(place); });
  registry.Expose<LongNoteGenerator>("LongNoteGenerator")
      .Field("longNoteCount", &LongNoteGenerator::longNoteCount);
  // The `text` member takes its type name from Label, which MakeGameMembers has exposed by now;
  // otherwise it would read "Component".
  registry.Expose<LongNoteTestBar>("LongNoteTestBar")
      .ReadOnly<float>("timeSinceCounting",
                       [](const LongNoteTestBar& bar) { return bar.TimeSinceCounting(); })
      .Property<Label*>(
          "text", [](const LongNoteTestBar& bar) { return bar.TextLabel(); },
          [](LongNoteTestBar& bar, Label* label) { bar.SetTextLabel(label); });
}

MemberRegistry MakeGameMembers() {
  MemberRegistry registry;
  // Sprites must be known as assets before any field of that type is listed. A `sprite` field
  // listed earlier would count as a plain value and could not be found by name.
  registry.ExposeAssets<Sprite>("Sprite", LoadedSprites);
  registry.Expose<Image>("Image").Field("sprite", &Image::sprite);
  // Writing goes through SetText rather than to a field, and an empty value writes an empty
  // string.
  registry.Expose<Label>("Label").Property<std::string>(
      "text", [](const Label& label) { return label.Text(); },
      [](Label& label, std::string text) { label.SetText(std::move(text)); });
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
  ExposeDeveloperTools(registry);
  // The types live on the heap, so the pointers among them still hold when the registry is moved
  // out.
  return registry;
}

}  // namespace

const MemberRegistry& GameMembers() {
  static const MemberRegistry registry = MakeGameMembers();
  return registry;
}

}  // namespace purrlo::devtools
