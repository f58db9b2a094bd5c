#include "screens/songs/item_file_view.h"

#include <gmock/gmock.h>

#include <string>

namespace purrlo::test {
namespace {

using screens::ItemFileView;

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Forty characters are kept, whatever number of bytes each takes, and what is not UTF-8 shows as
// the replacement character.
TEST(ItemFileView, ALongNameIsCutBetweenCharacters) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {Repeat("a", 39), Repeat("a", 39)},
      {Repeat("a", 40), Repeat("a", 40) + "..."},
      {Repeat("a", 45), Repeat("a", 40) + "..."},
      {Repeat("ね", 45), Repeat("ね", 40) + "..."},
      {Repeat("a", 39) + "😺b", Repeat("a", 39) + "😺..."},
      {Repeat("é", 20) + Repeat("猫", 20) + "!", Repeat("é", 20) + Repeat("猫", 20) + "..."},
      {"Purr\xff\xfe", "Purr\uFFFD\uFFFD"},
      {Repeat("a", 39) + "\xe3\x81", Repeat("a", 39) + "\uFFFD..."},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(ItemFileView::TruncateFileName(name, true), shown) << name;
  }
}

}  // namespace
}  // namespace purrlo::test
