/*
 * Puts together the building screen: the sky, the menu frame, a vertically scrolling tower, the
 * three panels and the points that guide the view. The same tower data feeds the tower and the
 * reward panel. No floor is built here; the tower receives builders for floors, slots and hammers
 * and calls them itself. The screen component comes last, since it takes references to everything
 * made before it.
 */
#include "screens/tower/building_layout.h"

#include "engine/audio/audio_clip.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "meta/tower/building_manager.h"
#include "screens/kit/coin_counter.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/tower/bottom_panel_layout.h"
#include "screens/tower/building_floor_layout.h"
#include "screens/tower/character_select_panel_layout.h"
#include "screens/tower/decoration_panel_layout.h"
#include "screens/tower/reward_panel_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

constexpr Color kSky = Color::Hex(0xd4eef2);
// Design pixels: the tower's width, and the ground's and the roof's pictures from their pivots.
constexpr float kTowerWidth = 1080;
// Between a focused floor and the title bar above it or the panel below it.
constexpr float kFocusGap = 24;
// How far past the ground's foot the view may be pulled.
constexpr float kBottomLimit = 240;
constexpr const char* kFinishFloorSound = "audio/sfx/floor_finish.mp3";

// Without a building manager the screen still gets a tower, from the packaged data. Either way
// this returns a reference to the data, not a copy, so changes made through the tower reach the
// manager's own asset.
meta::TowerData& Tower() {
  meta::BuildingManager* manager = meta::BuildingManager::Instance();
  return manager != nullptr ? manager->towerDataAsset : meta::TowerData::Packaged();
}

// A piece of the tower that the stack places, with its picture hung from `pivot`.
Node& AddPiece(Node& tower, std::string name, float height, Vec2 pivot, const std::string& art) {
  Node& piece = tower.AddChild(std::move(name));
  piece.Rect().Place(anchor::kTop, {0, 0}, {kTowerWidth, height});
  // The picture's node has no size; it only marks the point of the piece's edge from which the
  // sprite is drawn.
  Node& picture = AddAt(piece, "Picture", pivot, {0, 0}, {0, 0});
  picture.Add<SpriteView>(Sprite(art));
  return piece;
}

BuildingTower& AddTower(ScrollView& scroll, meta::TowerData& data) {
  Node& content = scroll.Content();
  // The height starts at 0 because no floor exists yet.
  Node& tower = AddAt(content, "Tower", anchor::kTop, {0, 0}, {kTowerWidth, 0});
  // The roof's picture starts from its piece's bottom edge and the ground's from its top edge, the
  // sides that face the floors between them.
  Node& roof =
      AddPiece(tower, "Roof", BuildingTower::kRoofHeight, anchor::kBottom, data.wipFloorSprite);
  Node& ground =
      AddPiece(tower, "Ground", BuildingTower::kGroundHeight, anchor::kTop, data.platformSprite);
  const meta::TowerPictures& pictures = data.pictures;
  // The lambdas are kept and called later, and they hold the tower data and its pictures by
  // reference, so that data must outlive the tower.
  return tower.Add<BuildingTower>(BuildingTower::Parts{
      .towerDataAsset = data,
      .floorsHolder = tower,
      .floorTemplate = [&data](Node& holder) -> BuildingFloor& {
        return BuildBuildingFloor(holder, data);
      },
      .decorationTemplate = BuildDecorationSlot,
      .characterTemplate = [&pictures](Node& holder) -> CharacterSlot& {
        return BuildCharacterSlot(holder, pictures);
      },
      .buildIconTemplate = [&pictures](Node& holder) -> BuildingIcon& {
        return BuildBuildingIcon(holder, pictures);
      },
      .wipFloor = roof,
      .platform = ground,
      .scrollContentRect = content,
      .scrollRect = scroll,
  });
}

}  // namespace

BuildingScreen& BuildBuildingScreen(Node& root) {
  meta::TowerData& data = Tower();
  Node& canvas = AddCanvas(root, "BuildingCanvas");
  // Added to the canvas first, so it lies behind the frame and the tower.
  Node& sky = canvas.AddChild("Sky");
  sky.Rect().Fill();
  sky.Add<Image>(kSky);

  const kit::MenuFrameParts frame = kit::AddMenuFrame(canvas, "BuildingScreen",
                                                      {.bannerStates = {core::GameState::Building},
                                                       .wall = false,
                                                       .backId = core::ButtonID::BuildingBack});
  kit::AddCoinCounter(frame.corner, anchor::kRight, {0, 0});
  ScrollView& scroll = AddScrollView(frame.body, "TowerView", kVertical);
  BuildingTower& tower = AddTower(scroll, data);

  // The panels hang from the frame's root, not from the scrolled content, so they stay in place
  // while the tower moves.
  DecorationPanel& decorations = BuildDecorationPanel(frame.root);
  CharacterSelectPanel& cats = BuildCharacterSelectPanel(frame.root);
  RewardPanel& reward = BuildRewardPanel(frame.root, data);

  // A focused floor stands below the title bar and above a panel.
  Node& focusTop =
      AddAt(frame.body, "FocusTop", anchor::kTop, {0, -kFloorAboveLine - kFocusGap}, {0, 0});
  // Both points mark where a floor line should stand. The upper one is 680 + 24 = 704 below the
  // body's top, which leaves 24 above the floor; this one is 220 + 24 = 244 above the panel's
  // height, which leaves 24 under it.
  Node& focusBottom = AddAt(frame.root, "FocusBottom", anchor::kBottom,
                            {0, kBottomPanelHeight + kFloorBelowLine + kFocusGap}, {0, 0});
  Node& bottomLimit = AddAt(frame.root, "BottomLimit", anchor::kBottom, {0, 0}, {0, kBottomLimit});

  auto& screen = canvas.Add<BuildingScreen>(BuildingScreen::Parts{
      .tower = tower,
      .scrollRect = scroll,
      .decorationPanel = decorations,
      .rewardPanel = reward,
      .characterSelectPanel = cats,
      .focusPointMax = focusTop,
      .focusPointMin = focusBottom,
      .bottomLimitRect = bottomLimit,
      .animatedUIs = frame.animations,
      .sfxFinishFloor = AudioClip::Packaged(kFinishFloorSound),
  });
  frame.back.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.OnBack(); });
  return screen;
}

}  // namespace purrlo::screens
