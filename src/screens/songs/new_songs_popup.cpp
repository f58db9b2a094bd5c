/*
 * Lists the visible new songs, chooses the first whose badge is not cleared, and leads a tap on to
 * unlocking or playing. Show fills the rows and reloads the recycling list, which asks for its
 * count, heights and cells through the callbacks set in OnCreate. After a short delay the list
 * scrolls to a song and SelectSong makes it the choice. PlaySong reaches LoadSong directly or by
 * way of an unlock, and a song that loads ends in Hide. Steps that finish later hold a Ref to the
 * pop-up and test it first.
 */
#include "screens/songs/new_songs_popup.h"

#include <algorithm>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "core/badges/notification_count.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "screens/songs/song_choice.h"
#include "screens/songs/song_list_focus.h"
#include "screens/songs/song_screen.h"
#include "screens/songs/song_unlocking.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using catalogue::PreviewManager;
using catalogue::SongManager;
using catalogue::SongRef;
using core::NotificationCount;
using core::NotificationType;

}  // namespace

NewSongsPopup::NewSongsPopup(Parts parts) : Popup(parts.window), parts_(std::move(parts)) {}

void NewSongsPopup::OnCreate() {
  *instance_ = *this;
  // song_choice keeps this question after the pop-up is gone, so it holds a Ref rather than a
  // plain pointer and then gives no answer, which differs from answering "not chosen".
  song_choice::AnswerForNewSongs([self = Ref<NewSongsPopup>(*this)](std::string_view songId) {
    return self ? std::optional(self->IsSongSelected(songId)) : std::nullopt;
  });
  // A copy is widened, equally on both sides, so parts_ keeps the layout's padding. The width is
  // read once, here.
  Insets padding = parts_.listPadding;
  const float extra = SongScreen::ExtraPadding(GetNode().Rect().Size().x);
  padding.left += extra;
  padding.right += extra;
  RecyclingList::Source source{
      .count = [this] { return GetNumberOfCells(); },
      .length = [this](int row) { return GetCellViewSize(row); },
      .build = [this](Node& parent, int) -> Node& { return parts_.songCell(parent).GetNode(); },
      .fill = [this](Node& cell, int row) { FillCell(cell, row); },
  };
  auto& list = parts_.listView.GetNode().Add<RecyclingList>(parts_.listView, std::move(source));
  list.padding = padding;
  list.spacing = parts_.listSpacing;
  listSong_ = list;
}

void NewSongsPopup::Show(Callback onShown, Callback onClosed) {
  Popup::Show(std::move(onShown), std::move(onClosed));
  // A song that loads closes the window while its alpha is still 0, so each opening has to restore
  // it.
  SetVisible(true);
  // The song list switches previews off as it closes, and the window plays them as the list does.
  PreviewManager::SetEnable(true);
  core::SoundManager::PlayNewSongSfx();
  // The rows are rebuilt before Reload, because the list's callbacks read listItemData.
  listItemData.clear();
  for (const SongRef& song : SongManager::GetNewSongs()) {
    if (SongManager::IsSongVisible(*song)) listItemData.push_back(song);
  }
  listSong_->Reload();
  parts_.emptyNotice.SetActive(listItemData.empty());
  selectedSong = nullptr;
  Ref<NewSongsPopup> popup = *this;
  // The wait runs on real time. The pop-up may be gone when it ends, hence the test.
  tween::After(*this, kFocusDelay, [popup] {
    if (popup) popup->FocusFirstUnseen();
  }).RealTime();
  currentPlayingSong = SongManager::GetCurrentSong();
}

void NewSongsPopup::Hide() {
  // A second call stops here, so the state change and the switching off of previews happen once
  // for each opening.
  if (!IsVisible()) return;
  Popup::Hide();
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ChangeToHome(true);
  PreviewManager::StopPreview(false, PreviewManager::kFadeOutSeconds);
  PreviewManager::SetEnable(false);
}

// With every badge cleared, nothing is chosen.
void NewSongsPopup::FocusFirstUnseen() {
  // Goes in list order: with the first two of five badges cleared, the song at index 2 is taken.
  const auto unseen = std::ranges::find_if(listItemData, [](const SongRef& song) {
    return !NotificationCount::IsNotificationCleared(NotificationType::NewSongs, song->id);
  });
  if (unseen != listItemData.end()) FocusSong(*unseen);
}

void NewSongsPopup::FocusSong(const SongRef& song) {
  const auto found = std::ranges::find(listItemData, song);
  if (found == listItemData.end()) return;
  Ref<NewSongsPopup> popup = *this;
  // The choice waits for FocusRow to call back. The song is captured by value, since the reference
  // passed in may point into listItemData, which the next Show clears.
  FocusRow(*listSong_, static_cast<int>(found - listItemData.begin()), [popup, song] {
    if (!popup) return;
    for (const Ref<SongItemView>& cell : popup->listSongItemViews) {
      if (cell) cell->UpdateView(false);
    }
    popup->SelectSong(song);
  });
}

// The choice is stored first, so a row that asks IsSongSelected from here on gets the new answer.
// The known cells are all told, not just the one that shows the song, so that the one chosen
// before hears of it too.
void NewSongsPopup::SelectSong(const SongRef& song) {
  selectedSong = song;
  PreviewManager::RequestPreview(*song, false);
  for (const Ref<SongItemView>& cell : listSongItemViews) {
    if (cell) cell->OnSongSelected(*song);
  }
}

bool NewSongsPopup::IsSongSelected(std::string_view songId) const {
  return selectedSong && selectedSong->id == songId;
}

int NewSongsPopup::GetNumberOfCells() const {
  return static_cast<int>(listItemData.size());
}

float NewSongsPopup::GetCellViewSize(int /*dataIndex*/) const {
  return itemSize;
}

// Cells are recycled, so one cell comes here again for other rows and has its song and callbacks
// set anew. The row must be below GetNumberOfCells; it is not checked here.
void NewSongsPopup::FillCell(Node& cell, int row) {
  auto* view = cell.Get<SongItemView>();
  if (view == nullptr) return;
  view->SetData(listItemData[row]);
  view->SetOnClick([this](SongItemView& tapped) { SelectSong(tapped.Song()); });
  view->SetOnPlay([this](const SongRef& song) { PlaySong(song); });
  cell.SetActive(true);
  const bool isKnown = std::ranges::any_of(
      listSongItemViews, [view](const Ref<SongItemView>& known) { return known.Get() == view; });
  // A cell that served row 0 and later row 7 is still listed once, so SelectSong tells it once.
  if (!isKnown) listSongItemViews.emplace_back(*view);
}

// Playing and unlocking, as on the song list; a song that the list cannot have does nothing here.

void NewSongsPopup::PlaySong(const SongRef& song) {
  if (!song) return;
  // The click is reported before the song's state is looked at, so it counts for locked songs too.
  services::AnalyticsManager::SetSongInfo(*song);
  services::AnalyticsManager::SongClick();
  Ref<NewSongsPopup> popup = *this;
  const auto load = [popup, song] {
    if (popup) popup->LoadSong(song);
  };
  if (SongManager::IsPlayable(*song)) {
    LoadSong(song);
  } else if (song->unlockType == catalogue::kUnlockAds) {
    song_unlocking::UnlockSongByAd(
        song,
        [popup, id = song->id](int progress) {
          if (popup) song_unlocking::ShowUnlockProgress(popup->listSongItemViews, id, progress);
        },
        load);
  } else if (song->unlockType == catalogue::kUnlockCurrency) {
    song_unlocking::UnlockSongByCurrency(song, load);
  }
}

void NewSongsPopup::LoadSong(const SongRef& song) {
  Ref<NewSongsPopup> popup = *this;
  // The first callback receives the result. The second only makes the window transparent, leaving
  // it open so that a failed load can bring it back.
  song_unlocking::LoadForPlay(
      song,
      [popup](bool isLoaded) {
        if (popup) popup->OnSongLoaded(isLoaded);
      },
      [popup] {
        if (popup) popup->SetVisible(false);
      });
}

void NewSongsPopup::OnSongLoaded(bool isLoaded) {
  if (isLoaded) {
    Hide();
    return;
  }
  Ref<NewSongsPopup> popup = *this;
  // The window returns through the error pop-up's callback, not at once.
  core::PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error",
                                               [popup] {
                                                 if (popup) popup->SetVisible(true);
                                               });
}

void NewSongsPopup::SetVisible(bool isVisible) {
  parts_.canvasGroup.SetAlpha(isVisible ? 1 : 0);
}

}  // namespace purrlo::screens
