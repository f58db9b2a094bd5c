#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/wallet/currency_manager.h"
#include "services/analytics/track_counter.h"
#include "support/story.h"

namespace purrlo::test {

// A player past the introductions, with two results behind them and coins, who opens the shop
// by its button on the home screen.
class ShopStory : public testing::Test {
 protected:
  // Enough for the cheapest cat, and not for the next.
  static constexpr int kCoins = 1000;
  // Real seconds for a screen or a pop-up to come in or go, and for the first page to show.
  static constexpr double kSettleSeconds = 1;
  // The house's interstitial comes at once when it comes at all.
  static constexpr double kInterstitialSeconds = 1;
  static constexpr int kMostPushes = 12;

  explicit ShopStory(EngineSetup setup = {}) : game(std::move(setup)) {
    driver::PassTheIntroductions();
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 2);
    Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), kCoins);
    Preferences::Save();
    EXPECT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  }

  void PassAnInterstitial() {
    const auto isShown = [this] { return game.IsTappable("CloseButton"); };
    if (game.WaitUntil(isShown, kInterstitialSeconds)) game.Tap("CloseButton");
  }

  void OpenShop() {
    ASSERT_TRUE(game.TapWhenShown("SelectSkins")) << NameOf(game.State());
    PassAnInterstitial();
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, 2));
    game.Wait(kSettleSeconds);
  }

  void CloseShop() {
    ASSERT_TRUE(game.TapWhenShown("Back"));
    PassAnInterstitial();
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10)) << NameOf(game.State());
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(game.TapWhenShown(name, 2)) << name;
    game.Wait(kSettleSeconds);
  }

  // Taps the notice's OK once it says `message`.
  void DismissNotice(std::string_view message) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Says(message); }, 2)) << message;
    Tap("OK");
  }

  // Pushes the page's list up until the cell's button of that name can be tapped.
  bool BringIntoSight(std::string_view page, std::string_view button) {
    for (int push = 0; push < kMostPushes && !game.IsTappable(button); ++push) {
      const Box list = Scenes::Current().Find(page)->Find("List")->Rect().OnScreen();
      const float x = list.Center().x;
      game.Drag(driver::FlipVertically({x, list.min.y + list.Size().y / 3}),
                driver::FlipVertically({x, list.max.y - list.Size().y / 3}), 0.3);
      game.Wait(kSettleSeconds);
    }
    return game.IsTappable(button);
  }

  static bool Owns(std::string_view id) {
    const meta::CharacterData* cat = meta::ShopManager::GetCharacterData(id);
    return cat != nullptr && meta::ShopManager::IsItemUnlocked(*cat, false);
  }

  // The cat that one of the two in the scene wears now.
  static std::string Wears(bool isLeft) {
    const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance();
    const Node* cat = scene != nullptr ? scene->GetCharacter(isLeft) : nullptr;
    const auto* character = cat != nullptr ? cat->Get<gameplay::CatCharacter>() : nullptr;
    const meta::CharacterData* worn =
        character != nullptr ? character->animation->CatSkinData() : nullptr;
    return worn != nullptr ? worn->id : "";
  }

  static std::string Saved(bool isLeft) {
    const meta::CharacterData* cat = meta::ShopManager::GetCurrentCharacter(isLeft);
    return cat != nullptr ? cat->id : "";
  }

  Story game;
};

}  // namespace purrlo::test
