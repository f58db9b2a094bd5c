// The pages of props: stars, hearts, shelves and baskets, and the patterns of bonus coins.

#include <fmt/core.h>

#include <map>

#include "gallery/poster.h"

namespace purrlo::gallery {
namespace {

void FillProps(Node& page) {
  // Each step adds 200 before it places, so the five props stand at 140, 340 and so on to 940.
  float x = -60;
  for (const char* id : {"star", "star_empty", "star_note", "star_broken", "coin"}) {
    Show(page, {x += 200, 140}, fmt::format("props/{}", id));
  }
  for (int i = 0; i < 3; ++i) {
    // The three hearts are a full one, a full extra one and a lost extra one.
    Node& heart = Show(page, {460 + 80 * i, 320}, i < 2 ? "props/heart_full" : "props/heart_lost");
    if (i > 0) Show(heart, {0, 0}, "props/heart_extra");
  }
  for (const int lane : {kBrown, kPink}) {
    // The lane's number picks the column: brown, 0, stands at 275 and pink, 1, at 805.
    Node& place = AddAt(page, {275 + 530 * lane, 900});
    if (lane == kBrown) Show(place, {0, 0}, "props/shelf_outline");
    Show(place, {0, 0}, "props/shelf");
    AddStillCat(place, {0, 0}, lane, "idle");
    if (lane == kPink) Show(place, kBasket, "props/basket_light");
    Show(place, kBasket, "props/basket");
  }
}

void FillCoinPatterns(Node& page) {
  // In world units from the middle of a column. A lane name in the data that is not listed here
  // makes `at` throw.
  const std::map<std::string, float> laneX{{"One", -3.45f},  {"One_half", -2.5f},  {"Two", -1.55f},
                                           {"Three", 1.55f}, {"Three_half", 2.5f}, {"Four", 3.45f}};
  float x = -540;
  for (const Json& pattern : ReadData("CoinPatterns")) {
    // The first column is centred at 540 and the next at 1620. Coins rise from this point near the
    // page's foot, and the name goes below it.
    Node& start = AddAt(page, {x += 1080, 2800});
    Write(start, {0, 120}, pattern.at("name"), screens::kit::OnPaper(80));
    for (const char* side : {"leftSide", "rightSide"}) {
      for (const Json& coin : pattern.at(side)) {
        // The data counts y upwards and places count it downwards, hence the minus.
        const Vec2 place(laneX.at(coin.at("lane")), -coin.at("y").get<float>());
        Show(start, place * kPixelsPerUnit, "props/coin");
      }
    }
  }
}

}  // namespace

void AddPropPages(Pages& pages) {
  const auto patterns = ReadData("CoinPatterns").size();
  pages.push_back(Poster("props", {1080, 1000}, 1.4f, FillProps));
  // The width allows 1080 for each pattern, the same step that FillCoinPatterns takes.
  pages.push_back(Poster("props-coins", {1080 * patterns, 3000}, 0.25f, FillCoinPatterns));
}

}  // namespace purrlo::gallery
