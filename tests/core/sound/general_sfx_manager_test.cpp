/*
 * Sends game states to GeneralSFXManager and checks what its sources play: Background has the long
 * tracks, Specific the sound of the shop, and Buttons the short effects. Enter raises the event of
 * StatesManager directly, so no state map or lock limits the order of states, and then lets half a
 * second pass. The last test swaps the clips behind the SFX slots and resets them.
 */
#include "core/sound/general_sfx_manager.h"

#include <gmock/gmock.h>

#include <vector>

#include "core/states/states_manager.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::GeneralSFXManager;
using core::SFX;
using testing::Contains;

class GeneralSfx : public testing::Test {
 protected:
  AudioSource& Source(std::string_view name) const {
    return *manager.GetNode().Find(name)->Get<AudioSource>();
  }
  // The clip that a source plays, or "paused" with it.
  std::string Playing(std::string_view name) const {
    const AudioSource& source = Source(name);
    return source.IsPlaying() ? source.GetClip().Name() : "paused " + source.GetClip().Name();
  }
  bool IsMuffled() const {
    // Muffling uses both filters together, and a cutoff of 0 means that a filter is off.
    const AudioSource& background = Source("Background");
    return background.lowPassHz > 0 && background.highPassHz > 0;
  }
  void Enter(GameState state) {
    core::StatesManager::OnGameStateChanged.Raise(state);
    engine.Wait(0.5);
  }

  TestEngine engine;
  GeneralSFXManager& manager = Spawn(core::BuildGeneralSfxManager, Scenes::Root());
};

TEST_F(GeneralSfx, TheHomeTracksTakeTurnsAndASongPausesThem) {
  Enter(GameState::Home);
  EXPECT_EQ(Playing("Background"), "home_bg1");
  Enter(GameState::ActionPhase);
  EXPECT_EQ(Playing("Background"), "home_bg1");
  // The two calls of Enter took a second in all, so a position past 0.9 shows that the track ran
  // on and was not started again.
  EXPECT_GT(Source("Background").Position(), 0.9);

  Enter(GameState::Playing);
  EXPECT_EQ(Playing("Background"), "paused home_bg1");
  EXPECT_THAT(engine.LogLines(), Contains("General SFX default state pause audio. Potential bug."));

  Enter(GameState::Complete);
  Enter(GameState::Home);
  EXPECT_EQ(Playing("Background"), "home_bg2");
  // Half a second has passed since Home was entered, so the second track began at its start.
  EXPECT_LT(Source("Background").Position(), 0.6);
  // Each entry into Home moves on to the other track, even straight from Home, so after home_bg2
  // it is the turn of home_bg1 again.
  Enter(GameState::Home);
  EXPECT_EQ(Playing("Background"), "home_bg1");
}

TEST_F(GeneralSfx, TheShopAndThemesMuffleTheHomeTrackAndTheTowerHasItsOwn) {
  Enter(GameState::Home);
  Enter(GameState::Shop);
  EXPECT_TRUE(IsMuffled());
  // The home track goes on under the sound of the shop, which has a source of its own. Leaving the
  // shop pauses that source but keeps its clip.
  EXPECT_EQ(Playing("Background"), "home_bg1");
  EXPECT_EQ(Playing("Specific"), "shop_ambient");

  Enter(GameState::Home);
  EXPECT_FALSE(IsMuffled());
  EXPECT_EQ(Playing("Specific"), "paused shop_ambient");
  EXPECT_EQ(Playing("Background"), "home_bg2");

  Enter(GameState::Theme);
  EXPECT_TRUE(IsMuffled());
  EXPECT_EQ(Playing("Background"), "home_bg2");
  Enter(GameState::Building);
  // The tower's track plays on the same source as the home tracks, so the filters set for Theme
  // have to be lifted or it would sound muffled.
  EXPECT_FALSE(IsMuffled());
  EXPECT_EQ(Playing("Background"), "building_ambient");

  GeneralSFXManager::PlayBuildingClose();
  engine.Step();
  EXPECT_EQ(Playing("Buttons"), "building_close");
}

TEST_F(GeneralSfx, ASoundOfThePlayersTakesASlotUntilItIsReset) {
  const TempFolder folder;
  // A loaded clip is named after its file without the extension, so "purr" tells it from the
  // packaged "shop_open".
  const auto file = folder.Write("purr.mp3", ReadFixture("mp3/stereo_44100_tagged.mp3"));
  std::vector<bool> loads;
  const auto heard = [&loads](bool loaded) { loads.push_back(loaded); };
  int resets = 0;
  GeneralSFXManager::OnAllAudioReset.Listen(ThisRun(), [&resets] { ++resets; });

  GeneralSFXManager::PickSound(file, SFX::ShopOpen, heard);
  // A file that cannot be loaded reports false and leaves the slot with its packaged clip, as
  // PlayShopClose shows below.
  GeneralSFXManager::PickSound(folder.Path() / "missing.mp3", SFX::ShopClose, heard);
  EXPECT_THAT(loads, testing::ElementsAre(true, false));
  GeneralSFXManager::PlayShopOpen();
  EXPECT_EQ(Source("Buttons").GetClip().Name(), "purr");
  GeneralSFXManager::PlayShopClose();
  EXPECT_EQ(Source("Buttons").GetClip().Name(), "shop_close");

  GeneralSFXManager::Reset(SFX::ShopOpen);
  GeneralSFXManager::PlayShopOpen();
  EXPECT_EQ(Source("Buttons").GetClip().Name(), "shop_open");

  GeneralSFXManager::SetClip(SFX::HomeBG1, MakeTone(1, 440));
  GeneralSFXManager::ResetAll();
  GeneralSFXManager::ResetAll();
  // ResetAll raises the event even when nothing is left to reset, while the Reset of a single slot
  // above did not raise it.
  EXPECT_EQ(resets, 2);
  Enter(GameState::Home);
  // The tone set for HomeBG1 is gone, so the packaged track plays when Home is entered.
  EXPECT_EQ(Playing("Background"), "home_bg1");
}

}  // namespace
}  // namespace purrlo::test
