/*
 * Assembles the general download pop-up on the kit's dialog, with a message row and a progress
 * ring in its body. The pop-up's component goes on the dialog's root last, as its Parts refer to
 * nodes that have to exist by then. The dialog gets no title key, because its title is handed to a
 * component that belongs to this pop-up.
 */
#include "screens/popups/download_general_layout.h"

#include "engine/ui/stack.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/popups/progress_ring.h"

namespace purrlo::screens {
namespace {

using services::DownloadPopupGeneral;
using services::LocalizedPopupDownloadGeneral;

constexpr const char* kTitleKey = "download_title";

// The kit's title translates whatever it is given. This one has to keep its text while the pop-up
// is up, so it takes the kit's label over.
LocalizedPopupDownloadGeneral& TakeOverTitle(services::LocalizedText& kitTitle) {
  // Fetched before Remove, since kitTitle is not to be touched after it. The node and its Label
  // stay and serve the new component.
  Node& node = kitTitle.GetNode();
  kitTitle.Remove();
  return node.Add<LocalizedPopupDownloadGeneral>(*node.Get<Label>(), kTitleKey);
}

Label& AddText(Node& parent, std::string name, float size) {
  return parent.AddChild(std::move(name)).Add<Label>("", kit::OnPaper(size));
}

}  // namespace

DownloadPopupGeneral& BuildDownloadPopupGeneral(Node& popupManagerNode) {
  const kit::DialogParts dialog = kit::AddDialog(popupManagerNode, "DownloadPopupGeneral", {});
  LocalizedPopupDownloadGeneral& title = TakeOverTitle(dialog.title);

  // A row of its own, so that the pop-up can be given the node around the message as well as the
  // label.
  Node& messageRow = dialog.body.AddChild("MessageRow");
  messageRow.Add<Stack>(Stack::Options{.stretches = true});
  Label& message = AddText(messageRow, "Message", kit::kBodyText);
  const ProgressRing ring = AddProgressRing(dialog.body);

  auto& popup =
      dialog.root.Add<DownloadPopupGeneral>(dialog.window, DownloadPopupGeneral::Parts{
                                                               .localizedPopupTitle = title,
                                                               .message = message,
                                                               .messageRow = messageRow,
                                                               .percentageText = ring.percentage,
                                                               .percentageCircle = ring.fill,
                                                               .popupRect = dialog.panel,
                                                           });
  // The lambda captures what `popup` refers to, the component itself, so it stays valid after this
  // function returns.
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  return popup;
}

}  // namespace purrlo::screens
