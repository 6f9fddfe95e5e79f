#include "foundation/Utf16.h"

#include <gtest/gtest.h>

namespace qmgame {
namespace {

TEST(Utf16, CountsUtf16Units) {
  struct Case {
    const char* text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 1},
      {"hit", 3},
      {"火球术", 3},
      {"é", 1},
      {"\xF0\x9F\x98\x80", 2},  // an emoji outside the basic plane
      {"a\xFF" "b", 3},          // a stray byte counts one
      {"\xE7\x81", 2},           // a cut-off sequence: its bytes count one each
  };
  for (const Case& c : cases) EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace qmgame
