/*
 * Assembles the pop-up of a single song's download on the kit's dialog. The rows go into the body
 * one after another, and the component joins the root once they exist, as its Parts refer to them.
 * The title and the hint keep their fixed keys and are not among those Parts.
 */
#include "screens/popups/download_song_layout.h"

#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/text.h"
#include "screens/popups/progress_ring.h"

namespace purrlo::screens {
namespace {

using catalogue::DownloadPopup;

constexpr const char* kTitleKey = "download_song_title";
// Below the ring: that the wait is short.
constexpr const char* kHintKey = "download_song_message";

services::LocalizedText& AddNamedText(Node& body, std::string name, const std::string& key,
                                      float size) {
  // The kit's AddText takes no name, so the node is renamed once it is made.
  services::LocalizedText& text = kit::AddText(body, key, kit::OnPaper(size));
  text.GetNode().SetName(std::move(name));
  return text;
}

}  // namespace

// The title, the song's name, the ring, and a word to wait.
DownloadPopup& BuildDownloadPopup(Node& popupManagerNode) {
  const kit::DialogParts dialog =
      kit::AddDialog(popupManagerNode, "DownloadPopup", {.titleKey = kTitleKey});
  services::LocalizedText& songName = AddNamedText(dialog.body, "SongName", "", kit::kBodyText);
  // Holds references to parts that live in the node tree, so the struct itself may end with this
  // function.
  const ProgressRing ring = AddProgressRing(dialog.body);
  AddNamedText(dialog.body, "Hint", kHintKey, kit::kSmallestText);

  auto& popup = dialog.root.Add<DownloadPopup>(dialog.window, DownloadPopup::Parts{
                                                                  .message = songName,
                                                                  .percentageText = ring.percentage,
                                                                  .percentageCircle = ring.fill,
                                                                  .popupRect = dialog.panel,
                                                              });
  // The pop-up decides what a tap beside the panel does.
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  return popup;
}

}  // namespace purrlo::screens
