#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/base/per_run.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr int kKills = 200;
constexpr int kLongestLifeMicroseconds = 8000;
constexpr int kFramesInARun = 25;

// All that is stored after that many frames. Each frame changes several pages, and drops a key.
PreferenceValues After(int frame) {
  if (frame == 0) return {};
  PreferenceValues values{{"frame", frame}, {fmt::format("item.{}", frame), 1}};
  for (const char* key : {"a", "m", "z"}) values[key] = std::string(3000, 'a' + frame % 26);
  return values;
}

// Starts, saves and quits over and over, so that a kill may find it at any of them.
[[noreturn]] void PlayForEver(const fs::path& folder, std::atomic<int>& lastSaved) noexcept {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (;; EndRun()) {
    DataFolder::Use(folder);
    Preferences::Open(folder);
    for (int i = 0; i < kFramesInARun; ++i) {
      const int frame = Preferences::GetInt("frame") + 1;
      Preferences::DeleteAll();
      for (const auto& [key, value] : After(frame)) {
        Preferences::Set(key, value);
        Preferences::Save();
      }
      Preferences::EndFrame();
      lastSaved = frame;
    }
    Preferences::CommitAndBackUp();
  }
}

// From a snapshot, which leaves the wreck for the next game to cope with.
PreferenceValues Stored(const fs::path& folder) {
  const TempFolder snapshot;
  fs::copy(folder, snapshot.Path());
  return PreferenceStore(snapshot.Path()).Load();
}

TEST(KilledGame, KeepsEveryFinishedFrameAndNeverAPartOfOne) {
  const Surroundings test;
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastSaved = *new (shared) std::atomic<int>(0);
  std::minstd_rand random;

  for (int round = 0; round < kKills; ++round) {
    const int before = lastSaved;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayForEver(test.Data().Path(), lastSaved);

    // However slow the machine, three kills in four come after the saving has begun.
    while (round % 4 != 0 && lastSaved == before) {
      ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game has ended by itself";
      std::this_thread::sleep_for(microseconds(100));
    }
    std::this_thread::sleep_for(microseconds(random() % kLongestLifeMicroseconds));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    const PreferenceValues stored = Stored(test.Data().Path());
    if (stored != After(lastSaved)) ++lastSaved;  // Killed between saving and saying so.
    ASSERT_TRUE(stored == After(lastSaved)) << "in round " << round;
  }
  EXPECT_THAT(test.LogLines(), testing::IsEmpty());
  munmap(shared, sizeof lastSaved);
}

}  // namespace
}  // namespace purrlo::test
