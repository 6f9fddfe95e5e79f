// Rich text tags and line layout.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextRun;
using engine::TextStyle;
namespace rt = engine::richtext;

// Feeds short tagged strings to the rich text functions and compares the styled runs, the stripped
// text and the wrapped lines that come out. Parsing turns a string into runs, and the layout case
// passes such runs on to be broken at a width. Texts reduces runs to their strings, so a case can
// check the order and the cuts at once before it looks at styles by index.
std::vector<std::string> Texts(const std::vector<TextRun>& runs) {
  std::vector<std::string> out;
  for (auto& r : runs) out.push_back(r.text);
  return out;
}

TEST(RichTextTest, TagsMakeStyledRuns) {
  TextStyle base;
  base.color = {1, 1, 1, 0.5f};
  base.size = 20;
  const auto runs = rt::Parse("获得<color=#ff0000>灵石</color> x<size=30>10</size>\n下一行", base);
  ASSERT_EQ(Texts(runs), (std::vector<std::string>{"获得", "灵石", " x", "10", "\n", "下一行"}));
  // Six digits leave the tag's own alpha at 1, so 1 times the base's 0.5 gives 0.5.
  EXPECT_EQ(runs[1].style.color, (Color{1, 0, 0, 0.5f})) << "the tag's alpha times the element's";
  EXPECT_EQ(runs[2].style, base);
  EXPECT_EQ(runs[3].style.size, 30);
  EXPECT_EQ(runs[5].style, base);
}

TEST(RichTextTest, TagFormsAndMistakes) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"<color=#00ff0080>a</color>", "a"},
      {"<color=red>a</color>", "a"},
      {"<color=\"#112233\">a</color>", "a"},
      {"<b>a</b><i>b</i>", "ab"},
      {"<color=#ff0000><size=10>a</size></color>", "a"},
      {"<color=#zz0000>a</color>", "<color=#zz0000>a</color>"},  // not a colour: stays, and so does its close
      {"a</color>", "a</color>"},                                 // nothing open
      {"<size=0>a</size>", "<size=0>a</size>"},
      {"<color=#ff0000>a", "a"},                                  // left open: styled to the end
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<unknown>a", "<unknown>a"},
      {"<color=#ff0000><size=9>a</color></size>", "a</color>"},   // crossed tags: the inner one closes first
  };
  // A close tag counts only if it matches the innermost open one. In the crossed case </color>
  // meets an open size and stays as text, then </size> closes the size.
  for (const Case& c : cases) EXPECT_EQ(rt::Strip(c.text), c.shown) << c.text;
}

TEST(RichTextTest, PlainTextIgnoresTagsWhenRichTextIsOff) {
  engine::Text t;
  t.SetText("<color=#ff0000>警告</color>");
  EXPECT_EQ(t.plainText(), "警告");
  t.richText = false;
  EXPECT_EQ(t.plainText(), "<color=#ff0000>警告</color>");
  EXPECT_EQ(t.Runs().size(), 1u);
}

TEST(RichTextTest, LayoutBreaksAtSpacesThenAnywhereAndKeepsLineFeeds) {
  TextStyle s;
  s.size = 10;  // headless estimate: 5 per ASCII character, 10 per other
  // "aaaa bbbb" would be 9 * 5 = 45 wide, over 40, so each word gets its own line. The space at
  // the break is not counted: the width is 4 * 5 = 20.
  auto lines = rt::Layout(rt::Parse("aaaa bbbb cccc", s), 40);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].runs[0].text, "aaaa");
  EXPECT_EQ(lines[1].runs[0].text, "bbbb");
  EXPECT_FLOAT_EQ(lines[0].width, 20);
  EXPECT_FLOAT_EQ(lines[0].height, rt::LineHeight(10));

  lines = rt::Layout(rt::Parse("一二三四五六七", s), 30);  // no spaces: three a line
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].runs[0].text, "七");

  // With a width of 0 only the line feeds break lines.
  lines = rt::Layout(rt::Parse("甲\n\n乙", s), 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].runs.empty());

  engine::Text t;
  t.fontSize = 10;
  t.SetText("ab\n<size=20>甲</size>");
  // The width is that of the widest line, 20 against 10 for "ab"; the heights add up, each from
  // its own line's size.
  EXPECT_EQ(t.preferredSize(), (engine::Vector2{20, rt::LineHeight(10) + rt::LineHeight(20)}));
}

TEST(RichTextTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
  const std::string s = "a灵€\xF0\x9F\x98\x80";
  std::string back;
  for (char32_t cp : rt::DecodeUtf8(s)) rt::AppendUtf8(back, cp);
  EXPECT_EQ(back, s);
  // These are the first two bytes of a three-byte character; each stray byte gives its own
  // replacement.
  EXPECT_EQ(rt::DecodeUtf8("\xE7\x81"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
  EXPECT_EQ(rt::DecodeUtf8("\xFFx"), (std::vector<char32_t>{0xFFFD, U'x'}));
}

}  // namespace
