/*
 * Works the controls with simulated fingers, keys and frames. Down, Move and Up are followed by a
 * Step or Wait that hands them out, while Tap and Drag can be checked straight away. Pads and
 * buttons write what they hear into one shared diary, and Heard empties it, so each expectation
 * covers just what happened since the last look.
 */
#include <gmock/gmock.h>

#include "driver/visible_nodes.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/window.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// On a screen of the design size. Boxes are placed as touches are, from the top left.
class Controls : public testing::Test {
 protected:
  class Pad : public TouchArea {
   public:
    explicit Pad(std::vector<std::string>& diary) : diary_(diary) {}

   private:
    void OnPointerDown(const Pointer& pointer) override { Note("down", pointer.id); }
    void OnPointerMove(const Pointer& pointer) override { Note("move", pointer.delta.x); }
    void OnPointerUp(const Pointer& pointer) override { Note("up", pointer.id); }
    void OnTap(const Pointer& pointer) override { Note("tap", pointer.id); }
    // A whole float is printed without a fraction, so pointer 1 reads "left down 1".
    void Note(const char* what, float number) {
      diary_.push_back(fmt::format("{} {} {}", GetNode().Name(), what, number));
    }

    std::vector<std::string>& diary_;
  };

  static Node& AddBox(Node& parent, std::string name, Vec2 corner, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    // Layout counts y upwards from the anchor and touches count it downwards, hence the minus: a
    // corner at 800 is placed at -800.
    node.Rect().Place(anchor::kTopLeft, {corner.x, -corner.y}, size);
    return node;
  }

  Button& AddButton(Node& parent, const std::string& name, Vec2 corner = {0, 0}) {
    auto& button = AddBox(parent, name, corner, {200, 200}).Add<Button>();
    // The name is captured by value, as the listener outlives the reference passed in.
    button.OnClick.Listen(button, [this, name] { diary.push_back(name); });
    return button;
  }

  std::vector<std::string> Heard() { return std::exchange(diary, {}); }

  // Declared before the engine and so destroyed after it, because pads and buttons in the scene
  // hold on to the diary.
  std::vector<std::string> diary;
  TestEngine engine{{.device = {.screenSize = kDesignSize}}};
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
};

TEST_F(Controls, EachFingerStaysWithTheAreaItPressedAndMovesOnceAFrame) {
  AddBox(canvas, "left", {0, 0}, {540, 1920}).Add<Pad>(diary);
  AddBox(canvas, "right", {540, 0}, {540, 1920}).Add<Pad>(diary);

  // Finger 1 goes down on the left pad, which ends at 540, and is over the right one by the time
  // it lifts. The left pad still hears it all, with both moves added up to 200, but gets no tap.
  // Finger 2 slips by 2, which is little enough for a tap.
  engine.Down(1, {500, 900});
  engine.Down(2, {900, 900});
  engine.Move(1, {600, 900});
  engine.Move(2, {898, 900});
  engine.Move(1, {700, 900});
  engine.Up(1);
  engine.Up(2);
  engine.Step();

  EXPECT_THAT(Heard(), ElementsAre("left down 1", "right down 2", "left move 200", "right move -2",
                                   "left up 1", "right up 2", "right tap 2"));
}

TEST_F(Controls, LosingTheFocusLetsGoWithoutATap) {
  canvas.Add<Pad>(diary);
  engine.Down(1, {100, 100});
  engine.SetKey(Key::A, true);
  engine.Step();
  ASSERT_TRUE(Input::WasPressed(Key::A) && Input::IsHeld(Key::A));

  // The pad hears its "up" at once and without a tap, and the key is let go. The real Up that
  // follows must not be heard a second time.
  engine.SetFocus(false);
  engine.Up(1);
  engine.Step();

  EXPECT_THAT(Heard(), ElementsAre("Canvas down 1", "Canvas up 1"));
  EXPECT_FALSE(Input::WasPressed(Key::A) || Input::IsHeld(Key::A));
}

TEST_F(Controls, ATouchGoesToTheTopMostAreaThatCanBeReached) {
  // Created before "Later", yet on top of it thanks to its layer, so the order of creation does
  // not decide here.
  Node& above = AddCanvas(Scenes::Current(), "Above", {Canvas::kOverlayLayer, 1});
  AddButton(AddCanvas(Scenes::Current(), "Later"), "low");
  Node& frame = AddBox(above, "Frame", {0, 0}, {100, 100});
  Button& high = AddButton(frame, "high");
  const auto tapped = [&] {
    // Outside the frame of 100 but on the button of 200, which sticks out of it. The point can be
    // hit for as long as nothing clips it.
    engine.Tap({150, 150});
    return Heard();
  };
  EXPECT_THAT(tapped(), ElementsAre("high"));

  // A locked button still swallows the touch, so "low" hears nothing either. Clipping, in
  // contrast, lets the touch through to what lies below.
  high.isInteractable = false;
  EXPECT_THAT(tapped(), IsEmpty());
  frame.Add<Clip>();
  EXPECT_THAT(tapped(), ElementsAre("low"));
  // Takes the clip away again, so that the group alone must let the touch through.
  frame.Get<Clip>()->Remove();
  frame.Add<Group>().takesTouches = false;
  EXPECT_THAT(tapped(), ElementsAre("low"));
}

TEST_F(Controls, AButtonMayShrinkUnderTheFingerButNotBeLockedAtEitherEndOfATap) {
  Button& button = AddButton(canvas, "button");
  const auto tapWhile = [&](const std::function<void()>& change) {
    // Two units inside the edge. Scaled to 0.95, the button is 10 narrower and no longer lies
    // under the finger, yet it must still click.
    engine.Down(1, {198, 100});
    engine.Step();
    change();
    engine.Up(1);
    engine.Step();
    return Heard();
  };
  EXPECT_THAT(tapWhile([&] { button.isInteractable = false; }), IsEmpty());
  // Still locked from the line before, so this press begins on a locked button, and unlocking it
  // before the release must not make it a click.
  EXPECT_THAT(tapWhile([&] { button.isInteractable = true; }), IsEmpty());
  EXPECT_THAT(tapWhile([&] { button.GetNode().SetScale(0.95f); }), ElementsAre("button"));
}

TEST_F(Controls, AButtonThatGoesAwayUnderTheFingerDoesNotClick) {
  // Lies under the finger once "front" has gone, but the press did not begin on it, so it must not
  // click either.
  AddButton(canvas, "behind");
  for (const bool isDestroyed : {false, true}) {
    Node& node = AddButton(canvas, "front").GetNode();
    engine.Down(1, {100, 100});
    engine.Step();
    isDestroyed ? node.Destroy() : node.SetActive(false);
    engine.Step();
    engine.Move(1, {150, 100});
    engine.Up(1);
    engine.Step();
  }
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Controls, ADragFromAButtonInAScrollViewScrollsAndDoesNotClick) {
  ScrollView& view = AddScrollView(canvas, "View", kVertical);
  view.Content().Rect().SetHeight(5000);
  // Pad and button share a node, so the diary shows the raw touches as well as the click.
  AddButton(view.Content(), "button", {0, 800}).GetNode().Add<Pad>(diary);

  engine.Drag({100, 900}, {104, 890}, 0);
  EXPECT_THAT(Heard(), testing::Contains("button")) << "a slip is still a tap";
  EXPECT_EQ(view.Scrolled(), 0);

  engine.Down(1, {100, 900});
  // Moving by 40 is enough to turn the press into a drag. The view takes the finger over, and the
  // button gets an "up" without a tap.
  engine.Move(1, {100, 860});
  engine.Step();
  engine.Move(1, {100, 700});
  // Holding still before letting go takes the speed out of the drag, so the view does not coast on
  // afterwards.
  engine.Wait(0.5);
  EXPECT_THAT(Heard(), ElementsAre("button down 1", "button move 0", "button up 1"));
  engine.Up(1);
  engine.Wait(0.5);
  EXPECT_THAT(Heard(), IsEmpty());
  // 860 - 700: the first 40, which went into recognising the drag, are not scrolled.
  EXPECT_NEAR(view.Scrolled(), 160, 0.5);
}

TEST_F(Controls, ASliderTakesSidewaysDragsAndLeavesTheOthersToItsList) {
  ScrollView& view = AddScrollView(canvas, "View", kVertical);
  view.Content().Rect().SetHeight(5000);
  Node& track = AddBox(view.Content(), "Slider", {0, 800}, {1000, 100});
  Node& handle = AddBox(track, "Handle", {0, 0}, {0, 0});
  auto& slider = track.Add<Slider>(handle, nullptr, Slider::Range{10, 20, true});
  std::vector<float> values;
  slider.OnChanged.Listen(slider, [&](float value) { values.push_back(value); });

  // 320 of 1000 on a range from 10 to 20 is 13.2, which is rounded to 13 and puts the handle at
  // 300.
  engine.Tap({320, 850});
  EXPECT_NEAR(handle.WorldPosition().x, 300, 0.01);
  // Ends beyond the track, so the value stops at 20. The finger also moves 150 upwards, but more
  // sideways, so the list stays where it is.
  engine.Drag({320, 850}, {1070, 700}, 0);
  slider.SetValueQuietly(12);
  EXPECT_EQ(view.Scrolled(), 0);
  // Starts on the slider but goes mostly upwards. The list scrolls and the slider reports no
  // further value.
  engine.Drag({800, 850}, {820, 400}, 0.2);

  EXPECT_THAT(values, ElementsAre(13, 20));
  EXPECT_GT(view.Scrolled(), 300);
}

TEST_F(Controls, AToggleTellsOfTapsButNotOfQuietChanges) {
  Node& mark = canvas.AddChild("Mark");
  auto& toggle = canvas.Add<Toggle>(&mark);
  std::vector<bool> changes;
  toggle.OnChanged.Listen(toggle, [&](bool isOn) { changes.push_back(isOn); });

  engine.Tap("Canvas");
  EXPECT_TRUE(mark.IsActive());
  // The tap has already switched it on, so this changes nothing and is not reported.
  toggle.SetOn(true);
  toggle.SetOnQuietly(false);

  EXPECT_FALSE(mark.IsActive());
  EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(Controls, ADropdownOpensOutsideItsClipWhereThereIsRoomAndClosesOnAnyChoice) {
  std::string caption;
  const Dropdown::Look look{
      .showChoice = [&](const Dropdown::Option& option) { caption = option.text; },
      .buildList = [](Node& list) -> Node& { return list.Add<Stack>(Stack::Options{}).GetNode(); },
      .buildRow = [&](Node& rows, const Dropdown::Option& option, bool) -> Button& {
        // AddButton writes the row's own name into the diary, which is why "two" is heard before
        // the index 1.
        return AddButton(rows, option.text);
      },
  };
  Node& frame = AddBox(canvas, "Frame", {0, 1700}, {400, 100});
  frame.Add<Clip>();
  auto& dropdown = frame.AddChild("Dropdown").Add<Dropdown>(look, 400);
  dropdown.SetOptions({{"one"}, {"two"}});
  dropdown.OnChanged.Listen(dropdown, [&](int index) { diary.push_back(std::to_string(index)); });

  engine.Tap("Dropdown");
  // The frame ends at 1800 of 1920, too low for two rows of 200 beneath it. The list opens
  // upwards, with "two" from 1500 to 1700, outside the frame's clip.
  engine.Tap({200, 1600});
  EXPECT_THAT(Heard(), ElementsAre("two", "1"));
  EXPECT_EQ(caption, "two");

  engine.Tap("Dropdown");
  // A tap beside the list closes it without choosing anything.
  engine.Tap({900, 100});
  EXPECT_FALSE(dropdown.IsOpen());
  engine.Tap("Dropdown");
  // Hiding the dropdown's parent must take the open list along, though it is drawn outside it. The
  // driver then refuses to tap a row that is not visible.
  frame.SetActive(false);
  EXPECT_THROW(engine.Tap("one"), driver::Refusal);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Controls, ATextFieldKeepsTheKeysToItselfWhileItIsEdited) {
  Node& box = AddBox(canvas, "Field", {0, 0}, {300, 100});
  auto& label =
      box.AddChild("Text").Add<Label>("", TextStyle{.align = anchor::kLeft, .wraps = false});
  Node& caret = AddBox(label.GetNode(), "Caret", {0, 0}, {4, 50});
  auto& field = box.Add<TextField>(label, caret, nullptr);
  field.mostCharacters = 20;
  field.OnSubmit.Listen(field, [&](const std::string& text) { diary.push_back(text); });

  // No field is being edited yet, so these letters must not turn up in it.
  engine.Type("unheard");
  engine.Tap("Field");
  engine.Type("mèo猫");
  // Takes away "猫" as a whole, though it is several bytes long.
  engine.Press(Key::Backspace);
  engine.Press(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("mèo"));

  engine.Tap("Field");
  engine.Type(std::string(30, 'w'));
  // The text from before is kept, and the limit counts characters, not bytes: 3 + 17 = 20,
  // although "è" takes two bytes.
  EXPECT_EQ(field.Text(), "mèo" + std::string(17, 'w'));
  EXPECT_NEAR(caret.WorldPosition().x, 298, 1) << "the end stays in sight";
  engine.SetKey(Key::Escape, true);
  engine.Step();
  // Escape ends the editing and is used up by it, so the game does not see it as pressed in that
  // frame.
  EXPECT_FALSE(Input::WasPressed(Key::Escape) || field.IsEditing());

  engine.Tap("Field");
  engine.Tap({900, 900});
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(Controls, AWindowWorksInAPauseAndTakesNoTouchWhileItCloses) {
  // Game time stands still from here on, so the window can open and close only if its transition
  // runs on real time.
  Time::SetScale(0);
  Node& content = canvas.AddChild("Content");
  AddButton(content, "ok");
  auto& window = canvas.Add<Window>(content, nullptr);
  EXPECT_THAT(driver::ListVisibleNodes(), IsEmpty());

  // A tap follows each switch at once, in the middle of the transition. Both openings let it
  // through and the closing does not, which makes two clicks.
  for (const bool isOn : {true, false, true}) {
    window.SetOn(isOn);
    engine.Tap({100, 100});
  }
  engine.Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("ok", "ok"));
  EXPECT_EQ(content.Get<Group>()->Alpha(), 1);

  window.SetOn(false);
  engine.Wait(Window::kTransitionSeconds);
  EXPECT_FALSE(content.IsActive());
}

}  // namespace
}  // namespace purrlo::test
