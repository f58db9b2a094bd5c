/*
 * Opens and closes the popups of a PopupManager by calls, taps and the back key, and checks when
 * their callbacks run and in which order. Callbacks made by Note append to one list, which Heard
 * returns and empties, so a check sees just what came after the previous one. A transition takes
 * about 0.2 s: a wait of 0.3 s lets it end, and a shorter one stops within it.
 */
#include "core/popups/popup_manager.h"

#include <gmock/gmock.h>

#include "core/game_system.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "screens/popups/popup_manager_layout.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using core::BackPressHandler;
using core::PopupManager;
using testing::ElementsAre;
using testing::IsEmpty;

// An open screen that the back key would close.
class Screen : public Component, public core::IBackPressListener {
 public:
  int backPresses = 0;

 private:
  bool OnBackPress() override {
    ++backPresses;
    return false;
  }
};

class Popups : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the popups are already built when
  // the managers are added. Launch comes last, with everything in place.
  Popups() {
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    managers.Add<BackPressHandler>();
    managers.Add<core::SoundManager>(
        managers.Add<AudioSource>(),
        core::SoundManager::Clips{.click = AudioClip::Packaged("audio/sfx/click.mp3")});
    engine.Launch();
  }

  double Now() const { return Time::Now(Clock::Real); }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }

  // The order of these members matters: the engine comes before the popups built in its scene, and
  // manager before the references taken from it. As listening is destroyed first, no listener is
  // left when heard goes.
  TestEngine engine;
  PopupManager& manager = screens::BuildPopupManager(Scenes::Root());
  core::NoticePopup& notice = *manager.popups.noticePopup;
  core::NoticePopup& question = *manager.popups.confirmPopup;
  std::vector<std::string> heard;
  Scope listening;
};

TEST_F(Popups, ReportsShownAfterItsTransitionAndClosedJustBeforeItGoes) {
  notice.onAppearedEvent.Listen(listening, Note("appeared"));
  notice.onDisappearedEvent.Listen(listening, Note("disappeared"));
  double start = Now();
  std::optional<double> shownAfter;
  std::optional<double> closedAfter;
  bool activeWhenClosed = false;
  PopupManager::ShowPopup(
      &notice,
      [&] {
        shownAfter = Now() - start;
        heard.push_back("shown");
      },
      [&] {
        closedAfter = Now() - start;
        // Has to be read inside the callback, since the node is inactive by the time the test
        // looks again.
        activeWhenClosed = notice.GetNode().IsActive();
        heard.push_back("closed");
      });
  EXPECT_TRUE(notice.IsVisible());
  engine.Wait(0.15);
  EXPECT_FALSE(shownAfter);
  engine.Wait(0.1);
  // If the callback never ran, value_or gives 0, which fails the check without reading an empty
  // optional.
  EXPECT_NEAR(shownAfter.value_or(0), 0.2, 0.02);

  start = Now();
  notice.Hide();
  // IsVisible turns false as soon as Hide is called, while the node stays active until the
  // transition is over.
  EXPECT_FALSE(notice.IsVisible());
  engine.Wait(0.15);
  EXPECT_FALSE(closedAfter);
  engine.Wait(0.1);
  EXPECT_NEAR(closedAfter.value_or(0), 0.2, 0.02);
  EXPECT_TRUE(activeWhenClosed);
  EXPECT_FALSE(notice.GetNode().IsActive());
  EXPECT_THAT(Heard(), ElementsAre("shown", "appeared", "closed", "disappeared"));

  notice.Hide(Note("closed again"));
  EXPECT_THAT(Heard(), ElementsAre("closed again")) << "at once, as it is closed";
}

TEST_F(Popups, HiddenBeforeItHasAppearedItStillReportsThatItWasShown) {
  PopupManager::ShowPopup(&notice, Note("shown"), Note("closed"));
  // The hide starts at 0.1 s, halfway through the appearance, and so ends at 0.3 s. The checks at
  // 0.25 s and 0.35 s fall on either side of that.
  engine.Wait(0.1);
  notice.Hide();
  engine.Wait(0.15);
  EXPECT_THAT(Heard(), ElementsAre("shown")) << "whoever waits for it goes on";
  engine.Wait(0.1);
  EXPECT_THAT(Heard(), ElementsAre("closed"));
  EXPECT_FALSE(notice.GetNode().IsActive());
}

TEST_F(Popups, AQuestionRunsOnlyTheCallbackOfTheWayItWasClosed) {
  struct Row {
    std::string how;
    std::function<void()> close;
    std::string expected;
  };
  const Row rows[] = {
      {"confirm", [&] { engine.Tap("Confirm"); }, "confirmed"},
      {"cancel", [&] { engine.Tap("Cancel"); }, "closed"},
      {"back key", [&] { engine.Press(Key::Escape); }, "closed"},
      {"beside the window", [&] { engine.Tap(Vec2(20, 20)); }, "closed"},
  };
  // The rows share one popup, so each has to be fully hidden before the next is shown. A list of
  // exactly one entry also proves that the other callback did not run.
  for (const Row& row : rows) {
    PopupManager::ShowConfirmWithTranslation("confirm_title", "confirm_question", Note("confirmed"),
                                             Note("closed"));
    engine.Wait(0.3);
    row.close();
    engine.Wait(0.3);
    EXPECT_THAT(Heard(), ElementsAre(row.expected)) << row.how;
    EXPECT_FALSE(question.GetNode().IsActive()) << row.how;
  }
}

TEST_F(Popups, ItsButtonsClickOnce) {
  const Microphone microphone;
  const auto loudestSince = [&](std::size_t frame) {
    float loudest = 0;
    for (std::size_t i = frame; i < microphone.All().size(); ++i) {
      loudest = std::max(loudest, std::abs(microphone.All()[i].x));
    }
    return loudest;
  };
  // One click on its own sets the measure. Two clicks at the same moment would add up to about
  // twice this peak, far outside the tenth allowed below.
  core::SoundManager::PlayClickSfx();
  engine.Wait(0.5);
  const float oneClick = loudestSince(0);
  ASSERT_GT(oneClick, 0.05f);

  const std::size_t mark = microphone.All().size();
  PopupManager::ShowNoticeWithoutTranslation("Notice", "Hello");
  engine.Wait(0.3);
  engine.Tap("OK");
  engine.Wait(0.5);
  EXPECT_NEAR(loudestSince(mark), oneClick, oneClick * 0.1f);
}

TEST_F(Popups, TheLatestIsOnTopAndTheBackKeyClosesItFirst) {
  auto& screen = Scenes::Current().AddChild("Screen").Add<Screen>();
  BackPressHandler::AddListener(screen, screen);
  PopupManager::ShowNoticeWithTranslation("title_error", "message_load_song_error",
                                          Note("notice closed"));
  // Registering again must not lift the screen above the notice: the first two presses have to
  // close the question and the notice, and the third is the first to reach the screen.
  BackPressHandler::AddListener(screen, screen);
  PopupManager::ShowConfirmWithTranslation("confirm_title", "confirm_question", Note("confirmed"),
                                           Note("question closed"));
  engine.Wait(0.3);
  EXPECT_EQ(manager.GetNode().Children().back(), &question.GetNode());

  engine.Press(Key::Escape);
  engine.Wait(0.3);
  EXPECT_THAT(Heard(), ElementsAre("question closed"));
  EXPECT_TRUE(notice.IsVisible());
  engine.Press(Key::Escape);
  engine.Wait(0.3);
  EXPECT_THAT(Heard(), ElementsAre("notice closed"));
  EXPECT_EQ(screen.backPresses, 0) << "registering again kept the screen below the notice";
  engine.Press(Key::Escape);
  EXPECT_EQ(screen.backPresses, 1);

  PopupManager::ShowNoticeWithoutTranslation("Notice", "Again");
  // The notice lay below the question before, so showing it again has to move its node to the end
  // of the children.
  EXPECT_EQ(manager.GetNode().Children().back(), &notice.GetNode());
}

TEST_F(Popups, ShownAgainWhileItHidesItStaysAndTheOldHideEndsAtOnce) {
  PopupManager::ShowPopup(&notice, {}, Note("first closed"));
  engine.Wait(0.3);
  notice.Hide();
  engine.Wait(0.1);
  // The old hide is 0.1 s into its 0.2 s. Its callback runs inside this call, as Heard is read
  // without a wait, and the 0.5 s that follow would reveal a leftover timer closing the popup.
  PopupManager::ShowPopup(&notice, {}, Note("second closed"));
  EXPECT_THAT(Heard(), ElementsAre("first closed"));
  engine.Wait(0.5);
  EXPECT_TRUE(notice.IsVisible());
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Popups, TheNoticeBeforeAnAdvertisementLastsItsLengthUpToFiveSeconds) {
  struct Row {
    float seconds;
    std::optional<double> advertAfter;
  };
  // 0.5 s is too short to show, so the callback runs at once; 3 s is kept as it is; 12 s is cut to
  // 5.
  const Row rows[] = {{0.5f, std::nullopt}, {3, 3.0}, {12, 5.0}};
  Node& incoming = *manager.popups.incomingAds;
  for (const Row& row : rows) {
    PopupManager::UseIncomingAdsSeconds([&row] { return row.seconds; });
    const double start = Now();
    std::optional<double> advertAfter;
    PopupManager::ShowIncomingAds([&] { advertAfter = Now() - start; });
    if (!row.advertAfter) {
      // An empty optional does not equal 0, so this also fails if the callback was not run within
      // the call.
      EXPECT_EQ(advertAfter, 0) << "too short a notice is not shown";
      EXPECT_FALSE(incoming.IsActive());
      continue;
    }
    EXPECT_TRUE(incoming.IsActive());
    ASSERT_TRUE(engine.WaitUntil([&] { return advertAfter.has_value(); }, 6));
    EXPECT_NEAR(*advertAfter, *row.advertAfter, 0.02) << row.seconds;
    // The notice stays for about a second after the callback: it is still there at 0.9 s and gone
    // at 1.1 s.
    engine.Wait(0.9);
    EXPECT_TRUE(incoming.IsActive());
    engine.Wait(0.2);
    EXPECT_FALSE(incoming.IsActive());
  }
}

}  // namespace
}  // namespace purrlo::test
