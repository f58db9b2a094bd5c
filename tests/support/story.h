#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/states/game_state.h"
#include "driver/auto_player.h"
#include "driver/visible_nodes.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The real game as a player meets it, told by touch: a thumb on each half to play well, hands
// off to let the food fall, and taps on the screens' buttons by their names.
class Story : public TestGame {
 public:
  Story() : Story(EngineSetup()) {}
  explicit Story(EngineSetup engine, int framesPerSecond = 60)
      : TestGame(std::move(engine), framesPerSecond) {}

  // Both thumbs on the cats, steering them under the food, from the next frame on.
  void PlayWell();
  // Thumbs off the screen.
  void LetGo();

  // Runs frames until the game is in that state; false when the time runs out first.
  bool WaitFor(core::GameState state, double seconds = 60);
  // Runs frames until a control of that name can be tapped, and taps it; false when it never
  // can within the time.
  bool TapWhenShown(std::string_view name, double seconds = 10);
  // A label or control of that name is on the screen.
  bool IsShown(std::string_view name) const;
  // A control of that name would take a tap.
  bool IsTappable(std::string_view name) const;
  // What the front-most label or control of that name reads; empty when none shows.
  std::string ShownText(std::string_view name) const;
  // Some label on the screen reads exactly that.
  bool Says(std::string_view text) const;
  // The first label or control of that name on the screen, if one shows.
  std::optional<driver::VisibleNode> Visible(std::string_view name) const;

  // The house's rewarded video, once it shows: watched to the end of its countdown and closed.
  // False when it never shows.
  bool WatchTheVideo();
  // The same, closed that many seconds in, before it has paid.
  bool CloseTheVideoAfter(double seconds);

  core::GameState State() const;
  // Of the song in play.
  int Lives() const;
  int Coins() const;
  int TotalStars() const;

 private:
  std::unique_ptr<driver::AutoPlayer> player_;
};

}  // namespace purrlo::test
