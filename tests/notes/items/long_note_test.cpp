#include <gmock/gmock.h>

#include <cmath>

#include "core/records/note_theme_so.h"
#include "engine/draw/line_view.h"
#include "falling_food.h"
#include "notes/items/long_candy.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/tail_sprite_mask_scale_with_screen.h"

namespace purrlo::test {
namespace {

using core::GameState;
using notes::LongNote;
using notes::LongNoteMidLayer;
using testing::ElementsAre;
using testing::FloatNear;

constexpr float kNoteSpeed = 6.5f;

class HeldNotes : public FallingFood {
 protected:
  // The mouth stands on the sync bar, the height at which a cat bites, so contact tests can pass
  // it as the cat.
  HeldNotes() {
    mouth = &world->AddChild("Mouth").Add<SpriteView>(Sprite("props/star"));
    mouth->GetNode().SetPosition({0, kSyncBarY});
    states->ChangeToHome(false);
    game.Wait(0.55);
  }

  // Put a theme on before taking the note that is to wear it, as the tail test does for both of
  // its notes.
  void Wear(const char* food) { engine->tunables.DefaultTheme = core::NoteThemeSO::Packaged(food); }

  // Gives one name for each child, in child order. A child with no view or no sprite gives an
  // empty string, so indexes still match the node's children.
  static std::vector<std::string> SpritesOf(const LongNote& note) {
    std::vector<std::string> names;
    for (const Node* child : note.GetNode().Children()) {
      const auto* view = child->Get<SpriteView>();
      names.push_back(view != nullptr && view->sprite ? view->sprite.Name() : "");
    }
    return names;
  }

  SpriteView* mouth = nullptr;
};

TEST_F(HeldNotes, AStackShowsTheBaseAndThenTheLayersInTurnWithATriggerFromFootToTop) {
  LongNote& note = TakeLong(Note(0, 5000, kLeftLane, kNormalVelocity, 2000), {0, 4});
  const core::NoteThemeSO& iceCream = *core::NoteThemeSO::Packaged("IceCream");
  const float length = 2 * kNoteSpeed;
  const float base = Sprite(iceCream.BaseLayerSprites[0]).WorldSize().y;
  const float layer = Sprite(iceCream.PinkMidLayerSprites[0]).WorldSize().y;
  // The count includes the base, and layers stand half a unit apart. A note of 2000 ms is 2 * 6.5
  // = 13 units long; were base and layer each 1 unit high, (13 - 1 - 1) / 0.5 + 1 would give 23.
  const int count = static_cast<int>(std::floor((length - base - layer) / 0.5f + 1));
  ASSERT_EQ(note.LayerCount(), count);
  const std::vector<std::string> sprites = SpritesOf(note);
  ASSERT_EQ(static_cast<int>(sprites.size()), count);
  EXPECT_EQ(sprites[0], "food/ice_cream/base_brown");
  // Three layer sprites take turns above the base, so the fourth layer shows the first one's
  // sprite again.
  EXPECT_THAT(std::vector(sprites.begin() + 1, sprites.begin() + 5),
              ElementsAre("food/ice_cream/caramel", "food/ice_cream/vanilla",
                          "food/ice_cream/cocoa", "food/ice_cream/caramel"));

  const Box trigger = note.GetColliderBound();
  const Box top = note.GetNode().Children().back()->Get<SpriteView>()->WorldBounds();
  EXPECT_THAT(trigger.min.y, FloatNear(4, 1e-4f)) << "a bite comes when the foot meets a mouth";
  EXPECT_THAT(trigger.max.y, FloatNear(top.max.y, 1e-4f));

  // However short, a note has a base and a layer; its layers go back to their pool.
  note.TryRelease();
  // 10 ms is only 0.065 units, for which the formula above gives less than two; the minimum of a
  // base and one layer applies instead.
  LongNote& shortOne = TakeLong(Note(1, 6000, kLeftLane, kNormalVelocity, 10), {0, 4});
  EXPECT_EQ(shortOne.LayerCount(), 2);
  // The base is not from this pool, hence one less than the count. The short note's layer was a
  // returned one, so nothing new was made.
  EXPECT_EQ(engine->midLayerPool.CreatedCount(), count - 1);
}

TEST_F(HeldNotes, ContactScoresAStepPerQuarterSecondAndAfterARewindOnlyWhatIsNew) {
  states->StartPlaying({});
  LongNote& note = TakeLong(Note(0, 60000, kLeftLane, kNormalVelocity, 5000), {0, kSyncBarY});
  note.OnCollidingWithCat(*mouth);
  EXPECT_EQ(score, 1) << "the first touch";
  game.Wait(0.6);
  // Contact of 0.6 s holds the steps at 0.25 s and 0.5 s, worth 3 points each on top of the 1 for
  // the touch. The next step falls at 0.75 s.
  EXPECT_EQ(score, 1 + 2 * 3) << "two quarter seconds";

  // Paused at 0.6 s and rewound: nothing comes until the contact passes 0.6 s again.
  ASSERT_TRUE(states->ChangeGameState(GameState::Paused));
  notes::SongPlayer::OnRewindStarted.Raise(1, 0);
  // Cleared so that the checks below count only what the second contact adds.
  score = 0;
  note.OnCollidingWithCat(*mouth);
  // 0.55 s goes past both steps already scored but stops short of the 0.6 s reached before the
  // rewind. The next wait brings contact to 0.65 s, and the last one to 0.8 s, past the step at
  // 0.75 s.
  game.Wait(0.55);
  EXPECT_EQ(score, 0);
  game.Wait(0.1);
  EXPECT_EQ(score, 1) << "the catch-up point";
  game.Wait(0.15);
  EXPECT_EQ(score, 1 + 3) << "the third step";

  // Letting go ends the note at once.
  note.OnExitCollidingWithCat(*mouth);
  EXPECT_THAT(released, ElementsAre(0));
}

TEST_F(HeldNotes, ANoteIsMissedWhenALayerLeftReachesTheFloorAndBreaksThere) {
  states->StartPlaying({});
  const float contact = notes::VFXFloor::contactPointY;
  // The cat has had the base of this one.
  LongNote& note = TakeLong(Note(0, 60000, kLeftLane, kNormalVelocity, 1000), {-2, -3});
  // An inactive layer counts as eaten. The floor must then judge the note by its lowest active
  // layer, not by its foot.
  note.GetNode().Children().front()->SetActive(false);
  // And all of this one, which is never missed.
  LongNote& eaten = TakeLong(Note(1, 61000, kRightLane, kNormalVelocity, 1000), {2, -3});
  for (Node* layer : eaten.GetNode().Children()) layer->SetActive(false);
  game.Step();
  for (LongNote* held : {&note, &eaten}) {
    // Both feet go just under the contact point, while the second note has no active layer left
    // that could be missed.
    held->GetNode().SetPosition({held->GetNode().Position().x, contact - 0.05f});
  }
  game.Step();
  EXPECT_TRUE(note.IsHittingFloor()) << "its foot is past the line";
  EXPECT_TRUE(atFloor.empty()) << "but no layer left has reached the contact point";

  // A layer's position is relative to the note, so subtracting it from the contact height puts
  // that layer, not the foot, 0.01 under the contact point.
  const float firstLayer = note.GetNode().Children()[1]->Position().y;
  note.GetNode().SetPosition({-2, contact - firstLayer - 0.01f});
  game.Wait(0.5);
  EXPECT_THAT(atFloor, ElementsAre(&note));
  const Node* broken = world->Find("Broken Food");
  ASSERT_NE(broken, nullptr);
  // The effect stands exactly on the contact point, although the layer that broke was slightly
  // below it.
  EXPECT_THAT(broken->WorldPosition().y, FloatNear(contact, 1e-4f));
  EXPECT_EQ(broken->Get<SpriteView>()->sprite.Name(), "food/ice_cream/broken_long_brown");
  game.Wait(3);
  EXPECT_EQ(world->Find("Broken Food"), nullptr) << "the effect removes itself";
}

TEST_F(HeldNotes, ATextureTailReachesTheEndOfTheNoteAndCandysLineKeepsItsFootAtTheCats) {
  Wear("Sushi");
  LongNote& sushi = TakeLong(Note(0, 60000, kLeftLane, kNormalVelocity, 1000), {0, 2});
  const Node* tail = sushi.GetNode().Children().back();
  const Box drawn = tail->Get<SpriteView>()->WorldBounds();
  // The foot is at 2 and 1000 ms is 6.5 units, so the tail has to end at 8.5.
  EXPECT_THAT(drawn.max.y, FloatNear(2 + kNoteSpeed, 0.01f));
  EXPECT_EQ(tail->Get<LongNoteMidLayer>()->Layer(), notes::LayerMode::OneTail);
  const Node* base = sushi.GetNode().Children().front();
  EXPECT_EQ(base->Get<SpriteView>()->sprite.Name(), "food/sushi/base_brown");
  const auto* logic = sushi.GetNode().Children()[1]->Get<LongNoteMidLayer>();
  EXPECT_TRUE(logic->IsLogic());
  EXPECT_EQ(logic->SpriteRenderer()->Alpha(), 0) << "the unseen layers count for contact";

  // Bitten, it shows only above the cats' line, where the mask hangs from: 0.4 of the way up the
  // design screen of 1920 pixels, 108 to a unit.
  const Node& mask = notes::TailSpriteMaskScaleWithScreen::Instance()->GetNode();
  // World height 0 is the middle of the screen, so 0.4 of the way up is -0.1 * 1920 / 108, about
  // -1.78.
  EXPECT_THAT(mask.WorldPosition().y, FloatNear((0.4f - 0.5f) * 1920 / 108, 0.01f));
  // Held by reference, so the checks before and after the rewind read the view's current state.
  const SpriteView& drawnTail = *tail->Get<SpriteView>();
  sushi.OnCollidingWithCat(*mouth);
  EXPECT_TRUE(drawnTail.IsMasked());
  // A rewind makes it whole, so that a miss that follows does not look eaten.
  notes::SongPlayer::OnRewindStarted.Raise(1, 0);
  EXPECT_FALSE(drawnTail.IsMasked());

  Wear("Candy");
  states->StartPlaying({});
  LongNote& candy = TakeLong(Note(1, 61000, kLeftLane, kNormalVelocity, 1000), {0, 0});
  Node* line = candy.GetNode().Find("Candy Line");
  ASSERT_NE(line, nullptr);
  game.Step();
  // The ends are in the note's own space: the foot is 0 and the far end 6.5 for 1000 ms, wherever
  // the note stands. This reference also serves the check after the rewind.
  const auto& drawnLine = *line->Get<LineView>();
  EXPECT_EQ(drawnLine.from, Vec2(0, 0));
  EXPECT_THAT(drawnLine.to.y, FloatNear(kNoteSpeed, 1e-4f));
  EXPECT_FALSE(candy.GetNode().Children().front()->Get<SpriteView>()->IsEnabled())
      << "no base under a line";
  // While the cat holds the note, its node goes on falling but the line's start must stay at the
  // bar.
  candy.OnCollidingWithCat(*mouth);
  game.Wait(0.3);
  // Within the frame's travel that follows its step.
  EXPECT_THAT(line->Find("Start")->WorldPosition().y,
              FloatNear(kSyncBarY, kNoteSpeed / 60 + 0.01f));

  // A rewind gives the line back its whole length, from the foot of the note.
  ASSERT_TRUE(states->ChangeGameState(GameState::Paused));
  notes::SongPlayer::OnRewindStarted.Raise(1, 0);
  // Moved away from the bar, so that a start still held there would fail the next check.
  candy.GetNode().SetWorldPosition({0, 3});
  game.Step();
  EXPECT_THAT(line->Find("Start")->WorldPosition().y, FloatNear(3, 1e-4f));
  EXPECT_EQ(drawnLine.from, Vec2(0, 0));
}

}  // namespace
}  // namespace purrlo::test
