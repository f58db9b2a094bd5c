#include "screens/tutorial/message_placement.h"

#include <array>
#include <numbers>
#include <vector>

namespace purrlo::screens {
namespace {

// By the value of MessagePosition.
constexpr std::array<Vec2, 9> kDirections{{
    {0, 0},    // ScreenCenter
    {-1, 1},   // TopLeft
    {1, 1},    // TopRight
    {-1, -1},  // BottomLeft
    {1, -1},   // BottomRight
    {-1, 0},   // Left
    {1, 0},    // Right
    {0, 1},    // Above
    {0, -1},   // Below
}};

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};

Box Beside(const Box& hole, Vec2 size, Vec2 direction, float gap) {
  const Vec2 reach = hole.Size() / 2.f + gap + size / 2.f;
  return Box::Around(hole.Center() + direction * reach, size);
}

// Moved as little as brings it inside the room, and centred along a side where it is larger.
Box KeptIn(const Box& box, const Box& room) {
  Vec2 shift{0};
  for (const int axis : {0, 1}) {
    if (box.Size()[axis] >= room.Size()[axis]) {
      shift[axis] = room.Center()[axis] - box.Center()[axis];
    } else if (box.min[axis] < room.min[axis]) {
      shift[axis] = room.min[axis] - box.min[axis];
    } else if (box.max[axis] > room.max[axis]) {
      shift[axis] = room.max[axis] - box.max[axis];
    }
  }
  return {box.min + shift, box.max + shift};
}

// The asked side first, then its mirror images, then straight above and below.
std::vector<Box> Candidates(const Box& hole, Vec2 size, MessagePosition position, const Box& room,
                            float gap) {
  std::vector<Box> tries;
  const Vec2 way = GetOffsetVector(position);
  if (position == MessagePosition::ScreenCenter) {
    // Across the middle of the screen, just above or below the target.
    for (const Vec2 side : {kUp, kDown}) {
      const Box beside = Beside(hole, size, side, gap);
      tries.push_back(Box::Around({room.Center().x, beside.Center().y}, size));
    }
  } else {
    for (const Vec2 side : {way, Vec2(way.x, -way.y), Vec2(-way.x, way.y), -way}) {
      tries.push_back(Beside(hole, size, side, gap));
    }
  }
  tries.push_back(Beside(hole, size, kUp, gap));
  tries.push_back(Beside(hole, size, kDown, gap));
  return tries;
}

float Degrees(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

Vec2 GetOffsetVector(MessagePosition position) {
  return kDirections.at(static_cast<std::size_t>(position));
}

Box PlaceMessage(const Box& hole, Vec2 size, MessagePosition position, const Box& room, float gap) {
  // Half the gap of air at least, so that a message pushed back by the room does not touch.
  const Box kept = hole.Inset(Insets::All(-gap / 2));
  const std::vector<Box> tries = Candidates(hole, size, position, room, gap);
  for (const Box& candidate : tries) {
    const Box placed = KeptIn(candidate, room);
    if (!placed.Overlaps(kept)) return placed;
  }
  return KeptIn(tries.front(), room);
}

PointerPlace PlacePointer(const Box& hole, const Box& message, float reach) {
  Vec2 toMessage = message.Center() - hole.Center();
  // A message right over the hole leaves the paw below it, pointing up.
  toMessage = glm::length(toMessage) < 1 ? kDown : glm::normalize(toMessage);
  // Along the way to the message, to the first edge of the hole.
  const Vec2 half = hole.Size() / 2.f;
  const float toEdgeX = toMessage.x != 0 ? half.x / std::abs(toMessage.x) : half.y;
  const float toEdgeY = toMessage.y != 0 ? half.y / std::abs(toMessage.y) : half.x;
  const float toEdge = std::min(toEdgeX, toEdgeY);
  return {
      .tip = hole.Center() + toMessage * (toEdge - reach),
      .degrees = Degrees(-toMessage),
  };
}

}  // namespace purrlo::screens
