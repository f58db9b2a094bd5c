#include "screens/songs/new_songs_popup_layout.h"

#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/text.h"
#include "screens/songs/song_item_layout.h"

namespace purrlo::screens {
namespace {

// Design pixels. The window leaves this much of the screen on either side.
constexpr float kSideMargin = 40;
// Enough for three rows and a half, so that the list shows that it goes on.
constexpr float kListHeight = 790;
constexpr float kRowSpacing = 16;
// Room above the first row for its "new" tag.
constexpr Insets kListPadding{.top = 24, .bottom = 8};
constexpr Vec2 kCloseSize{360, kit::kButtonHeight};

}  // namespace

NewSongsPopup& BuildNewSongsPopup(Node& popupManagerNode) {
  const kit::DialogParts dialog =
      kit::AddDialog(popupManagerNode, "NewSongsPopup", {.titleKey = "new_songs_title"});
  // As wide as the screen allows: on a wider screen the rows keep their width and the list its
  // sides.
  AnchoredRect& panel = dialog.panel.Rect();
  panel.SetAnchors({{0, 0.5f}, {1, 0.5f}});
  panel.SetMargins({.left = kSideMargin, .right = kSideMargin});

  Node& songs = dialog.body.AddChild("Songs");
  songs.Add<StackItem>(StackItem::Options{.size = {0, kListHeight}});
  ScrollView& list = AddScrollView(songs, "List", kVertical);
  services::LocalizedText& none = kit::AddText(
      songs, "new_songs_none", kit::SoftOnPaper(kit::kBodyText), Insets::All(kit::kDialogPadding));
  none.GetNode().SetName("NoNewSongs");

  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& close = kit::AddButton(
      buttons,
      {.name = "Close", .textKey = "button_close", .tone = kit::Tone::Quiet, .size = kCloseSize});

  auto& canvasGroup = dialog.root.Add<Group>();
  auto& popup = dialog.root.Add<NewSongsPopup>(NewSongsPopup::Parts{
      .window = dialog.window,
      .listView = list,
      .listPadding = kListPadding,
      .listSpacing = kRowSpacing,
      .songCell = BuildSongItem,
      .canvasGroup = canvasGroup,
      .emptyNotice = none.GetNode(),
  });
  close.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.Hide(); });
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  return popup;
}

}  // namespace purrlo::screens
