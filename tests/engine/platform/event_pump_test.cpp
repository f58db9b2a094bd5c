/*
 * Pushes SDL events into the queue, lets the pump translate them, and checks what the engine's
 * listeners hear. Send() takes one event through the whole path and then steps a frame, so the
 * diary shows the effect of each event in the order sent. Pointer positions arrive in pixels with
 * y counted from the bottom, while SDL counts it from the top.
 */
#include "engine/platform/event_pump.h"

#include <gmock/gmock.h>

#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/system/application.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// The test of the real window has a mouse and keys, but no fingers and no window manager.
class SystemEvents : public testing::Test {
 protected:
  SystemEvents() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
  ~SystemEvents() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    pump.Pump();
    engine.Step();
  }

  std::vector<std::string> diary;
  TestEngine engine;
  EventPump pump{{540, 960}};
};

TEST_F(SystemEvents, FingersOfTwoScreensAndTheMouseStayApart) {
  Input::OnPointer.Listen(ThisRun(), [&](const PointerEvent& event) {
    diary.push_back(fmt::format("{} {} at {} {}", NameOf(event.phase), event.id, event.position.x,
                                event.position.y));
  });

  // Becomes 0.25 * 540 = 135 across and (1 - 0.75) * 960 = 240 up.
  Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 9, .x = 0.25f, .y = 0.75f}});
  // The same finger number on another touch device must get an id of its own, here 1 beside 0.
  Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 2, .fingerId = 9, .x = 1, .y = 0}});
  // Motion with no button down is not reported.
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  // The button's number doubles as x, so the single "Down -1 at 1 960" proves that the left button
  // (1) was reported and the right one (3) was not.
  for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
    Send({.button = {
              .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = button}});
  }
  Send({.tfinger = {.type = SDL_FINGERMOTION, .touchId = 1, .fingerId = 9, .x = 0.5f, .y = 0.75f}});
  Send({.tfinger = {.type = SDL_FINGERUP, .touchId = 2, .fingerId = 9, .x = 1, .y = 0}});

  EXPECT_THAT(diary,
              testing::ElementsAre("Down 0 at 135 240", "Down 1 at 540 960", "Down -1 at 1 960",
                                   "Move 0 at 270 240", "Up 1 at 540 960"));
}

TEST_F(SystemEvents, TheWindowsChangesBecomeNoticesOnceEach) {
  Application::OnFocusChanged.Listen(ThisRun(),
                                     [&](bool has) { diary.emplace_back(has ? "focus" : "blur"); });
  Application::OnPauseChanged.Listen(ThisRun(),
                                     [&](bool is) { diary.emplace_back(is ? "pause" : "resume"); });

  // The first gain of focus and the maximizing change nothing, as the game already has focus and
  // is not paused at that point, so neither leaves an entry.
  for (const Uint8 change :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  Send({.type = SDL_QUIT});

  EXPECT_THAT(diary, testing::ElementsAre("blur", "pause", "resume", "focus"));
  EXPECT_TRUE(engine.HasQuit());
}

}  // namespace
}  // namespace purrlo::test
