#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/song_records.h"
#include "core/popups/popup.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/draw/canvas.h"
#include "engine/ui/recycling_list.h"
#include "screens/songs/song_item_view.h"

namespace purrlo::screens {

// The window that lists the catalogue's new songs in the rows of the song list. It scrolls to the
// first whose badge the player has not cleared, chooses it and plays its preview; from here a song
// is unlocked and played as from the song list, and the game goes home when one starts. Its choice
// is its own: the song list's is left as it was.
//
// The window's node is "NewSongsPopup" and its close button "Close".
class NewSongsPopup : public core::Popup {
 public:
  // Real seconds between opening and the first new song.
  static constexpr float kFocusDelay = 0.1f;

  struct Parts {
    Window& window;
    ScrollView& listView;
    Insets listPadding;
    float listSpacing = 0;
    std::function<SongItemView&(Node& parent)> songCell;
    // Fades the window out while a song downloads behind the download pop-up.
    Group& canvasGroup;
    // Says that there is nothing new, in place of an empty list.
    Node& emptyNotice;
  };

  explicit NewSongsPopup(Parts parts);

  // The last pop-up made; null when there is none.
  static NewSongsPopup* Instance() { return instance_->Get(); }

  void Show(Callback onShown, Callback onClosed) override;
  void Hide() override;

  void PlaySong(const catalogue::SongRef& song);
  bool IsSongSelected(std::string_view songId) const;
  int GetNumberOfCells() const;
  float GetCellViewSize(int dataIndex) const;

  const catalogue::SongList& Rows() const { return listItemData; }
  const catalogue::SongRef& SelectedSong() const { return selectedSong; }
  RecyclingList& ListView() const { return *listSong_; }

  // The height of every row, in design pixels.
  float itemSize = 204;

 private:
  void OnCreate() override;

  void FocusFirstUnseen();
  void FocusSong(const catalogue::SongRef& song);
  void SelectSong(const catalogue::SongRef& song);
  void FillCell(Node& cell, int row);
  void LoadSong(const catalogue::SongRef& song);
  void OnSongLoaded(bool isLoaded);
  void SetVisible(bool isVisible);

  static inline PerRun<Ref<NewSongsPopup>> instance_;

  Parts parts_;
  Ref<RecyclingList> listSong_;
  catalogue::SongList listItemData;
  std::vector<Ref<SongItemView>> listSongItemViews;
  catalogue::SongRef selectedSong;
  catalogue::SongRef currentPlayingSong;
};

}  // namespace purrlo::screens
