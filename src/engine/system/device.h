#pragma once

#include <chrono>

#include "engine/base/geometry.h"

namespace purrlo::engine {

enum class Platform { Linux, Android, IOS };
enum class Reachability { None, MobileData, LocalNetwork };

// What the game runs on. The window describes the real device; a test describes any it likes.
struct Device {
  Platform platform = Platform::Linux;
  // In pixels. It stays for the whole run: a window that is resized shows the same screen, zoomed.
  Vec2 screenSize{540, 960};
  // The window's pixels to one of the screen's.
  float zoom = 1;
  // The edges of the screen that a notch or rounded corners take away, in pixels.
  Insets unsafeEdges;
  float dpi = 240;
  bool hasTouchScreen = true;
  Reachability reachability = Reachability::LocalNetwork;
  // Whether there is a player's desktop, with a browser, dialogs and a home folder. Only the real
  // window says so, which keeps the driver and the tests away from all of them.
  bool hasDesktop = false;
  bool mayReadStorage = true;
  // An editor run takes the developers' shortcuts.
  bool isEditor = false;
  // How far the device's time zone is ahead of UTC; the local calendar days begin by it. A test's
  // device is in UTC unless it says otherwise.
  std::chrono::minutes utcOffset{0};

  static Device& Current();
  // That of this machine's time zone, now.
  static std::chrono::minutes LocalUtcOffset();

  // Also sets the dpi, as that of a phone with this screen: the game sizes things for the thumb.
  void SetScreen(Vec2 size);

  Box Screen() const { return {{0, 0}, screenSize}; }
  Box SafeArea() const { return Screen().Inset(unsafeEdges); }
  // Screen pixels to a design pixel, at which the whole design screen just fits.
  float DesignScale() const;
};

}  // namespace purrlo::engine
