#pragma once

#include <functional>
#include <string>

#include "core/single_instance.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::core {

// Shows coins that are granted outside a song: a coin pops up in the middle of the screen over a
// dimmed backdrop, and flies to where it is counted. It lives on a canvas of its own, above the
// others, for the whole run.
class EffectManager : public SingleInstance<EffectManager> {
 public:
  using Callback = std::function<void()>;
  // Builds an inactive coin icon under the node given.
  using CoinTemplate = std::function<Image&(Node& parent)>;

  // Real seconds before each icon starts.
  static constexpr float TIMEDELAY = 0.2f;
  // Icons per claim, whatever the caller asks for.
  static constexpr int COUNT = 1;

  // All are children of the manager's node.
  struct Parts {
    Node& background;
    // Where an icon starts, where it pops up to, and where it flies.
    Node& source;
    Node& center;
    Node& target;
    CoinTemplate coin;
  };

  explicit EffectManager(Parts parts);

  // Flies a coin icon to `targetPosition`, on the screen, then calls `onComplete`, which may be
  // empty. The icon grows to `maxScale` on its way up and ends at `targetScale`. Without an
  // EffectManager, `onComplete` runs at once.
  static void ClaimCoinWithPosition(Vec2 targetPosition, Callback onComplete, float maxScale,
                                    float targetScale, int count);
  // The same: an icon always starts at the source marker.
  static void ClaimCoinWithPosition(const Node& source, Vec2 targetPosition, Callback onComplete,
                                    float maxScale, float targetScale, int count);

  std::string targetId = "CoinEffect";

 private:
  struct Flight {
    Ref<Node> icon;
    Ref<Image> image;
    Vec2 restingScale{1};
    float maxScale;
    float targetScale;
    std::string id;
    int index;
    Callback onComplete;
  };

  void OnCreate() override;

  static Routine Claim(Ref<EffectManager> manager, Vec2 targetPosition, Callback onComplete,
                       float maxScale, float targetScale);
  void Launch(int index, Vec2 targetPosition, Callback onComplete, float maxScale,
              float targetScale);
  // The three stages of an icon's flight.
  void Pop(Flight flight);
  void Fly(Flight flight);
  void Land(Flight flight);
  Vec2 ToLocal(Vec2 screenPosition) const;

  Ref<Node> background_;
  Ref<Node> source_;
  Ref<Node> center_;
  Ref<Node> target_;
  CoinTemplate coin_;
};

// The manager on its canvas, with its backdrop, its markers and its coin.
EffectManager& BuildEffectManager(Node& parent);

}  // namespace purrlo::core
