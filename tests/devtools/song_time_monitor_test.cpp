// The developers' song clock reads minutes, seconds and hundredths of the time played.

#include "devtools/song_time_monitor.h"

#include <gmock/gmock.h>

namespace purrlo::test {
namespace {

using devtools::SongTimeMonitor;

TEST(SongTimeMonitor, ReadsMinutesSecondsAndHundredthsWithTheirFractionsDropped) {
  struct Case {
    float playedTime;
    const char* shown;
  };
  for (const Case& time :
       {Case{0, "00:00:00"}, Case{75.456f, "01:15:45"}, Case{59.999f, "00:59:99"},
        Case{600.5f, "10:00:50"}, Case{6001.25f, "100:01:25"}}) {
    EXPECT_EQ(SongTimeMonitor::Format(time.playedTime), time.shown) << time.playedTime;
  }
}

}  // namespace
}  // namespace purrlo::test
