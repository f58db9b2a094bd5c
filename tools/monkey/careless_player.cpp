/*
 * Turns one seeded stream of random numbers into touches, keys, lost focus, stalls and restarts on
 * a simulated game. Act picks a way by weight, carries it out and returns a description with its
 * numbers, and keeps for the caller how long it took and whether it touched a reset. Both answers
 * belong to the last act and are overwritten by the next. Every choice draws from the same stream,
 * so adding, dropping or moving a single draw changes what a seed does from there on.
 */
#include "monkey/careless_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "driver/auto_player.h"
#include "driver/visible_nodes.h"
#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/time.h"

namespace purrlo::monkey {
namespace {

using driver::VisibleNode;

// The developer's buttons that wipe progress on purpose.
constexpr std::array<std::string_view, 2> kResets = {"ClearAllData", "ClearDailyReward"};

// Fingers of the monkey's own, apart from those of the driver and its auto player.
constexpr int kFirstFinger = 500;
constexpr int kMostFingers = 5;

constexpr double kLongestStallSeconds = 8;
constexpr double kLongestIdleSeconds = 6;
constexpr double kLongestAwaySeconds = 20;
constexpr double kLongestPlaySeconds = 40;

// A weight counts against the sum of all of them. A null act stands for Restart, which takes an
// argument and so does not fit the pointer's type.
struct Way {
  int weight;
  std::string (CarelessPlayer::*act)();
};

bool IsReset(const VisibleNode& node) {
  return std::ranges::find(kResets, node.name) != kResets.end();
}

}  // namespace

CarelessPlayer::CarelessPlayer(driver::Simulation& game, std::uint64_t seed, bool isAdmin)
    : game_(game), random_(seed), isAdmin_(isAdmin) {}

std::string CarelessPlayer::Act() {
  // Mostly what shows, so that it gets somewhere; a restart now and then.
  static constexpr std::array<Way, 10> kWays = {{
      {44, &CarelessPlayer::TapSomething},
      {10, &CarelessPlayer::TapAnywhere},
      {8, &CarelessPlayer::Drag},
      {5, &CarelessPlayer::ManyFingers},
      {9, &CarelessPlayer::PressBack},
      {4, &CarelessPlayer::LeaveAndReturn},
      {3, &CarelessPlayer::Stall},
      {8, &CarelessPlayer::Idle},
      {7, &CarelessPlayer::PlayABit},
      {2, nullptr},
  }};
  int total = 0;
  for (const Way& way : kWays) total += way.weight;
  int pick = random_.Below(total);
  // Cleared before anything is touched, since the ways below only ever set it.
  hasResetProgress_ = false;
  game_.Launch();
  // Read after the launch, so that the launch does not count towards the act's time.
  const double start = Time::Now(Clock::Real);
  std::string done;
  // Walks down the table, taking off each weight that is passed. A pick of 57 loses 44 and then
  // 10, and the 3 that is left is below 8, so it drags.
  for (const Way& way : kWays) {
    if (pick >= way.weight) {
      pick -= way.weight;
      continue;
    }
    // A restart reports no time and leaves early, so the clock is never compared across it. Half
    // of the restarts are clean.
    if (way.act == nullptr) {
      lastSeconds_ = 0;
      return Restart(random_.Below(2) == 0);
    }
    done = (this->*way.act)();
    break;
  }
  lastSeconds_ = Time::Now(Clock::Real) - start;
  return done;
}

std::string CarelessPlayer::TapSomething() {
  std::vector<VisibleNode> tappable = driver::ListVisibleNodes();
  std::erase_if(tappable, [](const VisibleNode& node) { return !node.isTappable; });
  // With nothing to tap, as on a screen without buttons, it still does something.
  if (tappable.empty()) return TapAnywhere();
  const VisibleNode& node = random_.Pick(tappable);
  if (IsReset(node)) hasResetProgress_ = true;
  game_.Tap(node.rect.Center());
  return fmt::format("tap {} at {:.0f},{:.0f}", node.name, node.rect.Center().x,
                     node.rect.Center().y);
}

std::string CarelessPlayer::TapAnywhere() {
  const Vec2 point = AnyPoint();
  // Looked up before the tap, which may change what is on the screen.
  NoteResetAt(point);
  game_.Tap(point);
  return fmt::format("tap {:.0f},{:.0f}", point.x, point.y);
}

std::string CarelessPlayer::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  const double seconds = random_.Between(0.02f, 0.8f);
  // Only the start is checked, where the finger goes down.
  NoteResetAt(from);
  game_.Drag(from, to, seconds);
  return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s", from.x, from.y, to.x, to.y,
                     seconds);
}

std::string CarelessPlayer::ManyFingers() {
  // Below stops short of its argument, so this gives 2 to 5 fingers, numbered from 500 to 504 at
  // most.
  const int fingers = 2 + random_.Below(kMostFingers - 1);
  std::string done = fmt::format("{} fingers", fingers);
  for (int finger = 0; finger < fingers; ++finger) {
    const Vec2 point = AnyPoint();
    NoteResetAt(point);
    game_.Down(kFirstFinger + finger, point);
    done += fmt::format(" {:.0f},{:.0f}", point.x, point.y);
    // A step now and then puts some fingers down in the same frame and others in later ones.
    if (random_.Below(2) == 0) game_.Step();
  }
  game_.Wait(random_.Between(0, 0.5f));
  for (int finger = 0; finger < fingers; ++finger) {
    if (random_.Below(2) == 0) game_.Move(kFirstFinger + finger, AnyPoint());
  }
  game_.Step();
  // Every finger that went down is lifted within the same act, so none is still held when the next
  // act begins.
  for (int finger = 0; finger < fingers; ++finger) {
    game_.Up(kFirstFinger + finger);
    if (random_.Below(2) == 0) game_.Step();
  }
  // The last finger may have gone up without a step after it; this one lets the game see it.
  game_.Step();
  return done;
}

std::string CarelessPlayer::PressBack() {
  const int presses = 1 + random_.Below(3);
  for (int press = 0; press < presses; ++press) game_.Press(Key::Escape);
  return fmt::format("back x{}", presses);
}

// Half the time the game only loses focus, and otherwise it is paused as well. The pause lies
// inside the loss of focus, and both are undone in the reverse order.
std::string CarelessPlayer::LeaveAndReturn() {
  const double away = random_.Between(0, kLongestAwaySeconds);
  const bool isHidden = random_.Below(2) == 0;
  game_.SetFocus(false);
  if (isHidden) Application::SetPaused(true);
  game_.Wait(away);
  if (isHidden) Application::SetPaused(false);
  game_.SetFocus(true);
  return fmt::format("{} for {:.1f} s", isHidden ? "away" : "focus lost", away);
}

std::string CarelessPlayer::Stall() {
  const double seconds = random_.Between(1, kLongestStallSeconds);
  game_.Stall(seconds);
  return fmt::format("stall {:.1f} s", seconds);
}

std::string CarelessPlayer::Idle() {
  const double seconds = random_.Between(0.1f, kLongestIdleSeconds);
  game_.Wait(seconds);
  return fmt::format("wait {:.1f} s", seconds);
}

std::string CarelessPlayer::PlayABit() {
  const double seconds = random_.Between(3, kLongestPlaySeconds);
  driver::AutoPlayer player(game_);
  // The hook refers to a player that lives only in this function, so it has to be taken off again
  // before the return.
  game_.SetBeforeFrame([&player](double frame) { player.BeforeFrame(frame); });
  game_.Wait(seconds);
  player.Stop();
  game_.SetBeforeFrame({});
  game_.Step();
  return fmt::format("play {:.1f} s", seconds);
}

std::string CarelessPlayer::Restart(bool isClean) {
  if (isClean) {
    game_.Restart();
  } else {
    game_.RestartAfterCrash();
  }
  // Launched again straight away, so that the act ends with a game that is up, after either kind
  // of ending.
  game_.Launch();
  return isClean ? "restart" : "restart after a crash";
}

Vec2 CarelessPlayer::AnyPoint() {
  const Vec2 screen = Device::Current().screenSize;
  // On a screen 540 wide, x runs from 0 to 539. The size is asked for each time and not kept.
  return {random_.Between(0, screen.x - 1), random_.Between(0, screen.y - 1)};
}

// Sets the flag and never clears it, so one finger out of several on a reset is enough to mark the
// whole act.
void CarelessPlayer::NoteResetAt(Vec2 point) {
  if (!isAdmin_) return;
  for (const VisibleNode& node : driver::ListVisibleNodes()) {
    if (IsReset(node) && node.rect.Contains(point)) hasResetProgress_ = true;
  }
}

}  // namespace purrlo::monkey
