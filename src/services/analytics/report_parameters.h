#pragma once

#include <string>
#include <variant>
#include <vector>

namespace purrlo::services {

// A parameter of an event on its way to the analytics service. Its name gives its type: one
// beginning with "int_" is sent as a whole number and one beginning with "float_" as a number,
// each without the prefix; any other is sent as text. The value may be of any of the three kinds
// whatever the name says, and is converted on the way.
struct ReportParameter {
  std::string name;
  std::variant<int, float, std::string> value;
};

// In the order in which they are sent.
using ReportParameters = std::vector<ReportParameter>;

}  // namespace purrlo::services
