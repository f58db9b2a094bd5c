/*
 * Builds the sheet in three steps for a screen to combine: the sliding sheet itself, the paper on
 * it, and a scrolling list for a holder within.
 */
#include "screens/shop/item_sheet.h"

#include "core/ui/animated_anchor_position.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/list_look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kPaperBelow = 80;
constexpr Insets kListPadding{.top = 36, .bottom = 60};
constexpr float kRowSpacing = 30;
// How far below its place the sheet waits, hidden, and the seconds after the frame.
constexpr float kSheetDrop = 900;
constexpr float kSheetDelay = 0.05f;

}  // namespace

ItemSheet AddItemSheet(Node& root, core::GameState state) {
  Node& sheet = root.AddChild("Sheet");
  sheet.Rect().SetAnchors({{0, 0}, {1, kItemSheetTopShare}});
  sheet.Add<core::RectTransformWithBanner>(core::RectTransformWithBanner::Options{
      .property = core::RectTransformProperty::Offset, .updateOnStates = {state}});
  sheet.Add<Group>();
  // The first place is the shown one, no offset from the anchors; the second is the hidden one,
  // 900 lower.
  auto& slide = sheet.Add<core::AnimatedAnchorPosition>(Vec2(0), Vec2(0, -kSheetDrop));
  slide.appearDelay = kSheetDelay;
  // The sheet's node stays active while it waits below.
  slide.deactivateOnDisappear = false;
  return {sheet, slide};
}

Node& AddItemPaper(Node& sheet, float top) {
  // The negative bottom margin carries the paper 80 past the sheet's foot, which takes its lower
  // corners out of sight.
  Node& paper = kit::AddMenuColumn(sheet, "Paper", top, -kPaperBelow);
  kit::Outlined(paper, "ui/panel", kit::kPaper);
  return paper;
}

ItemList AddItemList(Node& holder) {
  ScrollView& scroll = AddScrollView(holder, "List", kVertical);
  scroll.ends = ScrollView::Ends::Clamped;
  Node& list = scroll.Content();
  list.Add<Stack>(Stack::Options{
      .axis = kVertical, .spacing = kRowSpacing, .padding = kListPadding, .align = anchor::kTop});
  // The content grows with its rows, which gives the scroll view a length to scroll over.
  list.Add<FitToContent>(kVertical);
  return {scroll, list};
}

}  // namespace purrlo::screens
