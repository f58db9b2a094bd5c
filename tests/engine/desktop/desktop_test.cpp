/*
 * Tests the file picker and links against real child processes, with shell scripts standing in for
 * the desktop's programs. The fixture points PATH at a temporary folder, and a test installs
 * scripts there under the names the engine looks for. Each script notes its arguments in a file
 * beside itself, which the test reads back. Answers arrive while the engine steps, so tests pump
 * frames until something is reached instead of blocking.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "driver/commands.h"
#include "engine/desktop/file_picker.h"
#include "engine/desktop/links.h"
#include "engine/storage/files.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum FilePick::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Goes on when the test says so, or when the test is gone.
constexpr std::string_view kWaitForGo =
    R"(while [ ! -e "$0.go" ] && [ -e "$0" ]; do /bin/sleep 0.01; done; )";

// A desktop on which the only programs are the scripts that a test installs.
class Desktop : public testing::Test {
 protected:
  // The script is wrapped so that it first writes its arguments, one per line, to a file named
  // after itself, and then runs the given body. Installing the same name again replaces the
  // script.
  void Install(std::string_view program, std::string_view script) {
    const std::string noteArguments = R"(printf '%s\n' "$@" >"$0.arguments")";
    const fs::path file =
        programs.Write(program, fmt::format("#!/bin/sh\n{}\n{}\n", noteArguments, script));
    fs::permissions(file, fs::perms::owner_all);
  }

  std::string Left(std::string_view file) const {
    return Files::Read(programs.Path() / file).value_or("");
  }

  // Steps the engine in real time, because the awaited process runs outside the engine's clock. On
  // a timeout the assertion returns from this helper alone, so the caller still goes on.
  void RunUntil(const std::function<bool()>& isReached) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!isReached()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      engine.Step();
      std::this_thread::sleep_for(1ms);
    }
  }

  void OpenPicker(Lifetime owner, FileType type = FileType::Midi) {
    FilePicker::Open(owner, type, [this](const FilePick& pick) { picks.push_back(pick); });
  }

  // Opens the picker and waits for its first answer. It also checks that no answer comes from
  // within Open, not even when there is no picker. After a timeout, at(0) throws instead of
  // reading an empty list.
  FilePick Pick(FileType type = FileType::Midi) {
    picks.clear();
    OpenPicker(screen, type);
    EXPECT_THAT(picks, IsEmpty());
    RunUntil([this] { return !picks.empty(); });
    return picks.at(0);
  }

  // Members are destroyed in reverse, so the scope and the engine end before PATH is restored and
  // the folder goes.
  TempFolder programs;
  // This replaces PATH and does not extend it, which is why the waiting script calls sleep by its
  // full path.
  ScopedVariable path{"PATH", programs.Path()};
  ScopedVariable desktop{"XDG_CURRENT_DESKTOP", "GNOME"};
  TestEngine engine{{.device = {.hasDesktop = true}}};
  Scope screen;
  std::vector<FilePick> picks;
};

TEST_F(Desktop, ThePickerTellsAPickFromACancelAndFromHavingNone) {
  EXPECT_EQ(Pick(), FilePick{NoPicker});
  const std::pair<const char*, FilePick> cases[] = {
      {"echo chatter >&2; echo '/a b/$mèo .mid'", {Picked, "/a b/$mèo .mid"}},
      {"exit 1", {Cancelled}},
      {"exit 0", {Cancelled}},
      {"echo /half; kill -SEGV $$", {NoPicker}},
      {"echo /half; kill -9 $$", {Cancelled}},
  };
  // Output counts only after a normal exit: "/half" is dropped in both kill cases. A crash means
  // that the picker does not work, while a forced kill counts as a cancel.
  for (const auto& [script, expected] : cases) {
    Install("zenity", script);
    EXPECT_EQ(Pick(), expected) << script;
  }
  EXPECT_THAT(Left("zenity.arguments"), HasSubstr("*.mid"));
}

TEST_F(Desktop, ThePickerIsTheDesktopsOwnOrElseTheOtherOne) {
  Install("kdialog", "echo /kdialog");
  EXPECT_EQ(Pick(FileType::Mp3).file, "/kdialog");
  EXPECT_THAT(Left("kdialog.arguments"), HasSubstr("*.mp3"));

  // The desktop is GNOME here, so zenity now wins over kdialog, which had served as the fallback
  // until it was installed.
  Install("zenity", "echo /zenity");
  EXPECT_EQ(Pick().file, "/zenity");
  const ScopedVariable kde("XDG_CURRENT_DESKTOP", "KDE");
  EXPECT_EQ(Pick().file, "/kdialog");
}

TEST_F(Desktop, FramesRunBehindOneDialogWhichClosesWithItsOwner) {
  // The script tells its process id and then hangs, like a dialog that the player leaves open.
  Install("zenity", fmt::format(R"(echo $$ >"$0.id"; {})", kWaitForGo));
  Scope owner;
  OpenPicker(owner);
  // Waits for the newline, since the file may be seen before the whole number is in it.
  RunUntil([this] { return Left("zenity.id").ends_with('\n'); });
  const pid_t dialog = std::stoi(Left("zenity.id"));
  // A second request while a dialog is open is answered as cancelled, and the first dialog stays.
  EXPECT_EQ(Pick(), FilePick{Cancelled});
  // Signal 0 sends nothing and only asks whether the process exists.
  EXPECT_EQ(kill(dialog, 0), 0);

  owner.Renew();
  engine.Step();
  // A process that has ended but was not waited for would still be found, so this also shows that
  // it was reaped.
  EXPECT_NE(kill(dialog, 0), 0);
  // The one pick is the cancelled one from above. The closed dialog reports nothing to its former
  // owner.
  EXPECT_EQ(picks.size(), 1);

  Install("zenity", "echo /next");
  EXPECT_EQ(Pick().file, "/next");
}

TEST_F(Desktop, ALinkReachesTheBrowserAsOneWordAndTheBrowserOutlivesTheGame) {
  const std::string link = "https://example.org/?a=1&b=$(echo x) 'y'";
  // The script leaves its mark only once the go file appears, which is written after the restart.
  // The mark therefore proves that it lived through the end of the run.
  Install("xdg-open", fmt::format(R"({} echo yes >"$0.lived")", kWaitForGo));
  Links::Open(link);
  engine.Restart();
  programs.Write("xdg-open.go", "");

  RunUntil([this] { return !Left("xdg-open.lived").empty(); });
  // One line means one argument: no shell has split the link at its spaces or run what is inside
  // $( ).
  EXPECT_EQ(Left("xdg-open.arguments"), link + '\n');
}

TEST_F(Desktop, ALinkThatCannotOrMayNotBeOpenedIsLogged) {
  const auto isLogged = [this](const char* text) {
    return testing::Value(engine.LogLines(), Contains(HasSubstr(text)));
  };
  Links::Open("https://example.org");
  EXPECT_TRUE(isLogged("not installed"));

  Install("xdg-open", "exit 4");
  Links::Open("market://details?id=cats");
  // The exit code is known only when the process ends, so the log line needs further frames.
  RunUntil([&] { return isLogged("code 4"); });

  // These must not be announced as opened: an empty link, an option, a path and a file address.
  Links::OnOpened.Listen(screen, [](std::string_view link) { ADD_FAILURE() << link; });
  for (const char* link : {"", "--manual", "/bin/sh", "file:///bin/sh"}) Links::Open(link);
}

// With nothing installed, any attempt to start a program would show in the log.
TEST_F(Desktop, TheDriverStartsNoProgramAndAnswersThePickerItself) {
  // Undoes the fixture's hasDesktop, so that this test runs with the device's default.
  Device::Current().hasDesktop = Device().hasDesktop;
  const auto drive = [this](const char* command) {
    std::istringstream commands(command);
    std::ostringstream answers;
    driver::Serve(engine, commands, answers);
  };
  std::vector<std::string> links;
  Links::OnOpened.Listen(screen, [&](auto link) { links.emplace_back(link); });
  Links::OnReceived.Listen(screen, [&](auto link) { links.emplace_back(link); });

  drive("pick /My Songs/waltz.mid");
  EXPECT_EQ(Pick(), (FilePick{Picked, "/My Songs/waltz.mid"}));
  // An answer given by the driver serves one pick. With none left, the result is that there is no
  // picker.
  EXPECT_EQ(Pick(), FilePick{NoPicker});
  drive("pick");
  EXPECT_EQ(Pick(), FilePick{Cancelled});
  Links::Open("https://example.org");
  drive("link cats://play?song=waltz");

  EXPECT_THAT(links, ElementsAre("https://example.org", "cats://play?song=waltz"));
  EXPECT_THAT(engine.LogLines(), testing::Not(Contains(testing::ContainsRegex("xdg-open|zenity"))));
}

}  // namespace
}  // namespace purrlo::test
