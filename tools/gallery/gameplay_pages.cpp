// The pages of the gameplay's own pieces: the praise words as they pop up and pulse, and the old
// row of hearts.

#include <fmt/core.h>

#include "engine/motion/tweening.h"
#include "engine/system/time.h"
#include "gallery/poster.h"
#include "gallery/widgets.h"
#include "gameplay/scene/health.h"
#include "gameplay/scene/random_text.h"

namespace purrlo::gallery {
namespace {

using gameplay::RandomText;

constexpr Vec2 kFrameSize{680, 640};
// Where the word pops up: over the cat's head and basket.
constexpr Vec2 kWordPlace{0, -400};
// The moment at which a page is drawn, and how often a word starts again in the window.
constexpr float kShotSeconds = 0.5f;
constexpr float kReplaySeconds = 1;

// Starts a word's animation again and again, so that it stands at `moment` of it whenever the
// page is drawn.
class Replaying : public Component {
 public:
  Replaying(RandomText& text, bool pulses, float moment)
      : text_(text), pulses_(pulses), next_(kShotSeconds - moment) {}

 private:
  void OnFrame() override {
    elapsed_ += Time::Delta();
    if (elapsed_ + Time::kTolerance < next_) return;
    next_ += kReplaySeconds;
    if (pulses_) {
      text_.ZoomAndLoop();
    } else {
      text_.ShowThenFadeOut();
    }
  }

  RandomText& text_;
  bool pulses_;
  float next_;
  double elapsed_ = 0;
};

struct Strip {
  int lane;
  bool pulses;
  std::vector<float> moments;
};

void FillStrip(Node& row, const Strip& strip, Color color) {
  for (int frame = 0; const float moment : strip.moments) {
    Node& feet = AddAt(row, kFrameSize * Vec2(frame++ + 0.5f, 0.85f));
    AddStillCat(feet, {0, 0}, strip.lane, strip.pulses ? "long_bite_loop" : "bite");
    RandomText& text = gameplay::BuildRandomText(AddAt(feet, kWordPlace));
    text.SetColor(color);
    text.GetNode().Add<Replaying>(text, strip.pulses, moment);
    const char* what = strip.pulses ? "pulse" : "bite";
    Write(feet, {0, 60}, fmt::format("{} {:.2f} s", what, moment));
  }
}

// Both lanes' colours of the first food, for a bite and for a long note.
void FillPraiseWords(Node& page) {
  const Json theme = ReadData("NoteThemes").front();
  const std::vector<Strip> strips{
      {kBrown, false, {0.05f, 0.1f, 0.2f, 0.35f, 0.45f}},
      {kPink, false, {0.05f, 0.1f, 0.2f, 0.35f, 0.45f}},
      {kBrown, true, {0.05f, 0.1f, 0.175f, 0.25f, 0.325f}},
      {kPink, true, {0.05f, 0.1f, 0.175f, 0.25f, 0.325f}},
  };
  for (int row = 0; const Strip& strip : strips) {
    const Color color = theme.at(strip.lane == kPink ? "PinkTextColor" : "BrownTextColor");
    FillStrip(AddAt(page, kFrameSize * Vec2(0, row++)), strip, color);
  }
}

// The row switched on, showing `lives` of its three hearts, or a loss down to them.
void BuildOldHealth(Node& root, int lives, bool isLoss) {
  AddPage(root, screens::kit::kCream);
  gameplay::Health& health = gameplay::BuildHealth(root);
  health.GetNode().SetActive(true);
  // After its own set-up from the settings.
  tween::After(health, 0.1f, [&health, lives, isLoss] {
    health.lives = lives;
    if (isLoss) {
      health.health();
    } else {
      health.ShowHealth();
    }
  });
}

}  // namespace

void AddGameplayPages(Pages& pages) {
  pages.push_back(Poster("praise-words", kFrameSize * Vec2(5, 4), 0.5f, FillPraiseWords));
  for (const int lives : {3, 2, 1}) {
    pages.push_back({fmt::format("old-health-{}", lives),
                     [lives](Node& root) { BuildOldHealth(root, lives, false); }});
  }
  pages.push_back({"old-health-loss", [](Node& root) { BuildOldHealth(root, 1, true); }});
}

}  // namespace purrlo::gallery
