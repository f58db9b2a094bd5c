#include "screens/shop/skin_select_layout.h"

#include <algorithm>

#include "core/controls/button_extended.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "core/ui/canvas_util.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/system/device.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "engine/ui/touch_area.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/kit/button.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels. The panels stand as far from the top as the corner buttons of other screens, and
// OK and the shop where the home menu does.
constexpr float kPanelsTop = kit::kMenuEdge;
constexpr float kPanelGap = 24;
constexpr float kGridSide = 16;
constexpr float kPanelWidth = (kit::kMenuColumnWidth - kPanelGap) / 2;
constexpr float kCellWidth = (kPanelWidth - 2 * kGridSide) / SkinPanel::kNumberColumn;
constexpr float kButtonsBottom = 70;
// A button's card inside its cell of the grid.
constexpr Insets kCardInsets{.left = 8, .top = 6, .right = 8, .bottom = 6};
constexpr float kRim = 7;
constexpr Insets kPreviewInsets{.left = 18, .top = 12, .right = 18, .bottom = 12};
constexpr Vec2 kCheckSize{56, 56};
constexpr float kCheckTick = 34;
// What lies over the room while the panels are open: a veil, lighter than a pop-up's.
constexpr Color kVeil = kit::kInk.WithAlpha(0.25f);
constexpr float kPanelStartScale = 0.9f;
// Above and below the grid, in the margins that the grid's view keeps.
constexpr float kNameText = kit::kBodyText;
constexpr float kArrowSize = 64;
constexpr Color kArrowColor = kit::kInk.WithAlpha(0.3f);
// The cats' heads stand about this far above their feet, on any screen.
constexpr float kHeadAboveFeet = 470;
constexpr float kTallestPanel = SkinPanel::kItemSize * SkinPanel::kMaxRow +
                                2 * SkinPanel::kItemMargin + SkinPanel::kBackgroundPadding;
// The panels shrink no further, so that a button stays large enough for a finger.
constexpr float kSmallestPanelScale = 0.75f;

// The name of the cat that the panel's side wears, over its grid.
class ChosenCatName : public Component {
 public:
  ChosenCatName(SkinPanel& panel, services::LocalizedText& name) : panel_(panel), name_(name) {}

 private:
  void OnActivate() override {
    Follow(panel_->OnSkinSelected, [this](const core::ShopItemData& cat) {
      if (name_) name_->SetTextLocalized(cat.title);
    });
  }

  Ref<SkinPanel> panel_;
  Ref<services::LocalizedText> name_;
};

// Stands a panel over the cat that it dresses, and shrinks it from its top so that it keeps clear
// of the cats' heads at its tallest, where the screen is short or the banner takes a part of it.
class StandOverCat : public Component {
 public:
  explicit StandOverCat(bool isLeft) : isLeft_(isLeft) {}

 private:
  void OnLateFrame() override {
    Node& half = GetNode();
    Node* band = half.Parent();
    const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance();
    const Node* cat = scene != nullptr ? scene->GetCharacter(isLeft_) : nullptr;
    if (band == nullptr || cat == nullptr || band->Rect().Size().y <= 0) return;

    const float pixelsPerUnit = band->Rect().OnScreen().Size().y / band->Rect().Size().y;
    const float feet =
        notes::GameplaySceneTesterSetting::CatScreenPercentage() * Device::Current().screenSize.y;
    const float heads = feet + kHeadAboveFeet * pixelsPerUnit;
    const float room = (band->Rect().OnScreen().max.y - heads) / pixelsPerUnit;
    const float scale = std::clamp(room / kTallestPanel, kSmallestPanelScale, 1.f);
    half.SetScale(Vec2(scale));

    // Sideways it keeps to the screen, clear of the edges.
    const float catX =
        (band->ToWorld().Inverse() * (Camera::WorldToScreen() * cat->WorldPosition())).x;
    const float reach = band->Rect().Size().x / 2 - kit::kMenuSide - kPanelWidth * scale / 2;
    half.Rect().SetOffset({std::clamp(catX, -reach, reach), 0});
  }

  bool isLeft_;
};

// A band at the top of its parent: from `fromTop` down, `height` high, `side` from either side.
void PlaceBand(Node& node, float fromTop, float height, float side) {
  node.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  node.Rect().SetMargins(
      {.left = side, .top = fromTop, .right = side, .bottom = -(fromTop + height)});
}

// A card of the shop's kind, over the whole of a button but for a little room around it.
Node& AddCard(Node& button, std::string name, Color rim, Color face) {
  Node& card = button.AddChild(std::move(name));
  card.Rect().Fill(kCardInsets);
  card.AddChild("Rim").Add<Image>("ui/panel", rim);
  Node& inside = card.AddChild("Face");
  inside.Rect().Fill(Insets::All(kRim));
  inside.Add<Image>("ui/panel", face);
  return card;
}

SkinPanel& AddPanel(Node& band, bool isLeft, gameplay::CatSkinSetup& cat) {
  Node& half = AddAt(band, isLeft ? "LeftHalf" : "RightHalf", anchor::kTop, {0, 0},
                     {kPanelWidth, kTallestPanel});
  half.Add<StandOverCat>(isLeft);
  Node& panel = half.AddChild(isLeft ? "LeftSkinPanel" : "RightSkinPanel");
  panel.Rect().Fill();
  panel.Rect().SetPivot(anchor::kTop);
  panel.Add<Group>();
  auto& element = panel.Add<core::AnimatedUIZoom>(Vec2(kPanelStartScale), Vec2(1));
  // The panels come in at once, the buttons below a moment later.
  element.appearDelay = 0;

  const float height = SkinPanel::GridHeight(0);
  Node& background = panel.AddChild("Background");
  PlaceBand(background, 0, height + SkinPanel::kBackgroundPadding, 0);
  kit::Outlined(background, "ui/panel", kit::kPaper);

  ScrollView& scroll = AddScrollView(background, "List", kVertical);
  PlaceBand(scroll.GetNode(), SkinPanel::kBackgroundPadding / 2, height, kGridSide);
  scroll.ends = ScrollView::Ends::Clamped;
  Node& content = scroll.Content();
  content.Add<Stack>(Stack::Options{.axis = kVertical, .stretches = true});
  content.Add<FitToContent>(kVertical);
  Node& heading = kit::AddRow(content, "Name", SkinPanel::kItemMargin);
  TextStyle nameStyle = kit::OnPaper(kNameText);
  nameStyle.wraps = false;
  services::LocalizedText& name = kit::AddText(heading, "", nameStyle);
  Node& group = content.AddChild("Grid");
  group.Add<Grid>(Grid::Options{.columns = SkinPanel::kNumberColumn,
                                .cellSize = {kCellWidth, SkinPanel::kItemSize}});
  // The panel points down at the cat that it dresses.
  Node& foot = kit::AddRow(content, "Foot", SkinPanel::kItemMargin);
  AddAt(foot, "Arrow", anchor::kCenter, {0, 0}, Vec2(kArrowSize))
      .Add<Image>("ui/arrow_down", kArrowColor)
      .keepsAspect = true;

  auto& skins = panel.Add<SkinPanel>(SkinPanel::Parts{.animated = element,
                                                      .itemTemplate = BuildSkinBtn,
                                                      .isLeft = isLeft,
                                                      .background = background,
                                                      .scrollView = scroll,
                                                      .itemGroup = group,
                                                      .catSkin = cat});
  heading.Add<ChosenCatName>(skins, name);
  return skins;
}

}  // namespace

// The cream card, the mint one over it while chosen, and the check in its corner.
SkinBtn& BuildSkinBtn(Node& itemGroup) {
  Node& node = itemGroup.AddChild("SkinBtn");
  AddCard(node, "Card", kit::kCardRim, kit::kCream);
  Node& chosen = AddCard(node, "Chosen", kit::kChosenCardRim, kit::kChosenCard);
  Node& picture = node.AddChild("Preview");
  picture.Rect().Fill(kPreviewInsets);
  Image& preview = picture.Add<Image>(Sprite());
  preview.keepsAspect = true;
  Node& check = AddAt(node, "Check", anchor::kTopRight, {0, 0}, kCheckSize);
  kit::Outlined(check, "ui/disc", kit::kTeal);
  AddAt(check, "Tick", anchor::kCenter, {0, 0}, Vec2(kCheckTick))
      .Add<Image>("ui/check")
      .keepsAspect = true;
  auto& button = node.Add<core::ButtonExtended>(core::ButtonBase::Options{
      .soundFx = AudioClip::Packaged("audio/sfx/click.mp3"),
  });
  return node.Add<SkinBtn>(SkinBtn::Parts{
      .selectBackground = chosen, .SelectImage = check, .preview = preview, .button = button});
}

SkinSelectScreen& BuildSkinSelectScreen(Node& root, const ShopCats& cats) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "SkinSelectCanvas");
  canvas.Add<core::CanvasUtil>();
  Node& screenNode = canvas.AddChild("SkinSelectScreen");
  screenNode.Rect().Fill();

  // Nothing behind hears a touch while the panels are open.
  Node& veil = screenNode.AddChild("Veil");
  veil.Rect().Fill();
  veil.Add<TouchArea>();
  veil.Add<Image>(kVeil);
  veil.Add<Group>();
  auto& background = veil.Add<core::AnimatedUIFade>();

  Node& frame = AddSafeArea(screenNode).AddChild("BelowBanner");
  frame.Rect().Fill();
  frame.Add<core::RectTransformWithBanner>(
      core::RectTransformWithBanner::Options{.property = core::RectTransformProperty::Offset,
                                             .updateOnStates = {core::GameState::SelectSkin}});
  Node& panels = kit::AddBand(frame, "Panels", anchor::kTop, kPanelsTop, kTallestPanel);
  SkinPanel& left = AddPanel(panels, true, cats.left);
  SkinPanel& right = AddPanel(panels, false, cats.right);

  Node& row =
      AddAt(frame, "Buttons", anchor::kBottom, {0, kButtonsBottom}, {0, kit::kButtonHeight});
  row.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kit::kGap});
  core::ButtonExtended& shop = kit::AddButton(row, {.id = core::ButtonID::Shop,
                                                    .textKey = "menu_shop",
                                                    .icon = "ui/paw",
                                                    .tone = kit::Tone::Shop});
  core::ButtonExtended& ok = kit::AddButton(row, {.name = "OK", .textKey = "button_ok"});
  shop.GetNode().Add<Group>();
  ok.GetNode().Add<Group>();
  auto& shopElement = shop.GetNode().Add<core::AnimatedUIZoom>();
  auto& okElement = ok.GetNode().Add<core::AnimatedUIZoom>();

  auto& screen = screenNode.Add<SkinSelectScreen>(SkinSelectScreen::Parts{
      .leftPanel = left,
      .rightPanel = right,
      .background = background,
      .btnOK = okElement,
      .btnShop = shopElement,
  });
  ok.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.OnSaveClick(); });
  shop.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.OnShopClick(); });
  return screen;
}

}  // namespace purrlo::screens
