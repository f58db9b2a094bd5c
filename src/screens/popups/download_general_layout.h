#pragma once

#include "engine/scene/node.h"
#include "services/localization/download_popup_general.h"

namespace purrlo::screens {

// The general download pop-up, hidden, as a child of the pop-up manager's node.
services::DownloadPopupGeneral& BuildDownloadPopupGeneral(Node& popupManagerNode);

}  // namespace purrlo::screens
