#pragma once

#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "notes/items/eatable_object.h"

namespace purrlo::notes {

template <typename T>
class NotePoolBase;
class MidLayerPool;

// A held note. Its body, as long as the notes travel in the note's duration, is built of child
// pieces in the way the food chooses: stacked visible layers, or invisible logic layers under one
// stretched tail or Candy's line. A cat scores for as long as its mouth stays on it; each layer its
// mouth passes is hidden, and the note is missed when the floor reaches a layer that is left.
class LongNote : public EatableObject {
 public:
  // Builds a piece of the body under the note: a node with a sprite, or a line, and usually a
  // LongNoteMidLayer.
  using PieceTemplate = std::function<Node&(Node& note)>;
  // What the floor does when a remaining layer reaches its contact point.
  using LayerHit = std::function<void(LongNote&, Vec2)>;

  // World units added to the collider's offset in the texture modes.
  static constexpr float kColliderOffsetAddition = 0.396f;

  struct Parts {
    EatableObject::Parts item;
    // Sized to the body when it is built.
    BoxCollider* parentBoxCollider = nullptr;
    // May be empty: the first layer then comes from the mid-layer template, or the pool.
    PieceTemplate baseLayer;
    PieceTemplate midLayer;
    PieceTemplate candyLine;
    // Where the stacked layers come from; without one they are built from the template.
    MidLayerPool* midLayerPool = nullptr;
  };

  explicit LongNote(Parts parts);

  // A cat began to eat the note, and let go of it.
  Event<> OnCatHit;
  Event<> OnCatExit;

  bool CheckHitFloor() override;
  void GetNoteSprite(core::CatIndex) override {}
  void OnCollidingWithCat(SpriteView& catMouth) override;
  void OnStayCollidingWithCat() override { isHittingCat = true; }
  void OnExitCollidingWithCat(SpriteView& catMouth) override;
  void OnCollidingWithFLoor() override;
  void TryRelease() override;
  void IncreaseMove() override;
  void Disable() override;
  void Enable() override;
  bool IsLong() const override { return true; }

  // `duration` in song seconds.
  void InitLongNote(float duration, core::NoteType noteType, core::LaneType noteLane);
  void FloorCheckLayerHit(Vec2 hitPosition, LayerHit onLayerHitCallback);
  // Its contact with the floor ended; layer hits are looked for at the floor's `contact` point.
  void FloorExit(const Node* contact);
  Box GetColliderBound() const;
  void OnTakenFromPool();
  void OnReleaseToPool();
  void SetPool(NotePoolBase<LongNote>& home);

  int LayerCount() const { return layerCount; }
  bool IsHittingCat() const override { return isHittingCat; }
  bool IsHittingFloor() const { return isHittingFloor; }
  bool IsInitiated() const { return isInitiated; }
  // World units from the note's foot to the end of its body.
  float BodyLength() const { return bodyLength; }

 private:
  void OnActivate() override;
  void OnFrame() override;

  // Building the body.
  int CountLayers(float length) const;
  bool InitLongNoteStackingLayer(float duration, bool isUI, bool isLogic, bool isScalingBound,
                                 bool haveBase);
  void BuildPooledLayers(bool isUI, bool isLogic, bool isScalingBound, bool haveBase);
  void BuildTemplateLayers(bool isUI, bool isLogic, bool isScalingBound, bool haveBase);
  void DressLayer(Node& layer, int index, bool isUI, bool isLogic, bool haveBase);
  float TemplateLayerOffset(int index) const;
  void GenerateTextureUILayer(bool isUI, bool isLogic, bool haveBase);
  void GenerateTextureUILayerSourCandy();
  void FitColliderToStack();
  void ScaleBound();
  void ScaleBoundSourCandy();
  void ClampColliderToFoot();

  // Contact and the floor.
  void WatchForComingBack();
  void CheckLayersAtFloor();
  void HideLayersAtMouth();
  void DisableLayersBelow(Vec2 checkPoint);
  void ScoreContact();
  void SaveTimeScored();
  void OnRewindStartedRestoreLayers(float duration, float position);
  bool CountsForContact(const Node& layer) const;
  void AddScore(int points);

  BoxCollider* parentBoxCollider;
  // The size the template gave the trigger: its width, and its least height.
  Vec2 colliderSize{0};
  PieceTemplate baseLayerTemplate;
  PieceTemplate midLayerTemplate;
  PieceTemplate candyLineTemplate;
  MidLayerPool* midLayerPool;
  int layerCount = 5;
  std::vector<std::string> midLayerSprites;
  core::MidLayerGenerateMode midLayerMode = core::MidLayerGenerateMode::StackingLayers;
  int layerSpriteInd = 0;
  float timeStep = 0;
  bool isInitiated = false;
  Box bounds;
  Node* lastLayerInstance = nullptr;
  SpriteView* lastRendererInstance = nullptr;
  Ref<NotePoolBase<LongNote>> pool;
  Ref<SpriteView> catMouth;
  bool isHittingCat = false;
  bool isHittingFloor = false;
  bool recheckPosition = false;
  LayerHit LayerHitCallback;
  Vec2 checkPosition{0};
  float midSpriteBoundY = 0;
  float baseSpriteBoundY = 0;
  float bodyLength = 0;
  bool _addedOneScoreOnHit = false;
  float _timeInContactWithCat = 0;
  float _savedTimeInContactWithCat = 0;
  int _scoredTimestepCount = 1;
  bool _addedScoreOnceWhenTimePassSavedTime = false;
  bool _isCoutingTime = false;
  float endPointY = 0;
  float startPointY = 0;
};

}  // namespace purrlo::notes
