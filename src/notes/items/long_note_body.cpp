// How a long note builds its body: the layer count, the stacked or spread layers, the stretched
// tail or Candy's line, and the trigger around it all.

#include <fmt/core.h>

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "meta/shop/shop_manager.h"
#include "notes/items/long_candy.h"
#include "notes/items/long_note.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/note_pools.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

using core::LogLevel;
using core::MidLayerGenerateMode;

// Fewer layers than this make no note.
constexpr int kFewestLayers = 2;
// Behind the base, which is order 1 and up.
constexpr int kTailSortingOrder = -1;

float NoteSpeed() {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  return tunables != nullptr ? tunables->NotesMoveSpeed() : 0;
}

float SpriteHeight(const std::string& name) {
  const Sprite sprite(name);
  return sprite ? sprite.WorldSize().y : 0;
}

SpriteView* RendererOf(const Node& node) {
  return node.Get<SpriteView>();
}

// World units between stacked layers: the chosen food's, or its theme's.
float StackOffset(const core::NoteThemeSO& theme) {
  const meta::FoodItemData* food = meta::ShopManager::CurrentFood();
  return food != nullptr && food->stackOffset > 0 ? food->stackOffset : theme.stackOffset;
}

}  // namespace

// The theme's mode picks the body. The stacking pass comes first in each mode, since it chooses
// midLayerSprites and sets the step and sprite heights; the tail takes its sprite from there and
// has to be spawned last, because ScaleBound measures the first and last child. Every mode ends in
// ClampColliderToFoot, which keeps only the top of the box measured before it.
void LongNote::InitLongNote(float duration, core::NoteType, core::LaneType) {
  _addedOneScoreOnHit = false;
  if (theme == nullptr) SetupTheme();
  // Returning here leaves isInitiated false on a fresh or released note, so OnFrame skips it.
  if (theme == nullptr) return;
  midLayerMode = theme->midLayerMode;
  if (const SongPlayer* player = SongPlayer::Instance()) duration /= player->CurAudioPitch();
  // Song seconds become game seconds first: 2 seconds at pitch 1.25 last 1.6, and at speed 5 that
  // is a body of 8 units.
  bodyLength = NoteSpeed() * duration;
  switch (midLayerMode) {
    case MidLayerGenerateMode::StackingLayers:
      InitLongNoteStackingLayer(duration, true, true, true, true);
      break;
    case MidLayerGenerateMode::Texture:
      isInitiated = InitLongNoteStackingLayer(duration, false, true, false, true);
      GenerateTextureUILayer(true, false, true);
      ScaleBound();
      break;
    case MidLayerGenerateMode::TextureWithoutBaseLayer:
      isInitiated = InitLongNoteStackingLayer(duration, false, true, false, false);
      // Only Candy's food draws a line in place of the tail.
      if (theme->HasLine()) {
        GenerateTextureUILayerSourCandy();
        ScaleBoundSourCandy();
      } else {
        Log("Theme = " + theme->name + ", Mid layer = " + std::string(NameOf(midLayerMode)),
            LogLevel::Debug);
        GenerateTextureUILayer(true, false, false);
        ScaleBound();
      }
      break;
  }
  ClampColliderToFoot();
}

// Stacking fills the length left by the base and one layer: length 10, heights 1 and 1 and step 2
// give 8 / 2 + 1 = 5. The texture modes also divide by the speed: length 10, scale 1, height 1,
// step 0.5 and speed 6 give 18 / 6 + 1 = 4, and without a base layer this is multiplied by
// StacksPerScoreStep. The result may be below kFewestLayers; the builders raise it.
int LongNote::CountLayers(float length) const {
  const float s = timeStep;
  const float m = midSpriteBoundY;
  if (s <= 0) return kFewestLayers;
  if (midLayerMode == MidLayerGenerateMode::StackingLayers) {
    return static_cast<int>(std::floor((length - baseSpriteBoundY - m) / s + 1));
  }
  const float speed = NoteSpeed();
  const float scale = GameplaySceneTesterSetting::NoteScale();
  const float v = speed > 0 ? ((length / scale - m) / s) / speed + 1 : 1;
  const int count = static_cast<int>(v);
  return midLayerMode == MidLayerGenerateMode::TextureWithoutBaseLayer
             ? count * GameplaySceneTesterSetting::StacksPerScoreStep()
             : count;
}

bool LongNote::InitLongNoteStackingLayer(float, bool isUI, bool isLogic, bool isScalingBound,
                                         bool haveBase) {
  timeStep = StackOffset(*theme);
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const core::ThemeColor colour =
      tunables != nullptr ? tunables->GetLaneColorOfOneCat(catIndex) : core::ThemeColor::Brown;
  if (colour == core::ThemeColor::Pink) {
    midLayerSprites = theme->PinkMidLayerSprites;
  } else {
    midLayerSprites = theme->BrownMidLayerSprites;
  }
  // The theme must have at least one base sprite: its height is read even when no base is drawn.
  baseSpriteBoundY = SpriteHeight(theme->BaseLayerSprites[0]);
  midSpriteBoundY =
      theme->PinkMidLayerSprites.empty() ? 0 : SpriteHeight(theme->PinkMidLayerSprites[0]);
  layerCount = CountLayers(bodyLength);
  const bool isPooled =
      midLayerMode == MidLayerGenerateMode::StackingLayers && midLayerPool != nullptr;
  if (isPooled) {
    BuildPooledLayers(isUI, isLogic, isScalingBound, haveBase);
  } else {
    BuildTemplateLayers(isUI, isLogic, isScalingBound, haveBase);
  }
  isInitiated = true;
  return isInitiated;
}

void LongNote::BuildPooledLayers(bool isUI, bool isLogic, bool isScalingBound, bool haveBase) {
  // Children left from the template or an earlier build would stand among the new layers, and
  // FitColliderToStack reads the last child.
  for (Node* child : GetNode().Children()) child->Destroy();
  layerCount = std::max(layerCount, kFewestLayers);
  const Vec2 at = GetNode().WorldPosition();
  bounds = {at, at};
  const float scale = GameplaySceneTesterSetting::NoteScale();
  for (int i = 0; i < layerCount; ++i) {
    // Layer 0 stands at the foot, layer 1 at baseOffset, and the rest a scaled step apart: with
    // offset 0.5, step 0.4 and scale 1, layer 3 is at 1.3.
    const float d = i == 0 ? 0 : theme->baseOffset + timeStep * static_cast<float>(i - 1) * scale;
    // A negative baseOffset would put layers under the base: with -0.3 and a step of 0.4, layer 1
    // is dropped and layer 2 at 0.1 stays.
    if (d < 0 && haveBase) {
      Log(fmt::format("Long note negative layer, Y = {}", d), _logLevel);
      continue;
    }
    const Vec2 place = at + Vec2(0, d);
    Node* layer = nullptr;
    if (i == 0 && baseLayerTemplate) {
      layer = &Spawn(baseLayerTemplate, GetNode());
      layer->SetWorldPosition(place);
    } else {
      layer = &midLayerPool->Get(place, GetNode()).GetNode();
    }
    layer->SetScale(scale);
    DressLayer(*layer, i, isUI, isLogic, haveBase);
    if (isScalingBound) {
      if (const SpriteView* renderer = RendererOf(*layer))
        bounds = bounds.Union(renderer->WorldBounds());
    }
  }
  if (isScalingBound) FitColliderToStack();
}

float LongNote::TemplateLayerOffset(int index) const {
  if (index == 0) return 0;
  const auto step = static_cast<float>(index - 1);
  if (midLayerMode == MidLayerGenerateMode::StackingLayers) {
    return theme->baseOffset + timeStep * step;
  }
  // The unseen layers of the texture modes are spread evenly along the body.
  const float c = (bodyLength - theme->baseOffset - midSpriteBoundY) /
                  static_cast<float>(std::max(layerCount - 1, 1));
  // With body 10, baseOffset 1, mid height 1 and 5 layers, c is 8 / 4 = 2 and layers 1 to 4 stand
  // at 1, 3, 5 and 7. With baseOffset 0 and body 9, c is again 2, and starting at c keeps layer 1
  // off the foot: 2, 4, 6 and 8.
  return c * step + (theme->baseOffset != 0 ? theme->baseOffset : c);
}

void LongNote::BuildTemplateLayers(bool isUI, bool isLogic, bool isScalingBound, bool haveBase) {
  layerCount = std::max(layerCount, kFewestLayers);
  const Vec2 at = GetNode().WorldPosition();
  bounds = {at, at};
  for (int i = 0; i < layerCount; ++i) {
    const float d = TemplateLayerOffset(i);
    if (d < 0 && haveBase) {
      Log(fmt::format("Long note negative layer, Y = {}", d), _logLevel);
      continue;
    }
    // Without a base template the first layer is built from the mid-layer one; a missing mid-layer
    // template leaves out its layers.
    const PieceTemplate& piece = i == 0 && baseLayerTemplate ? baseLayerTemplate : midLayerTemplate;
    if (!piece) continue;
    Node& layer = Spawn(piece, GetNode());
    layer.SetWorldPosition(at + Vec2(0, d));
    DressLayer(layer, i, isUI, isLogic, haveBase);
    if (isScalingBound) {
      if (const SpriteView* renderer = RendererOf(layer))
        bounds = bounds.Union(renderer->WorldBounds());
    }
  }
  if (isScalingBound) FitColliderToStack();
}

void LongNote::DressLayer(Node& layer, int index, bool isUI, bool isLogic, bool haveBase) {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const auto colour = static_cast<std::size_t>(
      tunables != nullptr ? tunables->GetLaneColorOfOneCat(catIndex) : core::ThemeColor::Brown);
  // The base has no index; later layers cycle: with 3 sprites, layers 1 to 4 take 0, 1, 2 and 0.
  layerSpriteInd = index == 0 || midLayerSprites.empty()
                       ? -1
                       : (index - 1) % static_cast<int>(midLayerSprites.size());
  SpriteView* renderer = RendererOf(layer);
  if (renderer != nullptr) {
    if (index == 0 && haveBase) renderer->sprite = Sprite(theme->BaseLayerSprites[colour]);
    if (index > 0 && layerSpriteInd >= 0)
      renderer->sprite = Sprite(midLayerSprites[layerSpriteInd]);
    // With no base the first layer stays in the body but is not drawn.
    if (index == 0 && !haveBase) renderer->SetEnabled(false);
    renderer->sorting = {SortingLayer(NOTE_LAYER_NAME), index + 1};
  }
  if (auto* mid = layer.Get<LongNoteMidLayer>()) {
    mid->SetIsUITexture(isUI);
    mid->SetIsLogic(isLogic);
  }
  lastLayerInstance = &layer;
  if (renderer != nullptr) lastRendererInstance = renderer;
}

// The trigger encloses the stack, its top level with the top of the last layer.
void LongNote::FitColliderToStack() {
  if (parentBoxCollider == nullptr) return;
  // World length of one local unit: the bounds are measured in the world, the collider is sized in
  // the node's own units.
  const float scale = GetNode().ToWorld().Direction({0, 1}).y;
  const Vec2 at = GetNode().WorldPosition();
  parentBoxCollider->size = bounds.Size() / scale;
  parentBoxCollider->offset = {0, 0};
  const Node* last = GetNode().Children().empty() ? nullptr : GetNode().Children().back();
  const SpriteView* renderer = last != nullptr ? RendererOf(*last) : nullptr;
  if (renderer == nullptr) return;
  // The top the box would have if centred on the node. With the node at 0, scale 1 and bounds from
  // -0.5 to 5.5 that is 3; the last layer's top is 5.5, so c is 1.25 and the box moves up by 2.5,
  // its bottom back at -0.5.
  const float colliderTop = at.y + bounds.Size().y / 2;
  const float c = (renderer->WorldBounds().max.y - colliderTop) / 2;
  parentBoxCollider->offset = {0, 2 * c / scale};
}

void LongNote::GenerateTextureUILayer(bool isUI, bool isLogic, bool haveBase) {
  if (!midLayerTemplate || midLayerSprites.empty()) return;
  const float y0 = haveBase ? theme->baseOffset : 0;
  Node& tail = Spawn(midLayerTemplate, GetNode());
  tail.SetPosition({0, y0});
  SpriteView* renderer = RendererOf(tail);
  if (renderer != nullptr) {
    renderer->sprite = Sprite(midLayerSprites[0]);
    const float h = renderer->sprite ? renderer->sprite.WorldSize().y : 0;
    const float height = haveBase ? bodyLength - theme->baseOffset : bodyLength;
    // Stretches the sprite over what the base leaves: body 10, baseOffset 1 and a sprite 2 high
    // give 9 / 2 = 4.5. With a height of zero the scale stays, as it cannot divide.
    if (h > 0) tail.SetScale({tail.Scale().x, tail.Scale().y * height / h});
    renderer->sorting = {SortingLayer(NOTE_LAYER_NAME), kTailSortingOrder};
  }
  if (auto* mid = tail.Get<LongNoteMidLayer>()) {
    mid->SetIsUITexture(isUI);
    mid->SetIsLogic(isLogic);
    mid->SetOneTail(OnCatHit);
  }
}

void LongNote::GenerateTextureUILayerSourCandy() {
  if (!candyLineTemplate) return;
  Node& tail = Spawn(candyLineTemplate, GetNode());
  tail.SetPosition({0, 0});
  startPointY = 0;
  // ScaleBoundSourCandy reads both points, so it has to run after this.
  endPointY = bodyLength;
  if (auto* candy = tail.Get<LongCandy>()) {
    candy->SetPointsLocalPosition({0, 0}, {0, bodyLength});
  } else {
    Log("Missing Long Candy component for Sour theme.", LogLevel::Error);
  }
  if (auto* line = tail.Get<LineView>())
    line->sorting = {SortingLayer(NOTE_LAYER_NAME), kTailSortingOrder};
  if (auto* mid = tail.Get<LongNoteMidLayer>()) {
    mid->SetIsUITexture(true);
    mid->SetIsLogic(false);
    mid->SetOneTail(OnCatHit);
  }
}

void LongNote::ScaleBound() {
  if (parentBoxCollider == nullptr) return;
  const std::vector<Node*> children = GetNode().Children();
  if (children.empty()) return;
  const Vec2 at = GetNode().WorldPosition();
  bounds = {at, at};
  // The first layer and the tail span the body, so the layers between need no measuring.
  for (const Node* child : {children.front(), children.back()}) {
    if (const SpriteView* renderer = RendererOf(*child))
      bounds = bounds.Union(renderer->WorldBounds());
  }
  const float scale = GetNode().ToWorld().Direction({0, 1}).y;
  parentBoxCollider->size = bounds.Size() / scale;
  if (RendererOf(*children.back()) != nullptr) {
    // Body 10 and baseOffset 1 give 5 - 1 + 0.396 = 4.396; with a box 10 high its top is at 9.396.
    parentBoxCollider->offset = {0,
                                 bodyLength * 0.5f - theme->baseOffset + kColliderOffsetAddition};
  }
}

void LongNote::ScaleBoundSourCandy() {
  if (parentBoxCollider == nullptr) return;
  const Vec2 at = GetNode().WorldPosition();
  bounds = {at, at};
  if (lastRendererInstance != nullptr) bounds = bounds.Union(lastRendererInstance->WorldBounds());
  // The line has no sprite bounds, so the height comes from its two points; the last layer's
  // sprite gives just the width and centre.
  const Vec2 size{bounds.Size().x, endPointY - startPointY};
  bounds = Box::Around(bounds.Center(), size);
  const float scale = GetNode().ToWorld().Direction({0, 1}).y;
  parentBoxCollider->size = size / scale;
  parentBoxCollider->offset = {0, bodyLength * 0.5f - theme->baseOffset + kColliderOffsetAddition};
}

// A bite happens on the beat: the trigger begins at the note's foot, where its time is, and is as
// narrow as the template made it, so that a cat does not reach into the next lane.
void LongNote::ClampColliderToFoot() {
  if (parentBoxCollider == nullptr) return;
  // Only the top of the measured box survives: centre 4.396 and height 10 give 9.396, and the new
  // box runs from 0 to there, centred at 4.698.
  const float top = parentBoxCollider->offset.y + parentBoxCollider->size.y / 2;
  // A short body, or a trigger still zeroed from its release, gets at least the template's height.
  const float height = std::max(top, colliderSize.y);
  parentBoxCollider->size = {colliderSize.x, height};
  parentBoxCollider->offset = {0, height / 2};
}

}  // namespace purrlo::notes
