/*
 * Builds the room with two cats in three forms: the opening screen, the waiting room and the popup
 * between scenes. They share AddStage, whose origin is the shelf line, so positions below are
 * offsets from that line and not from the screen's middle. The first two seat cats that can be
 * petted, while the popup holds two pairs that loop an animation. Builders return references to
 * parts that the caller or a component goes on to drive.
 */
#include "screens/loading/loading_layout.h"

#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/loading/waiting_cat.h"
#include "screens/popups/update_file_text_layout.h"

namespace purrlo::screens {
namespace {

// Where the shelves stand, as a share of the screen: the same place as in a song.
constexpr Vec2 kShelfLine{0.5f, 0.3f};
constexpr float kShelfHeight = 46;
constexpr float kCatSpacing = 530;
constexpr Vec2 kCatSize{380, 400};
constexpr Vec2 kTipSize{900, 180};

Node& AddAt(Node& parent, std::string name, Vec2 position, Vec2 size = {0, 0}) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, position, size);
  return node;
}

// The room, its origin at the middle of the shelf line.
Node& AddStage(Node& parent) {
  Node& stage = AddAt(parent, "Stage", {0, 0});
  // Both anchors are the same point, so the stage has no stretch and its origin keeps its share of
  // any screen: on a canvas 2000 high, the line lies at 600.
  stage.Rect().SetAnchors({kShelfLine, kShelfLine});
  stage.AddChild("Wall").Add<SpriteView>("rooms/default/wall");
  stage.AddChild("Table").Add<SpriteView>("rooms/default/table");
  return stage;
}

// `side` is -1 for the left cat and 1 for the right. Both face the middle.
Skeleton& AddSeatedCat(Node& stage, float side, const char* rig, const char* skin) {
  // With a spacing of 530, the left seat lands at x = -265 and the right at 265.
  Node& seat = AddAt(stage, "Seat", {side * kCatSpacing / 2, kShelfHeight});
  seat.Add<SpriteView>("props/shelf");
  auto& skeleton = seat.AddChild("Skeleton").Add<Skeleton>(rig, skin);
  skeleton.facing = -side;
  return skeleton;
}

void BuildWaitingCat(Node& stage, std::string name, float side, const char* rig, const char* skin) {
  Skeleton& skeleton = AddSeatedCat(stage, side, rig, skin);
  // Relies on AddSeatedCat making the skeleton a direct child of the seat; a node put between them
  // would move the hearts and the touch area.
  Node& seat = *skeleton.GetNode().Parent();
  // The hearts sit at the top of the cat's 400-high box and stay still on activation, because
  // WaitingCat plays them when the cat is clicked.
  auto& hearts = AddAt(seat, "Hearts", {0, kCatSize.y})
                     .Add<Particles>(ParticleEffect::Load("loading/hearts"),
                                     Particles::Options{.playsOnActivate = false});
  // Centred half its height up, the touch area runs from the seat's origin to 400 above it.
  Node& body = AddAt(seat, std::move(name), {0, kCatSize.y / 2}, kCatSize);
  body.Add<WaitingCat>(skeleton, body.Add<Button>(), hearts);
}

Node& BuildTitle(Node& stage) {
  Node& title = AddAt(stage, "Title", {0, 860});
  // Both words are children of the title, so they tilt together as one sign.
  title.SetRotation(4);
  AddAt(title, "Purrlo", {0, 100}, {1000, 320})
      .Add<Label>("Purrlo", kit::OverRoom(240, kit::kPink));
  AddAt(title, "Cats", {0, -120}, {1000, 320}).Add<Label>("Cats", kit::OverRoom(240, kit::kSun));
  return title;
}

Image& BuildProgressBar(Node& stage) {
  Node& track = AddAt(stage, "ProgressBar", {0, -270}, {704, 64});
  kit::Outlined(track, "ui/pill", kit::kPaper);
  auto& bar = track.AddChild("Fill").Add<Image>("ui/bar_fill");
  // Insets run left, top, right, bottom: the 704 by 64 track leaves a fill area of 676 by 40.
  bar.GetNode().Rect().Fill({14, 12, 14, 12});
  bar.fill = 0;
  return bar;
}

// A pair of cats at one pastime, which loops while the pair is shown.
class PastimeLoop : public Component {
 public:
  PastimeLoop(Skeleton& left, Skeleton& right, std::string animation)
      : left_(left), right_(right), animation_(std::move(animation)) {}

 private:
  // Starting here rather than once at creation begins the loop afresh whenever the pair is
  // activated. The right cat starts at 0.4 so that the two don't move in step.
  void OnActivate() override {
    left_.Play(animation_, {.loops = true});
    right_.Play(animation_, {.loops = true, .startAt = 0.4f});
  }

  // Plain references are enough because both skeletons live under the node that holds this
  // component.
  Skeleton& left_;
  Skeleton& right_;
  std::string animation_;
};

Node& AddPair(Node& stage, std::string name, std::string animation) {
  Node& pair = AddAt(stage, std::move(name), {0, 0});
  Skeleton& left = AddSeatedCat(pair, -1, "plump", "Brown_Cat");
  Skeleton& right = AddSeatedCat(pair, 1, "slender", "White_Cat");
  pair.Add<PastimeLoop>(left, right, std::move(animation));
  return pair;
}

}  // namespace

LoadingScreenParts BuildLoadingScreen(Node& root) {
  Node& canvas = AddCanvas(root, "LoadingScreen");
  Node& stage = AddStage(canvas);
  Node& title = BuildTitle(stage);
  BuildWaitingCat(stage, "LeftCat", -1, "plump", "Brown_Cat");
  BuildWaitingCat(stage, "RightCat", 1, "slender", "White_Cat");
  BuildUpdateFileText(canvas);
  Image& bar = BuildProgressBar(stage);
  // The bar's parent is the whole track, so the foreground list takes in the pill as well as the
  // fill.
  return {bar, {&title, bar.GetNode().Parent()}};
}

void BuildWaitingRoom(Node& root) {
  Node& canvas = AddCanvas(root, "Room");
  Node& stage = AddStage(canvas);
  BuildWaitingCat(stage, "LeftCat", -1, "plump", "Brown_Cat");
  BuildWaitingCat(stage, "RightCat", 1, "slender", "White_Cat");
  BuildUpdateFileText(canvas);
}

core::LoadingPopup& BuildLoadingPopup(Node& parent) {
  Node& root = parent.AddChild("LoadingPopup");
  root.Rect().Fill();
  Node& content = root.AddChild("Content");
  content.Rect().Fill();
  // The room covers every shape of screen, so nothing of the old scene shows through.
  content.Add<Image>(kit::kCream);
  Node& stage = AddStage(content);
  BuildTitle(stage);
  // Both pairs take the same seats, so just one is meant to be visible at a time.
  Node& listening = AddPair(stage, "Listening", "listening");
  Node& working = AddPair(stage, "Working", "working");
  Image& bar = BuildProgressBar(stage);
  Node& tip = AddAt(stage, "Tip", {0, -440}, kTipSize);
  services::LocalizedText& tips = kit::AddText(tip, "", kit::OverRoom(kit::kBodyText));

  auto& window = root.Add<Window>(content, nullptr);
  // Switched off before the popup component is added, so that component starts on a hidden node.
  root.SetActive(false);
  // Parts is filled by position, working before listening. Both are nodes, so swapping them would
  // still compile and show the wrong pastime.
  auto& popup = root.Add<core::LoadingPopup>(
      window, core::LoadingPopup::Parts{bar, tips, working, listening});
  // A scene is on its way: there is nothing to go back to.
  popup.hideOnBackPress = false;
  return popup;
}

}  // namespace purrlo::screens
