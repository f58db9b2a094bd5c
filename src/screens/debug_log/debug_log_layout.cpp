/*
 * Builds the log viewer's panel: a header with a title and two buttons above a scrolling list of
 * lines, on a canvas of its own. BuildDebugManager lays out the frame and calls BuildLines, which
 * creates one vector of rows and shares it between the LogViewer that fills it and the
 * RecyclingList that reads it through SourceOf. Row heights are measured on a hidden ruler label,
 * so the ruler and the rows must keep the same text style and width.
 */
#include "screens/debug_log/debug_log_layout.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "screens/debug_log/log_viewer.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Above the pop-ups, so that what they log can be read while they are open.
constexpr Sorting kDebugLayer{Canvas::kOverlayLayer + 200};

// A panel over the top of the screen, which leaves the lower part, and the cats, to the game.
constexpr float kPanelWidth = 1000;
constexpr float kPanelBottom = 0.4f;
constexpr float kPanelMargin = 24;
constexpr float kPadding = 36;
constexpr Vec2 kButtonSize{230, kit::kSmallestControl};
constexpr float kHeaderHeight = kit::kButtonHeight;
// What the header leaves beside the two buttons: 1000 less 72 of padding and 460 of buttons is
// 468, less two gaps.
constexpr float kTitleWidth = kPanelWidth - 2 * kPadding - 2 * kButtonSize.x - 2 * kit::kGap;

// Rows of plain ink on cream; a warning or an error stands on a tint of its own.
constexpr float kRowSpacing = 4;
constexpr float kRowPadding = 6;
constexpr float kRowSideMargin = 14;
constexpr float kLinesWidth = kPanelWidth - 2 * kPadding;
constexpr float kTextWidth = kLinesWidth - 2 * kRowSideMargin;
constexpr Color kWarningTint = kit::kSun.WithAlpha(0.4f);
constexpr Color kErrorTint = kit::kRed.WithAlpha(0.35f);

TextStyle LineStyle() {
  TextStyle style = kit::OnPaper(kit::kSmallestText);
  style.align = anchor::kTopLeft;
  return style;
}

Node& BuildRow(Node& parent, int /*kind*/) {
  Node& row = parent.AddChild("Line");
  row.AddChild("Tint").Add<Image>(kWarningTint);
  Node& text = row.AddChild("Text");
  text.Rect().Fill(
      {.left = kRowSideMargin, .top = kRowPadding, .right = kRowSideMargin, .bottom = kRowPadding});
  text.Add<Label>("", LineStyle());
  return row;
}

// Cells are reused for different lines, so each fill sets the tint's visibility and colour and the
// text afresh. A severity that is neither Info nor Error gets the warning tint.
void FillRow(const LogRow& line, Node& row) {
  Node& tint = *row.Find("Tint");
  tint.SetActive(line.severity != Severity::Info);
  tint.Get<Image>()->color = line.severity == Severity::Error ? kErrorTint : kWarningTint;
  row.Find("Text")->Get<Label>()->SetText(line.text);
}

RecyclingList::Source SourceOf(const LogRows& rows) {
  // The callbacks that read the rows hold copies of the shared pointer, which keep the vector
  // alive for as long as the list has its source. An index past the end makes at() throw.
  const auto at = [rows](int index) -> const LogRow& {
    return rows->at(static_cast<std::size_t>(index));
  };
  return {
      .count = [rows] { return static_cast<int>(rows->size()); },
      .length = [at](int index) { return at(index).length; },
      .build = BuildRow,
      .fill = [at](Node& row, int index) { FillRow(at(index), row); },
  };
}

void PlaceButton(core::ButtonExtended& button, float fromRight) {
  button.GetNode().Rect().Place(anchor::kTopRight,
                                {-fromRight, -(kPadding + (kHeaderHeight - kButtonSize.y) / 2)},
                                kButtonSize);
}

LogViewer& BuildLines(Node& panel) {
  Node& lines = panel.AddChild("Lines");
  lines.Rect().Fill({.left = kPadding,
                     .top = 2 * kPadding + kHeaderHeight,
                     .right = kPadding,
                     .bottom = kPadding});
  lines.Add<Image>(kit::kCream);

  Node& ruler = lines.AddChild("Ruler");
  ruler.Rect().Place(anchor::kTopLeft, {0, 0}, {kTextWidth, 0});
  auto& rulerLabel = ruler.Add<Label>("", LineStyle());
  ruler.SetActive(false);

  ScrollView& view = AddScrollView(lines, "List", kVertical);
  view.ends = ScrollView::Ends::Clamped;
  const auto rows = std::make_shared<std::vector<LogRow>>();
  auto& list = view.GetNode().Add<RecyclingList>(view, SourceOf(rows));
  list.spacing = kRowSpacing;
  auto& viewer = lines.Add<LogViewer>(
      list, rows, LogViewer::Look{.ruler = rulerLabel, .rowPadding = kRowPadding});
  return viewer;
}

}  // namespace

core::DebugManager& BuildDebugManager(Node& parent) {
  Node& canvas = AddCanvas(parent, "DebugManager", kDebugLayer);
  Node& viewer = AddSafeArea(canvas).AddChild("LogViewer");
  viewer.Rect().SetAnchors({{0.5f, kPanelBottom}, anchor::kTop});
  // Both horizontal anchors sit at the middle, so margins of -500 on each side open the panel to
  // 1000 wide.
  viewer.Rect().SetMargins(
      {.left = -kPanelWidth / 2, .top = kPanelMargin, .right = -kPanelWidth / 2});
  kit::Outlined(viewer, "ui/panel", kit::kPaper);
  // The panel keeps its touches from the game behind it.
  viewer.Add<TouchArea>();

  Node& title = viewer.AddChild("Title");
  title.Rect().Place(anchor::kTopLeft, {kPadding, -kPadding}, {kTitleWidth, kHeaderHeight});
  TextStyle titleStyle = kit::OnPaper(kit::kTitleText);
  titleStyle.align = anchor::kLeft;
  kit::AddText(title, "log_viewer_title", titleStyle);

  LogViewer& lines = BuildLines(viewer);
  auto& close = kit::AddButton(
      viewer, {.name = "Close", .textKey = "button_close", .tone = kit::Tone::Quiet});
  PlaceButton(close, kPadding);
  close.OnClick.Listen(viewer, [&viewer](core::ButtonID) { viewer.SetActive(false); });
  auto& clear = kit::AddButton(
      viewer, {.name = "Clear", .textKey = "button_clear", .tone = kit::Tone::Warning});
  PlaceButton(clear, kPadding + kButtonSize.x + kit::kGap);
  // Empties the recorder and not the rows; they go at the viewer's next Refresh, which drops the
  // rows that the recorder no longer holds.
  clear.OnClick.Listen(lines, [](core::ButtonID) { core::LogRecorder::Clear(); });

  // The manager sits on the canvas, not on the panel it is given, so switching the panel off does
  // not take the manager's node with it.
  return canvas.Add<core::DebugManager>(viewer);
}

}  // namespace purrlo::screens
