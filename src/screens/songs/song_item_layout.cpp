/*
 * Builds the two kinds of row in the song list: the import row, which opens the file browser, and
 * the song row, which SongItemView drives. Both start from the same card and disc, so their words
 * begin at the same left edge. The helpers each build one piece under a parent node and return
 * references to what has to change later. BuildSongItem gathers those references into
 * SongItemView::Parts; this code sets only starting looks, and the view fills in the song.
 */
#include "screens/songs/song_item_layout.h"

#include "core/sound/sound_manager.h"
#include "core/ui/color_state.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "screens/kit/button.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels. The row is a card: a soft rim, and the face inside it.
constexpr float kRim = 8;
constexpr float kSide = 26;
// The disc with the note, on the left.
constexpr float kDiscSize = 136;
constexpr float kGlyphSize = 76;
constexpr float kPatternSize = 60;
// 26 + 136 + 24: the words start 186 from the row's left edge.
constexpr float kInfoLeft = kSide + kDiscSize + 24;
// The buttons on the right: play, or watch, which grows with its words, or the price.
constexpr Vec2 kPlaySize{136, kit::kButtonHeight};
constexpr float kWatchMinWidth = 200;
constexpr float kWatchMaxWidth = 260;
constexpr float kWatchIconInset = 26;
constexpr float kWatchIconSize = 64;
// 26 + 64 + 8: the words start 98 from the button's left edge, clear of the icon.
constexpr float kWatchTextLeft = kWatchIconInset + kWatchIconSize + 8;
constexpr float kWatchTextRight = 26;
constexpr float kWatchText = 46;
constexpr Vec2 kPriceSize{220, 88};
constexpr float kCoinSize = 76;
// The name keeps clear of the widest button; the line below it, of the play button alone, which
// is the only one beside a record.
constexpr float kNameRight = kSide + kWatchMaxWidth + 16;
// 26 + 136 + 16 keeps 178 free on the right, against 302 beside the name, so the lower line is 124
// wider.
constexpr float kDetailsRight = kSide + kPlaySize.x + 16;
constexpr float kNameHeight = 72;
// In a row 204 high the name takes 28 to 100 from the top, and the details, measured from the
// bottom, 114 to 178. That leaves 14 between them; a change to one height or margin has to keep
// the two apart.
constexpr float kNameTop = 28;
constexpr float kNameText = 52;
constexpr float kDetailsHeight = 64;
constexpr float kDetailsBottom = 26;
constexpr float kDetailsText = 40;
constexpr float kDetailsGap = 14;
constexpr float kStarSize = 46;
constexpr Vec2 kBarSize{220, 30};
constexpr float kProgressNoteSize = 44;
constexpr float kBarRim = 5;
// The "new" tag stands on the card's top edge, above the disc.
constexpr Vec2 kBadgeSize{140, 58};
// 26 - 8 starts the tag at 18, a little to the left of the disc.
constexpr Vec2 kBadgeOverhang{kSide - 8, 20};
constexpr float kBadgeText = 36;
// The import row's title and hint, in its middle.
constexpr float kImportWordsMargin = 24;

constexpr const char* kLevelEasy = "ui/level_easy";
constexpr const char* kLevelMedium = "ui/level_medium";
constexpr const char* kLevelHard = "ui/level_hard";

struct Card {
  Image& rim;
  Image& face;
};

// A cream face on a soft rim: a row of the list.
Card AddCard(Node& row) {
  // The rim comes before the face, which covers it except for the 8 pixels of its inset.
  Image& rim = row.AddChild("Rim").Add<Image>("ui/panel", kit::kCardRim);
  Node& face = row.AddChild("Face");
  face.Rect().Fill(Insets::All(kRim));
  return {rim, face.Add<Image>("ui/panel", kit::kCream)};
}

// A disc on the left of a row, with its glyph in white.
Node& AddDisc(Node& row, Color color, const std::string& glyphSprite) {
  Node& disc = AddAt(row, "Disc", anchor::kLeft, {kSide, 0}, Vec2(kDiscSize));
  disc.Add<Image>("ui/disc", color);
  disc.AddChild("Rim").Add<Image>("ui/disc_rim");
  Node& glyph = AddAt(disc, "Glyph", anchor::kCenter, {0, 0}, Vec2(kGlyphSize));
  glyph.Add<Image>(glyphSprite).keepsAspect = true;
  return disc;
}

// References into the row's own nodes, good for as long as the row exists.
struct Disc {
  core::SpriteStates& glyph;
  Node& pattern;
  Button& information;
};

// A lilac disc with a note, or a lock while the song cannot be had; a paw on it for the songs that
// the cats play. A tap on it explains a lock that videos open.
Disc AddSongDisc(Node& row) {
  Node& disc = AddDisc(row, kit::kLilac, "ui/music");
  // The glyph already shows the note; the states let the view swap it for the lock without
  // touching the disc.
  auto& states = disc.Find("Glyph")->Add<core::SpriteStates>("ui/lock", "ui/music");

  // The offset moves the small disc outwards from the corner by a quarter of its size, 15, so that
  // it covers less of the note.
  Node& pattern = AddAt(disc, "CatSong", anchor::kBottomRight,
                        {kPatternSize / 4, -kPatternSize / 6}, Vec2(kPatternSize));
  pattern.Add<Image>("ui/disc", kit::kPink);
  pattern.AddChild("Rim").Add<Image>("ui/disc_rim");
  Node& paw = pattern.AddChild("Paw");
  // An inset of 12 on each side leaves the paw 36 of the disc's 60.
  paw.Rect().Fill(Insets::All(kPatternSize / 5));
  paw.Add<Image>("ui/paw").keepsAspect = true;
  return {states, pattern, disc.Add<Button>()};
}

// The name, running when it is too long for its box.
core::AnimatedText& AddName(Node& row) {
  Node& box = kit::AddBand(row, "Name", anchor::kTop, kNameTop, kNameHeight, kInfoLeft, kNameRight);
  // The text node is as wide as its words, which may be more than the box, so the box has to clip
  // what runs past its edges.
  box.Add<Clip>();
  Node& name = AddAt(box, "Text", anchor::kLeft, {0, 0}, {0, kNameHeight});
  TextStyle style = kit::OnPaper(kNameText);
  style.wraps = false;
  style.minSize = 0;
  Label& label = name.Add<Label>("", style);
  name.Add<FitToContent>(kHorizontal);
  return box.Add<core::AnimatedText>(label, box);
}

// As wide as its contents and of a fixed height, so a group can be nested in another, as the stars
// are in the record, and still line up with the text beside it.
Node& AddDetailsGroup(Node& details, std::string name) {
  Node& group = details.AddChild(std::move(name));
  group.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kDetailsGap});
  group.Add<FitToContent>(kHorizontal);
  group.Add<StackItem>(StackItem::Options{.size = {0, kDetailsHeight}});
  return group;
}

Label& AddDetailsText(Node& parent, std::string name, const std::string& text) {
  Node& node = parent.AddChild(std::move(name));
  TextStyle style = kit::SoftOnPaper(kDetailsText);
  // Wrapping would break a long text into lines that the fixed height has no room for.
  style.wraps = false;
  Label& label = node.Add<Label>(text, style);
  node.Add<StackItem>(StackItem::Options{.size = {0, kDetailsHeight}});
  return label;
}

struct Record {
  Node& group;
  Node& starsGroup;
  std::vector<Ref<kit::StarUI>> stars;
  Node& highScore;
  Label& highscoreText;
};

Record AddRecord(Node& details) {
  Node& group = AddDetailsGroup(details, "Record");
  Node& starsGroup = AddDetailsGroup(group, "Stars");
  std::vector<Ref<kit::StarUI>> stars;
  for (int i = 0; i < 3; ++i) {
    Node& star = starsGroup.AddChild("Star");
    star.Rect().SetSize(Vec2(kStarSize));
    star.Add<StackItem>(StackItem::Options{.size = Vec2(kStarSize)});
    Image& image = star.Add<Image>("props/star_empty");
    image.keepsAspect = true;
    // Both inactive looks use the empty star, so a star not earned looks the same on a chosen row.
    stars.emplace_back(star.Add<kit::StarUI>(image, kit::StarUI::Sprites{
                                                        .active = "props/star",
                                                        .inActiveUnselected = "props/star_empty",
                                                        .inActiveSelected = "props/star_empty",
                                                    }));
  }
  // The label stands at the no-record text until the view writes a score.
  Label& score = AddDetailsText(group, "HighScore", SongItemView::kNoRecord);
  // The score goes out twice, as a node and as a label: one to show or hide, the other to write
  // to.
  return {group, starsGroup, std::move(stars), score.GetNode(), score};
}

struct Progress {
  Node& group;
  Image& fill;
};

// A lilac bar that fills as the preview comes, after a note that says what is coming.
Progress AddProgress(Node& details) {
  Node& group = AddDetailsGroup(details, "PreviewProgress");
  Node& note = group.AddChild("Note");
  note.Add<StackItem>(StackItem::Options{.size = {kProgressNoteSize, kDetailsHeight}});
  note.Add<Image>("ui/music", kit::kLilac).keepsAspect = true;
  // The slot takes the full height of the line, 64, and the bar is centred in it, so the stack
  // does not decide the bar's own height of 30.
  Node& slot = group.AddChild("BarSlot");
  slot.Add<StackItem>(StackItem::Options{.size = {kBarSize.x, kDetailsHeight}});
  Node& bar = AddAt(slot, "Bar", anchor::kCenter, {0, 0}, kBarSize);
  bar.Add<Image>("ui/pill", kit::kInk);
  Node& track = bar.AddChild("Track");
  track.Rect().Fill(Insets::All(kBarRim));
  track.Add<Image>("ui/pill", kit::kPaper);
  // The fill has the same inset as the track, so both measure 210 by 20 inside the ink edge. It is
  // added after the track to lie on top of it.
  Node& filled = bar.AddChild("Fill");
  filled.Rect().Fill(Insets::All(kBarRim));
  Image& fill = filled.Add<Image>("ui/pill", kit::kLilac);
  // Starts empty; the view raises it through the returned reference.
  fill.fill = 0;
  return {group, fill};
}

struct Watch {
  core::ButtonExtended& button;
  Node& icon;
  services::LocalizedText& label;
  core::FlexibleSizeUI& flexible;
};

// Lilac, with the video icon and the videos watched, as wide as its words.
Watch AddWatchButton(Node& actions) {
  core::ButtonExtended& button = kit::AddButton(actions, {.name = "Watch",
                                                          .textKey = SongItemView::kPlayKey,
                                                          .icon = "ui/video",
                                                          .tone = kit::Tone::Navigation,
                                                          .size = {kWatchMinWidth, kPlaySize.y}});
  Node& node = button.GetNode();
  // Held by its right edge, so a change of width moves the left edge and the button stays in line
  // with the others.
  node.Rect().Place(anchor::kRight, {0, 0}, {kWatchMinWidth, kPlaySize.y});
  node.Add<Group>();
  Node& icon = *node.Find("Icon");
  // The icon and the words are placed anew from the left edge, so their distance from it stays the
  // same whatever the button's width.
  icon.Rect().Place(anchor::kLeft, {kWatchIconInset, 6}, Vec2(kWatchIconSize));
  Node& text = *node.Find("Text");
  text.Rect().Place(anchor::kLeft, {kWatchTextLeft, 6}, {0, kPlaySize.y - 32});
  // The node takes the width of its words, which is what FlexibleSizeUI is given to measure.
  text.Add<FitToContent>(kHorizontal);
  auto& label = *text.Get<services::LocalizedText>();
  // The kit's style is copied and only the size and wrapping are changed, so the colour and the
  // rest stay the kit's.
  TextStyle style = label.Text().Style();
  style.size = kWatchText;
  style.wraps = false;
  label.Text().SetStyle(style);
  // The margin is 98 + 26 = 124, everything beside the words. Between the limits of 200 and 260
  // that leaves the words from 76 to 136.
  auto& flexible = node.Add<core::FlexibleSizeUI>(
      text, core::FlexibleSizeUI::Sizes{.minSize = kWatchMinWidth,
                                        .maxSize = kWatchMaxWidth,
                                        .margin = kWatchTextLeft + kWatchTextRight});
  return {button, icon, label, flexible};
}

struct Price {
  Node& tag;
  Label& text;
};

// A sun pill with the coin and the price, which is not a button: the screen's Play button pays.
Price AddPriceTag(Node& actions) {
  Node& tag = AddAt(actions, "Price", anchor::kRight, {0, 0}, kPriceSize);
  kit::Outlined(tag, "ui/pill", kit::kSun);
  Node& coin = AddAt(tag, "Coin", anchor::kLeft, {6, 0}, Vec2(kCoinSize));
  coin.Add<Image>("props/coin").keepsAspect = true;
  Node& number = tag.AddChild("Number");
  // The coin ends at 6 + 76 = 82 and the number starts at 86. With 24 kept on the right, the price
  // has 110 of the pill's 220.
  number.Rect().Fill({.left = kCoinSize + 10, .right = 24});
  Label& text = number.Add<Label>("", kit::OnPaper(kit::kBodyText));
  return {tag, text};
}

}  // namespace

core::ItemBaseView& BuildImportSongRow(Node& parent) {
  Node& row = parent.AddChild("ImportSong");
  auto& tap = row.Add<Button>();
  AddCard(row);
  AddDisc(row, kit::kTeal, "ui/arrow_down");

  Node& words = row.AddChild("Words");
  // No button stands on this row, so the words may run to 26 from the right edge.
  words.Rect().Fill(
      {.left = kInfoLeft, .top = kImportWordsMargin, .right = kSide, .bottom = kImportWordsMargin});
  words.Add<Stack>(Stack::Options{.spacing = 4, .align = anchor::kLeft, .stretches = true});
  kit::AddText(words, "song_import_title", kit::FromTheLeft(kit::OnPaper(kNameText)))
      .GetNode()
      .SetName("Title");
  kit::AddText(words, "song_import_hint", kit::FromTheLeft(kit::SoftOnPaper(kit::kSmallestText)))
      .GetNode()
      .SetName("Hint");

  auto& view = row.Add<core::ItemBaseView>();
  // The click sounds even when there is no home canvas; then nothing opens.
  tap.OnClick.Listen(view, [] {
    core::SoundManager::PlayClickSfx();
    if (CanvasMenuGameplay* home = CanvasMenuGameplay::Instance()) home->ShowFileBrowser();
  });
  return view;
}

SongItemView& BuildSongItem(Node& parent) {
  Node& row = parent.AddChild("SongItem");
  Button& tap = row.Add<Button>();
  // Mint on teal while chosen.
  const Card card = AddCard(row);
  // The rim and the face carry a colour state each, and both go to the view, which has to switch
  // them together for the card to match. The chosen colour comes first in each.
  auto& rimState =
      card.rim.GetNode().Add<core::ColorState>(&card.rim, kit::kChosenCardRim, kit::kCardRim);
  auto& faceState =
      card.face.GetNode().Add<core::ColorState>(&card.face, kit::kChosenCard, kit::kCream);
  const Disc disc = AddSongDisc(row);
  core::AnimatedText& name = AddName(row);

  Node& details = kit::AddBand(row, "Details", anchor::kBottom, kDetailsBottom, kDetailsHeight,
                               kInfoLeft, kDetailsRight);
  // Parts of the line stand 22 apart, wider than the 14 inside a group, so that each group reads
  // as one.
  details.Add<Stack>(
      Stack::Options{.axis = kHorizontal, .spacing = kDetailsGap + 8, .align = anchor::kLeft});
  Node& levelIcon = details.AddChild("Level");
  Image& level = levelIcon.Add<Image>(kLevelEasy, kit::kInk.WithAlpha(0.75f));
  Node& levelWords = details.AddChild("LevelText");
  levelWords.Add<StackItem>(StackItem::Options{.size = {0, kDetailsHeight}});
  TextStyle levelStyle = kit::SoftOnPaper(kDetailsText);
  levelStyle.wraps = false;
  // The key and the text are empty until the view is given a song; the icon's easy sprite is
  // likewise only a start.
  auto& levelText =
      levelWords.Add<services::LocalizedText>(levelWords.Add<Label>("", levelStyle), "");
  // The record and the progress bar are separate groups on the same line, so that the view can
  // show either without the other.
  const Record record = AddRecord(details);
  const Progress progress = AddProgress(details);

  // The box is as wide as the widest button. Play, Watch and the price all sit at its right edge
  // and overlap, so no more than one of them should show at a time.
  Node& actions = AddAt(row, "Actions", anchor::kRight, {-kSide, 0}, {kWatchMaxWidth, kPlaySize.y});
  core::ButtonExtended& play = kit::AddIconButton(
      actions, {.name = "Play", .icon = "ui/play", .tone = kit::Tone::Go, .size = kPlaySize});
  play.GetNode().Rect().Place(anchor::kRight, {0, 0}, kPlaySize);
  const Watch watch = AddWatchButton(actions);
  const Price price = AddPriceTag(actions);

  // Added after the card and the disc, so that the tag lies over them.
  Node& badge = AddAt(row, "New", anchor::kTopLeft, kBadgeOverhang, kBadgeSize);
  kit::Outlined(badge, "ui/pill", kit::kRed);
  kit::AddText(badge, "song_badge_new", kit::OverRoom(kBadgeText), {.left = 14, .right = 14});

  // The level sprites travel with the parts, so the view can change the icon without knowing their
  // names.
  return row.Add<SongItemView>(SongItemView::Parts{
      .row = tap,
      .highlightObjects = {disc.glyph},
      .pattern = disc.pattern,
      .songName = name,
      .highScore = record.highScore,
      .colorStateObjects = {rimState, faceState},
      .highscoreText = record.highscoreText,
      .stars = record.stars,
      .btnPlay = play,
      .btnWatch = watch.button,
      .iconAd = watch.icon,
      .recordGroup = record.group,
      .downloadProgress = progress.fill,
      .progressGroup = progress.group,
      .starsGroup = record.starsGroup,
      .watchLabel = watch.label,
      .badge = badge,
      .imgLevel = level,
      .textLevel = levelText,
      .spriteHardLevel = kLevelHard,
      .spriteMediumLevel = kLevelMedium,
      .spriteEasyLevel = kLevelEasy,
      .flexibleSizeObjects = {watch.flexible},
      .information = disc.information,
      .priceTag = price.tag,
      .priceText = price.text,
  });
}

}  // namespace purrlo::screens
