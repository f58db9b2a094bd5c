// The pages of the cats: all of them side by side, and a strip of frames for each animation.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "engine/skeleton/skeleton.h"
#include "engine/system/resources.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

// In world units: the room that a leaping cat in a hat needs, and how high in it the cat stands.
constexpr Vec2 kCell{5.f, 6.f};
constexpr float kFloorHeight = 0.8f;
constexpr Vec2 kPixelsPerCell{220, 264};
constexpr int kCatsInRow = 9;
constexpr int kCatRows = 4;
constexpr int kFramesInStrip = 8;
constexpr int kMostSpecialActions = 8;

struct Strip {
  std::string rig;
  std::string skin;  // Empty for the rig's first.
  std::string animation;
};

struct Chapter {
  std::string name;
  std::vector<std::string> animations;
};

const std::vector<Chapter> kChapters = {
    {"idling", {"idle", "tail", "wash", "yawn", "chase", "wave"}},
    {"eating", {"idle_play", "bite", "long_bite_begin", "long_bite_loop", "long_bite_end"}},
    {"moods", {"miss", "cry", "victory", "listening"}},
    {"scenes", {"loading", "working", "entrance", "ending", "ending_idle"}},
};

// Cells that fill the screen, counted from its top left.
class Grid {
 public:
  Grid(Node& root, int columns, int rows) : root_(root), size_(Vec2(columns, rows) * kCell) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.halfHeight = size_.y / 2;
    camera.background = Color::Hex(0xbfe8da);
  }

  // A node on the floor of a cell, with a caption under it.
  Node& AddCell(int column, int row, const std::string& caption) {
    const Vec2 floor{(column + 0.5f) * kCell.x - size_.x / 2,
                     size_.y / 2 - (row + 1) * kCell.y + kFloorHeight};
    Node& under = root_.AddChild("Caption");
    under.SetPosition(floor - Vec2(0, kFloorHeight * 0.6f));
    AddLabel(under, caption, screens::kit::OnPaper(48));
    Node& cell = root_.AddChild("Cell");
    cell.SetPosition(floor);
    return cell;
  }

 private:
  Node& root_;
  Vec2 size_;
};

Json ReadCats() {
  Json cats;
  Resources::ReadJson("Json/CatLooks.json", [&](const Json& looks) { cats = looks.at("cats"); });
  return cats;
}

Page EveryCat(const std::string& name, const std::function<void(Node&, const Json& cat)>& show) {
  const auto build = [show](Node& root) {
    Grid grid(root, kCatsInRow, kCatRows);
    for (int i = 0; const Json& cat : ReadCats()) {
      show(grid.AddCell(i % kCatsInRow, i / kCatsInRow, cat.at("name")), cat);
      ++i;
    }
  };
  return {name, build, Vec2(kCatsInRow, kCatRows) * kPixelsPerCell};
}

Page EveryCatPlaying(const std::string& name, const std::string& animation, float facing) {
  return EveryCat(name, [=](Node& cell, const Json& cat) {
    auto& figure =
        cell.Add<Skeleton>(cat.at("rig").get<std::string>(), cat.at("id").get<std::string>());
    figure.facing = facing;
    figure.Play(animation, {.loops = true});
    figure.Play("tail", {.track = 1, .loops = true});
  });
}

Page EveryPicture(const std::string& name, const std::string& field) {
  return EveryCat(name, [field](Node& cell, const Json& cat) {
    cell.Add<SpriteView>(cat.at(field).get<Sprite>());
  });
}

void BuildStrips(Node& root, const std::vector<Strip>& strips, int rows) {
  Grid grid(root, kFramesInStrip, rows);
  for (int row = 0; const auto& [rig, skin, animation] : strips) {
    for (int frame = 0; frame < kFramesInStrip; ++frame) {
      auto& cat = grid.AddCell(frame, row, frame == 0 ? animation : "").Add<Skeleton>(rig, skin);
      const float share = (frame + 0.5f) / kFramesInStrip;
      cat.Play(animation, {.speed = 0, .startAt = share * cat.Duration(animation)});
    }
    ++row;
  }
}

Vec2 SizeOfStrips(int rows) {
  return Vec2(kFramesInStrip, rows) * kPixelsPerCell;
}

Page StripsOf(const std::string& rig, const Chapter& chapter) {
  std::vector<Strip> strips;
  for (const std::string& animation : chapter.animations) strips.push_back({rig, "", animation});
  const int rows = static_cast<int>(strips.size());
  return {"cats-" + rig + "-" + chapter.name, [=](Node& root) { BuildStrips(root, strips, rows); },
          SizeOfStrips(rows)};
}

// Each special action of a family, played by the first cat that has it.
Page SpecialActionsOf(const std::string& rig) {
  const auto build = [rig](Node& root) {
    std::vector<Strip> strips;
    for (const Json& cat : ReadCats()) {
      const std::string action = cat.at("specialAction");
      if (cat.at("rig") != rig || action.empty()) continue;
      if (std::ranges::count(strips, action, &Strip::animation) == 0) {
        strips.push_back({rig, cat.at("id"), action});
      }
    }
    BuildStrips(root, strips, kMostSpecialActions);
  };
  return {"cats-" + rig + "-special", build, SizeOfStrips(kMostSpecialActions)};
}

}  // namespace

void AddCatPages(Pages& pages) {
  pages.push_back(EveryCatPlaying("cats-all", "idle", 1));
  pages.push_back(EveryCatPlaying("cats-eating", "long_bite_loop", -1));
  pages.push_back(EveryCatPlaying("cats-crying", "cry", 1));
  pages.push_back(EveryCatPlaying("cats-listening", "listening", -1));
  pages.push_back(EveryPicture("cats-previews", "preview"));
  pages.push_back(EveryPicture("cats-locked", "previewLocked"));
  for (const char* rig : {"plump", "slender"}) {
    for (const Chapter& chapter : kChapters) pages.push_back(StripsOf(rig, chapter));
    pages.push_back(SpecialActionsOf(rig));
  }
  pages.push_back(StripsOf("relaxing", {"nap", {"relax_begin", "relax"}}));
}

}  // namespace purrlo::gallery
