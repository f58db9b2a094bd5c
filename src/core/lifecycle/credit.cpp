/*
 * Builds both lines from the build's information and shows them once, on creation.
 */
#include "core/lifecycle/credit.h"

namespace purrlo::core {

std::string Credit::VersionText(const BuildInfo& info) {
  return "Purrlo Cats - version " + info.version;
}

std::string Credit::BuildText(const BuildInfo& info) {
  std::string text;
  // A number of 0 or less counts as unknown; without a date too, the text is empty.
  if (info.buildNumber > 0) text += "Build " + std::to_string(info.buildNumber);
  if (!info.buildDate.empty()) text += " - " + info.buildDate;
  return text;
}

void Credit::OnCreate() {
  label_.ShowText(VersionText(BuildInfo::Current()));
  build_.ShowText(BuildText(BuildInfo::Current()));
}

}  // namespace purrlo::core
