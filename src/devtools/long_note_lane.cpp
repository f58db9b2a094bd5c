#include "devtools/long_note_lane.h"

#include <algorithm>
#include <cmath>

#include "core/records/note_theme_so.h"
#include "devtools/developer_screen.h"
#include "devtools/long_note_generator.h"
#include "devtools/pin_to_rect.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/image.h"
#include "meta/shop/shop_manager.h"
#include "notes/items/eatable_object.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;
using notes::EatableObject;

// The food whose layers stack when no food is chosen, or the chosen one draws its body otherwise.
constexpr const char* kStackingTheme = "IceCream";
// Fewer layers make no long note.
constexpr int kFewestLayers = 2;
// Game seconds of the note's fall above the screen, which the loading screen takes to go.
constexpr float kLeadInSeconds = 1;
// World units: the bar's thickness, and its height over the lane's foot.
constexpr float kBarThickness = 0.1f;
// Design pixels.
constexpr float kBarLift = 110;
constexpr float kBarLineHeight = 10;
constexpr float kTimeHeight = 56;
constexpr float kCaptionHeight = 56;

const core::NoteThemeSO& StackingTheme() {
  if (const meta::FoodItemData* food = meta::ShopManager::CurrentFood()) {
    const core::NoteThemeSO* theme = core::NoteThemeSO::Packaged(food->noteThemeData);
    if (theme != nullptr && theme->midLayerMode == core::MidLayerGenerateMode::StackingLayers) {
      return *theme;
    }
  }
  return *core::NoteThemeSO::Packaged(kStackingTheme);
}

// World units between stacked layers: the chosen food's own, as a song stacks them, or its look's.
float StackOffset(const core::NoteThemeSO& theme) {
  const meta::FoodItemData* food = meta::ShopManager::CurrentFood();
  const bool ownsTheLook =
      food != nullptr && core::NoteThemeSO::Packaged(food->noteThemeData) == &theme;
  return ownsTheLook && food->stackOffset > 0 ? food->stackOffset : theme.stackOffset;
}

float HeightOf(const std::string& sprite) {
  return Sprite(sprite).WorldSize().y;
}

// Returns where its picture lies on the note, in the note's units.
Box AddLayer(Node& note, const std::string& sprite, float height, int order) {
  Node& layer = note.AddChild("Layer");
  layer.SetPosition({0, height});
  const Sprite picture(sprite);
  layer.Add<SpriteView>(
      picture, Sorting{EatableObject::SortingLayer(EatableObject::NOTE_LAYER_NAME), order});
  const Box bounds = picture.Bounds();
  return {bounds.min / kPixelsPerUnit + Vec2(0, height),
          bounds.max / kPixelsPerUnit + Vec2(0, height)};
}

}  // namespace

Node& BuildTestLongNote(Node& parent, SpriteMask* window) {
  const core::NoteThemeSO& theme = StackingTheme();
  const std::string& base = theme.BaseLayerSprites[0];
  const std::vector<std::string>& layers = theme.BrownMidLayerSprites;
  const float length = kTestNoteSeconds * NotesMoveSpeed();

  Node& note = parent.AddChild("Long Note");
  note.SetTag(EatableObject::kTag);
  note.SetScale(notes::GameplaySceneTesterSetting::NoteScale());
  Box body = AddLayer(note, base, 0, 1);
  // As a song counts them: the layers that fit between the base and the end of the body.
  const float room = length - HeightOf(base) - HeightOf(layers.front());
  const float stackOffset = StackOffset(theme);
  const int count = std::max(kFewestLayers, static_cast<int>(std::floor(room / stackOffset + 1)));
  for (int index = 1; index < count; ++index) {
    const float height = theme.baseOffset + stackOffset * static_cast<float>(index - 1);
    const std::string& sprite = layers[(index - 1) % layers.size()];
    body = body.Union(AddLayer(note, sprite, height, index + 1));
  }
  // As in a song, the trigger encloses the stack that is drawn.
  note.Add<BoxCollider>(body.Size(), body.Center());
  if (window != nullptr) {
    for (SpriteView* layer : note.GetAllBelow<SpriteView>())
      layer->ShowOnly(MaskSide::Inside, *window);
  }
  return note;
}

LongNoteTestBar& BuildLongNoteLane(Node& world, Node& lane) {
  Node& caption = kit::AddAt(lane, "Caption", anchor::kTop, {0, 0}, {0, kCaptionHeight});
  caption.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  AddPlainText(caption, "Long note", kit::OverRoom(kit::kSmallestText));

  Node& line = kit::AddAt(lane, "BarLine", anchor::kBottom, {0, kBarLift}, {0, kBarLineHeight});
  line.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  line.Add<Image>(kit::kInk);
  Node& time =
      kit::AddAt(lane, "Stopwatch", anchor::kBottom, {0, kBarLift - kTimeHeight}, {0, kTimeHeight});
  time.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  Label& text = time.Add<Label>("0", kit::OverRoom(kit::kBodyText));

  // The note comes out from under the title bar, and goes under the sheet of the controls.
  auto& window = lane.Add<SpriteMask>();
  Node& generator = world.AddChild("LongNoteGenerator");
  const float leadIn = kLeadInSeconds * NotesMoveSpeed();
  generator.Add<PinToRect>(lane, anchor::kTop, Vec2(0, leadIn));
  generator.Add<LongNoteGenerator>(
      [&window](Node& parent) -> Node& { return BuildTestLongNote(parent, &window); });

  Node& bar = world.AddChild("LongNoteTestBar");
  bar.Add<PinToRect>(line, anchor::kCenter);
  const float width = line.Rect().Size().x / kPixelsPerUnit;
  auto& trigger = bar.Add<BoxTrigger>(Vec2(width, kBarThickness));
  return bar.Add<LongNoteTestBar>(trigger, text);
}

}  // namespace purrlo::devtools
