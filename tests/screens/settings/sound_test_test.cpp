// The developers' sound test: a file of one's own put in a slot's place and played at once, the
// slot played last standing out, and the game's clips back, a slot's or all of them.

#include <gmock/gmock.h>

#include "core/sound/general_sfx_manager.h"
#include "engine/desktop/file_picker.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "engine/ui/image.h"
#include "screens/settings/sound_test_layout.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GeneralSFXManager;

class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
    Spawn(screens::BuildSoundTestView, canvas);
    engine.Step();
  }

  std::string Status(std::string_view slot) const {
    return Scenes::Current().Find(slot)->Find("Status")->Get<Label>()->Text();
  }
  bool StandsOut(std::string_view slot) const {
    return Scenes::Current().Find(slot)->Find("Tint")->Get<Image>()->color.a > 0;
  }
  std::string Playing(std::string_view source) const {
    const AudioSource& player = *sounds.GetNode().Find(source)->Get<AudioSource>();
    return player.IsPlaying() ? player.GetClip().Name() : "";
  }

  TestEngine engine;
  GeneralSFXManager& sounds = Spawn(core::BuildGeneralSfxManager, Scenes::Root());
};

TEST_F(SoundTest, AFileTakesASlotsPlaceAndPlaysUntilTheGamesOwnAreBack) {
  engine.Tap("PlayHomeBG1");
  EXPECT_EQ(Playing("Background"), "home_bg1");
  EXPECT_TRUE(StandsOut("HomeBG1"));

  FilePicker::AnswerNextWith(
      {.outcome = FilePick::Outcome::Picked, .file = Resources::Path("audio/sfx/click.mp3")});
  engine.Tap("LoadShopOpen");
  engine.Step();
  EXPECT_EQ(Status("ShopOpen"), "click.mp3");
  EXPECT_EQ(Playing("Buttons"), "click");
  EXPECT_EQ(Playing("Background"), "") << "a slot is heard alone";
  EXPECT_TRUE(StandsOut("ShopOpen"));
  EXPECT_FALSE(StandsOut("HomeBG1"));

  // A pick given up changes nothing, nor does a file that is no sound, which the slot is not
  // said to play.
  FilePicker::AnswerNextWith({.outcome = FilePick::Outcome::Cancelled});
  engine.Tap("LoadShopClose");
  engine.Step();
  EXPECT_EQ(Status("ShopClose"), "default");
  const TempFolder folder;
  FilePicker::AnswerNextWith(
      {.outcome = FilePick::Outcome::Picked, .file = folder.Write("notes.mp3", "not a sound")});
  engine.Tap("LoadThemeOpen");
  engine.Step();
  EXPECT_EQ(Status("ThemeOpen"), "default");
  EXPECT_EQ(Playing("Buttons"), "theme_open");

  // A slot's own reset puts back its clip alone; the reset of them all, every clip.
  FilePicker::AnswerNextWith(
      {.outcome = FilePick::Outcome::Picked, .file = Resources::Path("audio/sfx/click.mp3")});
  engine.Tap("LoadBuildingOpen");
  engine.Step();
  engine.Tap("ResetShopOpen");
  EXPECT_EQ(Status("ShopOpen"), "default");
  EXPECT_EQ(Status("BuildingOpen"), "click.mp3");
  engine.Tap("PlayShopOpen");
  EXPECT_EQ(Playing("Buttons"), "shop_open");

  GeneralSFXManager::ResetAll();
  EXPECT_EQ(Status("BuildingOpen"), "default");
  engine.Tap("PlayBuildingOpen");
  EXPECT_EQ(Playing("Buttons"), "building_open");
}

}  // namespace
}  // namespace purrlo::test
