// The tower's art laid out straight from its data with plain sprite views: each floor empty and
// finished, a locked floor with its overlay, the roof and the ground, and every decoration on a
// grid. It is for looking at the pictures; the building screen makes floors of its own.

#include <fmt/core.h>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "engine/text/translations.h"
#include "gallery/poster.h"
#include "gameplay/cats/cat_body.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::gallery {
namespace {

// Design pixels, y down, as docs/tower.md measures them. A floor's sprites and the places of
// its slots count from its floor line; the tower's foot is where the ground meets the first
// floor.
constexpr float kFloorHeight = 900;
constexpr float kFloorLineAboveFoot = 220;
constexpr float kCatScale = 0.6f;
constexpr Vec2 kScreen{1080, 1920};
constexpr Vec2 kGroundSize{1440, 720};
constexpr float kRoofHeight = 700;
constexpr Vec2 kTitlePlace{0, -632};
constexpr Vec2 kLockPlace{0, -420};
constexpr Vec2 kLockWordPlace{0, -272};
constexpr Vec2 kBarPlace{0, -170};
constexpr Vec2 kStarPlace{-272, -170};
// Degrees, as the hammer waits before it swings.
constexpr float kHammerAtRest = 15;
constexpr Color kSky = Color::Hex(0xd4eef2);

enum class Look { Empty, Finished, Locked };

// How every floor of one page looks. A finished floor takes each slot's choice number
// `choice` (counting around), and a locked one has `stars` of its requirement.
struct TowerLook {
  std::vector<Look> floors;
  int choice = 0;
  bool mixesChoices = false;
  unsigned stars = 0;
};

Vec2 Up(const Json& place) {
  return {place.at(0).get<float>(), -place.at(1).get<float>()};
}

float FloorLine(int index) {
  return -kFloorLineAboveFoot - kFloorHeight * index;
}

std::string Translated(const std::string& key) {
  const std::string* text = Translations::Find(key);
  return text != nullptr ? *text : key;
}

Node& ShowTinted(Node& parent, Vec2 place, const std::string& sprite, Color tint) {
  Node& node = Show(parent, place, sprite);
  node.Get<SpriteView>()->color = tint;
  return node;
}

// Dresses a cat view once it has begun, as the tower's cat places do.
class CatDresser : public Component {
 public:
  CatDresser(gameplay::CharacterAnimation& view, const meta::CharacterData& cat, float facing)
      : view_(view), cat_(cat), facing_(facing) {}

 private:
  void OnFrame() override {
    if (isDressed_ || !view_.IsLoaded()) return;
    view_.SetSkin(cat_);
    view_.SetDirection(facing_);
    view_.IdleStart();
    isDressed_ = true;
  }

  gameplay::CharacterAnimation& view_;
  const meta::CharacterData& cat_;
  float facing_;
  bool isDressed_ = false;
};

// Cats face the middle of their floor.
void SeatCat(Node& parent, Vec2 feet, const meta::CharacterData& cat) {
  Node& seat = AddAt(parent, feet);
  seat.SetScale(kCatScale);
  gameplay::CharacterAnimation& view = gameplay::BuildCatView(seat, {});
  seat.Add<CatDresser>(view, cat, feet.x > 0 ? -1.f : 1.f);
}

// The bar toward a locked floor, filled to `share`: a mask as long as the filled part keeps the
// fill's rounded end where the bar is cut.
void ShowStarBar(Node& floor, const Json& pictures, float share) {
  Show(floor, kBarPlace, pictures.at("starTrack"));
  const Sprite fill = pictures.at("starFill").get<Sprite>();
  const Box bounds = fill.Bounds();
  Node& mask = AddAt(floor, kBarPlace + Vec2(bounds.min.x * (1 - share), 0));
  mask.SetScale({share, 1});
  SpriteMask& cut = mask.Add<SpriteMask>(fill);
  Node& filled = Show(floor, kBarPlace, pictures.at("starFill"));
  filled.Get<SpriteView>()->ShowOnly(MaskSide::Inside, cut);
  Show(floor, kStarPlace, pictures.at("star"));
}

class TowerBuilder {
 public:
  TowerBuilder(Node& root, TowerLook look) : root_(root), look_(std::move(look)) {
    meta::ShopManager::Initialize();
    Translations::SetLanguage("English");
    cats_ = meta::ShopManager::GetListCharacterData();
  }

  void Build() {
    const Json& floors = tower_.at("floors");
    Show(root_, {0, 0}, tower_.at("platformSprite"));
    for (int i = 0; i < static_cast<int>(floors.size()); ++i) {
      AddFloor(AddAt(root_, {0, FloorLine(i)}), i, floors.at(i));
    }
    Show(root_, {0, -kFloorHeight * floors.size()}, tower_.at("wipFloorSprite"));
  }

 private:
  int Choice(int floor, int slot) const {
    return (look_.choice + floor + (look_.mixesChoices ? slot : 0)) % 3;
  }

  void AddFloor(Node& floor, int index, const Json& data) {
    const Json& pictures = tower_.at("pictures");
    const Look look = look_.floors.at(index);
    Show(floor, {0, 0}, data.at("wallSprite"));
    Show(floor, {0, 0}, data.at("floorSprite"));
    Show(floor, {0, 0}, data.at("floorBotSprite"));

    const bool isFinished = look == Look::Finished;
    for (int i = 0; const Json& slot : data.at("decorationSlots")) {
      const Vec2 place = Up(slot.at("position"));
      if (isFinished) {
        Show(floor, place, slot.at("decorations").at(Choice(index, i)).at("decorationAsset"));
      } else if (slot.at("decorationSlotIDRequire").get<std::string>().empty()) {
        // The first slot of an open floor is shown as the player has it selected.
        if (i == 0 && look == Look::Empty) Show(floor, place, slot.at("highlight"));
        Show(floor, place, slot.at("slotImage"));
      }
      ++i;
    }
    for (int i = 0; const Json& place : data.at("characterSlots")) {
      const Vec2 feet = Up(place.at("position"));
      Show(floor, feet, place.at("seatSprite"));
      if (isFinished) {
        SeatCat(floor, feet, *cats_.at((2 * index + i) % cats_.size()));
      } else {
        Show(floor, feet, place.at("previewImage"));
      }
      if (place.contains("seatFrontSprite")) Show(floor, feet, place.at("seatFrontSprite"));
      ++i;
    }
    if (look == Look::Empty) AddIcons(floor, data);
    if (look == Look::Locked) AddLock(floor, data);
    // The beam and the name stay clear of the lock, and the reward shows even on a locked floor.
    ShowTinted(floor, {0, 0}, pictures.at("pillar"), data.at("topPanelColor").get<Color>());
    const std::string title = fmt::format("{} - {}", data.at("id").get<std::string>().substr(1),
                                          Translated(data.at("title")));
    Write(floor, kTitlePlace, title, screens::kit::OverRoom(44));
    Show(floor, Up(data.at("rewardPosition")), data.at("rewardIcon"));
  }

  void AddIcons(Node& floor, const Json& data) {
    const Json& pictures = tower_.at("pictures");
    for (const Json& slot : data.at("decorationSlots")) {
      if (!slot.at("decorationSlotIDRequire").get<std::string>().empty()) continue;
      Show(floor, Up(slot.at("iconPosition")), pictures.at("hammer")).SetRotation(kHammerAtRest);
    }
    for (const Json& place : data.at("characterSlots")) {
      const bool isFree = place.at("unlockType") == "Free";
      Show(floor, Up(place.at("iconPosition")),
           isFree ? pictures.at("placeAdd") : pictures.at("placeLock"));
    }
  }

  void AddLock(Node& floor, const Json& data) {
    const Json& pictures = tower_.at("pictures");
    Show(floor, {0, 0}, pictures.at("lockVeil"));
    Show(floor, kLockPlace, pictures.at("floorLock"));
    Write(floor, kLockWordPlace, "Locked", screens::kit::OverRoom(52));
    const auto required = data.at("requiredStar").get<unsigned>();
    ShowStarBar(floor, pictures, std::min(1.f, static_cast<float>(look_.stars) / required));
    Write(floor, kBarPlace + Vec2(20, 0), fmt::format("{}/{}", look_.stars, required),
          screens::kit::OverRoom(40));
  }

  Node& root_;
  TowerLook look_;
  const Json tower_ = ReadData("Tower");
  std::vector<meta::CharacterData*> cats_;
};

// A screen's worth of the tower, as tall as the design screen and centred on `focus`.
Page TowerPage(std::string name, float focus, TowerLook look) {
  const auto build = [focus, look = std::move(look)](Node& root) {
    Camera& camera = AddAt(root, {0, focus}).Add<Camera>();
    camera.halfHeight = kScreen.y / 2 / kPixelsPerUnit;
    camera.background = kSky;
    TowerBuilder(root, look).Build();
  };
  return {std::move(name), build, kScreen / 2.f};
}

std::vector<Look> Every(Look look) {
  return std::vector<Look>(ReadData("Tower").at("floors").size(), look);
}

// Every decoration of a floor in a row, its three choices side by side for each slot.
void FillDecorations(Node& page) {
  constexpr Vec2 kCell{500, 480};
  constexpr Vec2 kFoot{250, 430};
  constexpr float kHook = 40;
  constexpr float kHangingBelow = 100;
  const Json tower = ReadData("Tower");
  for (int row = 0; const Json& floor : tower.at("floors")) {
    int column = 0;
    for (const Json& slot : floor.at("decorationSlots")) {
      for (const Json& decoration : slot.at("decorations")) {
        const Sprite sprite = decoration.at("decorationAsset").get<Sprite>();
        // Standing ones on the cell's foot, hanging ones from its top.
        const bool hangs = sprite.Bounds().min.y < -kHangingBelow;
        const Vec2 place(kFoot.x, hangs ? kHook : kFoot.y);
        Show(page, kCell * Vec2(column, row) + place, decoration.at("decorationAsset"));
        ++column;
      }
    }
    ++row;
  }
}

}  // namespace

void AddTowerPages(Pages& pages) {
  const int floors = ReadData("Tower").at("floors").size();
  const float roof = -kFloorHeight * floors;
  pages.push_back(TowerPage("tower-floors-roof", roof + 200, {Every(Look::Finished), 0, true}));
  pages.push_back(TowerPage("tower-floors-ground", -300, {Every(Look::Empty)}));
  for (int i = 0; i < floors; ++i) {
    const float middle = FloorLine(i) - 230;
    pages.push_back(
        TowerPage(fmt::format("tower-floors-empty-F{:02}", i + 1), middle, {Every(Look::Empty)}));
    pages.push_back(TowerPage(fmt::format("tower-floors-finished-F{:02}", i + 1), middle,
                              {Every(Look::Finished)}));
  }
  TowerLook locked{Every(Look::Locked), 0, true, 17};
  std::fill_n(locked.floors.begin(), 3, Look::Finished);
  locked.floors.at(3) = Look::Empty;
  pages.push_back(TowerPage("tower-floors-locked", FloorLine(4) - 230, locked));
  pages.push_back(Poster("tower-floors-decorations", {7500, 3360}, 0.26f, FillDecorations));
  // The whole of it at once, each floor mixing the choices of its slots.
  const Vec2 whole{kGroundSize.x, kRoofHeight - roof + kGroundSize.y};
  pages.push_back(Poster("tower-floors-whole", whole, 0.16f, [roof](Node& page) {
    Node& foot = AddAt(page, {kGroundSize.x / 2, kRoofHeight - roof});
    TowerBuilder(foot, {Every(Look::Finished), 1, true}).Build();
  }));
}

}  // namespace purrlo::gallery
