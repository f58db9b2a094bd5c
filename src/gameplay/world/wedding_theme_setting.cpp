/*
 * Builds a canopy and a garland from the rooms JSON and shows or hides them by the WeddingTheme
 * setting. BuildWeddingDressing creates both pieces whatever the setting says and dresses them
 * early if it is on. The component then waits out a short delay after its start, reads the setting
 * again and applies it.
 */
#include "gameplay/world/wedding_theme_setting.h"

#include "core/settings/setting_manager.h"
#include "engine/base/json.h"
#include "engine/system/resources.h"
#include "gameplay/placement/default_screen_position_percentage.h"

namespace purrlo::gameplay {
namespace {

constexpr const char* kRoomsFile = "Json/Rooms.json";
// In front of the walls and the tables, and behind the shop's backdrop.
constexpr Sorting kCanopySorting{0, -198};
constexpr Sorting kGarlandSorting{0, -197};

Json ReadDressing() {
  Json dressing;
  Resources::ReadJson(kRoomsFile,
                      [&](const Json& rooms) { dressing = rooms.at("weddingDressing"); });
  return dressing;
}

}  // namespace

// Takes a Ref because the component can be gone when the wait ends; the check after the wait then
// stops the routine.
Routine WeddingThemeSetting::ApplyLater(Ref<WeddingThemeSetting> setting) {
  co_await RealSeconds(kDelaySeconds);
  if (!setting) co_return;
  setting->Apply(core::SettingManager::GetBool(core::SettingName::WeddingTheme));
}

void WeddingThemeSetting::Apply(bool isOn) {
  for (BackdropPiece& piece : parts_.enableOnWedding) {
    if (isOn) {
      piece.Show();
    } else {
      piece.Hide(false);
    }
  }
  // BuildWeddingDressing fills only enableOnWedding, so for its component this loop and the next
  // have nothing to go through.
  for (const Ref<Node>& object : parts_.disableOnWedding) {
    if (object) object->SetActive(!isOn);
  }
  for (const Ref<Node>& object : parts_.positionChanged) {
    if (object) object->SetPosition(isOn ? parts_.weddingPosition : parts_.orginalPosition);
  }
}

WeddingThemeSetting& BuildWeddingDressing(Node& world, Node& line) {
  const Json dressing = ReadDressing();
  Node& top = world.AddChild("ScreenTop");
  top.SetWorldPosition({0, WorldYAtScreenShare(1)});
  Node& garlands = line.AddChild("WeddingDressing");
  WeddingThemeSetting::Parts parts{
      .enableOnWedding = {
          AddBackdropPiece(top, "Canopy", dressing.at("canopy").get<std::string>(), kCanopySorting),
          AddBackdropPiece(garlands, "Garland", dressing.at("garland").get<std::string>(),
                           kGarlandSorting),
      }};
  // Now, while the loading scene still holds the sheet that it read ahead.
  if (core::SettingManager::GetBool(core::SettingName::WeddingTheme)) {
    // Has to come before parts is moved into the component.
    for (BackdropPiece& piece : parts.enableOnWedding) piece.Dress();
  }
  return garlands.Add<WeddingThemeSetting>(std::move(parts));
}

std::vector<std::string> WeddingDressingSheets() {
  if (!core::SettingManager::GetBool(core::SettingName::WeddingTheme)) return {};
  const std::string canopy = ReadDressing().at("canopy").get<std::string>();
  // Only the canopy's folder is named, so the garland has to share it: "x/y/canopy" gives "x/y".
  return {canopy.substr(0, canopy.rfind('/'))};
}

}  // namespace purrlo::gameplay
