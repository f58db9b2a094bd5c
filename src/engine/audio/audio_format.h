#pragma once

#include <array>
#include <glm/vec2.hpp>

namespace purrlo::engine {

// One frame of sound: the left sample and the right, from -1 to 1.
using Stereo = glm::vec2;

// Frames a second.
constexpr int kOutputRate = 48'000;

// The mixer works in blocks, and numbers them from 0.
constexpr int kBlockFrames = 512;
constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / kOutputRate;
using AudioBlock = std::array<Stereo, kBlockFrames>;

// What a device has yet to play when it asks for more: the block that it has just begun and one
// that waits behind it.
constexpr int kQueuedBlocks = 2;

}  // namespace purrlo::engine
