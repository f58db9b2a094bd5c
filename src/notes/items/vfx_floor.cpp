/*
 * Shows broken food where a missed note meets the floor and announces the miss. An item passing
 * the floor line arrives in EatableCollisionEnter, which refreshes the sprites, picks a facing and
 * chooses the effect by the kind of note. Short notes are shown and announced at once, while a
 * long note checks its own layers and reports hits through a callback. The facing is kept in a
 * field, so effects shown from that callback use the latest one picked.
 */
#include "notes/items/vfx_floor.h"

#include "core/settings/setting_manager.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "meta/shop/shop_screen_events.h"
#include "notes/items/eatable_object.h"
#include "notes/items/long_note.h"
#include "notes/items/note_format.h"
#include "notes/items/short_note.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

// Which of a colour's three broken sprites each kind of note leaves.
enum BrokenKind { kBrokenShort = 0, kBrokenLong = 1, kBrokenHeavy = 2 };

// Every lane not listed here counts as the right cat's.
bool IsLeftCatsLane(core::LaneType lane) {
  return lane == core::LaneType::One || lane == core::LaneType::One_half ||
         lane == core::LaneType::Two;
}

int ColourOf(const core::NoteData& note) {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (tunables == nullptr) return 0;
  const bool isLeft = IsLeftCatsLane(FormatOf(note).noteLane);
  return static_cast<int>(
      tunables->GetLaneColorOfOneCat(isLeft ? core::CatIndex::Left : core::CatIndex::Right));
}

}  // namespace

VFXFloor::VFXFloor(Parts parts)
    : parts(std::move(parts)), contactPosition(this->parts.contactPosition) {}

void VFXFloor::OnCreate() {
  // An instance that fails to register does not listen, so one miss is not shown by it as well.
  if (!Register()) return;
  EatableObject::OnPassedFloorLine.Listen(
      *this, [this](EatableObject& eatable) { EatableCollisionEnter(eatable); });
  // Read once at creation, so a later change of the setting does not reach this floor.
  noteScale = core::SettingManager::GetFloat(core::SettingName::NoteScale);
}

void VFXFloor::OnActivate() {
  ReadTheme();
  Follow(GameplaySceneTesterSetting::OnFinishReadingValues, [this] { ReadTheme(); });
  Follow(meta::ShopScreenEvents::OnFoodSelectedEvent, [this] { ReadTheme(); });
}

// Without tunables the sprites read earlier stay in use.
void VFXFloor::ReadTheme() {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (tunables == nullptr) return;
  const core::NoteThemeSO& theme = tunables->GetTheme();
  for (std::size_t i = 0; i < brokenSprite.size(); ++i)
    brokenSprite[i] = Sprite(theme.BrokenSprites[i]);
}

// The contact node, when there is one, wins over the fixed height.
float VFXFloor::ContactY() const {
  return contactPosition != nullptr ? contactPosition->WorldPosition().y : contactPointY;
}

void VFXFloor::EatableCollisionEnter(EatableObject& eatable) {
  // The food may have been changed in the shop since the last miss.
  ReadTheme();
  const Vec2 p = eatable.GetNode().WorldPosition();
  const Vec2 contact{p.x, ContactY()};
  randomRotate = Random::ForLooks().Pick(rotate);
  const int colour = eatable.NoteData() != nullptr ? ColourOf(*eatable.NoteData()) : 0;
  if (auto* longNote = dynamic_cast<LongNote*>(&eatable)) {
    longNote->FloorCheckLayerHit(
        contact, [this](LongNote& note, Vec2 position) { OnLongNoteHitFloor(note, position); });
    // Returns early because OnLongNoteHitFloor announces the hit itself; going on would announce
    // the note here too.
    return;
  }
  if (const auto* shortNote = dynamic_cast<const ShortNote*>(&eatable)) {
    // Heaviness is read from the note's record, not from the item, and a note without a record
    // counts as light.
    const bool isHeavy = eatable.NoteData() != nullptr &&
                         FormatOf(*eatable.NoteData()).noteVelocity == core::Velocity::Heavy;
    if (shortNote->IsStar()) {
      // The star gets an empty sprite, so its template has to bring its own picture, as
      // BuildBrokenStar does.
      ShowBroken(parts.starBroken, {}, contact);
    } else if (isHeavy) {
      ShowBroken(parts.heavyAnim, brokenSprite[colour * 3 + kBrokenHeavy], contact);
    } else {
      // The sprites lie in threes by colour: colour 2 starts at 6, so its short sprite is 6, its
      // long one 7 and its heavy one 8.
      ShowBroken(parts.shortAnim, brokenSprite[colour * 3 + kBrokenShort], contact);
    }
  }
  ObjectHitFloor(eatable);
}

void VFXFloor::OnLongNoteHitFloor(LongNote& longNote, Vec2 position) {
  const int colour = longNote.NoteData() != nullptr ? ColourOf(*longNote.NoteData()) : 0;
  ShowBroken(parts.longAnim, brokenSprite[colour * 3 + kBrokenLong], position);
  ObjectHitFloor(longNote);
}

void VFXFloor::ObjectHitFloor(EatableObject& eatable) {
  OnObjectHitFloor.Raise(eatable);
}

// Only nodes tagged as food matter, and of these only long notes need to know that they have left
// the floor.
void VFXFloor::OnContactExit(Node& other) {
  if (!other.HasTag(EatableObject::kTag)) return;
  if (auto* longNote = other.Get<LongNote>()) longNote->FloorExit(contactPosition);
}

Node& VFXFloor::ShowBroken(const EffectTemplate& effect, const Sprite& broken, Vec2 position) {
  Node& parent = parts.effectParent != nullptr ? *parts.effectParent : GetNode();
  // With no template nothing is spawned and the parent is returned, so the result is not always a
  // new effect.
  if (!effect) return parent;
  Node& shown = Spawn(effect, parent, broken);
  shown.SetWorldPosition(position);
  // A turn about the vertical axis, which in the plane is a mirror.
  const float facing = randomRotate == 180 ? -1.0f : 1.0f;
  // This replaces the template's scale: with a note scale of 0.8 a mirrored piece gets (-0.8,
  // 0.8).
  shown.SetScale(Vec2(facing, 1) * noteScale);
  return shown;
}

}  // namespace purrlo::notes
