/*
 * Takes StatesManager through its state map, its lock, its timers and its handling of lost focus.
 * An accepted change raises OnGameStateChanged, which the fixture records with the real time, and
 * a refused one logs its reason. Home is locked for about 0.4 s and moves on to ActionPhase at 0.5
 * s, and many of the waits are chosen around these two moments. A song can be reached only after
 * that, which is why ReachPlaying goes through ReachActionPhase.
 */
#include "core/states/states_manager.h"

#include <gmock/gmock.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::StatesManager;
using enum core::GameState;
using core::GameState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the floors above, and writes down what it is asked.
class FakeEffects : public core::StateEffects {
 public:
  void BeforeHome(bool resetGame, GameState from) override {
    calls.push_back(fmt::format("BeforeHome {} {}", resetGame, NameOf(from)));
  }
  void AfterHome(bool resetGame) override {
    calls.push_back(fmt::format("AfterHome {}", resetGame));
  }
  int LivesLeft() override { return lives; }

  std::vector<std::string> calls;
  // With no lives, a miss leads to ShowRevive; a test that wants Continue has to set this first.
  int lives = 0;
};

class StateMachine : public testing::Test {
 protected:
  struct Change {
    GameState state;
    double seconds;
  };

  StateMachine() {
    // Ownership passes on here. The fixture keeps the raw pointer to read and clear the calls, and
    // must not delete it.
    StatesManager::UseEffects(std::unique_ptr<FakeEffects>(effects));
    StatesManager::OnGameStateChanged.Listen(listening_, [this](GameState state) {
      changes.push_back({state, Time::Now(Clock::Real)});
    });
    engine.Launch();
  }

  // From the start, by Home, as after "Main" has loaded.
  void ReachActionPhase() {
    ASSERT_TRUE(states.ChangeToHome(false));
    // Just past the 0.5 s after which Home moves on by itself.
    engine.Wait(0.55);
    ASSERT_EQ(states.GAMESTATE(), ActionPhase);
  }

  void ReachPlaying() {
    ReachActionPhase();
    states.StartPlaying({});
    ASSERT_EQ(states.GAMESTATE(), Playing);
  }

  // Returns the states recorded since the last call and empties the record, so a later check
  // starts afresh.
  std::vector<GameState> Heard() {
    std::vector<GameState> heard;
    for (const Change& change : std::exchange(changes, {})) heard.push_back(change.state);
    return heard;
  }

  // The log from here on.
  std::size_t Mark() const { return engine.LogLines().size(); }
  // The mark is a count of lines taken earlier, so the copy starts at the first line logged after
  // it.
  std::vector<std::string> LinesSince(std::size_t mark) const {
    return {engine.LogLines().begin() + static_cast<std::ptrdiff_t>(mark), engine.LogLines().end()};
  }

  TestEngine engine;
  FakeEffects* effects = new FakeEffects;
  // Built before the constructor's body runs, so the machine is in the scene when the engine
  // launches.
  StatesManager& states = Scenes::Root().AddChild("StatesManager").Add<StatesManager>();
  std::vector<Change> changes;

 private:
  // Declared last and so destroyed first: the listener that writes to changes ends before changes
  // does.
  Scope listening_;
};

TEST_F(StateMachine, TheMapAllowsOnlyItsRows) {
  struct Row {
    GameState from;
    GameState to;
    bool allowed;
  };
  // Some moves need a state in between: Paused may go to Resume but not straight to Playing, and
  // Missed to Continue but not to Playing.
  const Row rows[] = {
      {Loading, Home, true},      {Loading, ActionPhase, false}, {Home, ActionPhase, true},
      {Home, Playing, false},     {ActionPhase, Playing, true},  {ActionPhase, Home, true},
      {Playing, Missed, true},    {Playing, Home, false},        {Complete, Home, true},
      {Complete, NextSong, true}, {Complete, Restart, true},     {Complete, Paused, false},
      {Complete, Playing, false}, {Failed, Restart, true},       {Missed, Continue, true},
      {Missed, Playing, false},   {ShowRevive, Revive, true},    {ShowRevive, Home, false},
      {SelectSkin, Shop, true},   {Shop, SelectSkin, true},      {Shop, ActionPhase, false},
      {Continue, Playing, true},  {Continue, ShowRevive, false}, {NextSong, Restart, true},
      {Paused, Resume, true},     {Paused, Playing, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StatesManager::IsAllowed(row.from, row.to), row.allowed)
        << NameOf(row.from) << " to " << NameOf(row.to);
  }
  // Walks the enum by number from 0 to NewSongs. A state added after NewSongs is left out unless
  // this bound moves with it.
  for (int value = 0; value <= static_cast<int>(NewSongs); ++value) {
    const auto from = static_cast<GameState>(value);
    EXPECT_FALSE(StatesManager::IsAllowed(from, from)) << NameOf(from);
    for (GameState never : {Download, All, None})
      EXPECT_FALSE(StatesManager::IsAllowed(from, never));
  }
}

TEST_F(StateMachine, ARefusedChangeSaysWhyAndChangesNothing) {
  const std::size_t mark = Mark();
  EXPECT_FALSE(states.ChangeGameState(Loading));
  EXPECT_FALSE(states.ChangeToActionPhase());
  EXPECT_THAT(
      LinesSince(mark),
      ElementsAre("Cannot change state from Loading to Loading according to State Map.",
                  "Cannot change state from Loading to ActionPhase according to State Map."));
  EXPECT_EQ(states.GAMESTATE(), Loading);
  EXPECT_THAT(Heard(), IsEmpty());

  EXPECT_TRUE(states.ChangeToHome(true));
  EXPECT_EQ(states.LASTSTATE(), Loading);
  EXPECT_THAT(LinesSince(mark), Contains("StatesManager Game State changes from: Loading to Home"));
  // Both effects get the flag given to ChangeToHome, and BeforeHome also gets the state being
  // left. The refused changes before it left no calls.
  EXPECT_THAT(effects->calls, ElementsAre("BeforeHome true Loading", "AfterHome true"));
}

TEST_F(StateMachine, HomeLocksForAMomentAndMovesOnToActionPhaseByItself) {
  const double start = Time::Now(Clock::Real);
  ASSERT_TRUE(states.ChangeToHome(false));
  engine.Wait(0.1);
  const std::size_t mark = Mark();
  EXPECT_FALSE(states.ChangeToSettings());
  EXPECT_THAT(LinesSince(mark), ElementsAre("State Locked. Cannot change state from Home"));

  engine.Wait(0.45);
  // 0.55 s have passed since Home, and nothing but Home and ActionPhase was recorded: the refused
  // Settings raised no event.
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[1].state, ActionPhase);
  EXPECT_NEAR(changes[1].seconds - start, 0.5, 0.02);
}

// A screen opened then stays open, also one whose state could go on to ActionPhase.
TEST_F(StateMachine, BetweenTheUnlockAndActionPhaseTheHomeRowIsOpen) {
  for (const GameState screen : {Shop, Theme, SelectSkin}) {
    ASSERT_TRUE(states.ChangeToHome(false));
    // 0.45 s falls between the unlock at 0.4 s and the move to ActionPhase at 0.5 s.
    engine.Wait(0.45);
    EXPECT_TRUE(states.ChangeGameState(screen));
    // Goes past 0.5 s, when the timer of Home fires and has to leave the opened screen alone.
    engine.Wait(0.1);
    EXPECT_EQ(states.GAMESTATE(), screen) << NameOf(screen);
    // Brings the time since the screen opened to 0.5 s, so its own timer has run out and cannot
    // unlock the next Home early.
    engine.Wait(0.4);
  }
}

TEST_F(StateMachine, AnEarlierChangesTimerClearsTheLockOfHome) {
  ReachActionPhase();
  ASSERT_TRUE(states.ChangeToSettings());
  // Counted from the change to Settings, Home comes at 0.3 s and would stay locked until 0.7 s by
  // its own timer. The timer of Settings ends at 0.4 s and clears the same lock, so the change at
  // 0.45 s is accepted.
  engine.Wait(0.3);
  ASSERT_TRUE(states.ChangeToHome(false));
  engine.Wait(0.15);
  EXPECT_TRUE(states.ChangeToSelectSkin()) << "the change to Settings unlocked it at 0.4 s";
}

TEST_F(StateMachine, AMissLeadsOnInRealTimeByTheLivesLeft) {
  for (const auto& [lives, next] : {std::pair{1, Continue}, std::pair{0, ShowRevive}}) {
    // The restart ends the run in which the fixture built its machine, so each turn makes its own
    // machine and effects and leaves states and effects alone.
    engine.Restart();
    auto* fake = new FakeEffects;
    fake->lives = lives;
    StatesManager::UseEffects(std::unique_ptr<FakeEffects>(fake));
    auto& machine = Scenes::Root().AddChild("StatesManager").Add<StatesManager>();
    ASSERT_TRUE(machine.ChangeToHome(false));
    engine.Wait(0.55);
    machine.StartPlaying({});
    EXPECT_FALSE(machine.IsGamePaused());

    // Stops game time, so the step from Missed to the next state can only come from a timer in
    // real time.
    Time::SetScale(0);
    ASSERT_TRUE(machine.ChangeToMissed());
    EXPECT_TRUE(machine.IsGamePaused());
    // The next state comes about 2 s after the miss: not yet at 1.9 s, but by 2.1 s.
    engine.Wait(1.9);
    EXPECT_EQ(machine.GAMESTATE(), Missed);
    engine.Wait(0.2);
    EXPECT_EQ(machine.GAMESTATE(), next) << lives << " lives";
  }
}

TEST_F(StateMachine, LosingFocusInASongPausesItWhenTheFocusReturns) {
  int lost = 0;
  int backAfterSuspension = 0;
  int backWithoutSuspension = 0;
  // Declared after the counters, so the listeners that refer to them end first.
  const Scope listening;
  StatesManager::OnApplicationLoseFocusDuringPlaying.Listen(listening, [&] { ++lost; });
  StatesManager::OnApplicationResumeFocusAfterSuspended.Listen(listening,
                                                               [&] { ++backAfterSuspension; });
  StatesManager::OnApplicationResumeFocusAfterNotSuspended.Listen(listening,
                                                                  [&] { ++backWithoutSuspension; });
  ReachActionPhase();
  engine.SetFocus(false);
  // Outside a song, this event comes when the focus is lost and again when it returns, so one
  // round trip adds two.
  EXPECT_EQ(backWithoutSuspension, 1) << "on the home screen";
  EXPECT_EQ(Time::Scale(), 1);
  engine.SetFocus(true);
  EXPECT_EQ(backWithoutSuspension, 2);

  states.StartPlaying({});
  engine.SetFocus(false);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(Time::Scale(), 0);
  engine.SetFocus(true);
  // The pause follows the return of focus with a delay: the state is still Playing at 0.05 s and
  // is Paused by 0.15 s, with the time scale back at 1.
  engine.Wait(0.05);
  EXPECT_EQ(states.GAMESTATE(), Playing);
  engine.Wait(0.1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(states.GAMESTATE(), Paused);
  EXPECT_TRUE(states.IsGamePaused());
  EXPECT_EQ(backAfterSuspension, 1);
  // The return after a suspension raises the other event instead, so this count stays where it
  // was.
  EXPECT_EQ(backWithoutSuspension, 2);

  engine.SetFocus(false);
  engine.SetFocus(true);
  EXPECT_EQ(lost, 1) << "paused is not playing";
  EXPECT_EQ(backWithoutSuspension, 4);
}

TEST_F(StateMachine, ShowReviveRefusedStillCountsAsPaused) {
  ReachActionPhase();
  states.ChangeToShowRevive();
  EXPECT_EQ(states.GAMESTATE(), ActionPhase);
  // The paused flag does not wait for the change of state to succeed: ActionPhase refuses
  // ShowRevive, but the flag is set.
  EXPECT_TRUE(states.IsGamePaused());
}

TEST_F(StateMachine, AChangeAskedForByAListenerIsDoneBeforeTheOthersHearTheFirst) {
  ReachActionPhase();
  const Scope listening;
  // Has to listen before the next listener does, so that its nested change is complete when that
  // one hears of SelectSong.
  StatesManager::OnGameStateChanged.Listen(listening, [&](GameState state) {
    if (state == SelectSong) states.ChangeToActionPhase();
  });
  std::vector<std::string> later;
  StatesManager::OnGameStateChanged.Listen(listening, [&](GameState state) {
    later.push_back(fmt::format("{} in {}", NameOf(state), NameOf(states.GAMESTATE())));
  });

  ASSERT_TRUE(states.ChangeToSelectSongState());
  // The nested change raises its event inside the first one. The later listener therefore hears
  // ActionPhase first and then SelectSong, when the machine has already left it, so the state
  // passed to a listener need not be the current one.
  EXPECT_THAT(later, ElementsAre("ActionPhase in ActionPhase", "SelectSong in ActionPhase"));
  EXPECT_EQ(states.LASTSTATE(), SelectSong);
}

TEST_F(StateMachine, MainLoadedAgainDuringTheLockOfHomeStillEndsInActionPhase) {
  Scenes::Register({.name = "Main", .build = [](Node&) {}});
  bool loaded = false;
  const Scope listening;
  Scenes::OnLoaded.Listen(listening, [&](const std::string&) { loaded = true; });
  const auto load = [&] {
    // Cleared for each load, or the wait below would end at once on the flag of the load before.
    loaded = false;
    Scenes::Load("Main");
    ASSERT_TRUE(engine.WaitUntil([&] { return loaded; }, 0.5));
  };

  load();
  // Loading "Main" leads to Home after 0.5 s: the state is still Loading at 0.45 s and is Home at
  // 0.55 s. ActionPhase follows half a second after Home.
  engine.Wait(0.45);
  EXPECT_EQ(states.GAMESTATE(), Loading);
  engine.Wait(0.1);
  EXPECT_EQ(states.GAMESTATE(), Home);
  engine.Wait(0.5);
  EXPECT_EQ(states.GAMESTATE(), ActionPhase);
  EXPECT_THAT(Heard(), ElementsAre(Home, ActionPhase));
  engine.Wait(0.5);

  load();
  // The second load will ask for Home at 0.5 s. Going there by hand at 0.2 s locks it until about
  // 0.6 s, so that request meets the lock.
  engine.Wait(0.2);
  effects->calls.clear();
  ASSERT_TRUE(states.ChangeToHome(false));
  const std::size_t mark = Mark();
  engine.Wait(0.35);
  EXPECT_THAT(LinesSince(mark), Contains("State Locked. Cannot change state from Home"));
  // The third call has no AfterHome to match it: BeforeHome runs before the change is tried, and
  // AfterHome only once it has succeeded.
  EXPECT_THAT(effects->calls, ElementsAre("BeforeHome false ActionPhase", "AfterHome false",
                                          "BeforeHome false Home"));
  engine.Wait(1);
  EXPECT_EQ(states.GAMESTATE(), ActionPhase);
  // The refused Home started a timer of its own, which found the game gone on and asked nothing.
  EXPECT_THAT(Heard(), ElementsAre(Home, ActionPhase));
  EXPECT_THAT(LinesSince(mark),
              Contains("StatesManager Game State changes from: Home to ActionPhase").Times(1));
}

}  // namespace
}  // namespace purrlo::test
