/*
 * Installs fake game facts for a test and reads the events back from the local analytics file,
 * parsing it afresh on each query.
 */
#include "services/analytics/analytics_test.h"

#include <sstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace purrlo::test {
namespace {

// GameFacts takes ownership; the reference, taken before the move empties the pointer, lasts only
// as long as that object.
FakeFacts& InstallFakeFacts() {
  auto facts = std::make_unique<FakeFacts>();
  FakeFacts& installed = *facts;
  services::GameFacts::Use(std::move(facts));
  return installed;
}

}  // namespace

AnalyticsTest::AnalyticsTest() : facts(InstallFakeFacts()) {}

std::vector<Report> AnalyticsTest::Reports() const {
  std::istringstream lines(Files::Read(DataFolder::Path("analytics.jsonl")).value_or(""));
  std::vector<Report> reports;
  for (std::string line; std::getline(lines, line);) {
    const Parameters record = Parameters::parse(line);
    // The check must come first: a const JSON object may not be indexed by a missing key.
    if (record.contains("event")) reports.push_back({record["event"], record["parameters"]});
  }
  return reports;
}

std::vector<std::string> AnalyticsTest::EventNames() const {
  std::vector<std::string> names;
  for (const Report& report : Reports()) names.push_back(report.event);
  return names;
}

Parameters AnalyticsTest::ParametersOf(const std::string& event) const {
  const std::vector<Report> reports = Reports();
  // Searched from the end, so the latest report of a repeated event wins.
  for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
    if (report->event == event) return report->parameters;
  }
  ADD_FAILURE() << "No " << event << " was reported";
  return {};
}

}  // namespace purrlo::test
