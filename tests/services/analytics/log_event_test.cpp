/*
 * Checks how LogEvent turns named values into typed parameters, what it logs about them, and when
 * it adds the test group.
 */
#include <gmock/gmock.h>

#include "engine/outside/remote_values.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"

namespace purrlo::test {
namespace {

using services::AnalyticsManager;
using testing::Contains;
using testing::HasSubstr;

TEST_F(AnalyticsTest, ParametersAreTypedByTheirNamesAndSentAsTextWhenTheyDoNotConvert) {
  // The prefixes int_ and float_ choose the type and are cut from the name: \" 7\" becomes parsed
  // = 7, and 2.5 becomes 2. Text that doesn't convert keeps its full name, as int_count does. The
  // prefix is case-sensitive, so Int_capital is sent as the text \"4\".
  AnalyticsManager::LogEvent("typed", {
                                          {"int_score", 12},
                                          {"int_parsed", " 7"},
                                          {"int_rounded", 2.5f},
                                          {"int_count", "abc"},
                                          {"float_speed", 1.5f},
                                          {"float_whole", 2},
                                          {"float_fast", "fast"},
                                          {"Int_capital", 4},
                                          {"name", "Nap"},
                                          {"plain", 3},
                                      });

  EXPECT_EQ(ParametersOf("typed"), Parameters::parse(R"({
      "score": 12, "parsed": 7, "rounded": 2, "int_count": "abc", "speed": 1.5, "whole": 2.0,
      "float_fast": "fast", "Int_capital": "4", "name": "Nap", "plain": "3"})"));
  // One for \"abc\" and one for \"fast\"; neither stops the rest of the event.
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("LogEvent Exception: ")).Times(2));
  // JSON comparison takes 2 and 2.0 as equal, so it is the type in the log that shows whole was
  // sent as a float.
  EXPECT_THAT(engine.LogLines(),
              Contains("LogEvent:typed:\nscore = 12 (int)\nparsed = 7 (int)\nrounded = 2 (int)"
                       "\nint_count = abc\nspeed = 1.5 (float)\nwhole = 2 (float)"
                       "\nfloat_fast = fast\nInt_capital = 4\nname = Nap\nplain = 3"));
}

TEST_F(AnalyticsTest, TheTestGroupIsTheLastParameterOnceRemoteConfigurationNamesOne) {
  // An empty group name counts as none, so no parameter is added.
  RemoteValues::SetDefaults({{"variant_name", ""}});
  AnalyticsManager::LogEvent("before", {{"name", "Nap"}});
  RemoteValues::SetDefaults({{"variant_name", "B"}});
  AnalyticsManager::LogEvent("after", {{"name", "Nap"}});

  EXPECT_EQ(ParametersOf("before"), Parameters::parse(R"({"name": "Nap"})"));
  EXPECT_EQ(ParametersOf("after"), Parameters::parse(R"({"name": "Nap", "variant_name": "B"})"));
  // The whole log entry is matched, so it shows that the group is sent but not logged.
  EXPECT_THAT(engine.LogLines(), Contains("LogEvent:after:\nname = Nap"));
}

}  // namespace
}  // namespace purrlo::test
