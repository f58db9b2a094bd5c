#pragma once

#include "catalogue/downloads/download_popup.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The pop-up of a song's download, hidden, as a child of the pop-up manager's node.
catalogue::DownloadPopup& BuildDownloadPopup(Node& popupManagerNode);

}  // namespace purrlo::screens
