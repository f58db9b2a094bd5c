#pragma once

#include "engine/scene/node.h"
#include "services/localization/update_file_text.h"

namespace purrlo::screens {

// The line at the bottom of the screen that says fonts are being fetched; hidden until then.
services::UpdateFileText& BuildUpdateFileText(Node& canvas);

}  // namespace purrlo::screens
