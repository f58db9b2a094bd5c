/*
 * Checks the row of hearts in the gameplay scene: how many show, which of them a miss takes, and
 * where the row stands beside the HUD. The fixture sets the number of lives and resets the game
 * before it builds the row. Booster and misses then act on the game itself, and the tests read the
 * icons or their boxes on the screen.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "gameplay/world/world_fixture.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/hud/hud_layout.h"
#include "screens/hud/lives_layout.h"
#include "screens/hud/top_area.h"

namespace purrlo::test {
namespace {

using gameplay::BoosterExtraHearts;
using notes::GameplaySceneTesterSetting;
using testing::ElementsAre;

struct Strip {
  screens::HudParts hud;
  screens::LivesParts lives;
};

// Both are built into one top area, as their places are compared with each other.
Strip BuildStrip(Node& root) {
  Node& topArea = AddTopArea(root);
  screens::HudParts hud = screens::BuildHud(topArea);
  return {hud, screens::BuildLivesRow(topArea)};
}

// The gameplay scene with the HUD and the lives row over it, made after the scene's manager, as
// the home canvas is.
class LivesRow : public GameplayScene {
 protected:
  explicit LivesRow(int lives = 1) {
    // Both settings are written before ResetGame, so the game starts over with them, and the row
    // is built only after that.
    GameplaySceneTesterSetting::SetInvincibleTime(0);
    GameplaySceneTesterSetting::SetLifeCount(lives);
    Manager().ResetGame();
    strip.emplace(Spawn(BuildStrip, Scenes::Current()));
    game.Step();
  }

  // The hearts that show, full or lost, and "+" for a badged one.
  std::vector<std::string> Hearts() const {
    std::vector<std::string> shown;
    for (const Ref<gameplay::LifeIcon>& icon : strip->lives.lifeManager.Icons()) {
      // The row may hold icons that are switched off; they are left out, so an empty list means
      // that no heart shows.
      if (!icon->GetNode().IsActive()) continue;
      shown.push_back(std::string(icon->IsFull() ? "full" : "lost") +
                      (icon->HasExtra() ? "+" : ""));
    }
    return shown;
  }

  void Miss() {
    notes::ShortNote& item = ShortNoteOver(true, 0, Note(1, 10000));
    // The floor hit is reported directly, so the test need not wait for the note to fall.
    Manager().ObjectHitFloor(item);
  }

  std::optional<Strip> strip;
};

// The booster adds two badged hearts to the one life, and the row now shows all three. A miss
// turns the rightmost in the list to lost but leaves it in its place.
TEST_F(LivesRow, OneLifeShowsNoHeartAndTheBoostersThreeLoseTheirLastFirst) {
  EXPECT_THAT(Hearts(), testing::IsEmpty());

  Play();
  BoosterExtraHearts::Instance()->ActivateExtraHearts();
  EXPECT_THAT(Hearts(), ElementsAre("full", "full+", "full+"));
  Miss();
  EXPECT_THAT(Hearts(), ElementsAre("full", "full+", "lost+"));
}

Box OnScreen(Node& node) {
  return node.Rect().OnScreen();
}

class ManyLives : public LivesRow {
 protected:
  // Three lives and the booster's two make the five hearts.
  ManyLives() : LivesRow(3) {}
};

TEST_F(ManyLives, FiveHeartsKeepLeftOfTheBarInASongAndBelowTheCornerButtonAtHome) {
  Play();
  BoosterExtraHearts::Instance()->ActivateExtraHearts();
  ASSERT_EQ(Hearts().size(), 5);
  game.Wait(0.5);
  const Box bar = OnScreen(strip->hud.progressionBar.GetNode());
  for (const Ref<gameplay::LifeIcon>& icon : strip->lives.lifeManager.Icons()) {
    const Box heart = OnScreen(icon->GetNode());
    EXPECT_LT(heart.max.x, bar.min.x);
    // Level with the bar.
    EXPECT_LT(heart.min.y, bar.max.y);
    // Together with the line before, this says that the two heights overlap. A bar from 100 to 140
    // and a heart from 120 to 180 pass, since 120 < 140 and 180 > 100.
    EXPECT_GT(heart.max.y, bar.min.y);
  }

  // The pause button stands in the corner opposite the home screen's.
  Go(GameState::Paused);
  Go(GameState::Home);
  game.Wait(0.5);
  const Box corner = OnScreen(strip->hud.pauseButton.GetNode());
  // Heights grow upwards, so the row is below the button when its top edge is under the button's
  // bottom edge.
  EXPECT_LT(OnScreen(strip->lives.lifeManager.GetNode()).max.y, corner.min.y);
}

}  // namespace
}  // namespace purrlo::test
