/*
 * Plays animations of a small rig and checks where a point of its arm lands and which sprite its
 * slot shows. The rig is put together from JSON: figure.json includes _base.json and adds a skin
 * to it. Playing changes the pose as the engine's frames pass, and a facing of -1 mirrors the
 * result. Malformed rigs are written over one file in turn, and each must be refused with a
 * message that names the file and the fault.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "support/matchers.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// A key is a time followed by its values and, if wanted, an easing, so "slide" moves the body by
// 100 in one second. Heights in the rig count downwards: the arm's joint at -100 is 100 above the
// body. A null under "show" empties the slot.
constexpr char kBase[] = R"({
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "at": [0, -100]}],
  "slots": [{"name": "hand", "bone": "arm", "shows": "paw"}],
  "skins": {"Plain": ["ui"]},
  "animations": {
    "slide": {"duration": 1, "bones": {"body": {"move": [[0, 0, 0], [1, 100, 0, "Linear"]]}}},
    "wave": {"duration": 2, "bones": {"arm": {"rotate": [[0, 90]]}},
             "slots": {"hand": {"show": [[1, "check"], [1.5, null]]}}},
    "rest": {"duration": 1, "blend": 0.5}
  }
})";

class Figure : public testing::Test {
 protected:
  Figure() {
    assets.Write("rigs/_base.json", kBase);
    assets.Write("rigs/figure.json",
                 R"({"include": ["_base"], "skins": {"Gloved": ["glove", "ui"]}})");
    assets.Write(
        "art/glove.json",
        R"({"size": [8, 8], "sprites": {"paw": {"box": [0,0,8,8], "texels": [0,0,8,8]}}})");
    // Comes after the files are written, since the skeleton reads its rig by this name.
    skeleton = Scenes::Current().AddChild("Figure").Add<Skeleton>("figure");
  }

  // The end of the arm, which points straight up at rest.
  Vec2 Tip() { return skeleton->Locate("arm", {0, 150}); }

  TestAssets assets;
  TestEngine engine{assets.Setup()};
  Ref<Skeleton> skeleton;
};

TEST_F(Figure, TwoTracksMoveBonesAboutTheirJointsAndFacingMirrorsThem) {
  skeleton->Play("slide");
  skeleton->Play("wave", {.track = 1});
  engine.Wait(0.5);
  // The slide has covered 50 by now. The arm's end, 50 above its joint, is turned by 90 degrees to
  // lie 50 beside it: 50 + 50 = 100 across, at the joint's height of 100.
  EXPECT_THAT(Tip(), IsAt(100, 100));
  skeleton->facing = -1;
  EXPECT_THAT(Tip(), IsAt(-100, 100));
}

TEST_F(Figure, LoopSpeedAndDelayShapeTimeEvenInAPause) {
  // Skeletons go on in real time, so a stopped game clock must not hold them.
  Time::SetScale(0);
  // The slide covers 100 in a second, so x shows the time within it: 2 * 1.2 = 2.4 loops round to
  // 0.4 and gives 40, and (2 - 1.9) * 2 = 0.2 gives 20. Without a loop it stays at its end.
  const std::pair<Playback, float> kAfterTwoSeconds[] = {
      {{}, 100},
      {{.speed = 0.25f}, 50},
      {{.loops = true, .speed = 1.2f}, 40},
      {{.speed = 2, .delay = 1.9f}, 20},
      {{.delay = 3}, 0},
      {{.speed = 0, .startAt = 0.3f}, 30},
  };
  for (const auto& [playback, x] : kAfterTwoSeconds) {
    skeleton->Play("slide", playback);
    engine.Wait(2);
    EXPECT_THAT(Tip(), IsAt(x, 150));
  }
}

TEST_F(Figure, ANewAnimationBlendsInFromThePoseShown) {
  skeleton->Play("slide");
  engine.Wait(1);

  skeleton->Play("rest");
  // "rest" moves no bones, so it leads back to the pose at rest over its blend of 0.5 seconds. It
  // starts from where the slide ended, and half of the way is left after 0.25.
  EXPECT_THAT(Tip(), IsAt(100, 150));
  engine.Wait(0.25);
  EXPECT_THAT(Tip(), IsAt(50, 150));
  engine.Wait(0.25);
  EXPECT_THAT(Tip(), IsAt(0, 150));
}

TEST_F(Figure, SlotsSwitchAttachmentsThatComeFromTheFirstSheetOfTheSkinToHaveThem) {
  EXPECT_EQ(skeleton->Shown("hand").Name(), "ui/paw");
  ASSERT_TRUE(skeleton->SetSkin("Gloved"));
  skeleton->Play("wave");
  // Looks at 0.6, 1.2 and 1.8 seconds, on either side of the keys at 1 and 1.5. The glove sheet
  // has no "check", so that one comes from "ui".
  for (const char* shown : {"glove/paw", "ui/check", ""}) {
    engine.Wait(0.6);
    EXPECT_EQ(skeleton->Shown("hand").Name(), shown);
  }
  skeleton->Play("rest");
  // An animation that says nothing about a slot gives it back what the rig shows there by default.
  EXPECT_EQ(skeleton->Shown("hand").Name(), "glove/paw");
}

TEST_F(Figure, UnknownNamesChangeNothing) {
  EXPECT_FALSE(skeleton->SetSkin("Striped"));
  EXPECT_EQ(skeleton->Skin(), "Plain");
  EXPECT_FALSE(skeleton->Play("dance"));
  EXPECT_EQ(skeleton->Duration("dance"), 0);
  EXPECT_EQ(skeleton->Duration("wave"), 2);
}

TEST_F(Figure, AMalformedRigIsRefusedWithItsFileAndItsFault) {
  // Each patch is laid over the base. A list replaces the one in the base, while objects are
  // merged, so the null takes away the only skin.
  const std::pair<std::string, std::string> kPatchAndFault[] = {
      {R"("bones": [{"name": "arm", "parent": "body"}])", "no bone \"body\""},
      {R"("animations": {"rest": {"slots": {"foot": {}}}})", "no slot \"foot\""},
      {R"("animations": {"rest": {"duration": 0}})", "no duration"},
      {R"("animations": {"rest": {"bones": {"arm": {"move": [[0, 1]]}}}})", "out of range"},
      {R"("animations": {"rest": {"bones": {"arm": {"rotate": [[1, 0], [0, 0]]}}}})", "order"},
      {R"("animations": {"rest": {"bones": {"arm": {"rotate": [[0, 0, "Boing"]]}}}})", "Boing"},
      {R"("animations": {"rest": {"bones": {"arm": {"rotat": []}}}})", "rotat"},
      {R"("skins": {"Plain": null})", "no skin"},
      {R"("include": ["broken"])", "includes itself"},
      {R"("bones": [)", "parse error"},
  };
  for (const auto& [patch, fault] : kPatchAndFault) {
    assets.Write("rigs/broken.json", R"({"include": ["_base"], )" + patch + "}");
    EXPECT_THAT([] { Rig::Load("broken"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::HasSubstr("broken.json"), testing::HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace purrlo::test
