#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

class EatableObject;

// A pattern of bonus coins as the note engine sees it. The spawner hangs it in the note container
// to arrive after the last note, lays it on the lanes of the screen, and moves it back on a rewind;
// the container fades it out on a pause and in again on play.
class CoinPatternFace : public Component {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void UpdateLanePositionX(float lane1X, float lane2X, float lane3X, float lane4X) = 0;
  // Where the coin that arrives last stands now.
  virtual Vec2 GetLastCoinWorldPosition() const = 0;
};

// One bonus coin as the sync bar sees it. A coin's node carries this tag and a collider.
class CoinFace : public Component {
 public:
  static constexpr const char* kTag = "BonusCoin";

  // The coin has passed the cats: it can no longer be collected, and it goes once it has faded.
  virtual void StartFadingOnMiss(bool destroyAfterFading) = 0;
};

// What falls among the notes besides the chart: the stars and the bonus coins, which belong to the
// gameplay scene. app/ plugs the gameplay's in; until then no note becomes a star and no coin
// falls.
class BonusItems {
 public:
  // Builds the star with this place among the star positions, under `parent`.
  using StarTemplate = std::function<EatableObject&(Node& parent, int starIndex)>;
  using PatternTemplate = std::function<CoinPatternFace&(Node& parent)>;

  virtual ~BonusItems() = default;

  // The shares of the song's length at which the stars fall, in order.
  virtual std::vector<float> StarPositions() { return {}; }
  // Empty while there is no star to build: the notes chosen for stars then fall as notes.
  virtual StarTemplate Star() { return {}; }
  virtual bool BonusCoinActive() { return false; }
  // One of the patterns, drawn at random; empty when there is none.
  virtual PatternTemplate GetPatternTemplate() { return {}; }

  static BonusItems& Current();
  static void Use(std::unique_ptr<BonusItems> items);
};

}  // namespace purrlo::notes
