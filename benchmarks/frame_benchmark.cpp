/*
 * Measures what the engine needs to step a made-up scene of falling sprites, two animated cats and
 * a column of labels, with or without a crowd of inactive nodes. The scene is built once, before
 * the timed loop, and the loop then does nothing but step the engine. Small components move their
 * nodes or change their text from inside those steps, so the work goes on for as long as the loop
 * runs. The counters describe the last frame only.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "screens/kit/look.h"

namespace purrlo {
namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 20;

// Falls and turns, and stays on the screen.
class Faller : public Component {
  void OnFrame() override {
    Node& node = GetNode();
    const Vec2 next = node.Position() - Vec2(0, 6.5f * Time::Delta());
    // A node that reaches y -8.05 goes on at 7.95, so the sprites never run out, however many
    // frames are timed.
    node.SetPosition(next.y < -8 ? next + Vec2(0, 16) : next);
    node.SetRotation(next.y * 20);
  }
};

// A score that changes in every frame.
class Counter : public Component {
  void OnFrame() override { GetNode().Get<Label>()->SetText(std::to_string(Time::Frame())); }
};

// The worst for inactive nodes: their parent moves and a sibling is switched in every frame.
class Restless : public Component {
 public:
  explicit Restless(Node& child) : child_(child) {}

 private:
  void OnFrame() override {
    GetNode().SetPosition({Time::Frame() % 2 * 0.01f, 0});
    // Even frames put the parent at x 0 and switch the child on; odd frames put it at 0.01 and
    // switch the child off.
    child_.SetActive(Time::Frame() % 2 == 0);
  }

  Node& child_;
};

void AddFaller(Node& parent, int index, bool isActive) {
  Node& node = parent.AddChild("Faller");
  // Columns run from -4 to 4 and rows from -8 to 7. As 9 and 16 share no factor, the first 144
  // places all differ, and index 144 is back at that of index 0.
  node.SetPosition({index % 9 - 4, index % 16 - 8});
  node.Add<SpriteView>(index % 2 == 0 ? "props/coin" : "props/star", Sorting{.order = -index});
  node.Add<Faller>();
  node.SetActive(isActive);
}

void BuildBusyScene(Node& root, int inactiveNodes, bool isRestless) {
  Node& crowd = root.AddChild("Crowd");
  if (isRestless) crowd.Add<Restless>(crowd.AddChild("Blinker"));
  // The first 300 are active whatever the argument; with 3000 inactive nodes, indices 300 to 3299
  // are added switched off.
  for (int i = 0; i < kSprites + inactiveNodes; ++i) AddFaller(crowd, i, i < kSprites);

  for (const char* rig : {"plump", "slender"}) {
    auto& cat = root.AddChild("Cat").Add<Skeleton>(rig);
    cat.Play("idle", {.loops = true});
    cat.Play("tail", {.track = 1, .loops = true});
  }

  Node& canvas = AddCanvas(root, "Canvas");
  for (int i = 0; i < kLabels; ++i) {
    Node& node = canvas.AddChild("Label");
    node.Rect().Place(anchor::kTop, {0, -90 * i}, {900, 90});
    node.Add<Label>("Biscuit Parade", screens::kit::OverRoom(64));
    if (i == 0) node.Add<Counter>();
  }
}

// One whole frame up to its draw list. The target is 250 microseconds, whatever is inactive.
void BusyFrame(benchmark::State& state) {
  Engine engine({});
  Spawn(BuildBusyScene, Scenes::Current(), static_cast<int>(state.range(0)), state.range(1) != 0);
  for ([[maybe_unused]] auto frame : state) engine.Step(1.0 / 60);

  state.counters["drawCalls"] = engine.LastFrame().Batches().size();
  state.counters["vertices"] = engine.LastFrame().Vertices().size();
}
BENCHMARK(BusyFrame)
    ->ArgNames({"inactive", "restless"})
    ->ArgsProduct({{0, 3000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
