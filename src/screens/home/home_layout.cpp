/*
 * Builds the node tree of the home canvas and wires it up, and holds no state of its own.
 * BuildHomeCanvas lays out the areas, then calls the builders of the HUD, the lives, the guide,
 * the menu and the screens, and gathers the references they return into the Parts of one
 * CanvasMenuGameplay. The menu's helpers add their buttons to a shared list of controls, which has
 * to be complete before the ButtonManager takes it. The order matters: the parts come first, then
 * the component that refers to them, and the listeners last, since they call into it.
 */
#include "screens/home/home_layout.h"

#include "core/controls/button_manager.h"
#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/canvas_util.h"
#include "engine/base/enum_names.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "screens/home/booster_layout.h"
#include "screens/home/song_name_band.h"
#include "screens/hud/hud_layout.h"
#include "screens/hud/lives_layout.h"
#include "screens/kit/badge.h"
#include "screens/kit/button.h"
#include "screens/kit/coin_counter.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/next_song/next_song_layout.h"
#include "screens/pause/pause_layout.h"
#include "screens/promotions/promotion_layout.h"
#include "screens/result/result_layout.h"
#include "screens/revive/revive_layout.h"
#include "screens/shop/select_skin_btn.h"
#include "screens/tutorial/guide_layout.h"
#include "screens/tutorial/tutorial_layout.h"
#include "screens/tutorial/tutorial_manager.h"

namespace purrlo::screens {
namespace {

using core::ButtonID;
using kit::AddAt;

// Design pixels.
constexpr float kEdge = 36;
constexpr float kTopAreaHeight = 420;
constexpr float kSongNameText = 80;
// The corner buttons and the coins, and the HUD's bar, from the top of the safe area.
constexpr float kTopBarHeight = 170;
// Also the floor for the read-outs below and the start of the room left under the offers, so the
// three heights change together.
constexpr float kMenuBottom = 70;
constexpr float kMenuSpacing = 64;
// How far below its place a menu button waits, hidden.
constexpr float kMenuDrop = 420;
// With the menu row starting at 70, menu buttons can be up to 330 - 70 = 260 tall before they
// reach the lowest offer.
constexpr float kSideButtonsBottom = 330;
// The developers' read-outs, in the bottom corners beside the menu.
constexpr Vec2 kReadoutSize{220, 56};
// A read-out ends at 12 + 56 = 68, just under the menu row's lower edge at 70.
constexpr float kReadoutBottom = 12;

// The elements that slide up into the menu from below the screen.
core::AnimatedUI& SlideUp(Node& node) {
  node.Add<Group>();
  // The offset is read once, here, so the node must already stand in its final place. A button at
  // (0, 0) in its slot waits at (0, -420); moving it afterwards would not move either end of the
  // slide.
  const Vec2 shown = node.Rect().Offset();
  return node.Add<core::AnimatedAnchorPosition>(shown, shown - Vec2(0, kMenuDrop));
}

// For elements that keep their place while they come and go. Unlike SlideUp it reads no position,
// so the node may be placed before or after.
core::AnimatedUI& FadeIn(Node& node) {
  node.Add<Group>();
  return node.Add<core::AnimatedUIFade>();
}

struct AdminButtons {
  core::AnimatedUI& theme;
  core::AnimatedUI& skins;
};

// The developers' ways to the theme screen and the skin picker, in a row beside the settings, out
// of the way of the menu and the offers. Each stands in a slot that the menu switches off when
// admin mode is.
AdminButtons AddAdminButtons(Node& topArea, const CanvasMenuGameplay::MenuScreens& screens,
                             std::vector<core::ButtonBase*>& controls) {
  // Places count from the left corner, where the settings button has place 0, so the slots here
  // start at 1. Place 2 begins two button widths and two gaps to the right of kEdge.
  const auto addSlot = [&topArea](const char* name, int place) -> Node& {
    const float x = kEdge + static_cast<float>(place) * (kit::kIconButtonSize.x + kit::kGap);
    return AddAt(topArea, name, anchor::kTopLeft, {x, -kEdge}, kit::kIconButtonSize);
  };
  Node& themeSlot = addSlot("AdminThemesSlot", 1);
  core::ButtonExtended& theme = kit::AddIconButton(themeSlot, {.id = ButtonID::Theme,
                                                               .icon = "ui/palette",
                                                               .tone = kit::Tone::Navigation,
                                                               .size = kit::kIconButtonSize});
  // Two buttons carry ButtonID::Theme, this one and the offer on the right; a name of its own
  // tells the nodes apart.
  theme.GetNode().SetName("AdminThemes");
  controls.push_back(&theme);

  Node& skinsSlot = addSlot("AdminSkinsSlot", 2);
  // Has no id and stays out of the controls, so its clicks do not come through the ButtonManager:
  // SelectSkinBtn gets the button, its slot and the function that opens the picker.
  core::ButtonExtended& skins = kit::AddIconButton(skinsSlot, {.name = "AdminSkins",
                                                               .icon = "ui/skins",
                                                               .tone = kit::Tone::Navigation,
                                                               .size = kit::kIconButtonSize});
  skins.GetNode().Add<SelectSkinBtn>(
      SelectSkinBtn::Parts{.btn = skins, .openPanels = screens.skins, .thisBtn = skinsSlot});
  // Filled by position, and both fields have the same type, so a swap would compile and exchange
  // the two buttons unnoticed.
  return {FadeIn(theme.GetNode()), FadeIn(skins.GetNode())};
}

// What BuildMenu hands back. The settings element has a field here because MenuButtons has none
// for it, though it joins the list of menu elements later.
struct Menu {
  CanvasMenuGameplay::MenuButtons buttons;
  core::AnimatedUI& settings;
  std::vector<core::ButtonBase*> controls;
  BoosterButtonParts booster;
};

// One menu button in a slot of its own, so that its slide does not move its neighbours.
core::AnimatedUI& AddMenuSlot(Node& row, const kit::ButtonLook& look,
                              std::vector<core::ButtonBase*>& controls) {
  Node& slot = row.AddChild(std::string(NameOf(look.id)) + "Slot");
  slot.Add<StackItem>(StackItem::Options{.size = kit::kMenuButtonSize});
  // The size is set here for both the slot and the button, so callers leave it out of their look.
  kit::ButtonLook square = look;
  square.size = kit::kMenuButtonSize;
  core::ButtonExtended& button = kit::AddMenuButton(slot, square);
  controls.push_back(&button);
  // The slide goes on the button and not on the slot, whose place belongs to the row's Stack.
  return SlideUp(button.GetNode());
}

// Fills three places: the corner buttons in the top area, the main row, and the offers on the
// right. The buttons made here go into the controls, except the developers' skins button.
Menu BuildMenu(Node& safe, Node& topArea, const CanvasMenuGameplay::MenuScreens& screens) {
  std::vector<core::ButtonBase*> controls;
  core::ButtonExtended& settingsButton =
      kit::AddIconButton(topArea, {.id = ButtonID::Settings,
                                   .icon = "ui/gear",
                                   .tone = kit::Tone::Navigation,
                                   .size = kit::kIconButtonSize});
  // This button has no slot or Stack to place it. Offsets count upwards, so 36 below the top edge
  // is -36.
  settingsButton.GetNode().Rect().Place(anchor::kTopLeft, {kEdge, -kEdge}, kit::kIconButtonSize);
  controls.push_back(&settingsButton);
  const AdminButtons admin = AddAdminButtons(topArea, screens, controls);

  Node& row = AddAt(safe, "Menu", anchor::kBottom, {0, kMenuBottom}, {0, kit::kMenuButtonSize.y});
  // Once the anchors are at both bottom corners, the width of 0 means no difference from the
  // parent's, and the row spans the safe area.
  row.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kMenuSpacing});
  core::AnimatedUI& songs = AddMenuSlot(
      row, {.id = ButtonID::Songs, .textKey = "menu_songs", .icon = "ui/music"}, controls);
  // Despite its id, this button follows the shop: it has the shop's text and badge, and shows only
  // if screens.shop is set. screens.skins serves the developers' button instead.
  core::AnimatedUI& skins = AddMenuSlot(row,
                                        {.id = ButtonID::SelectSkins,
                                         .textKey = "menu_shop",
                                         .icon = "ui/paw",
                                         .tone = kit::Tone::Shop},
                                        controls);
  // How many cats and foods can be had now.
  kit::BuildBadge(skins.GetNode(), core::NotificationType::Shop);
  core::AnimatedUI& building = AddMenuSlot(row,
                                           {.id = ButtonID::Building,
                                            .textKey = "menu_house",
                                            .icon = "ui/house",
                                            .tone = kit::Tone::Coins},
                                           controls);
  // A feature that the game does not have leaves no gap in the row.
  skins.GetNode().Parent()->SetActive(screens.shop != nullptr);
  // The parent is the slot; hiding the button alone would leave the slot in the row. The buttons
  // are built either way, so the references in MenuButtons stay valid. The scene is looked up
  // once, here, so it must be registered before the canvas is built.
  building.GetNode().Parent()->SetActive(Scenes::IsRegistered(CanvasMenuGameplay::kBuildingScene));

  // The smaller offers stand on the right, above the menu.
  Node& side = AddAt(safe, "Offers", anchor::kBottomRight, {-kEdge, kSideButtonsBottom}, {0, 0});
  side.Add<Stack>(Stack::Options{.spacing = kit::kGap, .align = anchor::kBottomRight});
  // The node starts at 0 by 0 and takes its size from its contents on both axes. Held by its
  // bottom right corner, it grows up and to the left.
  side.Add<FitToContent>(kHorizontal);
  side.Add<FitToContent>(kVertical);
  // Like AddMenuSlot, but the look keeps its own size, so callers must pass the same
  // kIconButtonSize that the slot has.
  auto addSide = [&](const kit::ButtonLook& look) -> core::AnimatedUI& {
    Node& slot = side.AddChild(std::string(NameOf(look.id)) + "Slot");
    slot.Add<StackItem>(StackItem::Options{.size = kit::kIconButtonSize});
    core::ButtonExtended& button = kit::AddIconButton(slot, look);
    controls.push_back(&button);
    return SlideUp(button.GetNode());
  };
  core::AnimatedUI& daily = addSide({.id = ButtonID::DailyReward,
                                     .icon = "ui/gift",
                                     .tone = kit::Tone::Coins,
                                     .size = kit::kIconButtonSize});
  core::AnimatedUI& theme = addSide({.id = ButtonID::Theme,
                                     .icon = "ui/palette",
                                     .tone = kit::Tone::Navigation,
                                     .size = kit::kIconButtonSize});
  Node& boosterSlot = side.AddChild("BoosterExtraHeartsSlot");
  boosterSlot.Add<StackItem>(StackItem::Options{.size = kit::kIconButtonSize});
  // The booster brings its own animated element, so no SlideUp is added here.
  BoosterButtonParts booster = BuildBoosterButton(boosterSlot);
  controls.push_back(&booster.button);

  return {.buttons = {.songButton = songs,
                      .skinButton = skins,
                      .themeButton = theme,
                      .buildingButton = building,
                      .dailyRewardButton = daily,
                      .boosterExtraHeartsButton = booster.element,
                      .adminThemeButton = admin.theme,
                      .adminSkinButton = admin.skins},
          .settings = FadeIn(settingsButton.GetNode()),
          .controls = std::move(controls),
          .booster = booster};
}

// Null where the floor above has no read-out to give.
Node* AddReadout(Node& safe, const char* name, Vec2 corner,
                 const std::function<void(Node& place)>& build) {
  if (!build) return nullptr;
  // The inset points inwards from either side: corner.x is 0 on the left and gives 36, 1 on the
  // right and gives -36.
  const float x = corner.x < 0.5f ? kEdge : -kEdge;
  Node& place = AddAt(safe, name, corner, {x, kReadoutBottom}, kReadoutSize);
  build(place);
  // Switched off only after it is built; it stays hidden until something activates it through the
  // pointer in Parts.
  place.SetActive(false);
  return &place;
}

}  // namespace

// Returns the component that lives on the new canvas node. The screens come by value because they
// are read while the menu is built and then moved into the Parts.
CanvasMenuGameplay& BuildHomeCanvas(Node& root, CanvasMenuGameplay::MenuScreens screens,
                                    const DeveloperReadouts& readouts) {
  Node& canvas = AddCanvas(root, "HomeCanvas");
  canvas.Add<core::CanvasUtil>();
  Node& safe = AddSafeArea(canvas);
  Node& topArea = AddAt(safe, "TopArea", anchor::kTop, {0, 0}, {0, kTopAreaHeight});
  topArea.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});

  // The song's name, over the room's window, below the top bar and above the cats' bubble.
  Node& topBarFoot = AddAt(topArea, "TopBarFoot", anchor::kTop, {0, -kTopBarHeight}, {0, 0});
  Node& songNameNode =
      AddAt(canvas, "SongName", anchor::kCenter, {0, 0}, {0, kit::kSongNameHeight});
  songNameNode.Rect().SetAnchors({anchor::kLeft, anchor::kRight});
  Node& songNameText = songNameNode.AddChild("Text");
  // Insets of 36 at the left and right keep a long name off the edges of the screen.
  songNameText.Rect().Fill({kEdge, 0, kEdge, 0});
  Label& songName = songNameText.Add<Label>("", kit::OverRoom(kSongNameText));
  core::AnimatedUI& songNameElement = FadeIn(songNameNode);

  // The coins hang 36 + 16 = 52 below the top, 16 lower than the corner buttons.
  meta::CurrencyManager& coins =
      kit::AddCoinCounter(topArea, anchor::kTopRight, {-kEdge, -kEdge - 16});
  core::AnimatedUI& coinElement = FadeIn(coins.GetNode());
  // A plain Button outside the controls; its click is connected directly, near the end of this
  // function.
  coins.GetNode().Add<Button>();

  HudParts hud = BuildHud(topArea);
  LivesParts lives = BuildLivesRow(topArea);
  GuideUI& guide = BuildGuide(canvas);
  // The band needs the guide's "Bubble" node, so the guide has to be built first, and renaming
  // that node there breaks this line.
  songNameNode.Add<SongNameBand>(topBarFoot, *guide.GetNode().Find("Bubble"));
  Menu menu = BuildMenu(safe, topArea, screens);
  Node* stats = AddReadout(safe, "Stats", anchor::kBottomLeft, readouts.stats);
  Node* songTime = AddReadout(safe, "SongTime", anchor::kBottomRight, readouts.songTime);
  BuildTutorialManager(canvas);

  ResultScreen& result = BuildResultScreen(canvas);
  NextSongScreen& nextSong = BuildNextSongScreen(canvas);
  ReviveScreen& revive = BuildReviveScreen(canvas);
  PauseScreen& pause = BuildPauseScreen(canvas);
  BuildBannerOverlay(canvas, topArea);

  auto& buttons = canvas.Add<core::ButtonManager>(menu.controls);
  // The fields of menu are references, so these pointers lead to components on the nodes and not
  // into the local struct, and they outlast this call.
  std::vector<core::AnimatedUI*> mainMenu = {
      &menu.settings,
      &coinElement,
      &menu.buttons.songButton,
      &menu.buttons.skinButton,
      &menu.buttons.buildingButton,
      &menu.buttons.themeButton,
      &menu.buttons.dailyRewardButton,
      &menu.buttons.boosterExtraHeartsButton,
      &menu.buttons.adminThemeButton,
      &menu.buttons.adminSkinButton,
  };
  // An empty function means there is no settings screen to open. The test has to come before the
  // screens are moved away just below.
  if (!screens.settings) menu.settings.SetEnabled(false);
  auto& home = canvas.Add<CanvasMenuGameplay>(CanvasMenuGameplay::Parts{
      .resultScreen = result,
      .reviveScreen = revive,
      .pauseScreen = pause,
      .nextSongScreen = nextSong,
      .gameplayUI = hud.gameplayUI,
      .buttonManager = buttons,
      .songName = songName,
      .guideUI = guide,
      .menu = menu.buttons,
      .scoreText = hud.scoreElement,
      .songNameAnimated = songNameElement,
      .lifeManagerAnimated = lives.element,
      .progressionBar = hud.progressionElement,
      .mainMenuUI = std::move(mainMenu),
      .coinManager = coins,
      .coinElement = coinElement,
      .boosterExtraHeartsUI = menu.booster.view,
      .stats = stats,
      .songTime = songTime,
      .screens = std::move(screens),
  });
  // These three are the buttons for which CanvasMenuGameplay has introductions, so it has to hear
  // when they have appeared.
  for (core::AnimatedUI* element :
       {&menu.buttons.songButton, &menu.buttons.skinButton, &menu.buttons.buildingButton}) {
    element->OnAppeared.Listen(home,
                               [&home](core::AnimatedUI& shown) { home.OnUIAppeared(shown); });
  }
  coins.GetNode().Get<Button>()->OnClick.Listen(home, [&home] { home.OnCurrencyClick(); });
  // pause is itself a reference, so the capture refers to the screen's component and stays good
  // after this function returns.
  hud.pauseButton.UsePauseWindow([&pause](bool isOn) {
    if (isOn) {
      pause.Show();
    } else {
      pause.Hide();
    }
  });
  // The event belongs to the class, so no reference to the manager built above is needed. The end
  // of the tutorial brings up the HUD.
  TutorialManager::OnTutorialFinish.Listen(home, [&home] { home.ShowGameplayUI(); });
  return home;
}

}  // namespace purrlo::screens
