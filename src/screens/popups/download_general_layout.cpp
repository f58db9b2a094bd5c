#include "screens/popups/download_general_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"

namespace purrlo::screens {
namespace {

using services::DownloadPopupGeneral;
using services::LocalizedPopupDownloadGeneral;

constexpr const char* kTitleKey = "download_title";

// The ring of progress: its outer width, the ink around it, and the hole in its middle.
constexpr float kRingSize = 300;
constexpr float kRingRim = 8;
constexpr float kRingHole = 190;
constexpr float kPercentageText = 64;
// Below the ring, which is heavier than the text above it.
constexpr float kFootRoom = 16;

// The kit's title translates whatever it is given. This one has to keep its text while the pop-up
// is up, so it takes the kit's label over.
LocalizedPopupDownloadGeneral& TakeOverTitle(services::LocalizedText& kitTitle) {
  Node& node = kitTitle.GetNode();
  kitTitle.Remove();
  return node.Add<LocalizedPopupDownloadGeneral>(*node.Get<Label>(), kTitleKey);
}

Label& AddText(Node& parent, std::string name, float size) {
  return parent.AddChild(std::move(name)).Add<Label>("", kit::OnPaper(size));
}

Image& AddDisc(Node& parent, std::string name, float size, Color color) {
  Node& disc = parent.AddChild(std::move(name));
  disc.Rect().Place(anchor::kCenter, {0, 0}, Vec2(size));
  return disc.Add<Image>("ui/disc", color);
}

// A cream track that fills with pink clockwise, around a paper middle that holds the percentage.
struct Ring {
  Image& fill;
  Label& percentage;
};

Ring AddRing(Node& body) {
  Node& ring = body.AddChild("Ring");
  ring.Add<StackItem>(StackItem::Options{.size = {0, kRingSize + kFootRoom}});
  Node& middle = ring.AddChild("Middle");
  middle.Rect().Fill({0, 0, 0, kFootRoom});

  AddDisc(middle, "Rim", kRingSize, kit::kInk);
  const float track = kRingSize - 2 * kRingRim;
  AddDisc(middle, "Track", track, kit::kCream);
  Image& fill = AddDisc(middle, "Fill", track, kit::kPink);
  fill.fillFrom = FillFrom::ClockwiseFromTop;
  Node& holeRim = AddDisc(middle, "HoleRim", kRingHole + 2 * kRingRim, kit::kInk).GetNode();
  AddDisc(holeRim, "Hole", kRingHole, kit::kPaper);

  Label& percentage = AddText(middle, "Percentage", kPercentageText);
  percentage.GetNode().Rect().Place(anchor::kCenter, {0, 0}, Vec2(kRingHole));
  return {fill, percentage};
}

}  // namespace

DownloadPopupGeneral& BuildDownloadPopupGeneral(Node& popupManagerNode) {
  const kit::DialogParts dialog = kit::AddDialog(popupManagerNode, "DownloadPopupGeneral", {});
  LocalizedPopupDownloadGeneral& title = TakeOverTitle(dialog.title);

  Node& messageRow = dialog.body.AddChild("MessageRow");
  messageRow.Add<Stack>(Stack::Options{.stretches = true});
  Label& message = AddText(messageRow, "Message", kit::kBodyText);
  const Ring ring = AddRing(dialog.body);

  auto& popup =
      dialog.root.Add<DownloadPopupGeneral>(dialog.window, DownloadPopupGeneral::Parts{
                                                               .localizedPopupTitle = title,
                                                               .message = message,
                                                               .messageRow = messageRow,
                                                               .percentageText = ring.percentage,
                                                               .percentageCircle = ring.fill,
                                                               .popupRect = dialog.panel,
                                                           });
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  return popup;
}

}  // namespace purrlo::screens
