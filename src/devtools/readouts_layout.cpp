/*
 * Builds the developers' readouts node by node: a canvas with a button and two lines of figures
 * for the sync test, and single labels for the frame rate and the song clock. BuildSyncTest makes
 * the readout first, hands it to the manager, and then hangs the button on the readout's node, so
 * that a click goes to the manager, which holds the readout. Labels are made before the components
 * that take them by reference.
 */
#include "devtools/readouts_layout.h"

#include "core/ui/rect_transform_with_banner.h"
#include "devtools/canvas_test_sync.h"
#include "devtools/frame_rate_monitor.h"
#include "devtools/song_time_monitor.h"
#include "engine/draw/canvas.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;

// Design pixels. The sync test's button stands under the top bar's right corner, below the coins
// and the pause button, beside the score; its figures stand on the table below the shelves, above
// the home menu, where no food falls and no finger is needed.
constexpr float kEdge = 36;
// Below the top bar, a little clear of the corner button above.
constexpr float kButtonTop = 176;
constexpr Vec2 kTestButton{200, kit::kSmallestControl};
constexpr float kFiguresBottom = 270;
constexpr float kLineHeight = 52;
constexpr float kFigureText = 40;
constexpr float kFigureGap = 24;
// The four figures take 170 + 220 + 240 + 170 = 800, and the three gaps between them 3 * 24 = 72,
// so the first line needs 872 design pixels. Count again before widening a figure.
constexpr float kDeltaWidth = 170;
constexpr float kMissWidth = 220;
constexpr float kTotalWidth = 240;
constexpr float kPercentageWidth = 170;

constexpr TextStyle kReadoutStyle = kit::OverRoom(kit::kSmallestText);

// The slot's size comes from the caller and not from the text, so the room kept for a figure does
// not depend on its digits.
Label& AddFigure(Node& line, std::string name, float width) {
  Node& node = line.AddChild(std::move(name));
  node.Add<StackItem>(StackItem::Options{.size = {width, kLineHeight}});
  return node.Add<Label>("", kit::OverRoom(kFigureText));
}

Node& AddLine(Node& figures, std::string name) {
  Node& line = figures.AddChild(std::move(name));
  line.Add<StackItem>(StackItem::Options{.size = {0, kLineHeight}});
  line.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kFigureGap});
  return line;
}

// Figures and button hang under this one node, so a shift of its rectangle for the banner carries
// them along together.
CanvasTestSync& BuildReadout(Node& safe) {
  Node& readout = safe.AddChild("CanvasTestSync");
  readout.Rect().Fill();
  readout.Add<core::RectTransformWithBanner>(core::RectTransformWithBanner::Options{
      .property = core::RectTransformProperty::Offset,
      .updateOnStates = {core::GameState::Home, core::GameState::ActionPhase,
                         core::GameState::Playing}});

  // The band's height is that of the two lines made below, 2 * 52 = 104; a third line needs a
  // larger factor.
  Node& figures = kit::AddBand(readout, "infoPanel", anchor::kBottom, kFiguresBottom,
                               2 * kLineHeight, kEdge, kEdge);
  figures.Add<Stack>(Stack::Options{.stretches = true});
  Node& first = AddLine(figures, "Figures");
  Label& delta = AddFigure(first, "deltaText", kDeltaWidth);
  Label& miss = AddFigure(first, "missText", kMissWidth);
  Label& total = AddFigure(first, "totalText", kTotalWidth);
  Label& percentage = AddFigure(first, "percentageText", kPercentageWidth);
  // Alone on its line, this figure gets the four widths together, 800 without the gaps.
  Label& resyncs = AddFigure(AddLine(figures, "Resyncs"), "totalResyntCount",
                             kDeltaWidth + kMissWidth + kTotalWidth + kPercentageWidth);
  // The band starts hidden. The button is a child of the readout and not of the band, so it can
  // still be pressed.
  figures.SetActive(false);

  return readout.Add<CanvasTestSync>(CanvasTestSync::Parts{.infoPanel = figures,
                                                           .deltaText = delta,
                                                           .missText = miss,
                                                           .totalText = total,
                                                           .percentageText = percentage,
                                                           .totalResyntCount = resyncs});
}

}  // namespace

GameplayTestManager& BuildSyncTest(Node& root) {
  Node& canvas = AddCanvas(root, "SyncTest");
  CanvasTestSync& readout = BuildReadout(AddSafeArea(canvas));
  auto& manager = canvas.Add<GameplayTestManager>(readout);

  // Offsets from the top right corner are negative to go inwards: 36 to the left and 176 down.
  Node& place = kit::AddAt(readout.GetNode(), "ActivateTestPlace", anchor::kTopRight,
                           {-kEdge, -kButtonTop}, kTestButton);
  core::ButtonExtended& button = kit::AddButton(place, {.name = "ActivateTestBtn",
                                                        .text = "Sync",
                                                        .tone = kit::Tone::Navigation,
                                                        .size = kTestButton});
  button.OnClick.Listen(manager, [&manager](core::ButtonID) { manager.SwitchTestSyncNoteState(); });
  return manager;
}

// The label is an argument, so it is on the node before the monitor is made with it.
void BuildFrameRateMonitor(Node& place) {
  place.Add<FrameRateMonitor>(place.Add<Label>("", kReadoutStyle));
}

void BuildSongTimeMonitor(Node& place) {
  place.Add<SongTimeMonitor>(place.Add<Label>("", kReadoutStyle));
}

}  // namespace purrlo::devtools
