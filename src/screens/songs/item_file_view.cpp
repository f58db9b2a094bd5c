#include "screens/songs/item_file_view.h"

#include <filesystem>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/scene/node.h"

namespace purrlo::screens {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGoUpName = "GoUp";

// A file system takes any bytes for a name; whatever is shown or reported is UTF-8.
std::string ValidUtf8(std::string_view text) {
  return EncodeUtf8(DecodeUtf8(text));
}

// A folder's path may end in a separator, which leaves its last component empty.
fs::path WithoutTrailingSeparator(fs::path path) {
  if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
  return path;
}

}  // namespace

ItemFileData::ItemFileData(std::string path, ItemFileType fileType)
    : path(std::move(path)), fileType(fileType) {
  itemType = core::ListItemType::File;
  id = fileType == ItemFileType::Up ? std::string(kGoUpName) : this->path;
}

ItemFileView::ItemFileView(const Look& look)
    : title_(look.title),
      icon_(look.icon),
      spriteFile_(look.spriteFile),
      spriteFolder_(look.spriteFolder),
      spriteUp_(look.spriteUp),
      colorFile_(look.colorFile),
      colorFolder_(look.colorFolder) {}

void ItemFileView::SetData(const ItemFileData& data) {
  ItemBaseView::SetData(data);
  file_ = data;
  GetNode().SetName(NameOf(data));

  const bool isFile = data.fileType == ItemFileType::File;
  const Color color = isFile ? colorFile_ : colorFolder_;
  switch (data.fileType) {
    case ItemFileType::Up:
      icon_->sprite = spriteUp_;
      break;
    case ItemFileType::File:
      icon_->sprite = spriteFile_;
      break;
    case ItemFileType::Directory:
      icon_->sprite = spriteFolder_;
      break;
  }
  icon_->color = color;
  title_->SetText(TruncateFileName(TitleOf(data), true));
  title_->color = color;
}

void ItemFileView::OnClick() {
  // Choosing a row lists the folder again, which may hand this cell another row, or another
  // action, before the call is over.
  const ItemFileData row = file_;
  const auto action = onItemSelected;
  if (action) action(row);
}

std::string ItemFileView::TruncateFileName(std::string_view fileName, bool /*inBrowser*/) {
  std::u32string characters = DecodeUtf8(fileName);
  if (characters.size() < MAX_LENGTH_SONG_TITLE) return EncodeUtf8(characters);
  characters.resize(MAX_LENGTH_SONG_TITLE);
  return EncodeUtf8(characters) + std::string(kEllipsis);
}

std::string ItemFileView::TitleOf(const ItemFileData& data) {
  if (data.fileType == ItemFileType::Up) return std::string(kGoUpTitle);
  const fs::path path = WithoutTrailingSeparator(data.path);
  if (path == path.root_path()) return path.string();
  return (data.fileType == ItemFileType::File ? path.stem() : path.filename()).string();
}

std::string ItemFileView::NameOf(const ItemFileData& data) {
  return data.fileType == ItemFileType::Up ? std::string(kGoUpName) : ValidUtf8(data.path);
}

}  // namespace purrlo::screens
