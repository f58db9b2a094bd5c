#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/base/utf8.h"
#include "engine/platform/sdl_owned.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

// The library measures in whole pixels, so it is asked at a size at which those are fine enough.
constexpr int kMeasuringSize = 500;

PerRun<std::map<std::pair<std::filesystem::path, int>, Typeface>> typefaces;

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

// From where the pen starts to the right end of the text.
int Reach(TTF_Font* font, const std::u32string& text) {
  int width = 0;
  int left = 0;
  TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
  TTF_GlyphMetrics32(font, text.front(), &left, nullptr, nullptr, nullptr, nullptr);
  return width + std::min(left, 0);
}

// The library draws a glyph on a whole line's height, most of which is empty.
Typeface::Drawing CutOutInk(const SDL_Surface& surface, Vec2 pen) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const SDL_Rect dot{x, y, 1, 1};
      if (CoverageAt(surface, x, y) > 0) SDL_UnionRect(&ink, &dot, &ink);
    }
  }

  Typeface::Drawing drawing{{ink.w, ink.h}, {ink.x - pen.x, pen.y - ink.y}};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      const std::uint8_t coverage = CoverageAt(surface, ink.x + x, ink.y + y);
      drawing.pixels.At(x, y) = {coverage, coverage, coverage, coverage};
    }
  }
  return drawing;
}

}  // namespace

class Typeface::Handle {
 public:
  Handle(const std::filesystem::path& file, int index) {
    TTF_Init();
    font_ = TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index);
    if (font_ == nullptr) {
      const std::string fault = std::string("not a usable font: ") + SDL_GetError();
      TTF_Quit();
      throw AssetError(file, fault);
    }
    // Hinting bends shapes toward a pixel grid that scaled text does not stay on.
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  ~Handle() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  TTF_Font* Get() const { return font_; }

 private:
  TTF_Font* font_;
};

Typeface& Typeface::Open(const std::filesystem::path& file, int index) {
  return typefaces->try_emplace({file, index}, file, index).first->second;
}

Typeface::Typeface(const std::filesystem::path& file, int index)
    : measuring_(std::make_unique<Handle>(file, index)),
      drawing_(std::make_unique<Handle>(file, index)) {}

Typeface::~Typeface() = default;

std::string Typeface::Name() const {
  const char* family = TTF_FontFaceFamilyName(measuring_->Get());
  return family != nullptr ? family : "";
}

bool Typeface::Has(char32_t character) const {
  return TTF_GlyphIsProvided32(measuring_->Get(), character) != 0;
}

float Typeface::Advance(char32_t character) {
  const auto [known, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_->Get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    known->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return known->second;
}

// The library applies a modern font's kerning only to whole strings, so it is read off how far
// the pair reaches.
float Typeface::Kerning(char32_t left, char32_t right) {
  const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    TTF_Font* font = measuring_->Get();
    const int step = Reach(font, {left, right}) - Reach(font, {right});
    known->second = static_cast<float>(step) / kMeasuringSize - Advance(left);
  }
  return known->second;
}

Typeface::Drawing Typeface::Draw(char32_t character, int pixelSize, int outline) {
  TTF_Font* font = drawing_->Get();
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, pixelSize);

  // The library moves the pen inward for whatever would overhang its picture.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 pen{std::max(-left, 0) + outline, std::max(top, TTF_FontAscent(font)) + outline};

  TTF_SetFontOutline(font, outline);
  const SdlOwned<SDL_Surface> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  return surface ? CutOutInk(*surface, pen) : Drawing();
}

}  // namespace purrlo::engine
