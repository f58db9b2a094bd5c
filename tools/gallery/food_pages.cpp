// The pages of food: a card of each with all its notes, and the long notes at full length.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/line_view.h"
#include "gallery/poster.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

// In page pixels before the poster's zoom. FillCard places everything at fixed spots within this
// size, so changing it means moving those too.
constexpr Vec2 kCardSize{1400, 700};
// Turns a long note's seconds into its length: 0.8 s gives 5.2 units, and 2 s gives 13.
constexpr float kUnitsPerSecond = 6.5f;

// Heights and lengths along a long note are world units, at the note scale of 1.
void AddPiece(Node& note, float height, const std::string& sprite, float stretch = 1) {
  // A page's y runs downwards, so the minus sign raises the piece above the note's foot. The
  // stretch touches only the height.
  Show(note, {0, -height * kPixelsPerUnit}, sprite).SetScale({1, stretch});
}

// Both lanes measure the same two sprites, so their stacks get equally many layers. The step is a
// divisor and must not be zero.
void AddStack(Node& note, const Json& theme, int lane, const Json& layers, float length) {
  const float step = theme.at("stackOffset");
  const float baseHeight = theme.at("BaseLayerSprites").at(0).get<Sprite>().WorldSize().y;
  const float layerHeight = theme.at("PinkMidLayerSprites").at(0).get<Sprite>().WorldSize().y;
  const float fitting = std::floor((length - baseHeight - layerHeight) / step + 1);
  // With base and layer 1 unit high and a step of 0.5, a length of 5.2 gives 7, so 6 layers above
  // the base. A length of 1.625 gives 0, which is raised to 2 so that one layer still shows.
  const int layersAboveBase = std::max(static_cast<int>(fitting), 2) - 1;

  AddPiece(note, 0, theme.at("BaseLayerSprites").at(lane));
  for (int i = 0; i < layersAboveBase; ++i) {
    const float height = theme.at("baseOffset").get<float>() + step * i;
    // A stack taller than the list starts the list over: with three sprites, the fourth layer
    // takes the first again.
    AddPiece(note, height, layers.at(i % layers.size()));
  }
}

void AddTail(Node& note, const std::string& tail, float from, float to) {
  // A sprite 2 units high that must reach from 0.4 to 5.2 is stretched by 2.4.
  AddPiece(note, from, tail, (to - from) / Sprite(tail).WorldSize().y);
}

class Scrolling : public Component {
 public:
  Scrolling(LineView& line, float speed) : line_(line), speed_(speed) {}

 private:
  // Scaled by the frame's time, so the texture moves equally fast at any frame rate.
  void OnFrame() override { line_.scroll -= Time::Delta(Clock::Game) * speed_; }

  LineView& line_;
  float speed_;
};

void AddLine(Node& note, const Json& values, int lane, float length) {
  Node& node = note.AddChild("Line");
  LineView& line = node.Add<LineView>(values.at("sprites").at(lane).get<Sprite>());
  line.to = {0, length};
  // Repeats grow with the length, so the texture keeps its scale on short and long notes alike.
  line.repeats = length * values.at("textureLengthScale").get<float>();
  node.Add<Scrolling>(line, values.at("scrollSpeed").get<float>());
  for (const float end : {0.f, length}) AddPiece(note, end, values["caps"].at(lane));
}

void AddLongNote(Node& note, const Json& theme, int lane, float seconds) {
  const float length = kUnitsPerSecond * seconds;
  const Json& layers = theme.at(lane == kPink ? "PinkMidLayerSprites" : "BrownMidLayerSprites");
  const std::string mode = theme.at("midLayerMode");
  if (mode == "StackingLayers") {
    AddStack(note, theme, lane, layers, length);
  } else if (mode == "Texture") {
    // The tail starts at the base's offset and not at the foot, and the base is added after it.
    AddTail(note, layers.at(0), theme.at("baseOffset"), length);
    AddPiece(note, 0, theme.at("BaseLayerSprites").at(lane));
  } else if (theme.contains("line")) {
    AddLine(note, theme["line"], lane, length);
  } else {
    AddTail(note, layers.at(0), 0, length);
  }
}

void FillCard(Node& card, const std::string& food, const Json& theme) {
  Write(card, {190, 50}, food);
  Show(card, {190, 530}, theme.at("previewImage"));
  for (const int lane : {kBrown, kPink}) {
    Show(card, {105 + 170 * lane, 150}, theme.at("ShortNoteSprites").at(lane));
    Show(card, {105 + 170 * lane, 300}, theme.at("HeavyShortNoteSprites").at(lane));
    const Color praise = theme.at(lane == kPink ? "PinkTextColor" : "BrownTextColor");
    Write(card, {490 + 230 * lane, 130}, "Yummy!", kit::OverRoom(50, praise));
    for (int kind = 0; kind < 3; ++kind) {
      // The list holds three sprites for one lane, then three for the next: lane 1 and kind 2 give
      // index 5.
      const std::string broken = theme.at("BrokenSprites").at(lane * 3 + kind);
      Show(card, {490 + 230 * lane, 290 + 170 * kind}, broken);
    }
    AddLongNote(AddAt(card, {910 + 130 * lane, 620}), theme, lane, 0.25f);
    AddLongNote(AddAt(card, {1180 + 130 * lane, 620}), theme, lane, 0.8f);
  }
}

// The cards of `columns` times `rows` foods, from the one at `first` on.
Page Menu(std::string name, int first, int columns, int rows, float zoom) {
  // Captures by value, as the page is built after this function has returned.
  return Poster(std::move(name), kCardSize * Vec2(columns, rows), zoom, [=](Node& page) {
    // Kept in a variable because items() only refers to it.
    const Json themes = ReadData("NoteThemes");
    // Starting below zero skips the earlier foods: with `first` at 4, the fifth food gets cell 0.
    for (int cell = -first; const auto& [food, theme] : themes.items()) {
      if (cell >= 0 && cell < columns * rows) {
        FillCard(AddAt(page, kCardSize * Vec2(cell % columns, cell / columns)), food, theme);
      }
      ++cell;
    }
  });
}

void FillLongNotes(Node& page) {
  for (float x = 100; const Json& theme : ReadData("NoteThemes")) {
    for (const int lane : {kBrown, kPink}) {
      AddLongNote(AddAt(page, {x + 135 * lane, 1480}), theme, lane, 2);
    }
    // The page's width in AddFoodPages counts on this same 300 for each food.
    x += 300;
  }
}

}  // namespace

void AddFoodPages(Pages& pages) {
  const int foods = static_cast<int>(ReadData("NoteThemes").size());
  // Rounded up, so that an odd last food gets a row: 5 foods make 3 rows.
  pages.push_back(Menu("food-all", 0, 2, (foods + 1) / 2, 0.5f));
  pages.push_back(Poster("food-long", {300 * foods + 40, 1560}, 0.5f, FillLongNotes));
  // Two to a page, as a screen any lower is drawn from the half-size atlases.
  for (int first = 0; first < foods; first += 2) {
    pages.push_back(Menu(fmt::format("food-close-{}", first / 2 + 1), first, 1, 2, 1));
  }
}

}  // namespace purrlo::gallery
