/*
 * Checks how a chart note is classified: strength from its velocity, lane from its label, cat from
 * the lane, and type from label, flags and time. The type also depends on the mini windows given
 * to the component through AddMiniTimeLimits, so those must be set before a type is asked for.
 */
#include "notes/chart/helper_note_format.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::CatIndex;
using core::LaneType;
using core::NoteData;
using core::NoteType;
using core::Velocity;
using notes::HelperNoteFormat;

class NoteFormats : public testing::Test {
 protected:
  // The engine comes first because members are built in declaration order, and the initialiser of
  // format already adds a node to the scene.
  TestEngine engine;
  HelperNoteFormat& format = Scenes::Root().AddChild("Notes").Add<HelperNoteFormat>();
};

TEST_F(NoteFormats, StrengthComesFromTheVelocityOverAHundredAndTwentyEight) {
  // The rows sit on both sides of each change: 31 / 128 = 0.242 and 32 / 128 = 0.25, then 102 /
  // 128 = 0.797 and 103 / 128 = 0.805.
  const std::pair<int, Velocity> cases[] = {
      {0, Velocity::Soft},     {31, Velocity::Soft},   {32, Velocity::Normal},
      {102, Velocity::Normal}, {103, Velocity::Heavy}, {127, Velocity::Heavy},
  };
  for (const auto& [velocity, strength] : cases) {
    EXPECT_EQ(HelperNoteFormat::GetNoteVelocity(NoteData{.velocity = velocity}), strength)
        << velocity;
  }
}

TEST_F(NoteFormats, TheLabelGivesTheLaneAndTheLaneTheCat) {
  // The lanes run down the keys a semitone at a time, from F8 to C8. Case matters, so c8 has no
  // lane, and a note without a lane falls to the right cat.
  const std::tuple<const char*, LaneType, CatIndex> cases[] = {
      {"F8", LaneType::One, CatIndex::Left},          {"E8", LaneType::One_half, CatIndex::Left},
      {"D8#", LaneType::Two, CatIndex::Left},         {"D8", LaneType::Three, CatIndex::Right},
      {"C8#", LaneType::Three_half, CatIndex::Right}, {"C8", LaneType::Four, CatIndex::Right},
      {"G8", LaneType::None, CatIndex::Right},        {"c8", LaneType::None, CatIndex::Right},
  };
  for (const auto& [label, lane, cat] : cases) {
    const core::NoteFormat found =
        format.GetNoteFormat(NoteData{.noteLabel = label}, NoteType::None);
    EXPECT_EQ(found.noteLane, lane) << label;
    EXPECT_EQ(HelperNoteFormat::IsLeftLane(found), cat) << label;
  }
}

TEST_F(NoteFormats, TheTypeTakesTheFirstRuleThatHolds) {
  format.AddMiniTimeLimits(1000, 2000);
  const auto note = [](const char* label, double time, bool isLong = false, bool special = false) {
    return NoteData{.noteLabel = label,
                    .timeSinceMidiPlayed = time,
                    .isLong = isLong,
                    .haveSpecialEffect = special};
  };
  // The rows show which rule wins: G8 stays None even inside the window, special beats long, and
  // long beats mini at 1500. Both ends of the window, 1000 and 2000, belong to it.
  const std::pair<NoteData, NoteType> cases[] = {
      {note("G8", 1500), NoteType::None},
      {note("A7", 1500), NoteType::None},
      {note("F8", 500, true, true), NoteType::Special},
      {note("F8", 1500, true), NoteType::Long},
      {note("F8", 1000), NoteType::Mini},
      {note("F8", 2000), NoteType::Mini},
      {note("F8", 2000.5), NoteType::Short},
  };
  for (const auto& [data, type] : cases) {
    EXPECT_EQ(format.GetNoteType(data), type) << data.ToString();
  }
  // Asked for a short note, a long one is short.
  EXPECT_EQ(format.GetNoteFormat(note("F8", 0, true), NoteType::Short).noteType, NoteType::Short);
  EXPECT_EQ(format.GetNoteFormat(note("F8", 0, true), NoteType::None).noteType, NoteType::Long);
}

}  // namespace
}  // namespace purrlo::test
