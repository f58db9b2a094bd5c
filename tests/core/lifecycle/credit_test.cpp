/*
 * Checks the two texts that Credit builds, one from the version and one from whichever build
 * details are present.
 */
#include "core/lifecycle/credit.h"

#include <gmock/gmock.h>

namespace purrlo::test {
namespace {

using core::BuildInfo;
using core::Credit;

TEST(Credit, NamesTheVersionAndWhatIsKnownOfTheBuild) {
  EXPECT_EQ(Credit::VersionText({.version = "1.4.0"}), "Purrlo Cats - version 1.4.0");

  // A build number of 0 counts as unknown, yet the separator stays, so the third row starts with a
  // space.
  const std::pair<BuildInfo, const char*> cases[] = {
      {{.buildNumber = 12, .buildDate = "2026-12-29"}, "Build 12 - 2026-12-29"},
      {{.buildNumber = 12}, "Build 12"},
      {{.buildNumber = 0, .buildDate = "2026-12-29"}, " - 2026-12-29"},
      {{}, ""},
  };
  for (const auto& [info, text] : cases) EXPECT_EQ(Credit::BuildText(info), text);
}

}  // namespace
}  // namespace purrlo::test
