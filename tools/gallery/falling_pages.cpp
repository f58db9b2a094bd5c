// The food as it falls in the gameplay scene, taken from its pools: a short, a heavy and each
// kind of long note on their way down, and the same broken on the floor.

#include <memory>
#include <vector>

#include "core/game_system.h"
#include "core/records/note_theme_so.h"
#include "core/states/states_manager.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "notes/items/eatable_object.h"
#include "notes/items/long_note.h"
#include "notes/items/note_pools.h"
#include "notes/items/short_note.h"
#include "notes/items/vfx_floor.h"
#include "notes/note_engine.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;
using notes::EatableObject;

constexpr float kSyncBarY = -1;
// One lane for each: short and heavy in the middle ones, the long notes outside.
constexpr float kLanes[] = {-3.45f, -2.5f, -1.55f, 1.55f, 2.5f, 3.45f};
constexpr const char* kLongFoods[] = {"IceCream", "Sushi", "Outline_Candy", "Candy"};
constexpr int kLongLanes[] = {0, 2, 3, 5};
constexpr float kNoteSpeed = 6.5f;
// Seconds from the drop until the bitten notes reach the cats.
constexpr float kSecondsToTheCats = 0.2f;

std::shared_ptr<core::NoteData> Record(int index, const char* label, int velocity,
                                       double durationMs) {
  auto note = std::make_shared<core::NoteData>();
  note->index = index;
  note->noteLabel = label;
  note->velocity = velocity;
  note->durationMilliseconds = durationMs;
  note->isLong = durationMs > 0;
  note->timeSinceMidiPlayed = 1000.0 * index;
  return note;
}

// Starts play, hangs the food at `height` and lets it fall; what reaches the floor breaks there
// as the miss rule would have it.
class FoodShow : public Component {
 public:
  // With a food, one of each note of that food, spaced for their broken pieces; without one, the
  // four kinds of long note.
  FoodShow(notes::NoteEngine engine, float height, const char* food, bool isBitten = false)
      : engine_(engine), height_(height), food_(food), isBitten_(isBitten) {}

 private:
  void OnStart() override {
    notes::VFXFloor::OnObjectHitFloor.Listen(
        *this, [](EatableObject& item) { item.OnCollidingWithFLoor(); });
    core::StatesManager::Instance()->ChangeGameState(core::GameState::Home);
    StartRoutine(PlayAfterHome(*this));
  }

  // Home locks the states for a moment, and moves on to ActionPhase by itself.
  static Routine PlayAfterHome(Ref<FoodShow> show) {
    co_await RealSeconds(core::StatesManager::kHomeToActionPhaseSeconds + 0.05);
    if (!show) co_return;
    core::StatesManager::Instance()->StartPlaying({});
    show->Drop();
    co_await RealSeconds(kSecondsToTheCats);
    if (!show || !show->isBitten_) co_return;
    // A cat's mouth at each long note, as the notes' feet reach the sync bar.
    for (notes::LongNote* note : show->longNotes_) {
      Node& mouth = show->GetNode().AddChild("Mouth");
      mouth.SetPosition({note->GetNode().WorldPosition().x, kSyncBarY});
      note->OnCollidingWithCat(mouth.Add<SpriteView>(Sprite("props/star")));
      mouth.SetActive(false);
    }
  }

  void Drop() {
    if (food_ != nullptr) {
      engine_.tunables.DefaultTheme = core::NoteThemeSO::Packaged(food_);
      engine_.shortNotePool.Get({-3, height_})
          .InitNote(Record(0, "F8", 80, 0), core::CatIndex::Left);
      engine_.heavyNotePool.Get({0, height_})
          .InitNote(Record(1, "C8", 120, 0), core::CatIndex::Right);
      engine_.longNotePool.Get({3, height_}, Record(2, "C8", 80, 700));
      return;
    }
    notes::ShortNote& light = engine_.shortNotePool.Get({kLanes[1], height_});
    light.InitNote(Record(0, "E8", 80, 0), core::CatIndex::Left);
    notes::ShortNote& heavy = engine_.heavyNotePool.Get({kLanes[4], height_});
    heavy.InitNote(Record(1, "C8#", 120, 0), core::CatIndex::Right);
    for (int i = 0; i < 4; ++i) {
      engine_.tunables.DefaultTheme = core::NoteThemeSO::Packaged(kLongFoods[i]);
      const char* label = i < 2 ? "F8" : "C8";
      longNotes_.push_back(&engine_.longNotePool.Get({kLanes[kLongLanes[i]], height_},
                                                     Record(2 + i, label, 80, 1500)));
    }
  }

  notes::NoteEngine engine_;
  float height_;
  const char* food_;
  bool isBitten_;
  std::vector<notes::LongNote*> longNotes_;
};

void BuildFalling(Node& root, float height, const std::string& title, const char* food,
                  bool isBitten = false) {
  root.AddChild("Camera").Add<Camera>().background = Color::Hex(0xf6e3c8);
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  Node& world = root.AddChild("World");
  const notes::NoteEngine engine = notes::BuildNoteEngine(world, kSyncBarY);
  Node& caption = root.AddChild("Caption");
  caption.SetPosition({0, 7.9f});
  AddLabel(caption, title, kit::OverRoom(60));
  root.AddChild("Show").Add<FoodShow>(engine, height, food, isBitten);
}

}  // namespace

void AddFallingPages(Pages& pages) {
  pages.push_back(
      {"falling-food", [](Node& root) { BuildFalling(root, 4.5f, "Falling", nullptr); }});
  pages.push_back({"falling-eaten", [](Node& root) {
                     BuildFalling(root, kSyncBarY + kNoteSpeed * kSecondsToTheCats, "Eaten",
                                  nullptr, true);
                   }});
  for (const char* food : kLongFoods) {
    pages.push_back({std::string("falling-broken-") + food, [food](Node& root) {
                       BuildFalling(root, -2.4f, std::string("Missed: ") + food, food);
                     }});
  }
}

}  // namespace purrlo::gallery
