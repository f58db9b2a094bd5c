/*
 * Turns the table of settings into cards on the screen. BuildRows walks kRows in order, puts a
 * header before each new group and hands each wanted row to BuildRow, which picks the builder for
 * its kind. Each builder makes a card with AddCard, places its control and adds the setting
 * component that binds the two. What was built is collected by setting, so that the two public
 * functions can return the few controls and groups that the screen needs. The tables must agree
 * with each other, since several lookups here are dereferenced unchecked.
 */
#include "screens/settings/setting_rows_layout.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/dropdown.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/slider.h"
#include "screens/kit/switch.h"
#include "screens/kit/text.h"
#include "screens/settings/dropdown_settings.h"
#include "screens/settings/language_dropdown_setting.h"
#include "screens/settings/language_names.h"
#include "screens/settings/setting_group.h"
#include "screens/settings/setting_rows_table.h"
#include "screens/settings/slider_setting.h"
#include "screens/settings/toggle_setting.h"

namespace purrlo::screens {
namespace {

using core::SettingManager;
using namespace setting_rows;

// Design pixels.
constexpr float kPadding = 40;
constexpr float kLineRowHeight = 164;
constexpr float kDeveloperLineRowHeight = 140;
constexpr float kTopLine = 100;
constexpr float kSliderFoot = 22;
constexpr float kHintHeight = 64;
constexpr float kIconSize = 80;
constexpr float kIconGap = 28;
constexpr float kValueWidth = 220;
constexpr Vec2 kLanguageControl{500, kit::kSmallestControl};
constexpr Vec2 kDeveloperControl{420, kit::kSmallestControl};
constexpr float kGroupHeaderHeight = 132;
constexpr float kGroupTitleText = 56;
constexpr float kChevronSize = 72;

// Entry cannot be deduced, so callers name it. The pointer leads into the table itself and is null
// when the setting has no entry, as with a developer's row in kPlayerLooks.
template <typename Entry>
const Entry* Find(const auto& table, SettingName setting) {
  const auto found = std::ranges::find(table, setting, &Entry::setting);
  return found != std::end(table) ? &*found : nullptr;
}

SettingBase::Options OptionsOf(const Row& row) {
  return {.key = row.setting,
          .visibility = row.visibility,
          .retainOnReset = (row.flags & kRetainOnReset) != 0,
          .resetSceneOnChange = (row.flags & kNewScene) != 0};
}

constexpr TextStyle kLabelStyle = kit::FromTheLeft(kit::OnPaper(kit::kBodyText));

// A card of the list with its label, which a player's row translates and a developer's row fills
// with the setting's name. The label keeps to the top line of the card and clear of the control.
struct Card {
  Node& node;
  Label& label;
};

Card AddCard(Node& content, const Row& row, float height, float lineHeight, float controlWidth) {
  const PlayerLook* look = Find<PlayerLook>(kPlayerLooks, row.setting);
  // The hint's height is added here for a row of whatever kind, but only BuildSlider writes a
  // hint; on another kind the card would just grow by 64.
  const float cardHeight = height + (look != nullptr && look->hintKey != nullptr ? kHintHeight : 0);
  Node& card = kit::AddRow(content, std::string(NameOf(row.setting)) + "Row", cardHeight);
  kit::Outlined(card, "ui/panel", kit::kPaper);

  float left = kPadding;
  if (look != nullptr) {
    Node& icon = kit::AddAt(card, "Icon", anchor::kTopLeft,
                            {kPadding, -(lineHeight - kIconSize) / 2}, Vec2(kIconSize));
    icon.Add<Image>(look->icon, kit::kInk).keepsAspect = true;
    // With an icon the label starts at 40 + 80 + 28 = 148, without one at 40.
    left += kIconSize + kIconGap;
  }
  Node& labelNode = card.AddChild("Label");
  labelNode.Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins(
          {.left = left, .top = 0, .right = controlWidth + 2 * kPadding, .bottom = -lineHeight});
  // Left empty on purpose: SettingBase::OnActivate writes the setting's name into a label that has
  // no translation.
  if (look == nullptr) return {card, labelNode.Add<Label>("", kLabelStyle)};
  return {card, kit::AddText(labelNode, look->labelKey, kLabelStyle).Text()};
}

// The control at the right of the top line.
Node& AddControlPlace(Node& card, Vec2 size, float lineHeight, std::string name = "Control") {
  return kit::AddAt(card, std::move(name), anchor::kTopRight,
                    {-kPadding, -(lineHeight - size.y) / 2}, size);
}

// Serves the rows of one line, where it is both the card's height and the line's. Sliders use
// kTopLine instead, as their track lies under the line.
float LineHeightOf(const Row& row) {
  return row.visibility == kShown ? kLineRowHeight : kDeveloperLineRowHeight;
}

// What a row was built with, for the screen to hold on to.
struct Built {
  // A part that the row's kind lacks stays null: a toggle row has no slider, and a dropdown row
  // has neither toggle nor slider.
  SettingBase* setting = nullptr;
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;
};

Built BuildToggle(Node& content, const Row& row) {
  const float height = LineHeightOf(row);
  const Card card = AddCard(content, row, height, height, kit::kSwitchSize.x);
  Node& place = AddControlPlace(card.node, kit::kSwitchSize, height);
  Toggle& toggle = kit::AddSwitch(place, std::string(NameOf(row.setting)), false);

  // A glyph for each side, where the row has one for the setting switched off.
  Node* on = nullptr;
  // Both stay null unless the row has an off glyph. Sound has one, so its two icons share one
  // place; IsEndless has none and keeps its single icon in either state.
  Node* off = nullptr;
  const PlayerLook* look = Find<PlayerLook>(kPlayerLooks, row.setting);
  if (look != nullptr && look->offIcon != nullptr) {
    on = card.node.Find("Icon");
    off = &kit::AddAt(card.node, "IconOff", anchor::kTopLeft, {kPadding, -(height - kIconSize) / 2},
                      Vec2(kIconSize));
    off->Add<Image>(look->offIcon, kit::kInk).keepsAspect = true;
  }
  auto& setting = card.node.Add<ToggleSetting>(OptionsOf(row), card.label, toggle, on, off);
  return {.setting = &setting, .toggle = &toggle};
}

Built BuildSlider(Node& content, const Row& row) {
  // Dereferenced unchecked, so each slider row in kRows needs an entry in kSliderRanges.
  const SliderRange& range = *Find<SliderRange>(kSliderRanges, row.setting);
  const float height = kTopLine + kit::kSmallestControl + kSliderFoot;
  const Card card = AddCard(content, row, height, kTopLine, kValueWidth);

  // Named after the setting, as "LatencyValue", for what reads it.
  Node& valueNode = AddControlPlace(card.node, {kValueWidth, kTopLine}, kTopLine,
                                    std::string(NameOf(row.setting)) + "Value");
  TextStyle valueStyle = kit::SoftOnPaper(kit::kBodyText);
  valueStyle.align = anchor::kRight;
  Label& value = valueNode.Add<Label>("", valueStyle);

  Node& track = card.node.AddChild("Track");
  track.Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins({.left = kPadding / 2,
                   .top = kTopLine,
                   .right = kPadding / 2,
                   .bottom = -(kTopLine + kit::kSmallestControl)});
  // The same flag sets the slider's steps and the way its number is shown, which keeps the two
  // from disagreeing.
  const bool isWhole = (row.flags & kWhole) != 0;
  Slider& slider = kit::AddSlider(track, std::string(NameOf(row.setting)),
                                  {.min = range.min, .max = range.max, .isWhole = isWhole});

  const PlayerLook* look = Find<PlayerLook>(kPlayerLooks, row.setting);
  if (look != nullptr && look->hintKey != nullptr) {
    Node& hint = card.node.AddChild("Hint");
    // The hint fills the strip from 22 to 86 above the card's bottom edge. As AddCard made the
    // card 64 taller, that strip begins just where the track ends.
    hint.Rect()
        .SetAnchors({anchor::kBottomLeft, anchor::kBottomRight})
        .SetMargins({.left = kPadding,
                     .top = -(kSliderFoot + kHintHeight),
                     .right = kPadding,
                     .bottom = kSliderFoot});
    kit::AddText(hint, look->hintKey, kit::FromTheLeft(kit::SoftOnPaper(kit::kSmallestText)));
  }

  auto& setting = card.node.Add<SliderSetting>(
      OptionsOf(row), card.label, slider, value,
      SliderSetting::Look{
          .isInt = isWhole, .format = range.format, .shownScale = range.shownScale});
  return {.setting = &setting, .slider = &slider};
}

services::LocalizedLanguage LanguageNamed(const std::string& name) {
  const SettingManager::Options& names = SettingManager::Languages();
  const auto found = std::ranges::find(names, name);
  // The position in the list of names becomes the enum value, so both must keep one order. A name
  // that is not found falls back to 0, the first language.
  return static_cast<services::LocalizedLanguage>(
      found != names.end() ? std::distance(names.begin(), found) : 0);
}

// The language's options show each language's flag and its own name, in its own letters.
kit::DropdownLook LanguageLook() {
  return {
      .hasPictures = true,
      .nameOf = [](const Dropdown::Option& option) { return OwnName(LanguageNamed(option.text)); },
      .fontOf =
          [](const Dropdown::Option& option) { return OwnNameFont(LanguageNamed(option.text)); }};
}

Built BuildDropdown(Node& content, const Row& row) {
  const bool isLanguage = row.kind == Kind::Language;
  const float height = LineHeightOf(row);
  const Vec2 size = isLanguage ? kLanguageControl : kDeveloperControl;
  const Card card = AddCard(content, row, height, height, size.x);
  Node& place = AddControlPlace(card.node, size, height);
  const kit::DropdownLook look = isLanguage ? LanguageLook() : kit::DropdownLook{};
  const kit::DropdownParts dropdown =
      kit::AddDropdown(place, std::string(NameOf(row.setting)), look);

  // Held by the base type because both kinds of row take the same list measures below; only the
  // language row also gets the picture that shows the current flag.
  DropdownSettings* setting = nullptr;
  if (isLanguage) {
    setting = &card.node.Add<LanguageDropdownSetting>(OptionsOf(row), card.label, dropdown.dropdown,
                                                      dropdown.picture);
  } else {
    setting = &card.node.Add<DropdownSettings>(OptionsOf(row), card.label, dropdown.dropdown);
  }
  setting->itemSize = look.rowHeight;
  setting->margin = kit::kDropdownListPadding;
  return {.setting = setting};
}

Built BuildRow(Node& content, const Row& row) {
  switch (row.kind) {
    case Kind::Toggle:
      return BuildToggle(content, row);
    case Kind::Slider:
      return BuildSlider(content, row);
    case Kind::Dropdown:
    case Kind::Language:
      return BuildDropdown(content, row);
  }
  // An empty result has no setting, and BuildRows dereferences that for a grouped row, so a new
  // Kind needs its own case above.
  return {};
}

// The title serves as the node's name and as the label's text, and SettingGroup builds its storage
// key from that text. Changing a title therefore loses the remembered folding.
SettingGroup& BuildGroupHeader(Node& content, const char* title) {
  Node& header = kit::AddRow(content, title, kGroupHeaderHeight);
  kit::Outlined(header, "ui/panel", kit::kLilac);
  Node& titleNode = header.AddChild("Title");
  // The right margin, 2 * 40 + 72 = 152, keeps the title clear of the chevron.
  titleNode.Rect().Fill({.left = kPadding, .right = kPadding * 2 + kChevronSize});
  Label& label = titleNode.Add<Label>(title, kit::FromTheLeft(kit::OverRoom(kGroupTitleText)));
  Node& chevron = kit::AddAt(header, "Chevron", anchor::kRight, {-kPadding, 0}, Vec2(kChevronSize));
  chevron.Add<Image>("settings/chevron").keepsAspect = true;
  // Open is only the starting state; SettingGroup::OnActivate replaces it with the stored one.
  Toggle& toggle = header.Add<Toggle>(nullptr, true);
  return header.Add<SettingGroup>(kAdmin, toggle, label, chevron);
}

struct BuiltTable {
  std::map<SettingName, Built> rows;
  std::vector<SettingGroup*> groups;
};

// The rows of the table that `isWanted` picks, in its order, each group under its header.
template <typename Picks>
BuiltTable BuildRows(Node& content, Picks isWanted) {
  BuiltTable table;
  const char* lastGroup = nullptr;
  for (const Row& row : kRows) {
    if (!isWanted(row)) continue;
    // Compares pointers, not text, so the rows of a group must share one constant such as kCats.
    // They must also stand together in kRows: a group that came back after another would get a
    // second header. The developers' rows give three: Developer at AdminMode, Gameplay at
    // MoveSpeed and Cats at MaxCatScale.
    if (row.group != nullptr && row.group != lastGroup) {
      table.groups.push_back(&BuildGroupHeader(content, row.group));
      lastGroup = row.group;
    }
    const Built built = BuildRow(content, row);
    // The last header is the row's own, because a change of group has just added one above.
    if (row.group != nullptr) built.setting->group = *table.groups.back();
    table.rows[row.setting] = built;
  }
  return table;
}

}  // namespace

// kPlayer is null, so this picks the rows without a group and builds no headers. Sound must stay a
// toggle and TouchSensitivity a slider, or the pointers dereferenced here would be null; a row
// missing from the table makes at() throw.
PlayerRows BuildPlayerRows(Node& content) {
  BuiltTable table = BuildRows(content, [](const Row& row) { return row.group == kPlayer; });
  return {*table.rows.at(Sound).toggle, *table.rows.at(TouchSensitivity).slider};
}

DeveloperRows BuildDeveloperRows(Node& content) {
  BuiltTable table = BuildRows(content, [](const Row& row) { return row.group != kPlayer; });
  // The cast gives null unless AdminMode is built as a toggle, so its Kind in the table must not
  // change. The groups can be moved out because the table ends with this function, while the
  // components they point to belong to the nodes.
  return {*dynamic_cast<ToggleSetting*>(table.rows.at(AdminMode).setting), std::move(table.groups)};
}

}  // namespace purrlo::screens
