#include "screens/songs/song_screen_layout.h"

#include "core/controls/button_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "engine/draw/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "screens/hud/total_star_layout.h"
#include "screens/kit/list_look.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/menu_screen_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/songs/category_tab_layout.h"
#include "screens/songs/play_button_layout.h"
#include "screens/songs/song_item_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels. The sheet of rows stands between the tabs and the Play button.
constexpr float kSheetSide = 24;
constexpr float kTabsHeight = 168;
constexpr float kTabsSide = kSheetSide + 40;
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
// The screen comes in quickly; its parts follow.
constexpr float kScreenAppearSeconds = 0.2f;
constexpr float kSheetDelay = 0.05f;
constexpr float kFooterDelay = 0.1f;

// The import row, first in the local category.
constexpr float kImportRim = 8;
constexpr float kImportDisc = 136;
constexpr float kImportSide = 26;
constexpr float kImportTextLeft = kImportSide + kImportDisc + 24;
constexpr float kImportTitle = 52;

core::AnimatedUI& Quietly(core::AnimatedUI& element, float delay) {
  element.appearDelay = delay;
  element.deactivateOnDisappear = false;
  return element;
}

struct Tabs {
  TapButtonCategoryManager& manager;
  core::AnimatedUI& element;
};

// The row of tabs sits on the sheet, in the middle, as wide as its tabs when they fit.
Tabs AddTabs(Node& body) {
  Node& area = kit::AddBand(body, "Tabs", anchor::kTop, 0, kTabsHeight + kCategoryTabOverlap,
                            kTabsSide, kTabsSide);
  area.Add<Group>();
  core::AnimatedUI& element = Quietly(area.Add<core::AnimatedUIFade>(), kSheetDelay);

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

  auto& manager = row.Add<TapButtonCategoryManager>(TapButtonCategoryManager::Parts{
      .scrollRect = scroll,
      .contentScrollView = content,
      .fullSizeRect = area,
      .tabTemplate = BuildCategoryTab,
      .listImageCategorySong = {{catalogue::CategorySong::Purrlocats, "ui/paw"},
                                {catalogue::CategorySong::Instrumental, "ui/music"},
                                {catalogue::CategorySong::Test, "ui/gear"}},
  });
  return {manager, element};
}

struct Sheet {
  ScrollView& list;
  core::AnimatedUI& element;
};

Sheet AddSheet(Node& body) {
  Node& sheet = body.AddChild("Sheet");
  sheet.Rect().Fill(
      {.left = kSheetSide, .top = kTabsHeight, .right = kSheetSide, .bottom = kFooterHeight});
  kit::Outlined(sheet, "ui/panel", kit::kPaper);
  sheet.Add<Group>();
  core::AnimatedUI& element =
      Quietly(sheet.Add<core::AnimatedUIZoom>(Vec2(0.96f), Vec2(1)), kSheetDelay);
  ScrollView& list = AddScrollView(sheet, "List", kVertical);
  list.GetNode().Rect().Fill(Insets::All(kSheetInset));
  return {list, element};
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
  return {play, Quietly(slide, kFooterDelay)};
}

}  // namespace

core::ItemBaseView& BuildImportSongRow(Node& parent) {
  Node& row = parent.AddChild("ImportSong");
  auto& tap = row.Add<Button>();
  row.Add<Image>("ui/panel", kit::kCardRim);
  Node& face = row.AddChild("Face");
  face.Rect().Fill(Insets::All(kImportRim));
  face.Add<Image>("ui/panel", kit::kCream);
  Node& disc = AddAt(row, "Disc", anchor::kLeft, {kImportSide, 0}, Vec2(kImportDisc));
  disc.Add<Image>("ui/disc", kit::kTeal);
  disc.AddChild("Rim").Add<Image>("ui/disc_rim");
  Node& glyph = disc.AddChild("Glyph");
  glyph.Rect().Fill(Insets::All(kImportDisc / 4));
  glyph.Add<Image>("ui/arrow_down").keepsAspect = true;

  Node& words = row.AddChild("Words");
  words.Rect().Fill({.left = kImportTextLeft, .top = 24, .right = kImportSide, .bottom = 24});
  words.Add<Stack>(Stack::Options{.spacing = 4, .align = anchor::kLeft, .stretches = true});
  TextStyle title = kit::OnPaper(kImportTitle);
  title.align = anchor::kLeft;
  kit::AddText(words, "song_import_title", title).GetNode().SetName("Title");
  TextStyle hint = kit::SoftOnPaper(kit::kSmallestText);
  hint.align = anchor::kLeft;
  kit::AddText(words, "song_import_hint", hint).GetNode().SetName("Hint");

  auto& view = row.Add<core::ItemBaseView>();
  tap.OnClick.Listen(view, [] {
    core::SoundManager::PlayClickSfx();
    if (CanvasMenuGameplay* home = CanvasMenuGameplay::Instance()) home->ShowFileBrowser();
  });
  return view;
}

SongScreen& BuildSongScreen(Node& root) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "SongScreen");
  canvas.Add<Group>();
  auto& screenFade = canvas.Add<core::AnimatedUIFade>();
  screenFade.appearDelay = 0;
  screenFade.appearDuration = kScreenAppearSeconds;
  const kit::MenuScreenFrame frame = kit::AddMenuScreenFrame(canvas, "menu_songs");
  TotalStarText& stars = BuildTotalStarText(frame.titleBar, anchor::kTopRight,
                                            {-kit::kScreenEdge, -kit::kScreenEdge - 16});

  const Sheet sheet = AddSheet(frame.body);
  const Tabs tabs = AddTabs(frame.body);
  const Footer footer = AddFooter(frame.body);
  auto& buttons = canvas.Add<core::ButtonManager>(std::vector<core::ButtonBase*>{
      &frame.back, footer.play.GetNode().Get<core::ButtonExtended>()});

  auto& screen = canvas.Add<SongScreen>(SongScreen::Parts{
      .listView = sheet.list,
      .listPadding = kListPadding,
      .listSpacing = kRowSpacing,
      .cells = {.songCell = BuildSongItem, .importRow = BuildImportSongRow},
      .btnPlay = footer.play,
      .animations = {&sheet.element, &tabs.element, &footer.element, &screenFade},
      .buttonManager = buttons,
      .tapButtonCategoryManager = tabs.manager,
      .totalStarText = stars,
      .totalStarElement = *stars.GetNode().Get<core::AnimatedUI>(),
  });
  for (core::AnimatedUI* element : {&sheet.element, &tabs.element, &footer.element}) {
    element->SetDisappear();
  }
  screenFade.SetDisappear();
  return screen;
}

}  // namespace purrlo::screens
