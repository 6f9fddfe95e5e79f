#include <gtest/gtest.h>

#include <string>

#include "foundation/Utf8.h"

namespace {

TEST(Utf8Test, IllFormedPartsBecomeOneReplacementEach) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"灵石", "灵石"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // outside the basic plane
      {"a\xff" "b", "a" + R + "b"},
      {"\xC3", R},                                // cut short at the end
      {"\xE7\x81" "x", R + "x"},                  // cut short before a letter
      {"\xC0\xAF", R + R},                        // overlong
      {"\xED\xA0\x80", R + R + R},                // a surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},        // above U+10FFFF
      {"\x80\x80", R + R},                        // lone continuations
  };
  for (const Case& c : cases) EXPECT_EQ(qmgame::utf8::Sanitize(c.in), c.out);
}

}  // namespace
