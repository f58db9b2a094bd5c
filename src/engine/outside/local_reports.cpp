/*
 * Writes events, user properties and advertising revenue to one journal as JSON, one object to a
 * line, and keeps the install identifier in a file of its own. The journal and the environment are
 * per-run state that both providers share, so an environment set through LocalAnalytics marks the
 * revenue from LocalAttribution as well.
 */
#include "engine/outside/local_reports.h"

#include <fmt/chrono.h>

#include <ctime>
#include <random>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/outside/journal.h"
#include "engine/scene/next_frame.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace purrlo::engine {
namespace {

// Keeps its members in the order in which they were given.
using Record = nlohmann::ordered_json;

// 2 MiB, or 2,097,152 bytes. The ".old" file beside it can take up as much again.
constexpr std::uintmax_t kMaxJournalBytes = 2 << 20;
constexpr std::size_t kInstallIdDigits = 32;

struct State {
  Journal journal{DataFolder::Path("analytics.jsonl"), kMaxJournalBytes};
  std::string environment;
};
PerRun<State> state;

// Adds the time in UTC, and the environment once it has a name, after the caller's own members.
// The dump has no indentation and escapes line breaks within texts, so a record stays on one line.
void Write(Record record) {
  record["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
  if (!state->environment.empty()) record["environment"] = state->environment;
  // The title of an imported song is a file name, which need not be UTF-8.
  state->journal.Append(record.dump(-1, ' ', false, Record::error_handler_t::replace));
}

// Not from the game's own random numbers, which are the same for the same seed.
std::string MakeInstallId() {
  std::random_device random;
  // Each number is padded to eight digits, so four make the 32 that IsInstallId demands. Unpadded,
  // 0xab would give "ab", and the next run would reject the shorter text and make a new
  // identifier.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

bool IsInstallId(const std::string& text) {
  return text.size() == kInstallIdDigits &&
         text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

void LocalAnalytics::CheckDependencies(Lifetime owner, OnChecked onChecked) {
  CallNextFrame(owner, [onChecked = std::move(onChecked)] { onChecked(state->journal.Fault()); });
}

void LocalAnalytics::SetEnvironment(const std::string& name) {
  state->environment = name;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Write({{"property", name}, {"value", value}});
}

void LocalAnalytics::Report(const std::string& event, const AnalyticsParameters& parameters) {
  // Starts as an object, so an event without parameters is written with {} and not null.
  Record values = Record::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Each value keeps its type: the integer 3 is written as 3, the text "3" in quotes. If a name
    // comes twice, the later value stands.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Write({{"event", event}, {"parameters", values}});
}

std::string LocalAttribution::InstallId() {
  if (!installId_.empty()) return installId_;
  const std::filesystem::path file = DataFolder::Path("install_id");
  installId_ = Files::Read(file).value_or("");
  // A file that is absent or damaged leads here alike, and is replaced by a new identifier. The
  // member then holds it, so later calls give the same one even if the write failed.
  if (!IsInstallId(installId_)) {
    installId_ = MakeInstallId();
    if (const std::error_code error = Files::Write(file, installId_)) {
      Log::Warning("The install identifier holds for this run only: {}", error.message());
    }
  }
  return installId_;
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  Record details = Record::object();
  for (const auto& [name, value] : revenue.details) details[name] = value;
  Write({{"revenue", revenue.amount},
         {"currency", revenue.currency},
         {"network", revenue.network},
         {"mediator", revenue.mediator},
         {"details", details}});
}

}  // namespace purrlo::engine
