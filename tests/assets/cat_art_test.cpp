/*
 * Checks that the cats' art fits the data that names it: skins, previews, costumes and animations.
 * CatLooks.json says which rig, skin and action each cat uses, the rigs say which attachments
 * exist, and the sheets of a skin say which of them are drawn. Lacking and BroughtOut turn this
 * into sets of names that the tests compare. The last test poses a skeleton frame by frame to
 * check the mouth while eating.
 */
#include <set>

#include "assets/art_test.h"
#include "engine/skeleton/skeleton.h"

namespace purrlo::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

using Names = std::set<std::string>;

constexpr float kFrameSeconds = 1.f / 60;

// What a cat may do without. The last three belong to special actions.
const Names kCostume = {"back",   "veil",     "wing_l", "wing_r",  "collar", "fold_l",
                        "fold_r", "ear_l",    "ear_r",  "glasses", "hat",    "hat_tip",
                        "tail",   "tail_tip", "prop",   "pancake", "thread"};

// The attachments of the rig that none of the skin's sheets has.
Names Lacking(const Rig& rig, const Rig::Skin& skin) {
  // Starts with all the attachments and strikes out those found in each sheet in turn, so a piece
  // is lacking only when no sheet has it.
  Names lacking(rig.attachments.begin(), rig.attachments.end());
  for (const std::string& sheet : skin.sheets) {
    const auto atlas = Atlas::Load(sheet);
    std::erase_if(lacking, [&](const std::string& id) { return atlas->Find(id) != nullptr; });
  }
  return lacking;
}

// The attachments that an animation switches to.
Names BroughtOut(const Rig& rig, const Rig::Animation& animation) {
  Names names;
  for (const Rig::SlotMotion& motion : animation.slots) {
    for (const auto& change : motion.show) {
      // A change to kNone shows nothing and is no index into the attachments, so it has to be
      // passed over.
      if (change.attachment != Rig::kNone) names.insert(rig.attachments[change.attachment]);
    }
  }
  return names;
}

class CatArt : public ArtTest {
 protected:
  const Json looks_ = ReadData("CatLooks");
};

TEST_F(CatArt, EveryCatHasItsSkinAndWhatItsSpecialActionNeeds) {
  Names ids;
  for (const Json& cat : looks_.at("cats")) {
    const std::string id = cat.at("id");
    SCOPED_TRACE(id);
    ids.insert(id);
    // The conversion is itself the check: a missing or unreadable colour throws.
    EXPECT_NO_THROW(cat.at("feetColor").get<Color>());

    const Rig& rig = Rig::Load(cat.at("rig"));
    const Rig::Skin* skin = rig.FindSkin(id);
    ASSERT_NE(skin, nullptr);
    const std::string action = cat.at("specialAction");
    // A cat without a special action needs no more than its skin.
    if (action.empty()) continue;
    ASSERT_NE(rig.FindAnimation(action), nullptr) << action;
    const Names lacking = Lacking(rig, *skin);
    // A skin may lack a piece of costume in general, but not one that its own action shows: a cat
    // whose action brings out "pancake" must have it drawn.
    for (const std::string& needed : BroughtOut(rig, *rig.FindAnimation(action))) {
      EXPECT_FALSE(lacking.contains(needed)) << needed;
    }
  }
  // The ids are a set, so one used twice is counted once and the total falls short. Change the
  // number when a cat is added or removed.
  EXPECT_EQ(ids.size(), 36);
  EXPECT_TRUE(looks_.at("feetSprite").get<Sprite>());
}

TEST_F(CatArt, BothPreviewsLineUpAndLoadNoneOfTheSkin) {
  for (const Json& cat : looks_.at("cats")) {
    SCOPED_TRACE(cat.at("id").get<std::string>());
    const auto preview = cat.at("preview").get<Sprite>();
    const auto locked = cat.at("previewLocked").get<Sprite>();
    ASSERT_TRUE(preview && locked);
    // Equal sizes let one preview take the other's place without a shift.
    EXPECT_EQ(preview.WorldSize(), locked.WorldSize());
    for (const std::string& sheet :
         Rig::Load(cat.at("rig")).FindSkin(cat.at("id").get<std::string>())->sheets) {
      // Loading the previews above must not have brought in the skin's sheets. Nothing in this
      // test may load them itself, as Lacking does.
      EXPECT_FALSE(Atlas::IsLoaded(sheet)) << sheet;
    }
  }
}

// Tests the costume list both ways: a skin may lack only what is on the list, and each name on the
// list must be drawn in at least one skin of the three rigs. A name that no skin has any more
// therefore fails at the end.
TEST_F(CatArt, SkinsLackNothingButPiecesOfCostumeAndEachPieceIsWorn) {
  Names unworn = kCostume;
  for (const char* name : {"plump", "slender", "relaxing"}) {
    const Rig& rig = Rig::Load(name);
    for (const Rig::Skin& skin : rig.skins) {
      const Names lacking = Lacking(rig, skin);
      EXPECT_THAT(kCostume, IsSupersetOf(lacking)) << name << ' ' << skin.name;
      for (const std::string& attachment : rig.attachments) {
        // Erasing a name that is not in the set does nothing, so ordinary attachments need no
        // check.
        if (!lacking.contains(attachment)) unworn.erase(attachment);
      }
    }
  }
  EXPECT_THAT(unworn, IsEmpty());
}

TEST_F(CatArt, TheRigsHaveEveryNamedAnimation) {
  const auto expectAll = [](const std::string& rig, const Json& roles) {
    // Flattened, so that names in nested groups or lists are visited as well as those at the top.
    for (const Json& name : roles.flatten()) {
      EXPECT_NE(Rig::Load(rig).FindAnimation(name.get<std::string>()), nullptr) << rig << name;
    }
  };
  expectAll("plump", looks_.at("animations"));
  expectAll("slender", looks_.at("animations"));
  expectAll(looks_.at("relaxRig"), looks_.at("relaxAnimations"));
}

TEST_F(CatArt, TheMouthIsWideOpenAtOnceAndStaysOnItsPointWhileEating) {
  // The file counts y downward, as the sheets do.
  const Vec2 point = looks_.at("mouthPoint").get<Vec2>() * Vec2(1, -1);
  for (const char* rig : {"plump", "slender"}) {
    for (const char* role : {"eatShot", "eatLongBegin", "eatLongLoop", "eatLongEnd"}) {
      const std::string animation = looks_.at("animations").at(role);
      SCOPED_TRACE(rig + (" " + animation));
      // Covers each frame that starts before the animation ends: with a duration of 0.04 seconds
      // these are frames 0, 1 and 2, as frame 3 would start at 0.05.
      for (int frame = 0; frame * kFrameSeconds < Skeleton(rig).Duration(animation); ++frame) {
        // A new skeleton for each frame, started at that time, so that no pose carries over from
        // the frame before.
        Skeleton cat(rig);
        cat.Play(animation, {.startAt = frame * kFrameSeconds});
        // The point moves with the mouth, so its distance from where it began is how far the
        // animation has carried it away.
        ASSERT_LT(glm::distance(cat.Locate("mouth", point), point), 1) << "frame " << frame;
        // The sprite and its centre are checked in frames 0 to 2 only; later the mouth may change
        // its shape but still has to stay on the point.
        if (frame > 2) continue;
        ASSERT_EQ(cat.Shown("mouth"), Sprite("cats/common/mouth_wide"));
        ASSERT_LT(glm::distance(cat.Shown("mouth").Bounds().At({0.5f, 0.5f}), point), 3);
      }
    }
  }
}

}  // namespace
}  // namespace purrlo::test
