/*
 * Exercises the engine's basic tools one by one: weak references, per-run state, enum names,
 * object pooling, random numbers and UTF-8. Tests that need a running game build their own
 * TestEngine, whose lifetime or restart marks where a run ends. The others work on plain values or
 * on Thing, a tracked type with nothing of its own.
 */
#include <gmock/gmock.h>

#include <list>

#include "engine/base/enum_names.h"
#include "engine/base/object_pool.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;

struct Thing : Tracked {};

TEST(Ref, StaysNullWhenAnotherObjectTakesThePlaceOfItsTarget) {
  std::optional<Thing> place(std::in_place);
  const Ref<Thing> ref = *place;
  ASSERT_EQ(ref.Get(), &*place);

  // The new Thing is built in the storage of the old one, so both have the same address. A
  // reference that compared addresses alone would wrongly come back to life here.
  place.emplace();

  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(*ref, std::logic_error);
}

TEST(PerRun, StateAndSubscriptionsEndWithTheRun) {
  // Both are static and so outlive the engine. Only the restart can reset the count and drop the
  // listener.
  static PerRun<int> count;
  static Event<> event;
  TestEngine engine;
  event.Listen(ThisRun(), [] { ++*count; });
  event.Raise();
  ASSERT_EQ(*count, 1);

  engine.Restart();
  event.Raise();

  EXPECT_EQ(*count, 0);
}

enum class Sparse { First, fn_song_15s = 2, Middle = 17, Last = 40 };

TEST(EnumNames, ReadsAndWritesValuesAcrossGaps) {
  EXPECT_THAT(ValuesOf<Sparse>(),
              ElementsAre(Sparse::First, Sparse::fn_song_15s, Sparse::Middle, Sparse::Last));
  EXPECT_EQ(NameOf(Sparse::fn_song_15s), "fn_song_15s");
  EXPECT_EQ(ParseEnum<Sparse>("Last"), Sparse::Last);
  // 1 falls in the gap between First (0) and fn_song_15s (2), and 41 lies just past Last.
  for (const int unnamed : {-1, 1, 41, 1000}) EXPECT_EQ(NameOf(static_cast<Sparse>(unnamed)), "");
  for (const char* name : {"", "last", "1"}) EXPECT_EQ(ParseEnum<Sparse>(name), std::nullopt);
}

TEST(ObjectPool, ReusesRefusesADoubleReleaseAndForgetsTheDead) {
  std::list<Thing> things;
  const auto destroy = [&](Thing& thing) {
    things.remove_if([&](const Thing& each) { return &each == &thing; });
  };
  // The final 1 is how many idle objects the pool keeps. Releasing first fills it, so releasing
  // second destroys that one, and the list shrinks from two things to one.
  ObjectPool<Thing> pool(
      {.create = [&]() -> Thing& { return things.emplace_back(); }, .destroy = destroy}, 1);
  Thing& first = pool.Get();
  Thing& second = pool.Get();

  EXPECT_TRUE(pool.Release(first));
  EXPECT_FALSE(pool.Release(first));
  EXPECT_TRUE(pool.Release(second));
  EXPECT_EQ(things.size(), 1u) << "one too many to keep";
  EXPECT_EQ(&pool.Get(), &first);

  // The object dies while it lies idle in the pool. The next Get must not hand it out but create
  // another, which is then released and is the one thing left.
  pool.Release(first);
  destroy(first);
  pool.Release(pool.Get());
  EXPECT_EQ(things.size(), 1u) << "made anew";
  pool.Clear();
  EXPECT_TRUE(things.empty());
}

TEST(Random, TheGamesNumbersDependOnTheSeedAloneAndNotOnEffects) {
  const auto draw = [](std::uint64_t seed, int sparks) {
    const TestEngine engine({.seed = seed});
    // Uses up a varying amount of the cosmetic stream, which must not shift the game's stream.
    for (int i = 0; i < sparks; ++i) Random::ForLooks().Between(0, 1);
    return std::pair(Random::ForGame().Below(1'000'000), Random::ForGame().Between(0, 1));
  };
  EXPECT_EQ(draw(7, 0), draw(7, 5));
  EXPECT_NE(draw(7, 0), draw(8, 0));
}

TEST(Utf8, RoundTripsAndReplacesWhatIsBroken) {
  EXPECT_EQ(DecodeUtf8("aế猫🐱"), U"aế猫🐱");
  EXPECT_EQ(EncodeUtf8(U"aéế猫🐱"), "aéế猫🐱");
  // A stray continuation, a cut-off sequence, an overlong slash, and a surrogate.
  for (const std::string broken : {"\x80", "\xe7\x8c", "\xc0\xaf", "\xed\xa0\x80"}) {
    // Each broken sequence, whatever its length, gives a single replacement character, and the z
    // after it survives.
    EXPECT_EQ(DecodeUtf8(broken + "z"), U"\ufffdz");
  }
}

}  // namespace
}  // namespace purrlo::test
