#pragma once

#include <string>
#include <string_view>

#include "engine/outside/analytics.h"
#include "services/analytics/report_parameters.h"

namespace purrlo::services {

// A parameter as the analytics service takes it, with the line that the event's log gives it.
struct TypedParameter {
  AnalyticsParameter parameter;
  std::string logLine;
};

// The prefixes of a parameter's name that make its value a whole number or a number.
constexpr std::string_view kIntPrefix = "int_";
constexpr std::string_view kFloatPrefix = "float_";

// Types a parameter by its name's prefix. A value that does not convert is logged as an error,
// and goes as text under its whole name.
TypedParameter TypeByName(const ReportParameter& parameter);

// The value as text: whole numbers in decimal, numbers in their shortest exact form.
std::string TextOf(const ReportParameter& parameter);

}  // namespace purrlo::services
