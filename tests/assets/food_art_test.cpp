/*
 * Checks the data that describes foods and coin patterns against the art and effects that it
 * names. The fixture reads the note themes once for each test. The tests turn the names they find
 * there into sprites or particle effects, then compare counts, sizes and durations, since code
 * that indexes by lane or stacks layers relies on these without checking. The coin patterns come
 * from a data file of their own, read in the last test.
 */
#include <set>

#include "assets/art_test.h"
#include "engine/particles/particles.h"

namespace purrlo::test {
namespace {

// A name that its sheet lacks throws.
std::vector<Sprite> Sprites(const Json& names) {
  // Converting the list loads the sprites, and the loop then catches one that converted without
  // throwing but is empty.
  auto sprites = names.get<std::vector<Sprite>>();
  for (const Sprite& sprite : sprites) EXPECT_TRUE(sprite);
  return sprites;
}

// The whole span passes in a single Advance, so the answer tells whether the effect is still alive
// at the end of it, not when it died.
bool EndsWithin(const std::string& effect, float seconds) {
  Particles particles(ParticleEffect::Load(effect));
  particles.Play();
  particles.Advance(seconds);
  return !particles.IsAlive();
}

class FoodArt : public ArtTest {
 protected:
  const Json themes_ = ReadData("NoteThemes");
};

TEST_F(FoodArt, EveryFoodHasAllThatItsUsersIndex) {
  // Gathers the modes of the eight foods. A set is sorted and drops repeats, so the comparison
  // after the loop shows that each of the three modes has a food and that no fourth is in use.
  std::set<std::string> modes;
  for (const char* food :
       {"IceCream", "Candy", "Donut", "Sushi", "Chocolate", "Sushi2", "Outline_Candy", "Fruit"}) {
    SCOPED_TRACE(food);
    const Json& theme = themes_.at(food);
    for (const char* byLane : {"ShortNoteSprites", "HeavyShortNoteSprites", "BaseLayerSprites"}) {
      EXPECT_EQ(Sprites(theme.at(byLane)).size(), 2u) << byLane;
    }
    EXPECT_EQ(Sprites(theme.at("BrokenSprites")).size(), 6u);
    const auto preview = theme.at("previewImage").get<Sprite>();
    EXPECT_TRUE(preview);
    // The preview is still held here, while the sprites made above were temporaries and are gone.
    // If the atlas of the notes is loaded at this point, the preview must lie in it and would drag
    // it into memory.
    EXPECT_FALSE(IsAtlasLoaded(theme.at("ShortNoteSprites").at(0))) << "held by the preview";
    EXPECT_NE(theme.at("BrownTextColor").get<Color>(), theme.at("PinkTextColor").get<Color>());
    EXPECT_GT(theme.at("stackOffset").get<float>(), 0);
    EXPECT_GE(theme.at("baseOffset").get<float>(), 0);
    modes.insert(theme.at("midLayerMode").get<std::string>());
  }
  EXPECT_THAT(modes, testing::ElementsAre("StackingLayers", "Texture", "TextureWithoutBaseLayer"));
}

// The first pink layer and the first base are measured on behalf of all the others.
TEST_F(FoodArt, ThePiecesOfALongNoteShareTheirMeasures) {
  for (const auto& [food, theme] : themes_.items()) {
    SCOPED_TRACE(food);
    const float layerHeight = Sprites(theme.at("PinkMidLayerSprites")).at(0).WorldSize().y;
    for (const char* list : {"BrownMidLayerSprites", "PinkMidLayerSprites"}) {
      EXPECT_FALSE(theme.at(list).empty());
      for (const Sprite& layer : Sprites(theme.at(list))) {
        EXPECT_EQ(layer.WorldSize().y, layerHeight) << layer.Name();
      }
    }
    // Layers are stacked stackOffset apart. With layers 0.5 high and an offset of 0.4, neighbours
    // overlap by 0.1; an offset above 0.5 would leave a gap between them.
    EXPECT_LT(theme.at("stackOffset").get<float>(), layerHeight) << "the stack would have gaps";
    const std::vector<Sprite> bases = Sprites(theme.at("BaseLayerSprites"));
    EXPECT_EQ(bases.at(0).WorldSize(), bases.at(1).WorldSize());
  }
}

TEST_F(FoodArt, TheCandyLineRepeatsAtItsOwnLength) {
  const Json& candy = themes_.at("Candy");
  EXPECT_EQ(candy.at("midLayerMode"), "TextureWithoutBaseLayer");
  const Json& line = candy.at("line");
  EXPECT_NE(line.at("scrollSpeed").get<float>(), 0);
  EXPECT_EQ(Sprites(line.at("caps")).size(), 2u);
  EXPECT_EQ(line.at("sprites").size(), 2u);
  for (const Sprite& tile : Sprites(line.at("sprites"))) {
    // The width of a tile times the scale must be one: a tile 0.5 wide needs a scale of 2. Both
    // sprites share one scale, so they must be equally wide.
    EXPECT_FLOAT_EQ(tile.WorldSize().x * line.at("textureLengthScale").get<float>(), 1);
  }
}

TEST_F(FoodArt, OnlyTheEffectsOfLongNotesGoOnUntilStopped) {
  for (const auto& [food, theme] : themes_.items()) {
    SCOPED_TRACE(food);
    for (const int lane : {0, 1}) {
      EXPECT_TRUE(EndsWithin(theme.at("EatVFXShot").at(lane), 0.6f));
      EXPECT_TRUE(EndsWithin(theme.at("EatVFXStrong").at(lane), 0.6f));
      // Still alive after 30 seconds stands for endless, against the 0.6 seconds within which the
      // other two must be over.
      EXPECT_FALSE(EndsWithin(theme.at("EatVFXLong").at(lane), 30));
    }
  }
  for (const char* name : {"star", "coin", "skin_change", "song_complete"}) {
    EXPECT_TRUE(EndsWithin(std::string("rewards/") + name, 4)) << name;
  }
}

TEST_F(FoodArt, CoinPatternsPayAlikeKeepToTheirLanesAndEndOnTheRight) {
  const Json patterns = ReadData("CoinPatterns");
  EXPECT_GE(patterns.size(), 3u);
  for (const Json& pattern : patterns) {
    SCOPED_TRACE(pattern.at("name").get<std::string>());
    // The last coin listed on the right marks the end of the pattern, and no coin on either side
    // may have a higher y.
    const float end = pattern.at("rightSide").back().at("y");
    const auto check = [&](const char* side, const std::vector<std::string>& lanes) {
      // The sides are counted apart. If the first pattern has 5 coins on the left and 6 on the
      // right, one with 6 and 5 fails although the sums agree.
      EXPECT_EQ(pattern.at(side).size(), patterns[0].at(side).size());
      for (const Json& coin : pattern.at(side)) {
        EXPECT_THAT(lanes, testing::Contains(coin.at("lane").get<std::string>()));
        EXPECT_LE(coin.at("y").get<float>(), end);
      }
    };
    check("leftSide", {"One", "One_half", "Two"});
    check("rightSide", {"Three", "Three_half", "Four"});
  }
}

}  // namespace
}  // namespace purrlo::test
