// The pages of the cats: all of them side by side, and a strip of frames for each animation.

#include <algorithm>

#include "gallery/poster.h"

namespace purrlo::gallery {
namespace {

// The room that a leaping cat in a hat needs, and where in it the cat stands.
constexpr Vec2 kCellSize{540, 650};
// Measured from the corner of the cell; AddCell puts the caption 52 further down, at 612 of the
// 650.
constexpr Vec2 kFeet{270, 560};
constexpr float kZoom = 0.4f;
constexpr int kCatsInRow = 9;
constexpr int kFramesInStrip = 8;

struct Strip {
  std::string rig;
  std::string skin;  // Empty for the rig's first.
  std::string animation;
};

struct Chapter {
  std::string name;
  std::vector<std::string> animations;
};

// Each chapter becomes one page for a rig, with a row for each animation in this order.
const std::vector<Chapter> kChapters = {
    {"idling", {"idle", "tail", "wash", "yawn", "chase", "wave"}},
    {"eating", {"idle_play", "bite", "long_bite_begin", "long_bite_loop", "long_bite_end"}},
    {"moods", {"miss", "cry", "victory", "listening"}},
    {"scenes", {"loading", "working", "entrance", "ending", "ending_idle"}},
};

Node& AddCell(Node& page, int column, int row, const std::string& caption) {
  const Vec2 feet = kCellSize * Vec2(column, row) + kFeet;
  Write(page, feet + Vec2(0, 52), caption);
  return AddAt(page, feet);
}

// Lays out one cell for each entry of the cat data and leaves its content to `show`, which gets a
// node at the cat's feet and the cat's record.
Page EveryCat(std::string name, const std::function<void(Node&, const Json& cat)>& show) {
  const Json cats = ReadData("CatLooks").at("cats");
  // Rounds the rows up, so that a last row that is not full still has room: 20 cats give 28 / 9 =
  // 3 rows.
  const Vec2 cells(kCatsInRow, (cats.size() + kCatsInRow - 1) / kCatsInRow);
  // Captured by copy, so the page can be built after this function has returned.
  return Poster(std::move(name), kCellSize * cells, kZoom, [=](Node& page) {
    for (int i = 0; const Json& cat : cats) {
      // Fills row by row: cat 10, counted from 0, lands in column 1 of row 1.
      show(AddCell(page, i % kCatsInRow, i / kCatsInRow, cat.at("name")), cat);
      ++i;
    }
  });
}

void Play(Node& cell, const Json& cat, const std::string& animation, float facing) {
  auto& figure =
      cell.Add<Skeleton>(cat.at("rig").get<std::string>(), cat.at("id").get<std::string>());
  figure.facing = facing;
  figure.Play(animation, {.loops = true});
  // The tail has a track of its own, so it loops alongside the main animation instead of replacing
  // it.
  figure.Play("tail", {.track = 1, .loops = true});
}

Page EveryCatPlaying(std::string name, const std::string& animation, float facing) {
  return EveryCat(std::move(name),
                  [=](Node& cell, const Json& cat) { Play(cell, cat, animation, facing); });
}

Page EveryPicture(std::string name, const std::string& field) {
  return EveryCat(std::move(name), [=](Node& cell, const Json& cat) {
    Show(cell, {0, -150}, cat.at(field));
  });
}

// The cat is added before the basket, with the same animation for every cat.
void CarryBasket(Node& cell, const Json& cat) {
  Play(cell, cat, "idle_play", 1);
  Show(cell, kBasket, "props/basket");
}

// One row for each strip, with the same animation held at eight moments from left to right.
Page Strips(std::string name, const std::vector<Strip>& strips) {
  const Vec2 cells(kFramesInStrip, strips.size());
  return Poster(std::move(name), kCellSize * cells, kZoom, [=](Node& page) {
    for (int row = 0; const auto& [rig, skin, animation] : strips) {
      for (int frame = 0; frame < kFramesInStrip; ++frame) {
        // Only the first cell of a row is captioned, with the name of the animation.
        auto& cat = AddCell(page, frame, row, frame == 0 ? animation : "").Add<Skeleton>(rig, skin);
        const float share = (frame + 0.5f) / kFramesInStrip;
        // Speed 0 holds the pose at the start time. Moments are the middles of eight equal parts,
        // so a 2 s animation is shown from 0.125 s to 1.875 s, and neither its very first nor its
        // last instant appears.
        cat.Play(animation, {.speed = 0, .startAt = share * cat.Duration(animation)});
      }
      ++row;
    }
  });
}

// The empty skin picks the rig's first. The page name joins rig and chapter, as in
// "cats-plump-moods", so chapter names must differ within a rig.
Page StripsOf(const std::string& rig, const Chapter& chapter) {
  std::vector<Strip> strips;
  for (const std::string& animation : chapter.animations) strips.push_back({rig, "", animation});
  return Strips("cats-" + rig + "-" + chapter.name, strips);
}

// Each special action of a family, played by the first cat that has it.
Page SpecialActionsOf(const std::string& rig) {
  const Json cats = ReadData("CatLooks").at("cats");
  std::vector<Strip> strips;
  for (const Json& cat : cats) {
    const std::string action = cat.at("specialAction");
    // Cats of another family, and those whose action is empty, give no strip.
    if (cat.at("rig") != rig || action.empty()) continue;
    // Cats can share an action; the one that comes first in the data keeps the strip, and its id
    // serves as the skin.
    if (std::ranges::count(strips, action, &Strip::animation) == 0) {
      strips.push_back({rig, cat.at("id"), action});
    }
  }
  return Strips("cats-" + rig + "-special", strips);
}

}  // namespace

void AddCatPages(Pages& pages) {
  pages.push_back(EveryCatPlaying("cats-all", "idle", 1));
  pages.push_back(EveryCatPlaying("cats-eating", "long_bite_loop", -1));
  pages.push_back(EveryCatPlaying("cats-crying", "cry", 1));
  pages.push_back(EveryCatPlaying("cats-listening", "listening", -1));
  pages.push_back(EveryCat("cats-baskets", CarryBasket));
  pages.push_back(EveryPicture("cats-previews", "preview"));
  pages.push_back(EveryPicture("cats-locked", "previewLocked"));
  for (const char* rig : {"plump", "slender"}) {
    for (const Chapter& chapter : kChapters) pages.push_back(StripsOf(rig, chapter));
    pages.push_back(SpecialActionsOf(rig));
  }
  // This rig has animations of its own, so it gets a single chapter and not the shared ones.
  pages.push_back(StripsOf("relaxing", {"nap", {"relax_begin", "relax"}}));
}

}  // namespace purrlo::gallery
