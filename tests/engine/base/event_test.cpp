/*
 * Pins down how an Event behaves when its listeners interfere with it during a raise, by
 * collecting what each listener hears in order.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

#include <optional>

namespace purrlo::engine {
namespace {

using testing::ElementsAre;

TEST(Event, ANestedRaiseFinishesBeforeTheOuterOneGoesOn) {
  Scope owner;
  Event<int> event;
  std::vector<std::string> heard;
  event.Listen(owner, [&](int value) {
    heard.push_back("first " + std::to_string(value));
    // Raises again only for 1, which keeps the recursion to one level.
    if (value == 1) event.Raise(2);
  });
  event.Listen(owner, [&](int value) { heard.push_back("second " + std::to_string(value)); });

  event.Raise(1);

  EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "second 2", "second 1"));
}

TEST(Event, AListenerMaySubscribeEndOthersAndDestroyTheEvent) {
  Scope owner;
  std::optional<Scope> doomed(std::in_place);
  auto event = std::make_unique<Event<>>();
  std::string heard;
  // Changes everything in the midst of a raise. The newcomer must wait for a later raise, the
  // doomed listener falls silent at once, and the last one is still called although the event is
  // gone.
  event->Listen(owner, [&] {
    event->Listen(owner, [&] { heard += "newcomer "; });
    doomed.reset();
    event.reset();
  });
  event->Listen(*doomed, [&] { heard += "doomed "; });
  event->Listen(owner, [&] { heard += "last"; });

  event->Raise();

  EXPECT_EQ(heard, "last");
}

}  // namespace
}  // namespace purrlo::engine
