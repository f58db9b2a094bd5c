#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/controls/button_manager.h"
#include "core/popups/back_press_handler.h"
#include "core/scene_instance.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "screens/songs/item_file_view.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The game's own folder browser, for importing a song where the system's file picker is not
// used: it lists the device's storage roots, then the folders and the song files of the folder
// that the player opens, and hands the chosen file to the song import. A song file is a MIDI file
// with an MP3 of the same name beside it. The last folder opened is remembered, and the browser
// opens there the next time, across restarts.
//
// Scripts and tests tap "Back", "Home" and each row: "GoUp" for the way up, and every other row
// by its path, as ItemFileView names them.
class FileBrowser : public core::SceneInstance<FileBrowser>, public core::IBackPressListener {
 public:
  static constexpr std::string_view CURRENT_DIRECTORY = "current_directory";
  // Design pixels.
  static constexpr float kItemSize = 172;

  // Builds one cell of the list, hidden until it is given a row.
  using ItemTemplate = std::function<ItemFileView&(Node& parent)>;

  struct Parts {
    ScrollView& list;
    ItemTemplate itemTemplate;
    core::ButtonManager& buttons;
    // Names the folder being listed.
    services::LocalizedText& folderName;
    // The key that names the list of storage roots.
    std::string rootsKey;
    // Between two rows, in design pixels.
    float rowSpacing = 0;
    // They appear as the browser shows and disappear as it hides; the one that deactivates its
    // node on disappearing is on the browser's own node.
    std::vector<core::AnimatedUI*> animations;
  };

  explicit FileBrowser(Parts parts);

  void Show();
  void Hide();
  bool IsShown() const;
  void OnItemSelected(const ItemFileData& item);
  // Lists the storage roots.
  void OnHomeClick();
  // The back control and the back key: the browser hides.
  bool OnBackPress() override;

  // The list's data source.
  int GetNumberOfCells() const;
  float GetCellViewSize(int dataIndex) const;
  void GetCellView(ItemFileView& cell, int dataIndex) const;

  // Extensions with the dot, compared exactly. A data file is listed only with a song file of
  // the same name beside it.
  std::vector<std::string> dataExtensions{".mid", ".midi"};
  std::vector<std::string> songExtensions{".mp3"};
  float itemSize = kItemSize;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;

  static RecyclingList::Source ListSource(Ref<FileBrowser> self, const ItemTemplate& itemTemplate);
  void OnFocusRegained();
  void OnButtonClicked(core::ButtonID id);
  void InitData();
  void ReloadFiles();
  void AddFolder(const std::string& folder);
  bool IsStorageRoot(const std::string& folder) const;
  bool IsListed(const std::filesystem::path& file,
                const std::unordered_set<std::string>& songNames) const;

  Ref<RecyclingList> listItems;
  Ref<core::ButtonManager> buttons_;
  Ref<services::LocalizedText> folderName_;
  std::string rootsKey_;
  std::vector<core::AnimatedUI*> animations_;

  std::vector<ItemFileData> listItemData;
  // The player is being asked for the storage.
  bool showRequest = false;
  std::vector<std::string> drives;
  // The next listing shows the storage roots.
  bool showDrives = false;
  std::string currentDirectory;
};

}  // namespace purrlo::screens
