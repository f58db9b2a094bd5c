// The food, the props and their effects, as docs/food.md describes them.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_view.h"
#include "engine/draw/sprite_view.h"
#include "engine/particles/particles.h"
#include "engine/skeleton/skeleton.h"
#include "engine/system/resources.h"
#include "gallery/pages.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

constexpr std::array kFoods{"IceCream",  "Candy",  "Donut",         "Sushi",
                            "Chocolate", "Sushi2", "Outline_Candy", "Fruit"};
constexpr int kBrown = 0;
constexpr int kPink = 1;
constexpr float kUnitsPerSecond = 6.5f;
constexpr float kMouthHeight = 180;
constexpr float kHeadHeight = 320;

Json ReadJson(std::string_view name) {
  Json content;
  Resources::ReadJson(name, [&](const Json& json) { content = json; });
  return content;
}

Json ReadTheme(const char* food) {
  return ReadJson("Json/NoteThemes.json").at(food);
}

// These pages are laid out in design pixels, with y down.
Node& AddAt(Node& parent, Vec2 pixels) {
  Node& node = parent.AddChild("Piece");
  node.SetPosition(Vec2(pixels.x, -pixels.y) / kPixelsPerUnit);
  return node;
}

Node& Show(Node& parent, Vec2 pixels, const Sprite& sprite) {
  Node& node = AddAt(parent, pixels);
  node.Add<SpriteView>(sprite);
  return node;
}

void Write(Node& parent, Vec2 pixels, std::string text, TextStyle style = kit::OnPaper(40)) {
  AddAt(parent, pixels).Add<Label>(std::move(text), style);
}

// A page of `size` design pixels, whose origin is its top left corner.
Page Poster(std::string name, Vec2 size, float zoom, std::function<void(Node&)> fill) {
  const auto build = [size, fill](Node& root) {
    Camera& camera = AddAt(root, size / 2.f).Add<Camera>();
    camera.halfHeight = size.y / 2 / kPixelsPerUnit;
    camera.background = Color::Hex(0xbfe8dc);
    fill(root);
  };
  return {std::move(name), build, glm::round(size * zoom)};
}

// Long notes, in world units, at the note scale of 1.

void AddPiece(Node& note, float height, const Sprite& sprite, float stretch = 1) {
  Show(note, {0, -height * kPixelsPerUnit}, sprite).SetScale({1, stretch});
}

void AddStack(Node& note, const Json& theme, int lane, const Json& layers, float length) {
  const float step = theme.at("stackOffset");
  const float baseHeight = theme.at("BaseLayerSprites").at(0).get<Sprite>().WorldSize().y;
  const float layerHeight = theme.at("PinkMidLayerSprites").at(0).get<Sprite>().WorldSize().y;
  const float fitting = std::floor((length - baseHeight - layerHeight) / step + 1);
  const int layersAboveBase = std::max(static_cast<int>(fitting), 2) - 1;

  AddPiece(note, 0, theme.at("BaseLayerSprites").at(lane).get<Sprite>());
  for (int i = 0; i < layersAboveBase; ++i) {
    const float height = theme.at("baseOffset").get<float>() + step * i;
    AddPiece(note, height, layers.at(i % layers.size()).get<Sprite>());
  }
}

void AddTail(Node& note, const Sprite& tail, float from, float to) {
  AddPiece(note, from, tail, (to - from) / tail.WorldSize().y);
}

class Scrolling : public Component {
 public:
  Scrolling(LineView& line, float speed) : line_(line), speed_(speed) {}

 private:
  void OnFrame() override { line_.scroll -= Time::Delta(Clock::Game) * speed_; }

  LineView& line_;
  float speed_;
};

void AddLine(Node& note, const Json& values, int lane, float length) {
  Node& node = note.AddChild("Line");
  LineView& line = node.Add<LineView>(values.at("sprites").at(lane).get<Sprite>());
  line.to = {0, length};
  line.repeats = length * values.at("textureLengthScale").get<float>();
  node.Add<Scrolling>(line, values.at("scrollSpeed").get<float>());
  for (const float end : {0.f, length}) AddPiece(note, end, values["caps"].at(lane).get<Sprite>());
}

void AddLongNote(Node& note, const Json& theme, int lane, float seconds) {
  const float length = kUnitsPerSecond * seconds;
  const Json& layers = theme.at(lane == kPink ? "PinkMidLayerSprites" : "BrownMidLayerSprites");
  const std::string mode = theme.at("midLayerMode");
  if (mode == "StackingLayers") {
    AddStack(note, theme, lane, layers, length);
  } else if (mode == "Texture") {
    AddTail(note, layers.at(0).get<Sprite>(), theme.at("baseOffset"), length);
    AddPiece(note, 0, theme.at("BaseLayerSprites").at(lane).get<Sprite>());
  } else if (theme.contains("line")) {
    AddLine(note, theme["line"], lane, length);
  } else {
    AddTail(note, layers.at(0).get<Sprite>(), 0, length);
  }
}

// The pages of food.

constexpr Vec2 kCardSize{1400, 700};

void FillCard(Node& card, const char* food) {
  const Json theme = ReadTheme(food);
  Write(card, {190, 50}, food);
  Show(card, {190, 530}, theme.at("previewImage").get<Sprite>());
  for (const int lane : {kBrown, kPink}) {
    Show(card, {105 + 170 * lane, 150}, theme.at("ShortNoteSprites").at(lane).get<Sprite>());
    Show(card, {105 + 170 * lane, 300}, theme.at("HeavyShortNoteSprites").at(lane).get<Sprite>());
    const Color praise = theme.at(lane == kPink ? "PinkTextColor" : "BrownTextColor");
    Write(card, {490 + 230 * lane, 130}, "Yummy!", kit::OverRoom(50, praise));
    for (int kind = 0; kind < 3; ++kind) {
      const Sprite broken = theme.at("BrokenSprites").at(lane * 3 + kind).get<Sprite>();
      Show(card, {490 + 230 * lane, 290 + 170 * kind}, broken);
    }
    AddLongNote(AddAt(card, {910 + 130 * lane, 620}), theme, lane, 0.25f);
    AddLongNote(AddAt(card, {1180 + 130 * lane, 620}), theme, lane, 0.8f);
  }
}

void FillMenu(Node& page) {
  for (std::size_t i = 0; i < kFoods.size(); ++i) {
    FillCard(AddAt(page, kCardSize * Vec2(i % 2, i / 2)), kFoods[i]);
  }
}

void FillLongNotes(Node& page) {
  for (std::size_t i = 0; i < kFoods.size(); ++i) {
    const Json theme = ReadTheme(kFoods[i]);
    for (const int lane : {kBrown, kPink}) {
      AddLongNote(AddAt(page, {100 + 300 * i + 135 * lane, 1480}), theme, lane, 2);
    }
  }
}

// The pages of props.

void AddCat(Node& parent, Vec2 feet, int lane, const char* animation, float startAt = 0) {
  Skeleton& cat = AddAt(parent, feet).Add<Skeleton>(lane == kPink ? "slender" : "plump");
  cat.Play(animation, {.speed = 0, .startAt = startAt});
}

void FillProps(Node& page) {
  float x = -60;
  for (const char* id : {"star", "star_empty", "star_note", "star_broken", "coin"}) {
    Show(page, {x += 200, 140}, fmt::format("props/{}", id));
  }
  for (int i = 0; i < 3; ++i) {
    Node& heart = Show(page, {460 + 80 * i, 320}, i < 2 ? "props/heart_full" : "props/heart_lost");
    if (i > 0) Show(heart, {0, 0}, "props/heart_extra");
  }
  for (const int lane : {kBrown, kPink}) {
    Node& place = AddAt(page, {275 + 530 * lane, 900});
    if (lane == kBrown) Show(place, {0, 0}, "props/shelf_outline");
    Show(place, {0, 0}, "props/shelf");
    AddCat(place, {0, 0}, lane, "idle");
    if (lane == kPink) Show(place, {0, -kHeadHeight}, "props/basket_light");
    Show(place, {0, -kHeadHeight}, "props/basket");
  }
}

void FillCoinPatterns(Node& page) {
  const std::map<std::string, float> laneX{{"One", -3.45f},  {"One_half", -2.5f},  {"Two", -1.55f},
                                           {"Three", 1.55f}, {"Three_half", 2.5f}, {"Four", 3.45f}};
  float x = -540;
  for (const Json& pattern : ReadJson("Json/CoinPatterns.json")) {
    Node& start = AddAt(page, {x += 1080, 2800});
    Write(start, {0, 120}, pattern.at("name"), kit::OnPaper(80));
    for (const char* side : {"leftSide", "rightSide"}) {
      for (const Json& coin : pattern.at(side)) {
        const Vec2 place(laneX.at(coin.at("lane")), -coin.at("y").get<float>());
        Show(start, place * kPixelsPerUnit, "props/coin");
      }
    }
  }
}

// The pages of effects. Game time stands still on them, and each frame is played up to its moment.

constexpr Vec2 kFrameSize{680, 640};
constexpr int kFrames = 5;
constexpr float kStepSeconds = 1 / 60.f;

void AddStill(Node& node, const std::string& effect, float seconds) {
  Time::SetScale(0);
  // The same particles in every frame of a strip.
  Random::ForLooks() = Random(effect.size());
  Particles& particles = node.Add<Particles>(ParticleEffect::Load(effect),
                                             Particles::Options{.playsOnActivate = false});
  particles.Play();
  for (float time = 0; time < seconds; time += kStepSeconds) particles.Advance(kStepSeconds);
}

struct Strip {
  std::string effect;
  int lane = kBrown;
  const char* animation = "bite";
  float interval = 0.07f;
  // Above the cat's feet.
  float height = kMouthHeight;
};

void FillStrips(Node& page, const std::vector<Strip>& strips) {
  for (std::size_t row = 0; row < strips.size(); ++row) {
    const Strip& strip = strips[row];
    for (int frame = 0; frame < kFrames; ++frame) {
      const float seconds = strip.interval * (frame + 0.6f);
      Node& place = AddAt(page, kFrameSize * Vec2(frame + 0.5f, row + 0.82f));
      AddCat(place, {0, 0}, strip.lane, strip.animation, seconds);
      if (strip.height > kHeadHeight) Show(place, {0, -kHeadHeight}, "props/basket");
      AddStill(AddAt(place, {0, -strip.height}), strip.effect, seconds);
      Write(place, {0, 60}, frame == 0 ? strip.effect : fmt::format("{:.2f} s", seconds));
    }
  }
}

void FillEating(Node& page, const char* food) {
  const Json theme = ReadTheme(food);
  std::vector<Strip> strips;
  for (const int lane : {kBrown, kPink}) {
    strips.push_back({theme.at("EatVFXShot").at(lane), lane});
    strips.push_back({theme.at("EatVFXStrong").at(lane), lane});
    strips.push_back({theme.at("EatVFXLong").at(lane), lane, "long_bite_loop", 0.2f});
  }
  FillStrips(page, strips);
}

void FillRewards(Node& page) {
  FillStrips(page, {{"rewards/star", kBrown, "bite", 0.1f},
                    {"rewards/coin", kPink, "idle", 0.06f, kHeadHeight + 80},
                    {"rewards/skin_change", kBrown, "idle", 0.12f}});
}

void FillCompletion(Node& page) {
  for (int frame = 0; frame < kFrames; ++frame) {
    Node& middle = AddAt(page, kDesignSize * Vec2(1.2f * (frame + 0.5f), 0.5f));
    for (const int lane : {kBrown, kPink}) AddCat(middle, {530 * lane - 265, 324}, lane, "victory");
    AddStill(middle.AddChild("Effect"), "rewards/song_complete", 0.15f + 0.4f * frame);
  }
}

}  // namespace

void AddFoodPages(Pages& pages) {
  pages.push_back(Poster("food-all", kCardSize * Vec2(2, 4), 0.5f, FillMenu));
  pages.push_back(Poster("food-long", {2440, 1560}, 0.5f, FillLongNotes));
  // Two to a page, as a screen any lower is drawn from the half-size atlases.
  for (std::size_t i = 0; i < kFoods.size(); i += 2) {
    const auto fill = [i](Node& page) {
      FillCard(page, kFoods[i]);
      if (i + 1 < kFoods.size()) FillCard(AddAt(page, {0, kCardSize.y}), kFoods[i + 1]);
    };
    pages.push_back(
        Poster(fmt::format("food-close-{}", i / 2 + 1), kCardSize * Vec2(1, 2), 1, fill));
  }
  for (const char* food : kFoods) {
    pages.push_back(Poster(fmt::format("food-eating-{}", food), kFrameSize * Vec2(kFrames, 6), 0.5f,
                           [food](Node& page) { FillEating(page, food); }));
  }
  pages.push_back(Poster("props", {1080, 1000}, 1.4f, FillProps));
  pages.push_back(Poster("props-coins", {4320, 3000}, 0.25f, FillCoinPatterns));
  pages.push_back(Poster("props-effects", kFrameSize * Vec2(kFrames, 3), 0.5f, FillRewards));
  pages.push_back(
      Poster("props-song-complete", kDesignSize * Vec2(1.2f * kFrames, 1), 0.3f, FillCompletion));
}

}  // namespace purrlo::gallery
