/*
 * Writes values into members of live components through ValueReference and checks the members and
 * the log afterwards. The fixture exposes its own types in a registry and builds a small scene:
 * Canvas/Panel carrying a Target, and Cat carrying the Holder that is written to. Tests go through
 * Write, or build a ValueReference by hand where the scene has to change between building it and
 * using it. Number, text, path, asset name and no value at all are tried, and a refused write must
 * leave the member as it was.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "devtools/exposed_members.h"
#include "devtools/scene_object_utilities.h"
#include "devtools/value_reference.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using devtools::ExposedMember;
using devtools::MemberRegistry;
using devtools::SceneObjectUtilities;
using devtools::ValueReference;
using testing::Contains;
using testing::HasSubstr;

// A stand-in for a loaded asset: a name, and which of two copies it is.
struct Tune {
  std::string name;
  int copy = 0;
};

// Not a component: it is reached only through the Holder that contains it, so its member is
// registered under its own type.
struct Settings {
  int count = 0;
};

class Target : public Component {};

// Has one member for each kind of target: a number, a nested object, a node, a component and an
// asset.
class Holder : public Component {
 public:
  float speed = 1;
  Settings settings;
  Node* follows = nullptr;
  Target* target = nullptr;
  Tune tune;
};

class ValueReferenceTest : public testing::Test {
 protected:
  ValueReferenceTest() {
    Scenes::Root().AddChild("Managers").Add<core::GameSystem>();
    core::SettingManager::SetInt(core::SettingName::LogLevel,
                                 static_cast<int>(core::LogLevel::Verbose));
    core::SettingManager::ApplySettings();
    engine.Launch();
    // The callback reads loadedTunes when it is called, so a test can change what counts as loaded
    // after this registration.
    registry.ExposeAssets<Tune>("Tune", [this] { return loadedTunes; });
    registry.Expose<Settings>("Settings").Field("count", &Settings::count);
    registry.Expose<Target>("Target");
    registry.Expose<Holder>("Holder")
        .Field("speed", &Holder::speed)
        .Object("settings", &Holder::settings)
        .Field("follows", &Holder::follows)
        .Field("target", &Holder::target)
        .Field("tune", &Holder::tune);
  }

  const ExposedMember* Member(std::string_view name) const {
    return registry.Find<Holder>()->FindMember(name);
  }
  const ExposedMember* CountMember() const {
    return registry.Find<Settings>()->FindMember("count");
  }

  // With an empty path the member is looked up on the Holder. With any other path the name is
  // ignored and the count of Settings is written, so such calls pass "count" for the reader's
  // sake.
  bool Write(std::string_view member, std::any value, std::string path = {}) {
    const ExposedMember* info = path.empty() ? Member(member) : CountMember();
    return ValueReference(info, holder, std::move(value), std::move(path), registry)
        .SetValue(false);
  }

  // Searches all the lines that the engine returns, so it does not tell which of several writes
  // logged the text.
  bool Logged(std::string_view text) const {
    return testing::Value(engine.LogLines(), Contains(HasSubstr(std::string(text))));
  }

  // Members are built in this order and before the constructor's body: the engine must exist when
  // the nodes below are added, and the nodes are in place before Launch.
  TestEngine engine;
  MemberRegistry registry;
  std::vector<std::pair<std::string, Tune>> loadedTunes;
  Node& canvas = Scenes::Current().AddChild("Canvas");
  Node& panel = canvas.AddChild("Panel");
  Target& panelTarget = panel.Add<Target>();
  Holder& holder = Scenes::Current().AddChild("Cat").Add<Holder>();
};

TEST_F(ValueReferenceTest, PathsNameEachObjectFromTheRootDown) {
  const std::string scene = Scenes::Current().Name();
  EXPECT_EQ(SceneObjectUtilities::BuildPathFromSceneObject(panel, "/x"),
            "/Root/" + scene + "/Canvas/Panel/x");
  // The type name goes after the suffix, not between the object and the suffix.
  EXPECT_EQ(SceneObjectUtilities::BuildPathFromObject(panelTarget, "/x", registry),
            "/Root/" + scene + "/Canvas/Panel/x/Target");
  EXPECT_EQ(SceneObjectUtilities::FindSceneObject("/Root/" + scene + "/Canvas/Panel"), &panel);
  // Lookup by path passes over an inactive object, though it is still in the scene.
  panel.SetActive(false);
  EXPECT_EQ(SceneObjectUtilities::FindSceneObject("/Root/" + scene + "/Canvas/Panel"), nullptr);
}

TEST_F(ValueReferenceTest, WritesTheComponentsOwnMemberOrOneAlongAPath) {
  // The double is converted to the float member. Text is not, and the last write below leaves 2.5
  // standing.
  EXPECT_TRUE(Write("speed", 2.5));
  EXPECT_FLOAT_EQ(holder.speed, 2.5f);
  EXPECT_TRUE(Logged("Set as 2.5"));

  // The path leads from the Holder to the nested object, and ends in a slash before the member's
  // own name.
  EXPECT_TRUE(Write("count", 4, "settings/"));
  EXPECT_EQ(holder.settings.count, 4);

  EXPECT_FALSE(Write("speed", std::string("fast")));
  EXPECT_FLOAT_EQ(holder.speed, 2.5f);
}

TEST_F(ValueReferenceTest, FindsSceneObjectsAndComponentsByTheirPaths) {
  const std::string panelPath = SceneObjectUtilities::BuildPathFromSceneObject(panel, "");
  EXPECT_TRUE(Write("follows", panelPath));
  EXPECT_EQ(holder.follows, &panel);

  EXPECT_TRUE(Write("target", panelPath + "/Target"));
  EXPECT_EQ(holder.target, &panelTarget);

  // A bare type name is no path, so the write fails and the pointer keeps its earlier target.
  EXPECT_FALSE(Write("target", std::string("Target")));
  EXPECT_TRUE(Logged("Could not find Component target at Target"));
  EXPECT_EQ(holder.target, &panelTarget);
}

TEST_F(ValueReferenceTest, AnAssetMustBeTheOnlyLoadedOneOfItsName) {
  loadedTunes = {{"purr", {"purr", 1}}};
  EXPECT_TRUE(Write("tune", std::string("purr")));
  EXPECT_EQ(holder.tune.copy, 1);

  // With two of one name neither is picked, so the member still holds copy 1.
  loadedTunes.push_back({"purr", {"purr", 2}});
  EXPECT_FALSE(Write("tune", std::string("purr")));
  EXPECT_TRUE(Logged("Amibiguous Object!"));
  EXPECT_EQ(holder.tune.copy, 1);

  EXPECT_FALSE(Write("tune", std::string("hiss")));
  EXPECT_TRUE(Logged("Field is Object but couldn't find it by type!"));
  EXPECT_TRUE(Logged("name: hiss"));
  EXPECT_TRUE(Logged("type: Tune"));
}

TEST_F(ValueReferenceTest, NoValueEmptiesTheMemberOrReadsItBack) {
  holder.speed = 3;
  // The empty value stays in the reference: Resave only reads the member and leaves 3, while
  // SetValue on the same reference then clears it to 0.
  ValueReference reference(Member("speed"), holder, {}, "", registry);
  EXPECT_TRUE(reference.Resave());
  EXPECT_TRUE(Logged("Saved as 3"));
  EXPECT_FLOAT_EQ(holder.speed, 3);

  EXPECT_TRUE(reference.SetValue(false));
  EXPECT_TRUE(Logged("Set as null"));
  EXPECT_FLOAT_EQ(holder.speed, 0);
}

// Found again by the path that its object had: a new copy there takes the value, and a
// switched-off or renamed object no longer answers to it.
TEST_F(ValueReferenceTest, AComponentIsFoundAgainByItsObjectsPath) {
  ValueReference reference(Member("speed"), holder, 5.0, "", registry);
  EXPECT_TRUE(reference.SetValue(true));
  EXPECT_FLOAT_EQ(holder.speed, 5);

  for (const bool renames : {false, true}) {
    SCOPED_TRACE(renames ? "renamed" : "switched off");
    holder.speed = 1;
    // Built while the object is still active and named Cat, so the path it goes by is the one that
    // the next lines make useless.
    ValueReference lost(Member("speed"), holder, 5.0, "", registry);
    Node& cat = holder.GetNode();
    if (renames) {
      cat.SetName("Dog");
    } else {
      cat.SetActive(false);
    }
    EXPECT_FALSE(lost.SetValue(true));
    EXPECT_EQ(lost.ReferenceComponent(), nullptr);
    EXPECT_FLOAT_EQ(holder.speed, 1);
    // Undoes both changes whichever was made, so that the second pass starts with an object that
    // can be found.
    cat.SetActive(true);
    cat.SetName("Cat");
  }
  EXPECT_TRUE(Logged("cannot be accessed"));
  // Without a member there is nothing to write to, which is logged and returned as false.
  EXPECT_FALSE(ValueReference(nullptr, holder, 1.0, "", registry).SetValue(false));
  EXPECT_TRUE(Logged("No reference is attached to this ValueReference"));
}

TEST_F(ValueReferenceTest, ANewCopyAtTheSamePathTakesTheValue) {
  ValueReference reference(Member("speed"), holder, 7.0, "", registry);
  // The reference was made from this component, but must end up at the one added next, which has
  // the same path. Only the new copy is read from here on.
  holder.GetNode().Destroy();
  Holder& copy = Scenes::Current().AddChild("Cat").Add<Holder>();
  EXPECT_TRUE(reference.SetValue(true));
  EXPECT_FLOAT_EQ(copy.speed, 7);
  EXPECT_EQ(reference.ReferenceComponent(), &copy);
}

}  // namespace
}  // namespace purrlo::test
