/*
 * Runs the song screen: it picks the category and song to open with, fills the recycled list and
 * closes through an interstitial. `listItemData` holds the rows as shown, and its indexes are the
 * list's row numbers. A choice made here goes to `SongManager::SelectSong`, and its
 * `OnSongSelected` event sets `selectedSong` and the play button, so taps and imports share one
 * path. Rows must be loaded before a song is focused, because `FocusSong` looks it up among them.
 * Work that outlasts a call holds the screen by a `Ref` and checks it.
 */
#include "screens/songs/song_screen.h"

#include <algorithm>
#include <cmath>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/desktop/file_picker.h"
#include "engine/motion/tweening.h"
#include "notes/spawner/eatable_generator2.h"
#include "screens/songs/song_choice.h"
#include "screens/songs/song_list_focus.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using catalogue::PreviewManager;
using catalogue::SongList;
using catalogue::SongManager;
using catalogue::SongRef;
using core::ListItemType;
using services::AdsManager;
using services::AnalyticsManager;

// The kind decides which builder makes a cell, and it must agree with `FillCell`, which looks for
// a `SongItemView` in song rows alone.
constexpr int kSongKind = 0;
constexpr int kImportKind = 1;

const SongList& ListOf(std::string_view category) {
  // Static, so that the reference returned for an unknown category stays valid after the call.
  static const SongList kNone;
  const SongList* list = SongManager::GetListSongByCategory(category);
  return list != nullptr ? *list : kNone;
}

bool Holds(const SongList& list, std::string_view songId) {
  return std::ranges::any_of(list, [&](const SongRef& song) { return song->id == songId; });
}

bool AreStarsOn() {
  const notes::EatableGenerator2* generator = notes::EatableGenerator2::Instance();
  return generator == nullptr || generator->EnableStar();
}

void ChangeToHome(bool resetGame) {
  if (core::StatesManager* states = core::StatesManager::Instance())
    states->ChangeToHome(resetGame);
}

}  // namespace

SongScreen::SongScreen(Parts parts) : parts_(std::move(parts)) {}

// In whole design pixels: a canvas of 1440 may measure a hair less, and must still give 180.
float SongScreen::ExtraPadding(float screenWidth) {
  const float width = std::round(screenWidth);
  // A half pixel is dropped: 1441 gives 180, just as 1440 does. A canvas no wider than the design
  // gets no extra padding.
  return width > kDesignWidth ? std::floor((width - kDesignWidth) / 2) : 0;
}

void SongScreen::OnCreate() {
  *instance_ = *this;
  song_choice::AnswerForSongScreen([self = Ref<SongScreen>(*this)](std::string_view songId) {
    // A screen that is gone gives no answer rather than false, since false would tell a row that
    // its song is not chosen.
    return self ? std::optional(self->isSongSelected(songId)) : std::nullopt;
  });
  Insets padding = parts_.listPadding;
  const float extra = ExtraPadding(GetNode().Rect().Size().x);
  padding.left += extra;
  padding.right += extra;
  // The list asks for its rows through these calls, so `listItemData` has to be complete before
  // `Reload`.
  RecyclingList::Source source{
      .count = [this] { return GetNumberOfCells(); },
      .length = [this](int row) { return GetCellViewSize(row); },
      .build = [this](Node& parent, int kind) -> Node& {
        if (kind == kImportKind) return parts_.cells.importRow(parent).GetNode();
        return parts_.cells.songCell(parent).GetNode();
      },
      .fill = [this](Node& cell, int row) { FillCell(cell, row); },
      .kind = [this](int row) { return KindOf(row); },
  };
  auto& list = parts_.listView.GetNode().Add<RecyclingList>(parts_.listView, std::move(source));
  list.padding = padding;
  list.spacing = parts_.listSpacing;
  listSong_ = list;
}

void SongScreen::OnActivate() {
  Follow(SongManager::OnSongSelected, [this](const core::SongInfo& song) { OnSongSelected(song); });
  Follow(SongManager::onSongImported, [this](const core::SongInfo& song) { OnSongImported(song); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
  Follow(parts_.tapButtonCategoryManager.OnSelectedChange,
         [this](const std::string& category) { OnCategoryChanged(category); });
  Follow(parts_.buttonManager.OnButtonClicked, [this](core::ButtonID id) { OnButtonClicked(id); });
  core::BackPressHandler::AddListener(*this, WhileActive());
  parts_.tapButtonCategoryManager.UpdateCategoriesVisibility(
      core::SettingManager::GetBool(core::SettingName::AdminMode));
}

void SongScreen::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
}

// The Play button is the one of the group without an id of its own.
void SongScreen::OnButtonClicked(core::ButtonID id) {
  if (id == core::ButtonID::Back) OnBack();
  if (id == core::ButtonID::None) OnPlay();
}

// Opening and closing.

void SongScreen::ShowAdsSongScreen(Callback callback) {
  // Kept for `HideUI`; nothing calls it on opening.
  closeCallback = std::move(callback);
  Ref<SongScreen> screen = *this;
  // The screen may be destroyed while the ad is up, hence the checked reference.
  AdsManager::ShowInterstitial([screen] {
    if (screen) screen->Show();
  });
}

void SongScreen::Show() {
  AdsManager::ResetLastFsImpressionFromScreen();
  AnalyticsManager::SetAdLocation(services::AdsLocation::song_list);
  GetNode().SetActive(true);
  PreviewManager::SetEnable(true);
  for (core::AnimatedUI* element : parts_.animations) element->Appear();
  // Cells kept from an earlier opening measure themselves again now that the node is active.
  for (const Ref<SongItemView>& cell : listSongItemViews) {
    if (cell) cell->UpdateFlexibleSize();
  }
  const bool starsOn = AreStarsOn();
  parts_.totalStarText.SetEnable(starsOn);
  if (starsOn) parts_.totalStarElement.Appear();
  parts_.buttonManager.ResetClicks();
  parts_.tapButtonCategoryManager.ReloadCategories();
  SongManager::ClearSelectedSong();

  selectedSong = SongManager::GetCurrentSong();
  const std::string home =
      selectedSong ? SongManager::GetCategoryBySong(selectedSong->id) : std::string();
  selectedCategory = SongManager::SelectedCategory();
  const std::vector<std::string>& categories = SongManager::GetListSongCategory();
  // The remembered category may no longer be listed; the category of the current song then takes
  // its place.
  if (std::ranges::find(categories, selectedCategory) == categories.end()) {
    selectedCategory = home;
  }
  const SongList* list = &ListOf(selectedCategory);
  // The opening category must hold the song, or there would be no row to focus. If the tab was on
  // another category, the song's own one wins.
  if (selectedSong && !Holds(*list, selectedSong->id)) {
    selectedCategory = home;
    list = &ListOf(home);
  }
  Ref<SongScreen> screen = *this;
  // The list is copied into the delayed call, because the catalogue may change its own before the
  // delay is over.
  tween::After(*this, kSelectDelay, [screen, shown = *list] {
    if (screen) screen->SelectAfterOpening(shown);
  }).RealTime();
}

void SongScreen::SelectAfterOpening(const SongList& list) {
  parts_.tapButtonCategoryManager.SelectButton(selectedCategory);
  // The rows come before the selection and the focus: `FocusSong` does nothing for a song it
  // cannot find among them.
  ShowIfChanged(list, selectedCategory);
  if (!selectedSong) return;
  SongManager::SelectSong(selectedSong, selectedCategory);
  FocusSong(selectedSong);
}

// The back button and the back press both end here, so either way out passes through the
// interstitial before `HideUI`.
void SongScreen::Hide() {
  Ref<SongScreen> screen = *this;
  AdsManager::ShowInterstitial([screen] {
    if (screen) screen->HideUI();
  });
}

void SongScreen::HideUI() {
  // The callback runs first, while the screen's elements have not begun to disappear and the state
  // has not changed to home.
  if (closeCallback) closeCallback();
  PreviewManager::SetEnable(false);
  for (core::AnimatedUI* element : parts_.animations) element->Disappear();
  ChangeToHome(false);
}

void SongScreen::OnBack() {
  Hide();
}

bool SongScreen::OnBackPress() {
  Hide();
  return false;
}

void SongScreen::OnPlay() {
  if (selectedSong) PlaySong(selectedSong);
}

void SongScreen::ShowFileBrowser() {
  FilePicker::Open(*this, FileType::Midi, [](const FilePick& pick) {
    // Any other outcome leaves everything as it was. The rows are not touched here;
    // `OnSongImported` reloads them.
    if (pick.outcome == FilePick::Outcome::Picked) SongManager::ImportSong(pick.file.string());
  });
}

// What the catalogue and the tabs say.

void SongScreen::OnSongSelected(const core::SongInfo& song) {
  // The event brings a plain reference, so the shared one is fetched from the manager. If the
  // manager already holds another song, the event is out of date and is ignored.
  SongRef selected = SongManager::GetCurrentlySelectedSong();
  if (!selected || selected->id != song.id) return;
  selectedSong = selected;
  parts_.btnPlay.SetData(*selectedSong);
}

void SongScreen::OnSongImported(const core::SongInfo& song) {
  const SongList& local = SongManager::GetLocalSongs();
  // The reload comes first so that the imported song has a row by the time it is selected.
  ReloadSongList(local, true);
  // `SelectSong` is given the catalogue's own shared reference, which the event does not carry. A
  // song missing from the local list is not selected.
  const auto imported =
      std::ranges::find_if(local, [&](const SongRef& each) { return each->id == song.id; });
  if (imported != local.end()) SongManager::SelectSong(*imported, SongManager::CategoryLocal());
}

void SongScreen::OnCategoryChanged(const std::string& category) {
  selectedCategory = category;
  const SongList& list = ListOf(category);
  ShowIfChanged(list, category);
  // With no song to choose, the earlier `selectedSong` stays, and so does what the play button
  // holds.
  if (list.empty()) return;

  // The song last chosen in this category comes first, then the current song if the category holds
  // it, then the first in the list. A remembered song that has left the list gives way to the
  // first one directly, without trying the current song.
  if (const SongRef remembered = SongManager::GetSelectedSongByCategory(category)) {
    selectedSong = Holds(list, remembered->id) ? remembered : list.front();
  } else {
    const SongRef current = SongManager::GetCurrentSong();
    selectedSong = current && Holds(list, current->id) ? current : list.front();
  }
  SongManager::SelectSong(selectedSong, category);
  FocusSong(selectedSong);
}

// The rows.

void SongScreen::ReloadSongList(const SongList& newData, bool isLocal) {
  listItemData.clear();
  if (isLocal) {
    // The import row takes row 0, so the first visible local song is row 1.
    listItemData.push_back(std::make_shared<core::ItemBaseData>(
        core::ItemBaseData{.id = "ImportSong", .itemType = ListItemType::ImportSong}));
  }
  for (const SongRef& song : newData) {
    // Hidden songs get no row, so a position in the catalogue's list may differ from the row
    // number.
    if (SongManager::IsSongVisible(*song)) listItemData.push_back(song);
  }
  listSong_->Reload();
}

// The local category is always shown again: its import row is never among its songs, and an
// empty local list would otherwise pass for the empty rows of an empty category.
void SongScreen::ShowIfChanged(const SongList& newData, const std::string& category) {
  const bool isLocal = category == SongManager::CategoryLocal();
  if (isLocal || CheckSongDataChanged(newData)) ReloadSongList(newData, isLocal);
}

// The whole list is compared, so a list with hidden songs or with the import row always differs.
bool SongScreen::CheckSongDataChanged(const SongList& newData) const {
  // With 10 songs of which 1 is hidden, 10 is compared with 9 rows and the list is reloaded. The
  // same songs in another order count as a change too.
  if (newData.size() != listItemData.size()) return true;
  for (std::size_t i = 0; i < newData.size(); ++i) {
    if (newData[i]->id != listItemData[i]->id) return true;
  }
  return false;
}

void SongScreen::FocusSong(const SongRef& song) {
  const auto found = std::ranges::find_if(listItemData, [&](const Row& row) {
    // The type is checked first so that the import row cannot match, whatever the song's id.
    return row->itemType == ListItemType::Song && row->id == song->id;
  });
  // A hidden song has no row, so the list stays where it is.
  if (found == listItemData.end()) return;
  Ref<SongScreen> screen = *this;
  FocusRow(*listSong_, static_cast<int>(found - listItemData.begin()), [screen] {
    if (!screen) return;
    // On arrival the cells read the selection again through `isSongSelected`, which covers cells
    // filled or reused during the scroll.
    for (const Ref<SongItemView>& cell : screen->listSongItemViews) {
      if (cell) cell->UpdateView(false);
    }
  });
}

bool SongScreen::isSongSelected(std::string_view songId) const {
  return selectedSong && selectedSong->id == songId;
}

int SongScreen::GetNumberOfCells() const {
  return static_cast<int>(listItemData.size());
}

float SongScreen::GetCellViewSize(int /*dataIndex*/) const {
  return itemSize;
}

int SongScreen::KindOf(int row) const {
  return listItemData[row]->itemType == ListItemType::ImportSong ? kImportKind : kSongKind;
}

void SongScreen::FillCell(Node& cell, int row) {
  const Row& data = listItemData[row];
  // The import cell needs no data and stays as it was built. This check also makes the cast below
  // valid, since the other rows come from song references.
  if (data->itemType != ListItemType::Song) return;
  auto* view = cell.Get<SongItemView>();
  if (view == nullptr) return;
  view->SetData(std::static_pointer_cast<core::SongInfo>(data));
  // The actions are set on every fill, and they use the song the cell holds at the tap, not the
  // one it held here.
  view->SetOnClick([this](SongItemView& tapped) { OnSongItemClick(tapped); });
  view->SetOnPlay([this](const SongRef& song) { PlaySong(song); });
  view->SetButtonManager(&parts_.buttonManager);
  cell.SetActive(true);
  // A recycled cell comes through here again and again; it is listed once, so that a refresh does
  // not repeat work on it.
  const bool isKnown = std::ranges::any_of(
      listSongItemViews, [view](const Ref<SongItemView>& known) { return known.Get() == view; });
  if (!isKnown) listSongItemViews.emplace_back(*view);
}

void SongScreen::OnSongItemClick(SongItemView& cell) {
  // Nothing is painted here. The selection event comes back to this screen and to the rows, and
  // each updates its own part.
  SongManager::SelectSong(cell.Song(), selectedCategory);
}

}  // namespace purrlo::screens
