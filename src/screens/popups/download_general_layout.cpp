#include "screens/popups/download_general_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/window.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

using services::DownloadPopupGeneral;
using services::LocalizedPopupDownloadGeneral;

constexpr const char* kTitleKey = "download_title";

constexpr float kPanelWidth = 820;
constexpr float kSpacing = 44;
constexpr Insets kPadding{64, 72, 64, 80};
constexpr float kTitleSize = 68;
constexpr float kMessageSize = 44;
constexpr float kPercentageSize = 64;
// The ring of progress: its outer width, the ink around it, and the hole in its middle.
constexpr float kRingSize = 300;
constexpr float kRingRim = 8;
constexpr float kRingHole = 190;
constexpr float kBackdropAlpha = 0.6f;

// A dimmed screen with a paper panel in the middle that grows with what is stacked in it.
struct Dialog {
  Node& root;
  Window& window;
  Node& panel;
  Button& backdrop;
};

Dialog BuildDialog(Node& parent, std::string name) {
  Node& root = parent.AddChild(std::move(name));
  root.Rect().Fill();
  Node& content = root.AddChild("Content");
  content.Rect().Fill();
  content.Add<Image>(kit::kInk.WithAlpha(kBackdropAlpha));
  Button& backdrop = content.Add<Button>();

  Node& panel = content.AddChild("Panel");
  panel.Rect().Place(anchor::kCenter, {0, 0}, {kPanelWidth, 0});
  kit::Outlined(panel, "ui/panel", kit::kPaper);
  panel.Add<TouchArea>();
  panel.Add<Stack>(Stack::Options{.spacing = kSpacing, .padding = kPadding, .stretches = true});
  panel.Add<FitToContent>(kVertical);

  Window& window = root.Add<Window>(content, &panel);
  return {root, window, panel, backdrop};
}

Label& AddText(Node& parent, std::string name, float size) {
  Node& node = parent.AddChild(std::move(name));
  return node.Add<Label>("", kit::OnPaper(size));
}

Image& AddDisc(Node& parent, std::string name, float size, Color color) {
  Node& disc = parent.AddChild(std::move(name));
  disc.Rect().Place(anchor::kCenter, {0, 0}, Vec2(size));
  return disc.Add<Image>("ui/disc", color);
}

}  // namespace

DownloadPopupGeneral& BuildDownloadPopupGeneral(Node& popupManagerNode) {
  const Dialog dialog = BuildDialog(popupManagerNode, "DownloadPopupGeneral");

  Label& title = AddText(dialog.panel, "Title", kTitleSize);
  auto& localizedTitle = title.GetNode().Add<LocalizedPopupDownloadGeneral>(title, kTitleKey);

  Node& messageRow = dialog.panel.AddChild("MessageRow");
  messageRow.Add<Stack>(Stack::Options{.stretches = true});
  Label& message = AddText(messageRow, "Message", kMessageSize);

  Node& ring = dialog.panel.AddChild("Ring");
  ring.Add<StackItem>(StackItem::Options{.size = {0, kRingSize}});
  AddDisc(ring, "Rim", kRingSize, kit::kInk);
  const float face = kRingSize - 2 * kRingRim;
  AddDisc(ring, "Track", face, kit::kCream);
  Image& fill = AddDisc(ring, "Fill", face, kit::kPink);
  fill.fillFrom = FillFrom::ClockwiseFromTop;
  Node& holeRim = AddDisc(ring, "HoleRim", kRingHole + 2 * kRingRim, kit::kInk).GetNode();
  AddDisc(holeRim, "Hole", kRingHole, kit::kPaper);
  Label& percentage = AddText(ring, "Percentage", kPercentageSize);
  percentage.GetNode().Rect().Place(anchor::kCenter, {0, 0}, Vec2(kRingHole));

  auto& popup = dialog.root.Add<DownloadPopupGeneral>(dialog.window,
                                                      DownloadPopupGeneral::Parts{
                                                          .localizedPopupTitle = localizedTitle,
                                                          .message = message,
                                                          .messageRow = messageRow,
                                                          .percentageText = percentage,
                                                          .percentageCircle = fill,
                                                          .popupRect = dialog.panel,
                                                      });
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  dialog.root.SetActive(false);
  return popup;
}

}  // namespace purrlo::screens
