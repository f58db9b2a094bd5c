#include "screens/songs/song_screen_layout.h"

#include "core/controls/button_manager.h"
#include "core/ui/animated_anchor_position.h"
#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/hud/total_star_layout.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/songs/category_tab_layout.h"
#include "screens/songs/play_button_layout.h"
#include "screens/songs/song_item_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels. The sheet of rows stands between the tabs and the Play button.
constexpr float kTabsHeight = 168;
// The tabs start this far in from the sheet's sides.
constexpr float kTabsInset = 40;
constexpr float kTabSpacing = 14;
// Room on the right of the last tab for its badge.
constexpr float kTabsTrailing = 30;
constexpr float kFooterHeight = 236;
constexpr Vec2 kPlaySize{600, 150};
// The Play button waits below the screen while the screen is hidden.
constexpr float kFooterDrop = 320;
constexpr float kSheetInset = 12;
constexpr Insets kListPadding{.left = 16, .top = 24, .right = 16, .bottom = 24};
constexpr float kRowSpacing = 18;
// Seconds: the Play button rises after the frame has come in.
constexpr float kFooterDelay = 0.1f;

// The row of tabs sits on the sheet, in the middle, as wide as its tabs when they fit and else
// as the sheet but for its corners.
TapButtonCategoryManager& AddTabs(Node& body) {
  Node& area = kit::AddBand(kit::AddMenuColumn(body, "TabsColumn"), "Tabs", anchor::kTop, 0,
                            kTabsHeight + kCategoryTabOverlap, kTabsInset, kTabsInset);

  Node& row = AddAt(area, "CategoryTabs", anchor::kBottom, {0, 0}, {0, 0});
  row.Rect().SetAnchors({anchor::kBottom, anchor::kTop});
  row.Rect().SetWidth(kit::kDialogWidth);
  ScrollView& scroll = AddScrollView(row, "Scroll", kHorizontal);
  Node& content = scroll.Content();
  content.Add<Stack>(Stack::Options{.axis = kHorizontal,
                                    .spacing = kTabSpacing,
                                    .padding = {.right = kTabsTrailing},
                                    .align = anchor::kBottom});
  content.Add<FitToContent>(kHorizontal);

  return row.Add<TapButtonCategoryManager>(TapButtonCategoryManager::Parts{
      .scrollRect = scroll,
      .contentScrollView = content,
      .fullSizeRect = area,
      .tabTemplate = BuildCategoryTab,
      .listImageCategorySong = {{catalogue::CategorySong::Purrlocats, "ui/paw"},
                                {catalogue::CategorySong::Instrumental, "ui/music"},
                                {catalogue::CategorySong::Test, "ui/gear"}},
  });
}

// A paper sheet at the column's width. The list on it spans the screen, so that the screen can
// centre the rows on a wide one, and keeps within the paper's top and foot.
ScrollView& AddSheet(Node& body) {
  Node& sheet = body.AddChild("Sheet");
  sheet.Rect().Fill({.top = kTabsHeight, .bottom = kFooterHeight});
  kit::Outlined(kit::AddMenuColumn(sheet, "Paper"), "ui/panel", kit::kPaper);
  ScrollView& list = AddScrollView(sheet, "List", kVertical);
  list.GetNode().Rect().Fill({.left = kit::kMenuSide + kSheetInset,
                              .top = kSheetInset,
                              .right = kit::kMenuSide + kSheetInset,
                              .bottom = kSheetInset});
  return list;
}

struct Footer {
  PlayButton& play;
  core::AnimatedUI& element;
};

Footer AddFooter(Node& body) {
  Node& footer = AddAt(body, "Footer", anchor::kBottom, {0, 0}, {0, kFooterHeight});
  footer.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  PlayButton& play = AddPlayButton(footer, core::ButtonID::None, kPlaySize);
  play.GetNode().SetName("Play");
  footer.Add<Group>();
  auto& slide = footer.Add<core::AnimatedAnchorPosition>(Vec2(0), Vec2(0, -kFooterDrop));
  slide.appearDelay = kFooterDelay;
  slide.deactivateOnDisappear = false;
  return {play, slide};
}

}  // namespace

SongScreen& BuildSongScreen(Node& root) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "SongScreenCanvas");
  const kit::MenuFrameParts frame =
      kit::AddMenuFrame(canvas, "SongScreen",
                        {.titleKey = "menu_songs", .bannerStates = {core::GameState::SelectSong}});
  TotalStarText& stars = BuildTotalStarText(frame.corner, anchor::kRight, {0, 0});

  ScrollView& list = AddSheet(frame.body);
  TapButtonCategoryManager& tabs = AddTabs(frame.body);
  const Footer footer = AddFooter(frame.body);
  auto& buttons = frame.root.Add<core::ButtonManager>(std::vector<core::ButtonBase*>{
      &frame.back, footer.play.GetNode().Get<core::ButtonExtended>()});

  std::vector<core::AnimatedUI*> animations{&footer.element};
  animations.insert(animations.end(), frame.animations.begin(), frame.animations.end());
  auto& screen = frame.root.Add<SongScreen>(SongScreen::Parts{
      .listView = list,
      .listPadding = kListPadding,
      .listSpacing = kRowSpacing,
      .cells = {.songCell = BuildSongItem, .importRow = BuildImportSongRow},
      .btnPlay = footer.play,
      .animations = animations,
      .buttonManager = buttons,
      .tapButtonCategoryManager = tabs,
      .totalStarText = stars,
      .totalStarElement = *stars.GetNode().Get<core::AnimatedUI>(),
  });
  // Hidden as they are after disappearing, so that the first showing comes in as every other.
  for (core::AnimatedUI* element : animations) element->SetDisappear();
  return screen;
}

}  // namespace purrlo::screens
