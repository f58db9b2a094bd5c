/*
 * Builds the shop's records by joining two kinds of packaged JSON: a catalogue that lists the
 * items and an art list that says how they look. Each public reader checks that its catalogue
 * exists, loads the art list, then walks listItems, filling the shared fields through ReadShopItem
 * before adding its own. LookOf does the join by id and ends the read with an exception when an id
 * has no look, so no half-filled record is returned.
 */
#include "meta/shop/catalogue_files.h"

#include <stdexcept>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/system/resources.h"

namespace purrlo::meta::catalogue_files {
namespace {

constexpr const char* kCharacterFile = "Json/CharacterData.json";
constexpr const char* kFoodFile = "Json/FoodItemData.json";
constexpr const char* kThemeFile = "Json/ThemeItemData.json";
constexpr const char* kCatLooksFile = "Json/CatLooks.json";
constexpr const char* kNoteThemesFile = "Json/NoteThemes.json";
constexpr const char* kRoomsFile = "Json/Rooms.json";

// The file stores enumerators by name. A missing key fails in at(); an unknown name fails in the
// throw below, whose text gives both the key and the value.
template <typename Enum>
Enum NamedValue(const Json& item, const char* key) {
  const std::string name = item.at(key).get<std::string>();
  const std::optional<Enum> value = ParseEnum<Enum>(name);
  if (!value) throw std::invalid_argument(std::string(key) + " \"" + name + "\" is unknown");
  return *value;
}

// The fields that every kind shares. The position in the list is the order key.
void ReadShopItem(const Json& item, int position, core::ShopItemData& record) {
  // Only id and unlockType are required. An item without the other keys is enabled, has an empty
  // title and costs 0.
  record.id = item.at("id").get<std::string>();
  record.index = position;
  record.enabled = item.value("enabled", true);
  record.title = item.value("title", std::string());
  record.unlockType = NamedValue<core::ItemUnlockType>(item, "unlockType");
  record.price = item.value("price", 0);
  record.localizedKey = item.value("localizedKey", std::string());
}

Json ReadWhole(const char* file) {
  // ReadJson hands the parsed value to a callback, so it is copied out here to outlive the call.
  Json whole;
  Resources::ReadJson(file, [&](const Json& json) { whole = json; });
  return whole;
}

// The member named `id`, or an error that names the missing look.
const Json& LookOf(const Json& looks, const std::string& id, const char* kind) {
  const auto look = looks.find(id);
  if (look == looks.end()) throw std::invalid_argument(std::string("no ") + kind + " " + id);
  // The result refers into `looks`, which must outlive it.
  return *look;
}

CharacterData ReadCharacter(const Json& item, int position, const Json& looks,
                            const std::string& secondRig) {
  CharacterData cat;
  // Must come first: the look is found by cat.id, and the title falls back to the look's name only
  // if the catalogue gave none.
  ReadShopItem(item, position, cat);
  const Json& look = LookOf(looks, cat.id, "cat look");
  if (cat.title.empty()) cat.title = look.at("name").get<std::string>();
  cat.previewImage = look.at("preview").get<std::string>();
  cat.previewLocked = look.at("previewLocked").get<std::string>();
  cat.skeletonDataAsset = look.at("rig").get<std::string>();
  // Only the second rig is compared, so every other rig falls into Group1.
  cat.group = cat.skeletonDataAsset == secondRig ? CharacterGroup::Group2 : CharacterGroup::Group1;
  cat.skinName = cat.id;
  cat.feetColor = look.value("feetColor", kWhite);
  cat.specialAction = look.value("specialAction", std::string());
  cat.sound = item.value("sound", std::string());
  cat.disabledOnIOS = item.value("disabledOnIOS", false);
  return cat;
}

}  // namespace

std::optional<std::vector<CharacterData>> ReadCharacters() {
  if (!Resources::Exists(kCharacterFile)) return std::nullopt;
  const Json catLooks = ReadWhole(kCatLooksFile);
  // The cat looks are a list, while LookOf needs an object keyed by id. If an id is repeated, the
  // later entry wins.
  Json looks = Json::object();
  for (const Json& look : catLooks.at("cats")) {
    looks[look.at("id").get<std::string>()] = look;
  }
  std::vector<CharacterData> cats;
  Resources::ReadJson(kCharacterFile, [&](const Json& catalogue) {
    const std::string secondRig = catalogue.at("dataAsset2").get<std::string>();
    int position = 0;
    for (const Json& item : catalogue.at("listItems")) {
      // Positions count from 0 in file order, so the third cat listed gets index 2.
      cats.push_back(ReadCharacter(item, position++, looks, secondRig));
    }
  });
  return cats;
}

std::optional<std::vector<FoodItemData>> ReadFoods() {
  if (!Resources::Exists(kFoodFile)) return std::nullopt;
  const Json themes = ReadWhole(kNoteThemesFile);
  std::vector<FoodItemData> foods;
  Resources::ReadJson(kFoodFile, [&](const Json& catalogue) {
    int position = 0;
    for (const Json& item : catalogue.at("listItems")) {
      FoodItemData food;
      ReadShopItem(item, position++, food);
      food.name = NamedValue<FoodName>(item, "name");
      food.noteThemeData = item.at("noteThemeData").get<std::string>();
      // Note themes are already keyed by name at the top level, so no lookup object has to be
      // built. Several foods may name the same theme.
      const Json& theme = LookOf(themes, food.noteThemeData, "note theme");
      food.previewImage = theme.at("previewImage").get<std::string>();
      food.stackOffset = theme.at("stackOffset").get<float>();
      foods.push_back(std::move(food));
    }
  });
  return foods;
}

std::optional<std::vector<ThemeItemData>> ReadThemes() {
  if (!Resources::Exists(kThemeFile)) return std::nullopt;
  // Copies the member out of a temporary that is gone after this statement.
  const Json rooms = ReadWhole(kRoomsFile).at("rooms");
  std::vector<ThemeItemData> themes;
  Resources::ReadJson(kThemeFile, [&](const Json& catalogue) {
    int position = 0;
    for (const Json& item : catalogue.at("listItems")) {
      ThemeItemData theme;
      ReadShopItem(item, position++, theme);
      theme.name = NamedValue<BackgroundTheme>(item, "name");
      // A theme has no separate reference to its room: its own id is the room's key.
      theme.previewImage = LookOf(rooms, theme.id, "room").at("preview").get<std::string>();
      themes.push_back(std::move(theme));
    }
  });
  return themes;
}

}  // namespace purrlo::meta::catalogue_files
