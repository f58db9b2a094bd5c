/*
 * Draws a glyph the first time its key is asked for and packs it into a texture page, from which
 * labels paint it. Get looks the key up and, when it is new, lets Store put the drawing on the
 * last page or a fresh one. Patches point to their pages, so Trim has to drop both together.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/base/per_run.h"
#include "engine/text/typeface.h"

namespace purrlo::engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 8;
// Clear texels around a glyph, for the filter to fade into.
constexpr int kRim = 1;

constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 256;
// Small text is drawn larger than it is shown, which keeps it sharp between two pixels.
constexpr float kSmallText = 48;
constexpr float kOversampling = 1.25f;

// Fills up row by row.
class Page final : public Texture {
 public:
  std::optional<Patch> Add(const Typeface::Drawing& glyph) {
    const int width = glyph.pixels.width + 2 * kRim;
    const int height = glyph.pixels.height + 2 * kRim;
    // A glyph 30 wide, rim included, at x_ 1000 would end at 1030, past 1024, so a new row begins
    // below the tallest glyph of this one.
    if (x_ + width > kPageSide) {
      x_ = 0;
      rowTop_ = rowBottom_;
    }
    if (width > kPageSide || rowTop_ + height > kPageSide) return std::nullopt;

    for (int row = 0; row < glyph.pixels.height; ++row) {
      std::copy_n(&glyph.pixels.At(0, row), glyph.pixels.width,
                  &pixels_->At(x_ + kRim, rowTop_ + kRim + row));
    }
    const Vec2 topLeft = glyph.topLeft + Vec2(-kRim, kRim);
    // The box has y up and the page has its rows going down, so the box's bottom corner takes the
    // cell's larger row.
    const Patch patch{
        .texture = this,
        .box = {topLeft - Vec2(0, height), topLeft + Vec2(width, 0)},
        .uv = {Vec2(x_, rowTop_ + height) / Vec2(kPageSide),
               Vec2(x_ + width, rowTop_) / Vec2(kPageSide)},
    };
    x_ += width;
    rowBottom_ = std::max(rowBottom_, rowTop_ + height);
    ++version_;
    return patch;
  }

  int Version() const override { return version_; }
  std::shared_ptr<const Pixels> FetchPixels() const override { return pixels_; }
  bool NeedsMipmaps() const override { return false; }

 private:
  std::shared_ptr<Pixels> pixels_ = std::make_shared<Pixels>(kPageSide, kPageSide);
  int x_ = 0;
  int rowTop_ = 0;
  int rowBottom_ = 0;
  int version_ = 0;
};

struct KeyHash {
  std::size_t operator()(const GlyphKey& key) const {
    // Sizes up to 511 and outlines up to 63 do not overlap. Larger ones only cost collisions, as
    // equality still decides.
    const std::size_t shape = (key.character * std::size_t{512} + key.pixelSize) * 64 + key.outline;
    return shape ^ std::hash<Typeface*>()(key.face);
  }
};

// A deque, because patches hold the address of their page and emplace_back must not move it.
struct State {
  std::deque<Page> pages;
  std::unordered_map<GlyphKey, Patch, KeyHash> glyphs;
};
PerRun<State> state;

Patch Store(const Typeface::Drawing& glyph) {
  if (glyph.pixels.data.empty()) return {};
  std::optional<Patch> patch;
  if (!state->pages.empty()) patch = state->pages.back().Add(glyph);
  if (!patch) patch = state->pages.emplace_back().Add(glyph);
  return patch.value_or(Patch());
}

}  // namespace

int GlyphCache::PixelSizeFor(float shownSize) {
  const float wanted = shownSize < kSmallText ? shownSize * kOversampling : shownSize;
  // Rounds up to the next half power of two: 20 shown asks for 25, whose doubled log2 of 9.3
  // becomes 10, which gives 32 pixels.
  const float halfOctaves =
      std::ceil(2 * std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)));
  return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

const Patch& GlyphCache::Get(const GlyphKey& key) {
  const auto [known, isNew] = state->glyphs.try_emplace(key);
  if (isNew) known->second = Store(key.face->Draw(key.character, key.pixelSize, key.outline));
  return known->second;
}

void GlyphCache::Trim() {
  if (state->pages.size() <= kMostPages) return;
  state->glyphs.clear();
  state->pages.clear();
}

}  // namespace purrlo::engine
