/*
 * Fills one play button with a free song and then with one that videos open, and compares its
 * words, icons and colour with a table. Each song is set twice, first through the call that shows
 * the words literally and then through the one that translates them.
 */
#include "screens/songs/play_button.h"

#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/translations.h"
#include "screens/kit/button.h"
#include "screens/songs/play_button_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace kit = screens::kit;

// The song list's button shows its words as they stand, in every language; the next-song offer's
// translates them.
TEST(PlayButtons, ShowTheSongsStateInWordsIconAndColour) {
  TestEngine engine;
  // A language other than English is needed to tell the two calls apart: the free song gives
  // "Play" from one and "Nächster Song" from the other.
  Translations::SetLanguage("German");
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  screens::PlayButton& button = screens::AddPlayButton(canvas, core::ButtonID::PlayNext);
  Node& node = button.GetNode();
  engine.Step();

  const struct {
    const char* unlockType;
    const char* literal;
    const char* translated;
    kit::Tone tone;
  } cases[] = {
      {"Free", "Play", "Nächster Song", kit::Tone::Go},
      {"Ads", "Unlock", "Holen", kit::Tone::Navigation},
  };
  for (const auto& [unlockType, literal, translated, tone] : cases) {
    SCOPED_TRACE(unlockType);
    core::SongInfo song;
    song.id = "sardine_samba";
    song.unlockType = unlockType;
    // For the Ads song this is the number of videos needed; none has been watched, so it stays
    // locked.
    song.price = 2;
    // The expected tone also decides the icons: Go expects Icon without VideoIcon, Navigation the
    // reverse.
    const bool isPlayable = tone == kit::Tone::Go;

    button.SetData(song);
    engine.Step();
    EXPECT_EQ(node.Find("Text")->Get<Label>()->Text(), literal);
    EXPECT_EQ(node.Find("Icon")->IsActive(), isPlayable);
    EXPECT_EQ(node.Find("VideoIcon")->IsActive(), !isPlayable);
    EXPECT_EQ(node.Get<Image>()->color, kit::ColorOf(tone));

    button.SetDataLocalization(song);
    engine.Step();
    EXPECT_EQ(node.Find("Text")->Get<Label>()->Text(), translated);
  }
}

}  // namespace
}  // namespace purrlo::test
