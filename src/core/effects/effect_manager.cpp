/*
 * Runs a coin's flight as a chain of tweens, where the end of one stage starts the next: Claim
 * waits and calls Launch, which builds the icon and leads to Pop, Fly and Land. A Flight is copied
 * from stage to stage and carries all that belongs to one icon, while the backdrop and the markers
 * are shared.
 */
#include "core/effects/effect_manager.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {
namespace {

// Seconds of each stage of a flight, in game time.
constexpr float kPopSeconds = 0.2f;
// The pause at the center, made by giving each tween in Fly this delay.
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlySeconds = 0.4f;
constexpr float kLandSeconds = 0.2f;

}  // namespace

EffectManager::EffectManager(Parts parts)
    : background_(parts.background),
      source_(parts.source),
      center_(parts.center),
      target_(parts.target),
      coin_(std::move(parts.coin)) {}

void EffectManager::OnCreate() {
  Register();
  // The markers are needed only for their positions, so they stay hidden; Pop shows the backdrop.
  for (const Ref<Node>& part : {background_, center_, source_, target_}) part->SetActive(false);
}

void EffectManager::ClaimCoinWithPosition(Vec2 targetPosition, Callback onComplete, float maxScale,
                                          float targetScale, int /*count*/) {
  EffectManager* manager = Instance();
  if (manager == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  // At normal game speed `onComplete` follows after about 0.2 + 0.2 + 0.2 + 0.4 + 0.2 = 1.2
  // seconds: the wait, the pop, the hover, the flight and the landing.
  manager->StartRoutine(
      Claim(*manager, targetPosition, std::move(onComplete), maxScale, targetScale));
}

void EffectManager::ClaimCoinWithPosition(const Node& /*source*/, Vec2 targetPosition,
                                          Callback onComplete, float maxScale, float targetScale,
                                          int count) {
  ClaimCoinWithPosition(targetPosition, std::move(onComplete), maxScale, targetScale, count);
}

Routine EffectManager::Claim(Ref<EffectManager> manager, Vec2 targetPosition, Callback onComplete,
                             float maxScale, float targetScale) {
  for (int index = 0; index < COUNT; ++index) {
    co_await RealSeconds(TIMEDELAY);
    // Each icon gets its own copy of the callback, so a COUNT above 1 would run it once per icon.
    manager->Launch(index, targetPosition, onComplete, maxScale, targetScale);
  }
}

void EffectManager::Launch(int index, Vec2 targetPosition, Callback onComplete, float maxScale,
                           float targetScale) {
  Image& image = coin_(GetNode());
  target_->SetPosition(ToLocal(targetPosition));
  Pop({.icon = image.GetNode(),
       .image = image,
       .maxScale = maxScale,
       .targetScale = targetScale,
       .id = targetId + std::to_string(index),
       .index = index,
       .onComplete = std::move(onComplete)});
}

// Undoes the node's world transform, as the markers are placed relative to this node. With a scale
// of 2 and no offset, 300 becomes 150.
Vec2 EffectManager::ToLocal(Vec2 screenPosition) const {
  return GetNode().ToWorld().Inverse() * screenPosition;
}

void EffectManager::Pop(Flight flight) {
  Node& icon = *flight.icon;
  background_->SetActive(true);
  icon.SetActive(true);
  icon.SetPosition(source_->Position());
  // Read before the scale tween starts, since Fly shrinks the icon back to this size.
  flight.restingScale = icon.Scale();
  tween::Scale(icon, flight.maxScale, kPopSeconds).Id(flight.id);
  // Lasts as long as the scaling, so its end closes the whole stage.
  tween::Move(icon, center_->Position(), kPopSeconds).Id(flight.id).OnComplete([this, flight] {
    Fly(flight);
  });
}

// The sideways move is steady while the rise eases out, which bends the path.
void EffectManager::Fly(Flight flight) {
  Node& icon = *flight.icon;
  const Vec2 to = target_->Position();
  tween::MoveX(icon, to.x, kFlySeconds).Delay(kHoverSeconds).Easing(Ease::Linear).Id(flight.index);
  tween::MoveY(icon, to.y, kFlySeconds).Delay(kHoverSeconds).Id(flight.id);
  tween::Scale(icon, flight.restingScale, kFlySeconds)
      .Delay(kHoverSeconds)
      .OnComplete([this, flight] { Land(flight); });
}

void EffectManager::Land(Flight flight) {
  tween::Scale(*flight.icon, flight.targetScale, kLandSeconds).Id(flight.id);
  tween::Fade(*flight.image, 0, kLandSeconds).Id(flight.id).OnComplete([this, flight] {
    flight.icon->Destroy();
    background_->SetActive(false);
    // Called last, when the icon and the backdrop are already gone, so that a claim made from the
    // callback keeps the backdrop it shows.
    if (flight.onComplete) flight.onComplete();
  });
}

}  // namespace purrlo::core
