#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/draw/pixels.h"

namespace purrlo::engine {

// A picture to draw from. The renderer fetches its pixels when it is first drawn, again whenever
// its version has changed, and frees its own copy when the texture is gone.
class Texture : public Tracked {
 public:
  virtual ~Texture() = default;

  // Has the renderer fetch it with the next frame, so that the frame that first shows it does not
  // stall. It stays fetched only while something holds it.
  void Preload() const;
  static std::vector<Ref<const Texture>> TakePreloads();

  virtual int Version() const = 0;
  virtual std::shared_ptr<const Pixels> FetchPixels() const = 0;
  // Whether it may be shown at less than half its size.
  virtual bool NeedsMipmaps() const = 0;
};

}  // namespace purrlo::engine
