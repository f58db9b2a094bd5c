#pragma once

#include "core/records/note_data.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// Gives a bonus coin its lane. Its operations lay a pattern out by hand, at the x of four lanes
// that a pattern's template may change; in play the pattern puts each coin over its lane on the
// screen of the moment.
class CoinRewardPositionEditor : public Component {
 public:
  explicit CoinRewardPositionEditor(core::LaneType lane = core::LaneType::None) : _laneType(lane) {}

  core::LaneType Lane() const { return _laneType; }

  void Lane1();
  void Lane2();
  void Lane3();
  void Lane4();
  // Halfway between the first two lanes, and between the last two.
  void Lane1_5();
  void Lane3_5();

  float lane1X = -4;
  float lane2X = -1;
  float lane3X = 1;
  float lane4X = 4;

 private:
  void Place(const char* what, float x, core::LaneType lane);

  core::LaneType _laneType;
};

}  // namespace purrlo::gameplay
