#include "gallery/pages.h"

namespace purrlo::gallery {

void AddWorldPages(Pages&) {}

}  // namespace purrlo::gallery
