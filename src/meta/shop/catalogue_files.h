#pragma once

#include <optional>
#include <vector>

#include "meta/shop/character_data.h"
#include "meta/shop/food_item_data.h"
#include "meta/themes/theme_item_data.h"

namespace purrlo::meta {

// Reads the packaged catalogues of cats, foods and themes. Each names its items' prices and how
// they are unlocked; the items' looks come from the art's own lists (cats, note themes, rooms),
// which the catalogue refers to by id. None for a catalogue that is not packaged; a catalogue
// that is malformed, or names a look that does not exist, throws AssetError.
namespace catalogue_files {

std::optional<std::vector<CharacterData>> ReadCharacters();
std::optional<std::vector<FoodItemData>> ReadFoods();
std::optional<std::vector<ThemeItemData>> ReadThemes();

}  // namespace catalogue_files
}  // namespace purrlo::meta
