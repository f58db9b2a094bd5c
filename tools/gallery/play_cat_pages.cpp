// The pages of the cats as they play: the gameplay cats' own bodies, told to idle, bite, gulp a
// long note and miss, with the crumbs that fly from their mouths.

#include <fmt/core.h>

#include "core/records/note_theme_so.h"
#include "gallery/poster.h"
#include "gameplay/cats/cat_body.h"
#include "meta/shop/shop_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gallery {
namespace {

using gameplay::CatBody;
using gameplay::EatenNote;
using Kind = EatenNote::Kind;

constexpr Vec2 kCellSize{540, 760};
constexpr Vec2 kFeet{270, 660};
constexpr int kColumns = 5;
// When the page is drawn, unless told otherwise.
constexpr double kShotSeconds = 0.5;

// What one cell's cat is told to do, and how long before the picture.
struct Scene {
  std::string caption;
  double secondsBefore = 0;
  std::function<void(CatBody&, Vec2 mouth)> act;
};

// Tells its cat what to do once the moment has come.
class Director : public Component {
 public:
  Director(CatBody body, Vec2 mouth, Scene scene)
      : body_(body), mouth_(mouth), scene_(std::move(scene)) {}

 private:
  void OnStart() override { StartRoutine(Act(*this)); }

  static Routine Act(Ref<Director> director) {
    co_await RealSeconds(kShotSeconds - director->scene_.secondsBefore);
    director->scene_.act(director->body_, director->mouth_);
  }

  CatBody body_;
  Vec2 mouth_;
  Scene scene_;
};

void Bite(CatBody& cat, Vec2 mouth, Kind kind) {
  cat.animation.EatShotWithSpeed(gameplay::CharacterAnimation::kEatShotSpeed);
  cat.vfx.OnEatingStarted({.kind = kind}, mouth);
}

void GulpLong(CatBody& cat, Vec2 mouth) {
  cat.animation.OnLongNoteStarted({.kind = Kind::Long, .objectId = 1}, 1);
  cat.vfx.OnEatingStarted({.kind = Kind::Long, .objectId = 1, .isTouchingCat = true}, mouth);
}

void LetGo(CatBody& cat) {
  const EatenNote note{.kind = Kind::Long, .objectId = 1};
  cat.animation.OnNoteLeftMouth(note);
  cat.vfx.OnEatingFinished(note);
}

const std::vector<Scene> kScenes = {
    {"idle", 0, [](CatBody& cat, Vec2) { cat.animation.IdleStart(); }},
    {"playing", 0.3, [](CatBody& cat, Vec2) { cat.animation.IdlePlaying(); }},
    {"bite", 0.06, [](CatBody& cat, Vec2 mouth) { Bite(cat, mouth, Kind::Short); }},
    {"bite 0.2 s", 0.2, [](CatBody& cat, Vec2 mouth) { Bite(cat, mouth, Kind::Short); }},
    {"heavy", 0.1, [](CatBody& cat, Vec2 mouth) { Bite(cat, mouth, Kind::Heavy); }},
    {"star", 0.1, [](CatBody& cat, Vec2 mouth) { Bite(cat, mouth, Kind::Star); }},
    {"long begins", 0.3, GulpLong},
    {"long, 1.3 s", 1.3, GulpLong},
    {"let go", 0.25,
     [](CatBody& cat, Vec2 mouth) {
       GulpLong(cat, mouth);
       LetGo(cat);
     }},
    {"miss", 0.3, [](CatBody& cat, Vec2) { cat.animation.MissObject(); }},
};

// The theme and lane colours come from the gameplay tunables, the cats from the shop.
void SetUpPlay(Node& page) {
  meta::ShopManager::Initialize();
  page.AddChild("Tunables")
      .Add<notes::GameplaySceneTesterSetting>(*core::NoteThemeSO::Packaged("IceCream"));
}

void FillRow(Node& page, int row, bool isLeft) {
  for (int i = 0; const Scene& scene : kScenes) {
    const Vec2 cell = kCellSize * Vec2(i % kColumns, row + i / kColumns);
    Node& feet = AddAt(page, cell + kFeet);
    CatBody body = gameplay::BuildGameplayCatBody(feet, isLeft);
    body.animation.SetDirection(isLeft ? 1 : -1);
    const Vec2 mouth = feet.WorldPosition() + gameplay::CatLooks::Packaged().mouthPoint;
    feet.Add<Director>(body, mouth, scene);
    Write(page, cell + kFeet + Vec2(0, 56),
          fmt::format("{} ({})", scene.caption, isLeft ? "left" : "right"));
    ++i;
  }
}

Page CatsInPlay() {
  const int rowsPerCat = (kScenes.size() + kColumns - 1) / kColumns;
  const Vec2 size = kCellSize * Vec2(kColumns, 2 * rowsPerCat);
  return Poster("cats-in-play", size, 0.5f, [rowsPerCat](Node& page) {
    SetUpPlay(page);
    FillRow(page, 0, true);
    FillRow(page, rowsPerCat, false);
  });
}

}  // namespace

void AddPlayCatPages(Pages& pages) {
  pages.push_back(CatsInPlay());
}

}  // namespace purrlo::gallery
