/*
 * Chooses the typeface for a character by asking up to three faces in turn. The packaged ones are
 * shared, so a Font itself holds only a pointer to its fallback.
 */
#include "engine/text/font.h"

#include "engine/base/per_run.h"
#include "engine/system/resources.h"
#include "engine/text/typeface.h"

namespace purrlo::engine {
namespace {

struct OwnFace {
  Typeface& face = Typeface::Open(Resources::Path("fonts/Quicksand-Bold.ttf"), 0);
};
PerRun<OwnFace> own;

// Large, so it stays closed until a text needs it.
struct CjkFace {
  Typeface& face = Typeface::Open(Resources::Path("fonts/NotoSansCJK-Bold.ttc"), 0);
};
PerRun<CjkFace> cjk;

}  // namespace

Font::Font(const std::filesystem::path& file, int index)
    : fallback_(&Typeface::Open(file, index)) {}

std::string Font::Name() const {
  return (fallback_ != nullptr ? *fallback_ : own->face).Name();
}

Typeface& Font::FaceFor(char32_t character) const {
  if (own->face.Has(character)) return own->face;
  if (fallback_ != nullptr && fallback_->Has(character)) return *fallback_;
  // The own face is the answer even without the glyph, so TextLayout must ask Has again to learn
  // of a lack.
  return cjk->face.Has(character) ? cjk->face : own->face;
}

}  // namespace purrlo::engine
