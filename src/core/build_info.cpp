/*
 * Fills one shared build record from macros on the first call.
 */
#include "core/build_info.h"

namespace purrlo::core {

const BuildInfo& BuildInfo::Current() {
  static const BuildInfo current{PURRLO_VERSION, PURRLO_BUILD_NUMBER, PURRLO_BUILD_DATE};
  return current;
}

}  // namespace purrlo::core
