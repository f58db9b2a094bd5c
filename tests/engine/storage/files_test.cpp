/*
 * Checks how files are written, listed and removed, where the data folder lies, and which places
 * of the device are shown. Writing goes through a draft beside the target, so a failure leaves the
 * old content in place, and drafts left by a crash are cleared at the next start. Files::Write()
 * and Files::Remove() return an error code, so false means success.
 */
#include "engine/storage/files.h"
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>

#include "engine/storage/device_storage.h"
#include "support/full_disk.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Files, AWriteThatFailsOrIsDroppedLeavesTheOldContentAndNothingElse) {
  const TempFolder folder;
  const fs::path file = folder.Path() / "Songs/waltz.mid";
  // The suffix keeps the bytes after the zero, which a plain literal would lose. Content has to
  // come back unchanged, line ends included.
  const std::string old = "old\0\r\nbytes"s;
  ASSERT_FALSE(Files::Write(file, old));

  // Destroyed at once without being finished, so its content must not reach the file.
  PendingFile(file).Append("dropped");
  // The FullDisk lives until the end of this statement, so it affects this one write and none of
  // the checks below.
  const std::error_code error = (FullDisk(100), Files::Write(file, std::string(200, 'x')));

  EXPECT_TRUE(error);
  EXPECT_TRUE(Files::Write(file / "below a file", "x"));
  EXPECT_TRUE(Files::Write(file.parent_path(), "in place of a folder"));
  EXPECT_EQ(Files::Read(file), old);
  // Only the song is left in its folder, so the failed attempts have left no drafts behind.
  EXPECT_THAT(Files::List(file.parent_path()).files, ElementsAre(file));
  EXPECT_THAT(Files::List(folder.Path()).files, IsEmpty());
  EXPECT_EQ(Files::Read(file.parent_path()), std::nullopt);
}

TEST(Files, ListsByByteOrderAndRemovesWholeFolders) {
  const TempFolder folder;
  const fs::path songs = folder.Path() / "Songs";
  for (const char* name : {"Songs/b.mid", "Songs/a.mid", "Songs/Z.mid", "Songs/more/c.mid"}) {
    folder.Write(name, "");
  }
  // A link that leads nowhere is listed neither as a file nor as a folder.
  fs::create_symlink("nowhere", songs / "broken");

  EXPECT_THAT(Files::List(songs).files,
              ElementsAre(songs / "Z.mid", songs / "a.mid", songs / "b.mid"));
  EXPECT_THAT(Files::List(songs).folders, ElementsAre(songs / "more"));

  EXPECT_FALSE(Files::Remove(songs));
  // Removing what is no longer there is not an error.
  EXPECT_FALSE(Files::Remove(songs));
  EXPECT_FALSE(Files::IsFolder(songs));
  EXPECT_THAT(Files::List(songs).files, IsEmpty());
}

TEST(DataFolder, ADraftThatACrashLeftIsClearedAwayAtTheNextStart) {
  TestEngine engine;
  const fs::path song = engine.Data().Write("Songs/waltz.mid", "notes");
  // Still alive during the restart, so its destructor has not cleaned up, just as after a crash.
  const PendingFile neverClosed(DataFolder::Path("Songs/waltz.mp3"));
  ASSERT_EQ(Files::List(song.parent_path()).files.size(), 2);

  engine.Restart();

  EXPECT_THAT(Files::List(song.parent_path()).files, ElementsAre(song));
}

TEST(DataFolder, FollowsTheXdgRules) {
  const auto usual = [](const char* dataHome, const char* home) {
    const ScopedVariable variables[] = {{"XDG_DATA_HOME", dataHome}, {"HOME", home}};
    return DataFolder::Usual("game");
  };
  EXPECT_EQ(usual("/data", "/cat"), "/data/game");
  // An empty or relative XDG_DATA_HOME counts as unset, and the folder under HOME is used. With
  // neither there is nowhere to go, so it throws.
  EXPECT_EQ(usual("", "/cat"), "/cat/.local/share/game");
  EXPECT_EQ(usual("relative", "/cat"), "/cat/.local/share/game");
  EXPECT_THROW(usual("", ""), std::runtime_error);
}

TEST(DeviceStorage, OnlyADesktopShowsTheHomeFolder) {
  const TempFolder home;
  // The slash at the end checks that the home folder is listed in its canonical form.
  const ScopedVariable variable("HOME", home.Path().string() + '/');
  const TestEngine engine;
  EXPECT_THAT(DeviceStorage::Roots(), ElementsAre(DataFolder::Root()));

  Device::Current().hasDesktop = true;
  EXPECT_EQ(DeviceStorage::Roots().front(), fs::canonical(home.Path()));
  EXPECT_EQ(DeviceStorage::Roots().back(), "/");
}

TEST(DeviceStorage, FindsTheDrivesAmongTheMounts) {
  const TempFolder folder;
  // Mount tables write a space as \040. The root and "/mediator" must be left out, the latter
  // because it merely begins like "/media". "/mnt" occurs twice, as an automount and as the drive
  // behind it, but is listed once.
  const fs::path table = folder.Write("mounts",
                                      "/dev/sda1 / ext4 rw 0 0\n"
                                      "/dev/sdc1 /run/media/tom/SD vfat rw 0 0\n"
                                      "/dev/sdb1 /media/tom/My\\040Songs vfat rw 0 0\n"
                                      "systemd-1 /mnt autofs rw 0 0\n"
                                      "/dev/sdd1 /mnt ext4 rw 0 0\n"
                                      "tmpfs /mediator tmpfs rw 0 0\n");
  EXPECT_THAT(DeviceStorage::DrivesIn(table),
              ElementsAre("/media/tom/My Songs", "/mnt", "/run/media/tom/SD"));
}

}  // namespace
}  // namespace purrlo::test
