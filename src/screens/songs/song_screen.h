#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/song_records.h"
#include "core/controls/button_manager.h"
#include "core/popups/back_press_handler.h"
#include "core/records/item_base_data.h"
#include "core/ui/animated_ui.h"
#include "core/ui/item_base_view.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/recycling_list.h"
#include "screens/hud/total_star_text.h"
#include "screens/songs/play_button.h"
#include "screens/songs/song_item_view.h"
#include "screens/songs/tap_button_category_manager.h"

namespace purrlo::screens {

// The song list of the home menu: the catalogue one category at a time, in rows that the list
// recycles, under a row of category tabs. Choosing a row plays its preview; its buttons and the
// screen's Play button play the song, or unlock it for videos or coins; the local category's first
// row imports a song. Playing a song, or leaving, goes home. It opens and closes behind an
// interstitial when one is due, but a song that loads closes it at once.
//
// The screen's node is "SongScreen"; its Play button is "Play" and its back button "Back".
class SongScreen : public Component, public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;
  using Row = std::shared_ptr<core::ItemBaseData>;

  // Real seconds between opening and choosing the tab and the song.
  static constexpr float kSelectDelay = 0.1f;
  // The list keeps the design's width: beyond it, the room goes to its sides.
  static constexpr float kDesignWidth = 1080;

  struct CellTemplates {
    std::function<SongItemView&(Node& parent)> songCell;
    std::function<core::ItemBaseView&(Node& parent)> importRow;
  };

  struct Parts {
    // The list's rows are laid out in it.
    ScrollView& listView;
    Insets listPadding;
    float listSpacing = 0;
    CellTemplates cells;
    PlayButton& btnPlay;
    // Shown when the screen opens and hidden when it closes; the last of them takes the screen
    // away once it has gone.
    std::vector<core::AnimatedUI*> animations;
    // The screen's buttons and its rows take one click between them in half a second.
    core::ButtonManager& buttonManager;
    TapButtonCategoryManager& tapButtonCategoryManager;
    TotalStarText& totalStarText;
    core::AnimatedUI& totalStarElement;
  };

  explicit SongScreen(Parts parts);

  // The last screen made; null when there is none.
  static SongScreen* Instance() { return instance_->Get(); }

  // `callback` runs whenever the screen closes.
  void ShowAdsSongScreen(Callback callback);
  void Show();
  // Behind an interstitial.
  void Hide();
  void HideUI();

  void PlaySong(const catalogue::SongRef& song);
  void OnPlay();
  void OnBack();
  bool OnBackPress() override;
  // The device's own file picker, for a chart; the picked file is imported.
  void ShowFileBrowser();

  bool isSongSelected(std::string_view songId) const;
  int GetNumberOfCells() const;
  float GetCellViewSize(int dataIndex) const;

  // The rows shown, in order.
  const std::vector<Row>& Rows() const { return listItemData; }
  const std::string& SelectedCategory() const { return selectedCategory; }
  const catalogue::SongRef& SelectedSong() const { return selectedSong; }
  RecyclingList& ListView() const { return *listSong_; }

  // What the sides of the list gain on a screen wider than the design's.
  static float ExtraPadding(float screenWidth);

  // The height of every row, the import row too, in design pixels.
  float itemSize = 200;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnButtonClicked(core::ButtonID id);
  void OnSongSelected(const core::SongInfo& song);
  void OnSongImported(const core::SongInfo& song);
  void OnDeepLinkSong(const core::SongInfo& song);
  void OnCategoryChanged(const std::string& category);
  void SelectAfterOpening(const catalogue::SongList& list);
  // Shows the category's songs unless they are the rows shown already.
  void ShowIfChanged(const catalogue::SongList& newData, const std::string& category);
  void ReloadSongList(const catalogue::SongList& newData, bool isLocal);
  bool CheckSongDataChanged(const catalogue::SongList& newData) const;
  void FocusSong(const catalogue::SongRef& song);
  void OnSongItemClick(SongItemView& cell);
  void UnlockSongByAd(const catalogue::SongRef& song);
  void UnlockSongByCurrency(const catalogue::SongRef& song);
  void LoadSong(const catalogue::SongRef& song);
  void OnSongLoaded(bool isLoaded);

  int KindOf(int row) const;
  void FillCell(Node& cell, int row);

  static inline PerRun<Ref<SongScreen>> instance_;

  Parts parts_;
  Ref<RecyclingList> listSong_;
  std::vector<Row> listItemData;
  std::vector<Ref<SongItemView>> listSongItemViews;
  Callback closeCallback;
  std::string selectedCategory;
  catalogue::SongRef selectedSong;
};

}  // namespace purrlo::screens
