// The pages of effects. Game time stands still on them, and each frame is played up to its moment.

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "gallery/poster.h"

namespace purrlo::gallery {
namespace {

constexpr Vec2 kFrameSize{680, 640};
// Also tells FillStrip to draw the basket, by comparison with the strip's source.
constexpr Vec2 kBasketRim = kBasket + Vec2(0, -80);
constexpr int kFrames = 5;
constexpr float kStepSeconds = 1 / 60.f;

void AddStillEffect(Node& node, const std::string& effect, float seconds) {
  Time::SetScale(0);
  // The same particles in every frame of a strip.
  Random::ForLooks() = Random(effect.size());
  // Must not start by itself: the effect is played and advanced by hand below, while the time
  // scale is 0.
  Particles& particles = node.Add<Particles>(ParticleEffect::Load(effect),
                                             Particles::Options{.playsOnActivate = false});
  particles.Play();
  // Fixed steps up to the first that reaches the moment: 0.042 s takes 3 steps, which is 0.05 s.
  for (int step = 0; step * kStepSeconds < seconds; ++step) particles.Advance(kStepSeconds);
}

// The defaults suit a short bite: an effect at the mouth, with frames 0.07 s apart.
struct Strip {
  std::string effect;
  int lane = kBrown;
  const char* animation = "bite";
  float interval = 0.07f;
  Vec2 source = kMouth;
};

// Cat and effect are both set to the same moment in each frame, so that they match as they would
// in play.
void FillStrip(Node& row, const Strip& strip) {
  for (int frame = 0; frame < kFrames; ++frame) {
    // The offset keeps the first frame from being empty at time 0: an interval of 0.07 gives 0.042
    // s, 0.112 s and so on to 0.322 s.
    const float seconds = strip.interval * (frame + 0.6f);
    Node& feet = AddAt(row, kFrameSize * Vec2(frame + 0.5f, 0.82f));
    AddStillCat(feet, {0, 0}, strip.lane, strip.animation, seconds);
    if (strip.source == kBasketRim) Show(feet, kBasket, "props/basket");
    AddStillEffect(AddAt(feet, strip.source), strip.effect, seconds);
    // The first frame carries the name of the effect in place of its time.
    Write(feet, {0, 60}, frame == 0 ? strip.effect : fmt::format("{:.2f} s", seconds));
  }
}

Page Strips(std::string name, const std::vector<Strip>& strips) {
  return Poster(std::move(name), kFrameSize * Vec2(kFrames, strips.size()), 0.5f, [=](Node& page) {
    for (int row = 0; const Strip& strip : strips) {
      FillStrip(AddAt(page, kFrameSize * Vec2(0, row++)), strip);
    }
  });
}

// Three strips for each of two lanes, so six rows for a food. The theme's lists are indexed by
// lane, and `at` throws if an entry is absent.
std::vector<Strip> Eating(const Json& theme) {
  std::vector<Strip> strips;
  for (const int lane : {kBrown, kPink}) {
    strips.push_back({theme.at("EatVFXShot").at(lane), lane});
    strips.push_back({theme.at("EatVFXStrong").at(lane), lane});
    // The long bite is spread wider, with its last frame at 0.92 s.
    strips.push_back({theme.at("EatVFXLong").at(lane), lane, "long_bite_loop", 0.2f});
  }
  return strips;
}

void FillCompletion(Node& page) {
  for (int frame = 0; frame < kFrames; ++frame) {
    // Each frame is a whole design screen with a tenth of its width free on either side.
    Node& middle = AddAt(page, kDesignSize * Vec2(1.2f * (frame + 0.5f), 0.5f));
    for (const int lane : {kBrown, kPink}) {
      // Puts the cats on both sides of the middle: lane 0 at -265, lane 1 at 265.
      AddStillCat(middle, {530 * lane - 265, 324}, lane, "victory");
    }
    // Runs from 0.15 s to 1.75 s over the five frames.
    AddStillEffect(middle.AddChild("Effect"), "rewards/song_complete", 0.15f + 0.4f * frame);
  }
}

}  // namespace

void AddEffectPages(Pages& pages) {
  const Json themes = ReadData("NoteThemes");
  // One page for each food in the data, so a new theme gets its page without a change here.
  for (const auto& [food, theme] : themes.items()) {
    pages.push_back(Strips("food-eating-" + food, Eating(theme)));
  }
  pages.push_back(Strips("props-effects", {{"rewards/star", kBrown, "bite", 0.1f},
                                           {"rewards/coin", kPink, "idle", 0.06f, kBasketRim},
                                           {"rewards/skin_change", kBrown, "idle", 0.12f}}));
  pages.push_back(
      Poster("props-song-complete", kDesignSize * Vec2(1.2f * kFrames, 1), 0.3f, FillCompletion));
}

}  // namespace purrlo::gallery
