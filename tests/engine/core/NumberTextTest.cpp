// Numbers as text: one decimal with ties away from zero, judged on the
// float's exact value.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/NumberText.h"

namespace {

TEST(NumberTextTest, OneDecimalRoundsTiesAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {2.25f, "2.3"},  {0.25f, "0.3"},   {-2.25f, "-2.3"}, {2.75f, "2.8"},  {0.05f, "0.1"},  // 0.05f is a hair above
      {0.35f, "0.3"},  {2.24f, "2.2"},   {2.26f, "2.3"},   {9.95f, "9.9"},  {9.96f, "10.0"},  // 0.35f, 9.95f a hair below
      {0.0f, "0.0"},   {3.0f, "3.0"},    {59.99f, "60.0"}, {1e6f, "1000000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::OneDecimal(c.value), c.text) << c.value;
  EXPECT_EQ(engine::OneDecimal(std::numeric_limits<float>::infinity()), "inf");
}

}  // namespace
