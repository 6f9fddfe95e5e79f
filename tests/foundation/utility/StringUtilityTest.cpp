/*
 * Pins the text helpers mostly with tables, where a row holds an input and the results expected
 * for it, and a failure prints the input. Helpers that take a cursor or a seed are also checked
 * for the state they leave behind: the reading position, and the random stream shared with the
 * rest of the engine. Arguments outside the allowed range must throw, while text that merely
 * doesn't match gives a plain negative result.
 */
#include "foundation/utility/StringUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utility/ArgumentError.h"

namespace {

using qmgame::StringUtility;

// Each text goes through all four checks, so a row also fixes which patterns must not match.
TEST(StringUtility, PatternChecks) {
  struct Case {
    const char* text;
    bool hex, variable, url, email;
  };
  // A hex colour needs "#" with three or six digits: five fail, and without "#" the text counts as
  // a variable name. The URL check searches inside the text and accepts a bare domain, so a mail
  // address passes it too. The mail check accepts a name in front of angle brackets and a host
  // without a dot, but refuses a missing user, a second "@" and two dots in a row.
  const Case cases[] = {
      {"#fa0", true, false, false, false},
      {"#FFaa00", true, false, false, false},
      {"#ffaa0", false, false, false, false},
      {"ffaa00", false, true, false, false},
      {"max_hp2", false, true, false, false},
      {"max hp", false, false, false, false},
      {"https://www.example.com/path?q=1", false, false, true, false},
      {"see www.taptap.cn for more", false, false, true, false},
      {"no address here", false, false, false, false},
      {"player@example.com", false, false, true, true},
      {"Li Wei <li.wei@example.cn>", false, false, true, true},
      {"a@b", false, false, false, true},
      {"@example.com", false, false, true, false},
      {"two@@example.com", false, false, true, false},
      {"a..b@example.com", false, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtility::IsHexadecimal(c.text), c.hex) << c.text;
    EXPECT_EQ(StringUtility::IsVariableName(c.text), c.variable) << c.text;
    EXPECT_EQ(StringUtility::IsWebUrl(c.text), c.url) << c.text;
    EXPECT_EQ(StringUtility::IsEmail(c.text), c.email) << c.text;
  }
}

// A seed makes the result repeatable without disturbing the shared random stream.
TEST(StringUtility, RandomInsecureUsesTheAlphabetAndRestoresTheStreamAfterASeed) {
  const std::string alphabet = StringUtility::kRandomAlphabet;
  const std::string a = StringUtility::RandomInsecure(64, 7);
  const std::string b = StringUtility::RandomInsecure(64, 7);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), 64u);
  for (char c : a) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  EXPECT_EQ(StringUtility::RandomInsecure(0), "");

  engine::Random::InitState(99);
  // Works out the first draw after seed 99 on a separate source, so the shared stream isn't moved.
  // If the seeded call below failed to restore the state, the next shared draw would differ from
  // this.
  const int expected = [] {
    engine::RandomSource probe(99);
    return probe.Range(0, 1000000);
  }();
  (void)StringUtility::RandomInsecure(10, 3);  // seeded call in between
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);

  // Length 0 is valid and gives the empty text; a negative length is an error that names its
  // parameter.
  try {
    (void)StringUtility::RandomInsecure(-1);
    FAIL() << "no error";
  } catch (const qmgame::ArgumentError& e) {
    EXPECT_EQ(e.paramName(), "length");
  }
}

// The position is both input and output: each call returns one line and moves it past that line's
// break, so a loop can run until nullopt.
TEST(StringUtility, ReadLineWalksLinesAndBreaks) {
  const std::string text = "first\r\n\nlast";
  std::ptrdiff_t pos = 0;
  EXPECT_EQ(StringUtility::ReadLine(text, pos), std::optional<std::string>("first"));
  EXPECT_EQ(pos, 7);  // past the CR LF, one break
  // The position, 7, is on the second line feed. The empty line there is skipped, not returned,
  // and the next result is "last".
  EXPECT_EQ(StringUtility::ReadLine(text, pos), std::optional<std::string>("last"));
  EXPECT_EQ(pos, static_cast<std::ptrdiff_t>(text.size()));
  EXPECT_EQ(StringUtility::ReadLine(text, pos), std::nullopt);

  struct Case {
    const char* text;
    std::ptrdiff_t pos;
    std::optional<std::string> line;
    std::ptrdiff_t after;
  };
  // A lone carriage return is a break as well. When nothing but breaks is left, or the position is
  // -1 or at the end, the result is nullopt and the position stays where it was. In the last row
  // two breaks are skipped, "x" is read at 2, and its own break moves the position to 4.
  const Case cases[] = {
      {"a\rb", 0, "a", 2},   {"a\nb", 2, "b", 3},   {"\r\n\r\n", 0, std::nullopt, 0},
      {"abc", -1, std::nullopt, -1}, {"abc", 3, std::nullopt, 3}, {"\n\nx\n", 0, "x", 4},
  };
  for (const Case& c : cases) {
    std::ptrdiff_t p = c.pos;
    EXPECT_EQ(StringUtility::ReadLine(c.text, p), c.line) << c.text << " @" << c.pos;
    EXPECT_EQ(p, c.after) << c.text << " @" << c.pos;
  }
}

// ToDisplayName drops one leading "_" or "m_" and raises the first letter; it does so once, so
// "_m_x" keeps its second underscore. Spaces are put before a capital that follows a small letter,
// which leaves "MAX_HP" and "The Cat" alone. The readable form splits at underscores, not at
// spaces, so "The Cat" becomes "The cat".
TEST(StringUtility, NameFormats) {
  struct Case {
    const char* in;
    const char* display;
    const char* spaced;
    const char* readable;
    const char* caps;
  };
  const Case cases[] = {
      {"_maxHp", "MaxHp", "_max Hp", " Maxhp", "_MAXHP"},
      {"m_curHp", "CurHp", "m_cur Hp", "M Curhp", "M_CURHP"},
      {"_m_x", "M_x", "_m_x", " M X", "_M_X"},
      {"MaxHpValue", "MaxHpValue", "Max Hp Value", "Maxhpvalue", "MAXHPVALUE"},
      {"MAX_HP", "MAX_HP", "MAX_HP", "Max Hp", "MAX_HP"},
      {"Ab", "Ab", "Ab", "Ab", "AB"},
      {"The Cat", "The Cat", "The Cat", "The cat", "THE_CAT"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtility::ToDisplayName(c.in), c.display) << c.in;
    EXPECT_EQ(StringUtility::AddSpacesBeforeCapitals(c.in), c.spaced) << c.in;
    EXPECT_EQ(StringUtility::FromAllCapsToReadableFormat(c.in), c.readable) << c.in;
    EXPECT_EQ(StringUtility::FromReadableFormatToAllCaps(c.in), c.caps) << c.in;
  }
}

// Occurrences are counted from 1, and 0 is treated like 1. The search goes on one character after
// each match, so "aa" is found in "aaa" at 0 and at 1, but not a third time.
TEST(StringUtility, IndexOfNthFindsOverlappingOccurrences) {
  struct Case {
    const char* text;
    const char* value;
    int nth;
    std::ptrdiff_t at;
  };
  const Case cases[] = {
      {"aaa", "aa", 2, 1}, {"aaa", "aa", 3, -1}, {"abcabc", "bc", 0, 1}, {"abcabc", "bc", 1, 1},
      {"abcabc", "bc", 2, 4}, {"abc", "x", 1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtility::IndexOfNth(c.text, c.value, c.nth), c.at) << c.text << c.nth;
  // The overload for a single character counts the same way: the commas are at 1 and 3.
  EXPECT_EQ(StringUtility::IndexOfNth("a,b,c", ',', 2), 3);
  // A negative count is a caller's error and throws, unlike a missing occurrence, which gives -1.
  EXPECT_THROW((void)StringUtility::IndexOfNth("a", "a", -1), qmgame::ArgumentError);
}

// The same value in its five written forms; without a format, each one is accepted.
TEST(StringUtility, GuidForms) {
  const std::string d = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const std::string n = "0f8fad5bd9cb469fa16570867728950e";
  const std::string b = "{" + d + "}";
  const std::string p = "(" + d + ")";
  const std::string x = "{0x0f8fad5b,0xd9cb,0x469f,{0xa1,0x65,0x70,0x86,0x77,0x28,0x95,0x0e}}";
  // The last entry has spaces around it, which are ignored.
  for (const std::string& g : {d, n, b, p, x, " " + d + " "}) EXPECT_TRUE(StringUtility::IsValidGuid(g)) << g;
  // Empty text, one digit short, an underscore in place of a hyphen, an opening brace without its
  // partner, and a letter that is no hex digit.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165_70867728950e",
                          "{0f8fad5b-d9cb-469f-a165-70867728950e", "zf8fad5bd9cb469fa16570867728950e"})
    EXPECT_FALSE(StringUtility::IsValidGuid(bad)) << bad;
  // With a format letter just that form passes, and the letter's case doesn't matter. An unknown
  // letter throws, so a mistyped format can't pass for an invalid value.
  EXPECT_TRUE(StringUtility::IsValidGuid(d, "D"));
  EXPECT_FALSE(StringUtility::IsValidGuid(d, "N"));
  EXPECT_TRUE(StringUtility::IsValidGuid(n, "n"));
  EXPECT_TRUE(StringUtility::IsValidGuid(x, "X"));
  EXPECT_THROW((void)StringUtility::IsValidGuid(d, "Q"), qmgame::ArgumentError);
}

TEST(StringUtility, StripHtmlTagsRemovesEveryTag) {
  EXPECT_EQ(StringUtility::StripHtmlTags("<color=#ff0000><size=20>火</size></color>球"), "火球");
  // A "<" with no closing ">" is ordinary text and stays.
  EXPECT_EQ(StringUtility::StripHtmlTags("a < b"), "a < b");
}

}  // namespace
