#include <cctype>
#include <cmath>
#include <set>

#include "assets/art_test.h"
#include "engine/draw/pixels.h"

namespace purrlo::test {
namespace {

// Design pixels between the points at which two pictures are compared.
constexpr float kProbeSpacing = 8;
// The least share of their points at which two choices of one slot must differ in shape or in
// the ink lines drawn over them.
constexpr float kLeastDifference = 0.12f;
// Premultiplied: what is darker than this in every channel is ink.
constexpr int kInkLevel = 100;

std::string SheetOf(const std::string& sprite) {
  return sprite.substr(0, sprite.rfind('/'));
}

// The texts in the tower's data that name pictures: all that have a slash, and nothing else has.
std::vector<std::string> PicturesOf(const Json& data) {
  std::vector<std::string> pictures;
  for (const Json& value : data.flatten()) {
    if (value.is_string() && value.get<std::string>().find('/') != std::string::npos) {
      pictures.push_back(value);
    }
  }
  return pictures;
}

bool Exists(const std::string& sprite) {
  try {
    return static_cast<bool>(Sprite(sprite));
  } catch (const AssetError&) {
    return false;
  }
}

enum class Ink { None, Colour, Line };

// What a picture has at a point, in design pixels from its pivot with y up.
class Drawing {
 public:
  explicit Drawing(const Sprite& sprite)
      : patch_(sprite.GetPatch()), page_(patch_.texture->FetchPixels()) {}

  const Box& Bounds() const { return patch_.box; }

  Ink At(Vec2 point) const {
    if (!patch_.box.Contains(point)) return Ink::None;
    const Vec2 size(page_->width, page_->height);
    // The page counts its rows from the top.
    const glm::ivec2 texel = glm::floor(patch_.UvAt(point) * size);
    const Pixel& pixel = page_->At(texel.x, texel.y);
    if (pixel.a < 128) return Ink::None;
    const bool isDark = pixel.r < kInkLevel && pixel.g < kInkLevel && pixel.b < kInkLevel;
    return isDark && pixel.a > 200 ? Ink::Line : Ink::Colour;
  }

 private:
  Patch patch_;
  std::shared_ptr<const Pixels> page_;
};

// The share of the points that either picture draws on where one has a shape or an ink line
// that the other has not. Pictures that differ in colour alone have none.
float Difference(const Sprite& a, const Sprite& b) {
  const Drawing first(a);
  const Drawing second(b);
  const Box both = first.Bounds().Union(second.Bounds());
  int drawn = 0;
  int different = 0;
  const Vec2 span = both.Size() / kProbeSpacing;
  for (int row = 0; row < std::ceil(span.y); ++row) {
    for (int column = 0; column < std::ceil(span.x); ++column) {
      const float x = both.min.x + column * kProbeSpacing;
      const float y = both.min.y + row * kProbeSpacing;
      const Ink inFirst = first.At({x, y});
      const Ink inSecond = second.At({x, y});
      drawn += inFirst != Ink::None || inSecond != Ink::None;
      different += inFirst != inSecond;
    }
  }
  return drawn > 0 ? static_cast<float>(different) / drawn : 0;
}

class TowerArt : public ArtTest {
 protected:
  const Json tower_ = ReadData("Tower");
};

TEST_F(TowerArt, EveryPictureTheTowerNamesExists) {
  const std::vector<std::string> pictures = PicturesOf(tower_);
  EXPECT_GT(pictures.size(), 200u);
  for (const std::string& picture : pictures) EXPECT_TRUE(Exists(picture)) << picture;
}

// So that a floor's atlases can be let go of when it scrolls away, and no floor loads another's.
TEST_F(TowerArt, AFloorShowsOnlyItsOwnSheetsAndTheSharedOnes) {
  const std::set<std::string> shared{"tower/kit", "rooms/previews"};
  for (const Json& floor : tower_.at("floors")) {
    std::string id = floor.at("id");
    for (char& letter : id) letter = static_cast<char>(std::tolower(letter));
    const std::set<std::string> own{"tower/" + id, "tower/" + id + "/decorations"};
    for (const std::string& picture : PicturesOf(floor)) {
      const std::string sheet = SheetOf(picture);
      EXPECT_TRUE(own.contains(sheet) || shared.contains(sheet)) << picture;
    }
  }
}

TEST_F(TowerArt, TheChoicesOfASlotDifferInMoreThanColour) {
  for (const Json& floor : tower_.at("floors")) {
    for (const Json& slot : floor.at("decorationSlots")) {
      const Json& choices = slot.at("decorations");
      for (size_t i = 0; i < choices.size(); ++i) {
        for (size_t j = i + 1; j < choices.size(); ++j) {
          const std::string first = choices.at(i).at("decorationAsset");
          const std::string second = choices.at(j).at("decorationAsset");
          ASSERT_NE(first, second) << slot.at("id");
          EXPECT_GE(Difference(first, second), kLeastDifference) << first << " and " << second;
        }
      }
    }
  }
}

}  // namespace
}  // namespace purrlo::test
