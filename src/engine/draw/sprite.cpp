/*
 * Looks up a picture by sheet and id, and keeps it as a pointer to the atlas's entry.
 */
#include "engine/draw/sprite.h"

#include "engine/base/json.h"
#include "engine/system/resources.h"

namespace purrlo::engine {

Sprite::Sprite(const std::string& name) {
  if (name.empty()) return;
  // The last slash divides the name: "ui/icons/paw" is "paw" on the sheet "ui/icons".
  const std::size_t slash = name.rfind('/');
  const std::string sheet = name.substr(0, slash);
  *this = Sprite(Atlas::Load(sheet), name.substr(slash + 1));
  if (!entry_) {
    throw AssetError(Resources::Path("art/" + sheet + ".json"), "there is no sprite " + name);
  }
}

Sprite::Sprite(const std::shared_ptr<const Atlas>& atlas, std::string_view id) {
  // Points at the entry but shares ownership of the whole atlas, so the entry cannot outlive it.
  if (const Atlas::Entry* entry = atlas->Find(id)) entry_ = {atlas, entry};
}

const Atlas::Entry& Sprite::Entry() const {
  static const Atlas::Entry kNone;
  return entry_ ? *entry_ : kNone;
}

void from_json(const Json& json, Sprite& sprite) {
  sprite = json.get<std::string>();
}

}  // namespace purrlo::engine
