/*
 * Walks the device's folders and hands a chosen chart to the song import. Once storage may be
 * read, InitData picks the starting place and ReloadFiles turns it into rows in listItemData,
 * which the recycling list reads back through the functions of ListSource. A tap returns through
 * OnItemSelected, which either moves currentDirectory or sets showDrives and reloads, or imports
 * and hides. Rows and list must change together, so ReloadFiles ends by reloading the list.
 */
#include "screens/songs/file_browser.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"

namespace purrlo::screens {
namespace {

namespace fs = std::filesystem;

using core::GameSystem;
using core::LogLevel;

// Frames a second while the browser is open.
constexpr int kFrameRate = 60;

// The same folder however it was written: "/a/b", "/a/b/" and "/a/./b" alike.
fs::path Tidy(const std::string& folder) {
  // Normalising drops the "." parts but keeps a trailing slash, which leaves the filename empty:
  // "/a/./b/" becomes "/a/b/", and its parent path is "/a/b". A bare root such as "/" has no
  // filename either and stays as it is.
  fs::path path = fs::path(folder).lexically_normal();
  if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
  return path;
}

bool IsHidden(const fs::path& folder) {
  return folder.filename().string().starts_with('.');
}

bool HasExtension(const fs::path& file, const std::vector<std::string>& extensions) {
  return std::ranges::find(extensions, file.extension().string()) != extensions.end();
}

}  // namespace

FileBrowser::FileBrowser(Parts parts)
    : listItems(parts.list.GetNode().Add<RecyclingList>(parts.list,
                                                        ListSource(*this, parts.itemTemplate))),
      buttons_(parts.buttons),
      folderName_(parts.folderName),
      rootsKey_(std::move(parts.rootsKey)),
      animations_(std::move(parts.animations)) {
  listItems->spacing = parts.rowSpacing;
}

// Each cell is made once, and from then on only given other rows.
RecyclingList::Source FileBrowser::ListSource(Ref<FileBrowser> self,
                                              const ItemTemplate& itemTemplate) {
  // The kind is ignored because all rows share one sort of cell, so a cell that showed a folder
  // can later show a file. The template is captured by value, as cells are built long after the
  // constructor's parts are gone.
  const auto build = [self, itemTemplate](Node& parent, int /*kind*/) -> Node& {
    ItemFileView& cell = itemTemplate(parent);
    cell.onItemSelected = [self](const ItemFileData& item) {
      // Drops a tap that arrives once the browser is gone.
      if (self) self->OnItemSelected(item);
    };
    return cell.GetNode();
  };
  const auto fill = [self](Node& cell, int row) {
    self->GetCellView(*cell.Get<ItemFileView>(), row);
  };
  return {
      .count = [self] { return self->GetNumberOfCells(); },
      .length = [self](int row) { return self->GetCellViewSize(row); },
      .build = build,
      .fill = fill,
  };
}

void FileBrowser::OnCreate() {
  Register();
}

void FileBrowser::OnActivate() {
  Follow(buttons_->OnButtonClicked, [this](core::ButtonID id) { OnButtonClicked(id); });
  Follow(Application::OnFocusChanged, [this](bool hasFocus) {
    if (hasFocus) OnFocusRegained();
  });
}

void FileBrowser::OnStart() {
  Application::SetTargetFrameRate(kFrameRate);
  if (DeviceStorage::HasPermission()) {
    InitData();
    return;
  }
  // Nothing is listed yet: the answer is looked for when the focus comes back, and showRequest
  // marks that the next return is the one to check.
  DeviceStorage::RequestPermission();
  showRequest = true;
}

// The player comes back from the question about the storage.
void FileBrowser::OnFocusRegained() {
  // Other returns to the game, such as from another app, must not reload the list and lose the
  // player's place. Clearing the flag gives each request one check.
  if (!showRequest) return;
  showRequest = false;
  if (DeviceStorage::HasPermission()) {
    InitData();
  } else {
    GameSystem::Log("Show dialog exlanation", LogLevel::Warning);
  }
}

void FileBrowser::OnButtonClicked(core::ButtonID id) {
  if (id == core::ButtonID::Back) Hide();
  if (id == core::ButtonID::Home) OnHomeClick();
}

void FileBrowser::Show() {
  GetNode().SetActive(true);
  core::BackPressHandler::AddListener(*this, *this);
  buttons_->ResetClicks();
  for (core::AnimatedUI* element : animations_) element->Appear();
}

// The node is not deactivated here but by one of the animations, so IsShown stays true until that
// has happened.
void FileBrowser::Hide() {
  core::BackPressHandler::RemoveListener(*this);
  for (core::AnimatedUI* element : animations_) element->Disappear();
}

bool FileBrowser::IsShown() const {
  return GetNode().IsActive();
}

bool FileBrowser::OnBackPress() {
  Hide();
  return true;
}

void FileBrowser::OnHomeClick() {
  // currentDirectory and the remembered folder are left alone, so a look at the roots does not
  // change where the browser opens next time.
  showDrives = true;
  ReloadFiles();
}

void FileBrowser::InitData() {
  drives.clear();
  for (const fs::path& root : DeviceStorage::Roots()) drives.push_back(root.string());
  currentDirectory = Preferences::GetString(CURRENT_DIRECTORY);
  // The remembered folder may have been deleted, or its card taken out, since the last run; the
  // roots are then the starting place.
  showDrives = currentDirectory.empty() || !Files::IsFolder(currentDirectory);
  ReloadFiles();
}

void FileBrowser::ReloadFiles() {
  listItemData.clear();
  if (showDrives) {
    // The flag counts for one listing only. A root tapped next sets currentDirectory, and the
    // reload after it must list that folder, not the roots again.
    showDrives = false;
    folderName_->ShowKey(rootsKey_);
    for (const std::string& drive : drives) {
      listItemData.emplace_back(drive, ItemFileType::Directory);
    }
  } else {
    const ItemFileData here(currentDirectory, ItemFileType::Directory);
    folderName_->ShowText(ItemFileView::TruncateFileName(ItemFileView::TitleOf(here), true));
    AddFolder(currentDirectory);
  }
  listItems->Reload();
}

// What cannot be read is left out, and the way up is always there.
void FileBrowser::AddFolder(const std::string& folder) {
  listItemData.emplace_back("", ItemFileType::Up);
  const Files::Listing listing = Files::List(folder);
  for (const fs::path& child : listing.folders) {
    if (!IsHidden(child)) listItemData.emplace_back(child.string(), ItemFileType::Directory);
  }
  // A collection of charts may hold thousands of files: each is looked at once.
  std::unordered_set<std::string> songNames;
  // The names of the songs are gathered before any chart is judged, since the listing may give a
  // chart ahead of its song. With "one.mp3", "one.mid" and "two.mid", the set holds "one", so only
  // "one.mid" gets a row; the MP3 itself gets none.
  for (const fs::path& file : listing.files) {
    if (HasExtension(file, songExtensions)) songNames.insert(file.stem().string());
  }
  for (const fs::path& file : listing.files) {
    if (IsListed(file, songNames)) listItemData.emplace_back(file.string(), ItemFileType::File);
  }
}

bool FileBrowser::IsListed(const fs::path& file,
                           const std::unordered_set<std::string>& songNames) const {
  return HasExtension(file, dataExtensions) && songNames.contains(file.stem().string());
}

// Both sides are tidied, so that a root given as "/a/b/" still matches the folder "/a/b".
bool FileBrowser::IsStorageRoot(const std::string& folder) const {
  return std::ranges::any_of(
      drives, [here = Tidy(folder)](const std::string& drive) { return Tidy(drive) == here; });
}

void FileBrowser::OnItemSelected(const ItemFileData& item) {
  switch (item.fileType) {
    case ItemFileType::Up: {
      // The top of the file system leads to the roots too, where no root stands above it.
      const fs::path parent = Tidy(currentDirectory).parent_path();
      // From "/a/b" the way up leads to "/a", unless "/a/b" is itself a storage root: then the
      // list of roots comes instead of a folder above the storage. The parent of "/" is "/" again,
      // which would otherwise reload the same folder for ever.
      if (IsStorageRoot(currentDirectory) || parent == Tidy(currentDirectory)) {
        showDrives = true;
      } else {
        currentDirectory = parent.string();
      }
      ReloadFiles();
      break;
    }
    case ItemFileType::File:
      // The browser hides whatever comes of the import, as no result is looked at here.
      catalogue::SongManager::ImportSong(item.path);
      Hide();
      break;
    case ItemFileType::Directory:
      currentDirectory = item.path;
      ReloadFiles();
      Preferences::SetString(CURRENT_DIRECTORY, item.path);
      Preferences::Save();
      break;
  }
}

int FileBrowser::GetNumberOfCells() const {
  return static_cast<int>(listItemData.size());
}

float FileBrowser::GetCellViewSize(int /*dataIndex*/) const {
  return itemSize;
}

void FileBrowser::GetCellView(ItemFileView& cell, int dataIndex) const {
  // A row outside the list throws here instead of reading past the end, so the count and the rows
  // must come from the same listing.
  cell.SetData(listItemData.at(static_cast<std::size_t>(dataIndex)));
}

}  // namespace purrlo::screens
