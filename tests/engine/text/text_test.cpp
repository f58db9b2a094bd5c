/*
 * Checks how text is broken, kerned, shrunk, outlined, cached and translated. Questions of line
 * width go to TextLayout directly, with widths in ems. The others use a label on a canvas, and
 * where pixels matter, Ink draws a frame, shoots it and measures what is lit.
 */
#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "engine/text/translations.h"
#include "engine/ui/translated_label.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

class Text : public testing::Test {
 protected:
  Label& AddLabel(std::string text, Vec2 size, const TextStyle& style) {
    Node& node = canvas.AddChild("Label");
    node.Rect().Place(anchor::kCenter, {0, 0}, size);
    return node.Add<Label>(std::move(text), style);
  }

  // The box around all that is lit, in pixels from the top left.
  Box Ink() {
    engine.Step();
    const Pixels picture = engine.Shoot();
    // Starts inside out, so that the first lit pixel sets both corners. If nothing is lit, this
    // impossible box is what comes back.
    Box ink{Vec2(1e6), Vec2(0)};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Faint edge pixels of up to half brightness do not count. A pixel reaches to x + 1 and y
        // + 1, so a single lit one gives a box of size 1.
        if (picture.At(x, y).r > 127) ink = ink.Union({{x, y}, {x + 1, y + 1}});
      }
    }
    return ink;
  }

  // The order matters: the engine is set up from the assets, and the canvas needs the scene of a
  // running engine.
  TestAssets assets;
  TestEngine engine{assets.Setup()};
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
};

TEST_F(Text, BreaksWhereEachScriptAllows) {
  struct Case {
    const char* text;
    float ems;
    const char* lines;
  };
  // A bar marks the end of a line. In 4.5 ems there is room for four full-width characters: "ねこです"
  // would fit, but "。" may not begin a line, so "す" moves down with it. Likewise "「" may not end a
  // line nor "」" begin one. Korean breaks at its spaces, and spaces at a break are dropped. With
  // no width at all, each line still takes one character, or breaking would not end.
  const Case kCases[] = {
      {"Hold both   sides", 6, "Hold both|sides"},
      {"one\n\ntwo\n", 99, "one||two|"},
      {"Katzen-Spielzeug", 6, "Katzen-|Spielzeug"},
      {"ねこがたべる", 4.5f, "ねこがた|べる"},
      {"ねこです。はい", 4.5f, "ねこで|す。はい"},
      {"ねこの「ごはん」", 4.5f, "ねこの|「ごは|ん」"},
      {"배고픈 고양이들", 5.5f, "배고픈|고양이들"},
      {"WWW", 0, "W|W|W"},
  };
  for (const auto& [text, ems, expected] : kCases) {
    const TextLayout layout(text, Font());
    std::u32string lines;
    for (const TextLayout::Line& line : layout.Break(ems).lines) {
      for (std::size_t i = line.first; i < line.end; ++i) lines += layout.Glyphs()[i].character;
      lines += U'|';
    }
    EXPECT_EQ(EncodeUtf8(lines), std::string(expected) + '|');
  }
}

TEST_F(Text, IsKerned) {
  const auto width = [](const char* text) { return TextLayout(text, Font()).Break(99).width; };
  // The pair must be narrower than its two letters by more than rounding could explain. "HH",
  // which has nothing to kern, is the counterpart.
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.01f);
  EXPECT_NEAR(width("HH"), 2 * width("H"), 0.005f);
}

TEST_F(Text, ShrinksBeforeItSplitsAWordAndSaysWhenEvenThatFails) {
  Label& label = AddLabel("Einstellungen", {300, 400}, {.size = 72, .minSize = 36});
  EXPECT_FALSE(label.Overflows());
  EXPECT_EQ(label.LineCount(), 1);
  // The picture has one pixel for two design units, so the 300 wide label covers 150 pixels. The
  // lower bound shows that the text shrank no further than it had to.
  EXPECT_THAT(Ink().Size().x, testing::AllOf(testing::Gt(135), testing::Le(150)));

  // Half the width is too little even at the smallest size, so the text stays at 36 and reports
  // the overflow.
  label.GetNode().Rect().SetWidth(150);
  EXPECT_TRUE(label.Overflows());
  EXPECT_EQ(label.ShownSize(), 36);

  // The size is worked out afresh from the style's 72, not from the 36 shown last.
  label.SetText("Ja");
  EXPECT_EQ(label.ShownSize(), 72);
}

TEST_F(Text, HasGlyphsForEveryLanguageAndReportsThoseItLacks) {
  Label& label = AddLabel("Đừng lỡ ¡ñ ção Größe ねこ猫 고양이 饿 餓", {1000, 1000}, {});
  EXPECT_FALSE(label.Overflows());
  // The box has room to spare, so here Overflows can only mean that the font lacks the Thai
  // glyphs.
  label.SetText("ฉันหิว");
  EXPECT_TRUE(label.Overflows());

  // One .ttc file holds several faces, and the second argument picks one by its index.
  label.SetFont(Font(Resources::Path("fonts/NotoSansCJK-Bold.ttc"), 1));
  EXPECT_EQ(label.GetFont().Name(), "Noto Sans CJK KR");
  EXPECT_THROW(Font(Resources::Path("config.json"), 0), AssetError);
}

TEST_F(Text, AnOutlineLiesEvenlyAroundGlyphsThatOverhangTheirLine) {
  for (const char* text : {"H", "j", "Ễ", "猫"}) {
    Label& label = AddLabel(text, {600, 600}, {.size = 256});
    const Box bare = Ink();
    label.SetStyle({.size = 256, .outline = 20, .outlineColor = kWhite});
    const Box outlined = Ink();
    // The first difference is the reach to the left and top, the second to the right and bottom.
    // An outline of 20 design units is 10 pixels here.
    for (const Vec2 reach : {bare.min - outlined.min, outlined.max - bare.max}) {
      EXPECT_NEAR(reach.x, 10, 1) << text;
      EXPECT_NEAR(reach.y, 10, 1) << text;
    }
    // Otherwise the next character's box would take in this one as well.
    label.GetNode().Destroy();
  }
}

TEST_F(Text, StillDrawsAfterMoreGlyphsThanTheCacheKeeps) {
  Label& label = AddLabel("猫", {1000, 1900}, {.size = 400});
  const Box before = Ink();
  // Each of the 200 large glyphs is drawn in a frame of its own, to push the first out of the
  // cache. It must then come back pixel for pixel.
  for (char32_t character = U'一'; character < U'一' + 200; ++character) {
    label.SetText(EncodeUtf8({&character, 1}));
    engine.Step();
  }
  label.SetText("猫");
  EXPECT_EQ(Ink(), before);
}

TEST_F(Text, TranslatedLabelsFollowTheLanguageAndFallBack) {
  assets.Write("text/One.json", R"({"cat": "Cat", "food": "Food"})");
  // Lacks "food", which forces the fallback below. The next file is valid JSON, but holds a number
  // where a text belongs.
  assets.Write("text/Two.json", R"({"cat": "Mèo"})");
  assets.Write("text/Broken.json", R"({"cat": 3})");
  Translations::SetLanguage("One");
  Label& label = AddLabel("", {500, 100}, {});
  auto& translated = label.GetNode().Add<TranslatedLabel>(label, "cat");
  translated.fallbackText = "?";
  EXPECT_EQ(label.Text(), "Cat");

  // The language changes while the label is inactive, so it has to catch up when it is activated
  // again.
  label.GetNode().SetActive(false);
  Translations::SetLanguage("Two");
  label.GetNode().SetActive(true);
  EXPECT_EQ(label.Text(), "Mèo");
  translated.SetKey("food");
  EXPECT_EQ(label.Text(), "?");
  Translations::SetLanguage("One");
  EXPECT_EQ(label.Text(), "Food");

  // A language that fails to load must leave the one before it in force.
  EXPECT_THROW(Translations::SetLanguage("Broken"), AssetError);
  EXPECT_EQ(Translations::Language(), "One");
}

}  // namespace
}  // namespace purrlo::test
