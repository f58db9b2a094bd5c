#include "engine/audio/time_stretcher.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace purrlo::engine {
namespace {

// Far shorter than the library's own choice, which sounds smoother but moves a beat by as much as
// a piece is long.
constexpr int kPieceMs = 20;
constexpr int kSearchMs = 8;
constexpr int kOverlapMs = 4;

}  // namespace

TimeStretcher::TimeStretcher(int rate, double tempo)
    : library_(std::make_unique<soundtouch::SoundTouch>()) {
  library_->setChannels(Stereo::length());
  library_->setSampleRate(rate);
  library_->setTempo(tempo);
  library_->setSetting(SETTING_USE_AA_FILTER, 0);
  library_->setSetting(SETTING_SEQUENCE_MS, kPieceMs);
  library_->setSetting(SETTING_SEEKWINDOW_MS, kSearchMs);
  library_->setSetting(SETTING_OVERLAP_MS, kOverlapMs);

  // A piece begins on time and then runs at the old tempo, so the sound would lag on average by
  // what half a piece loses. Shifting the input by that puts the middle of each piece on time.
  const long lagFrames = std::lround((tempo - 1) * rate * kPieceMs / 2000);
  if (lagFrames < 0) Put(std::vector<Stereo>(-lagFrames, Stereo(0)));
  framesToDrop_ = std::max(lagFrames, 0L);
}

TimeStretcher::~TimeStretcher() = default;

void TimeStretcher::Put(std::span<const Stereo> frames) {
  const std::size_t dropped = std::min(framesToDrop_, frames.size());
  framesToDrop_ -= dropped;
  frames = frames.subspan(dropped);
  library_->putSamples(reinterpret_cast<const float*>(frames.data()), frames.size());
}

bool TimeStretcher::Take(std::span<Stereo> into) {
  if (library_->numSamples() < into.size()) return false;
  library_->receiveSamples(reinterpret_cast<float*>(into.data()), into.size());
  return true;
}

}  // namespace purrlo::engine
