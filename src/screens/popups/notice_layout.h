#pragma once

#include "core/popups/notice_popup.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The notice: a title, a message and one button that closes it.
core::NoticePopup& BuildNoticePopup(Node& parent);
// The question: a title, a message, and a confirm and a cancel button.
core::NoticePopup& BuildConfirmPopup(Node& parent);

}  // namespace purrlo::screens
