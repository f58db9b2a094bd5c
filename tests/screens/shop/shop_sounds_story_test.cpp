// The shop opens and closes with sounds of its own, not the buttons' plain click.

#include "core/sound/general_sfx_manager.h"
#include "screens/shop/shop_story.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using core::GeneralSFXManager;
using core::SFX;

constexpr double kOpenHertz = 660;
constexpr double kCloseHertz = 990;
// Well above the silence between, well below a tone at full strength.
constexpr float kHeard = 0.05f;

class ShopSoundsStory : public ShopStory {};

TEST_F(ShopSoundsStory, TheShopOpensAndClosesWithItsOwnSounds) {
  GeneralSFXManager::SetClip(SFX::ShopOpen, MakeTone(1, kOpenHertz));
  GeneralSFXManager::SetClip(SFX::ShopClose, MakeTone(1, kCloseHertz));
  const Microphone microphone;

  ASSERT_TRUE(game.TapWhenShown("SelectSkins"));
  game.Wait(0.3);
  EXPECT_GT(microphone.Amplitude(kOpenHertz), kHeard);
  PassAnInterstitial();
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, 2));
  game.Wait(kSettleSeconds);

  EXPECT_LT(microphone.Amplitude(kCloseHertz), kHeard);
  ASSERT_TRUE(game.TapWhenShown("Back"));
  game.Wait(0.3);
  EXPECT_GT(microphone.Amplitude(kCloseHertz), kHeard);
}

}  // namespace
}  // namespace purrlo::test
