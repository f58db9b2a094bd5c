/*
 * Builds trees of nodes and checks the order in which their components hear their hooks, along
 * with destruction, scene loads, transforms and anchored rectangles. A Probe writes each hook into
 * the fixture's diary as "node.Hook", and may then run a reaction that changes the tree from
 * inside that hook. Heard() returns the entries since the last call and empties the diary, so a
 * test also calls it to drop what it does not want to compare.
 */
#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes its hooks down, and can do something in one of them.
class Probe : public Component {
 public:
  using Diary = std::vector<std::string>;

  explicit Probe(Diary& diary) : diary_(diary) {}

  // Shared by all probes. Each follows it from OnActivate, so a subscription that survived a
  // deactivation would show up as a doubled Ping.
  static inline Event<> OnPing;
  // Keyed by the hook's name without the node's, such as "Frame".
  std::map<std::string, std::function<void()>> reactions;

 private:
  void OnCreate() override { Note("Create"); }
  void OnActivate() override {
    Follow(OnPing, [this] { Note("Ping"); });
    Note("Activate");
  }
  void OnStart() override { Note("Start"); }
  void OnFrame() override { Note("Frame"); }
  void OnLateFrame() override { Note("Late"); }
  void OnDeactivate() override { Note("Deactivate"); }
  void OnDestroy() override { Note("Destroy"); }

  void Note(const std::string& hook) {
    // Written before the reaction runs, so whatever the reaction causes comes after this entry.
    diary_.push_back(GetNode().Name() + '.' + hook);
    if (reactions.contains(hook)) reactions[hook]();
  }

  // Only a reference, so the diary must outlive the probe. The fixture declares its diary before
  // the engine for that reason.
  Diary& diary_;
};

class SceneTree : public testing::Test {
 protected:
  // Outside Spawn() the new probe has already heard Create and Activate when this returns. Inside
  // it they are still to come, so a reaction to them can be attached to the result.
  Probe& AddProbe(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Probe>(diary);
  }
  Probe::Diary Heard() { return std::exchange(diary, {}); }

  Probe::Diary diary;
  TestEngine engine;
  Node& root = Scenes::Current();
};

TEST_F(SceneTree, ATemplatesHooksWaitUntilItIsBuiltAndRunInTreeOrder) {
  Spawn([&] {
    Node& parent = root.AddChild("parent");
    AddProbe(parent, "child");
    AddProbe(parent, "hidden").GetNode().SetActive(false);
    // Added last but heard first, since the order follows the tree and not the calls.
    parent.Add<Probe>(diary);
    EXPECT_THAT(diary, IsEmpty());
  });
  // "hidden" is inactive when the template is finished, so it does not even hear Create.
  EXPECT_THAT(Heard(),
              ElementsAre("parent.Create", "parent.Activate", "child.Create", "child.Activate"));

  engine.Step();
  // Each phase runs through the whole tree before the next begins.
  EXPECT_THAT(Heard(), ElementsAre("parent.Start", "child.Start", "parent.Frame", "child.Frame",
                                   "parent.Late", "child.Late"));
}

TEST_F(SceneTree, ATemplatesNodesComeToLifeTogetherOrNotAtAll) {
  const auto fail = [&] {
    AddProbe(root, "half");
    throw std::runtime_error("no such sprite");
  };
  EXPECT_THROW(Spawn(fail), std::runtime_error);

  Spawn([&] {
    // "b" is added after "a" and yet is already active when "a" hears Create.
    AddProbe(root, "a").reactions["Create"] = [&] { EXPECT_TRUE(root.Find("b")->IsActive()); };
    root.AddChild("b");
  });
  // Nothing of "half" is heard, neither its creation nor its end.
  EXPECT_THAT(Heard(), ElementsAre("a.Create", "a.Activate"));
}

TEST_F(SceneTree, AnInactiveComponentHearsNothingAndComesBackOnlyOnce) {
  Node& parent = root.AddChild("parent");
  AddProbe(parent, "a");
  engine.Step();
  Heard();

  parent.SetActive(false);
  Probe::OnPing.Raise();
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("a.Deactivate"));

  // Switches on, off and on again between two frames. The probe must end up with one subscription
  // and one place in the frame, and must not hear Start a second time.
  for (const bool isActive : {true, false, true}) parent.SetActive(isActive);
  Heard();
  Probe::OnPing.Raise();
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("a.Ping", "a.Frame", "a.Late"));
}

TEST_F(SceneTree, AHookMayHideItsOwnSubtreeOrSpawnMore) {
  Spawn([&] {
    Probe& shy = AddProbe(root, "shy");
    // Hiding itself in Create costs "shy" its Activate and keeps "below" from hearing anything,
    // while "maker" goes on as usual.
    shy.reactions["Create"] = [&shy] { shy.GetNode().SetActive(false); };
    AddProbe(shy.GetNode(), "below");
    AddProbe(root, "maker").reactions["Frame"] = [&] { AddProbe(root, "made"); };
  });
  EXPECT_THAT(Heard(), ElementsAre("shy.Create", "maker.Create", "maker.Activate"));

  engine.Step();
  // What is made during Frame is created and activated on the spot. Its Start comes at the end of
  // the same step, and its first Frame has to wait for the next one.
  EXPECT_THAT(Heard(), ElementsAre("maker.Start", "maker.Frame", "made.Create", "made.Activate",
                                   "maker.Late", "made.Start"));
}

TEST_F(SceneTree, DestructionSilencesAtOnceAndFreesAtTheEndOfTheFrame) {
  const int nodesBefore = Node::CountAlive();
  Probe& parent = AddProbe(root, "parent");
  Probe& child = AddProbe(parent.GetNode(), "child");
  const Ref<Probe> ref = child;
  parent.reactions["Frame"] = [&] {
    // The component is removed, then its node is destroyed, then the parent with all below it.
    // These overlapping ends must still give "child" one Deactivate and one Destroy.
    child.Remove();
    child.GetNode().Destroy();
    parent.GetNode().Destroy();
    // The object still exists inside the hook and can be asked through a Ref, though lookups and
    // the tree no longer show it.
    EXPECT_TRUE(ref && ref->IsDestroyed());
    EXPECT_EQ(child.GetNode().Get<Probe>(), nullptr);
    EXPECT_THAT(root.Children(), IsEmpty());
  };
  Heard();

  engine.Step();

  EXPECT_THAT(Heard(),
              ElementsAre("parent.Start", "child.Start", "parent.Frame", "child.Deactivate",
                          "parent.Deactivate", "child.Destroy", "parent.Destroy"));
  EXPECT_FALSE(ref);
  EXPECT_EQ(Node::CountAlive(), nodesBefore);
}

TEST_F(SceneTree, AChildDestroyedAfterItsParentIsStillToldOnce) {
  Node& parent = root.AddChild("parent");
  Node& child = AddProbe(parent, "child").GetNode();
  parent.Destroy();
  child.Destroy();
  // Drops the Deactivate, which was heard during the calls above. Only Destroy is left for the end
  // of the frame.
  Heard();

  engine.Step();

  EXPECT_THAT(Heard(), ElementsAre("child.Destroy"));
}

TEST_F(SceneTree, ALoadIsHeldThenReplacesAllButTheKeptNodes) {
  AddProbe(root, "old");
  Scenes::KeepAcrossLoads(AddProbe(root, "kept").GetNode());
  const auto prepare = [] {};
  Scenes::Register({"Next", [&](Node& scene) { AddProbe(scene, "new"); }, {prepare, prepare}});
  // Listens on behalf of the root, because the load destroys the old scene's nodes before it
  // raises OnLoaded.
  Scenes::OnLoaded.Listen(Scenes::Root(), [&](const std::string& name) { diary.push_back(name); });

  const auto load = Scenes::Load("Next", Activation::Held);
  engine.Step();
  // Preparation is spread over frames: one frame does not finish it. A held load then stays at
  // kReady, without being done, until activation is allowed.
  EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
  engine.Wait(1);
  EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::kReady);
  EXPECT_FALSE(load->IsDone());

  load->AllowActivation();
  Heard();
  engine.Step();
  // The old scene is gone before the new one is created, and "Next" is announced once the new
  // nodes are active but before they start. "kept" hears only its usual Frame and Late.
  EXPECT_THAT(Heard(),
              ElementsAre("old.Deactivate", "old.Destroy", "new.Create", "new.Activate", "Next",
                          "new.Start", "kept.Frame", "new.Frame", "kept.Late", "new.Late"));
  EXPECT_TRUE(load->IsDone());

  Application::OnQuit.Listen(Scenes::Root(), [&] { diary.push_back("quit"); });
  engine.Restart();
  // Quitting is announced while all nodes are still active. Then the scene goes, and the kept
  // nodes go last.
  EXPECT_THAT(Heard(), ElementsAre("quit", "new.Deactivate", "new.Destroy", "kept.Deactivate",
                                   "kept.Destroy"));
}

TEST_F(SceneTree, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMovedToAnother) {
  Node& parent = root.AddChild("parent");
  Node& child = parent.AddChild("child");
  child.SetPosition({1, 0});
  // Read before the parent moves, so that a world position remembered from here would make the
  // next check fail.
  ASSERT_THAT(child.WorldPosition(), IsAt(1, 0));

  parent.SetPosition({10, 0});
  parent.SetScale(2);
  parent.SetRotation(90);
  // (1, 0) doubled is (2, 0), turned by 90 degrees (0, 2), and moved by the parent's place (10,
  // 2).
  EXPECT_THAT(child.WorldPosition(), IsAt(10, 2));
  child.SetWorldPosition({6, 0});
  // Backwards: (6, 0) is (-4, 0) from the parent, (0, 4) when turned back, and (0, 2) when halved.
  EXPECT_THAT(child.Position(), IsAt(0, 2));

  child.SetParent(root);
  EXPECT_THAT(child.Position(), IsAt(6, 0));
  // The child is now below the root, so this would close a circle.
  EXPECT_THROW(root.SetParent(child), std::logic_error);
}

TEST_F(SceneTree, ASearchOfWhatIsActiveLeavesOutSwitchedOffBranches) {
  Node& shown = root.AddChild("shown");
  AddProbe(shown, "a");
  Node& hidden = shown.AddChild("hidden");
  AddProbe(hidden, "b");
  AddProbe(root, "c");
  // Only the parent of "b" is switched off, not "b" itself. A search that starts at the hidden
  // node must come back empty too.
  hidden.SetActive(false);

  std::vector<std::string> found;
  for (const Probe* probe : root.GetAllActiveBelow<Probe>()) {
    found.push_back(probe->GetNode().Name());
  }
  EXPECT_THAT(found, ElementsAre("a", "c"));
  EXPECT_EQ(root.GetAllBelow<Probe>().size(), 3);
  EXPECT_THAT(hidden.GetAllActiveBelow<Probe>(), IsEmpty());
}

TEST(Canvas, KeepsTheDesignScreenWholeOnEveryShapeAndAvoidsTheNotch) {
  // The smaller of the two ratios to 1080 x 1920 sets the scale. For 768 x 1024 they are 0.71 and
  // 0.53, so the height fits exactly and the canvas widens to 768 / 0.533 = 1440.
  const std::pair<Vec2, Vec2> kScreenAndCanvas[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{768, 1024}, {1440, 1920}}};
  for (const auto& [screen, size] : kScreenAndCanvas) {
    const TestEngine engine({.device = {.screenSize = screen, .unsafeEdges = {.top = 40}}});
    Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
    EXPECT_THAT(canvas.Rect().Size(), IsAt(size.x, size.y));
    // The notch takes 40 pixels off the top, and y counts upwards, so only the upper edge moves.
    EXPECT_THAT(AddSafeArea(canvas).Rect().OnScreen(), Spans(0, 0, screen.x, screen.y - 40));
  }
}

TEST_F(SceneTree, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
  Node& panel = AddCanvas(root, "Canvas").AddChild("Panel");
  panel.Rect().Place(anchor::kBottomLeft, {100, 100}, {400, 400});
  AnchoredRect& corner =
      panel.AddChild("Corner").Rect().Place(anchor::kTopRight, {-20, -20}, {80, 40});
  AnchoredRect& inside = panel.AddChild("Inside").Rect().SetPivot({0.2f, 1}).Fill({10, 20, 30, 40});
  // The panel spans 100 to 500 on the canvas, so the corner's right edge is at 500 - 20 = 480 and
  // its left at 480 - 80 = 400. This screen shows half of that: 240 and 200.
  ASSERT_THAT(corner.OnScreen(), Spans(200, 220, 240, 240));

  panel.Rect().SetSize({600, 800});

  EXPECT_THAT(corner.OnScreen(), Spans(300, 420, 340, 440));
  // The margins are left, top, right and bottom. With the panel now reaching to (700, 900), the
  // canvas edges are 110, 140, 670 and 880, halved on the screen. The uneven pivot must not
  // matter.
  EXPECT_THAT(inside.OnScreen(), Spans(55, 70, 335, 440));
  EXPECT_FLOAT_EQ(inside.Margins().top, 20);
  EXPECT_FLOAT_EQ(inside.Margins().right, 30);

  Node& newcomer = root.AddChild("Newcomer");
  newcomer.SetPosition({5, 900});
  // A plain node that moves under a rectangle keeps its place on the screen and has a rectangle
  // from then on.
  newcomer.SetParent(panel);
  EXPECT_THAT(newcomer.Rect().OnScreen().Center(), IsAt(5, 900));

  panel.SetWorldPosition({0, 0});
  EXPECT_THAT(panel.Rect().Offset(), IsAt(0, 0));
}

}  // namespace
}  // namespace purrlo::test
