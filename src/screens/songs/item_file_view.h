#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/item_base_data.h"
#include "core/ui/item_base_view.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace purrlo::screens {

enum class ItemFileType { Up, File, Directory };

// One row of the folder browser: the way up, a song file, or a folder.
struct ItemFileData : core::ItemBaseData {
  // The row of the way up has no path.
  ItemFileData(std::string path, ItemFileType fileType);

  std::string path;
  ItemFileType fileType;
};

// The cell of a folder browser's row: an icon and a title in the colour of the row's kind. A tap
// hands the row to whoever listens.
class ItemFileView : public core::ItemBaseView {
 public:
  // In characters, not bytes.
  static constexpr int MAX_LENGTH_SONG_TITLE = 40;
  static constexpr std::string_view kGoUpTitle = "Go Up";
  static constexpr std::string_view kEllipsis = "...";

  struct Look {
    Label& title;
    Image& icon;
    Sprite spriteFile;
    Sprite spriteFolder;
    Sprite spriteUp;
    Color colorFile;
    Color colorFolder;
  };

  explicit ItemFileView(const Look& look);

  using core::ItemBaseView::SetData;
  // Shows the row, and names the cell after it so that a script can tap it: "GoUp" for the way
  // up, the path for every other row.
  void SetData(const ItemFileData& data);
  // The cell's tap.
  void OnClick();

  // A name of MAX_LENGTH_SONG_TITLE characters or more keeps that many and ends in "...". A name
  // that is not valid UTF-8 shows its broken bytes as replacement characters. `inBrowser` makes
  // no difference.
  static std::string TruncateFileName(std::string_view fileName, bool inBrowser);
  // What the row's cell shows, before it is cut.
  static std::string TitleOf(const ItemFileData& data);

  std::function<void(const ItemFileData&)> onItemSelected;

 private:
  static std::string NameOf(const ItemFileData& data);

  Ref<Label> title_;
  Ref<Image> icon_;
  Sprite spriteFile_;
  Sprite spriteFolder_;
  Sprite spriteUp_;
  Color colorFile_;
  Color colorFolder_;
  ItemFileData file_{"", ItemFileType::Up};
};

}  // namespace purrlo::screens
