// The enumeration, rich-text, path, number and error helpers of the kit.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Dropdown.h"
#include "foundation/utility/ArgumentError.h"
#include "foundation/utility/EnumDropdown.h"
#include "foundation/utility/EnumExtensions.h"
#include "foundation/utility/MathTools.h"
#include "foundation/utility/PathUtility.h"
#include "foundation/utility/RichTextExtensions.h"
#include "foundation/utility/RuntimeUtilityException.h"

// Declared out of value order and with gaps, so that tests can tell declaration order (Fire, Ice,
// Poison) from value order (1, 3, 7), and an index from a value.
enum class Element : int32_t { Fire = 3, Ice = 1, Poison = 7 };
// A one-byte underlying type, the counterpart to Element in the conversion tests.
enum class Small : uint8_t { A, B };

// The helpers learn an enum's members and names from this specialization, which must be declared
// before a helper is first used with the enum.
template <>
struct qmgame::EnumInfo<Element> {
  static constexpr bool isFlags = false;
  // The third entry is the inspector name. Poison has none, which is the case where
  // GetInspectorName throws.
  static constexpr std::array<EnumMember<Element>, 3> members{
      {{Element::Fire, "Fire", "火"}, {Element::Ice, "Ice", "冰"}, {Element::Poison, "Poison", nullptr}}};
};
template <>
struct qmgame::EnumInfo<Small> {
  static constexpr bool isFlags = false;
  static constexpr std::array<EnumMember<Small>, 2> members{{{Small::A, "A"}, {Small::B, "B"}}};
};

namespace {

using namespace qmgame;

TEST(EnumExtensions, NextAndPreviousWalkValueOrderAndWrap) {
  // value order: Ice 1, Fire 3, Poison 7
  EXPECT_EQ(EnumExtensions::Next(Element::Ice), Element::Fire);
  // Past the highest value, 7, the walk starts again at the lowest, 1.
  EXPECT_EQ(EnumExtensions::Next(Element::Poison), Element::Ice);
  EXPECT_EQ(EnumExtensions::Previous(Element::Ice), Element::Poison);
  EXPECT_EQ(EnumExtensions::Previous(Element::Poison), Element::Fire);
  // 42 belongs to no member: Next then answers with the first in value order and Previous with the
  // last.
  EXPECT_EQ(EnumExtensions::Next(static_cast<Element>(42)), Element::Ice);
  EXPECT_EQ(EnumExtensions::Previous(static_cast<Element>(42)), Element::Poison);
}

TEST(EnumExtensions, InspectorNamesAndConversions) {
  EXPECT_EQ(EnumExtensions::GetInspectorName(Element::Fire), "火");
  try {
    (void)EnumExtensions::GetInspectorName(Element::Poison);
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No attributes where found on the enum value Poison.");
  }
  EXPECT_EQ(EnumExtensions::ToInt(Element::Poison), 7);
  // B has no explicit value and follows A, so it is 1.
  EXPECT_EQ(EnumExtensions::ToByte(Small::B), 1);
  struct Case {
    std::function<void()> call;
    const char* text;
  };
  // The underlying type decides, not the value. Fire is 3 and would fit a byte, and Small::A is 0
  // and would fit an int, yet both are refused.
  const Case cases[] = {
      {[] { (void)EnumExtensions::ToByte(Element::Fire); }, "Underlying type of enum value isn't byte."},
      {[] { (void)EnumExtensions::ToChar(Element::Fire); }, "Underlying type of enum value isn't char."},
      {[] { (void)EnumExtensions::ToInt(Small::A); }, "Underlying type of enum value isn't int."},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Records the failure without leaving the test, so the remaining cases still run; FAIL would
      // return at once.
      ADD_FAILURE() << c.text;
    } catch (const ArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
    }
  }
}

TEST(EnumDropdown, OffersTheNamesAndReportsOnlyMembers) {
  // Game objects live in shared engine state, so the test starts from an empty engine and leaves
  // one behind.
  engine::Engine::Reset();
  auto* go = engine::GameObject::Create("Pick");
  auto* dropdown = go->AddComponent<engine::Dropdown>();
  // A leftover option shows whether the list is replaced or added to when the second component
  // arrives.
  dropdown->options = {"stale"};
  // Added after the dropdown, because it fills the Dropdown on the same object as soon as it is
  // created.
  auto* pick = go->AddComponent<EnumDropdown<Element>>();
  // Options follow declaration order, not the value order that Next uses.
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"Fire", "Ice", "Poison"}));
  std::vector<Element> seen;
  pick->ValueChanged.push_back([&](Element e) { seen.push_back(e); });
  pick->SetValue(Element::Poison);
  // The dropdown holds the option's index, 2, while the member's value is 7.
  EXPECT_EQ(dropdown->value(), 2);
  // Indexes 5 and -1 lie outside the three options: listeners aren't called, so seen still holds
  // the one entry from SetValue.
  pick->OnValueChanged(5);  // no such member
  pick->OnValueChanged(-1);
  EXPECT_EQ(seen, (std::vector<Element>{Element::Poison}));
  pick->Reset();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(seen.size(), 1u);  // chosen without the change
  engine::Engine::Reset();
}

// For an engine colour, each channel is held to 0..1 and written as two hex digits: 0.5 becomes
// 128, which is 80, and 2 becomes FF. Alpha is left out. A hex string gets its "#" if it has none,
// and a named colour is written by name.
TEST(RichTextExtensions, WrapsInOneTagPair) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {RichTextExtensions::Bold("破"), "<b>破</b>"},
      {RichTextExtensions::Italics("x"), "<i>x</i>"},
      {RichTextExtensions::Size("x", 24), "<size=24>x</size>"},
      {RichTextExtensions::Color("x", engine::Color{1, 0.5f, 2, 1}), "<color=#FF80FF>x</color>"},
      {RichTextExtensions::Color("x", RichTextColor::DARK_BLUE), "<color=DARK_BLUE>x</color>"},
      {RichTextExtensions::Color("x", "ff0000"), "<color=#ff0000>x</color>"},
      {RichTextExtensions::Color("x", "#abc"), "<color=#abc>x</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // "red" is not hexadecimal, so it is refused and not taken as a colour name; names go through
  // RichTextColor.
  try {
    (void)RichTextExtensions::Color("x", "red");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.paramName(), "hexColor");
    EXPECT_NE(std::string(e.what()).find("Passed hex color string isn't a valid notation. Passed value: red"),
              std::string::npos);
  }
}

// Elements count from 0, and an index outside gives the empty text. Directory names are compared
// whole, so "Resource" doesn't match "Resources", and "Packages" counts only at the start of a
// path.
TEST(PathUtility, ElementsDirectoriesAndAssetPaths) {
  EXPECT_EQ(PathUtility::GetPathElementAt("a/b/c", 1), "b");
  EXPECT_EQ(PathUtility::GetPathElementAt("a/b/c", 3), "");
  EXPECT_EQ(PathUtility::GetPathElementAt("a/b/c", -1), "");
  EXPECT_TRUE(PathUtility::ContainsDirectory("Assets/Resources/Prefabs", "Resources"));
  EXPECT_FALSE(PathUtility::ContainsDirectory("Assets/Resources/Prefabs", "Resource"));
  EXPECT_TRUE(PathUtility::IsPackagePath("Packages/com.x/y"));
  EXPECT_FALSE(PathUtility::IsPackagePath("Assets/Packages/y"));

  // Built from the engine's own asset root, so the test doesn't depend on where the project lies.
  // The backslashes check that both separators are understood; a path outside the root comes back
  // unchanged.
  const auto root = engine::Resources::AssetRoot();
  std::string windowsStyle = root.generic_string() + "/Resources/x.json";
  for (char& c : windowsStyle)
    if (c == '/') c = '\\';
  EXPECT_EQ(PathUtility::ToAssetPath(windowsStyle), "Assets/Resources/x.json");
  EXPECT_EQ(PathUtility::ToAssetPath("/elsewhere/y.json"), "/elsewhere/y.json");

  const auto dir = std::filesystem::temp_directory_path() / "qm_path_utility" / "a" / "b";
  // Two steps up from "b" is the test's own top folder. It is removed beforehand so that an
  // earlier run can't be the reason the folder exists.
  std::filesystem::remove_all(dir.parent_path().parent_path());
  PathUtility::EnsureDirectoryExistence(dir.string());
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  std::filesystem::remove_all(dir.parent_path().parent_path());

  struct Case {
    std::function<void()> call;
    const char* param;
  };
  // An empty argument throws, and the exception carries the parameter's name so the caller can
  // tell which one it was.
  const Case cases[] = {
      {[] { PathUtility::EnsureDirectoryExistence(""); }, "directoryPath"},
      {[] { (void)PathUtility::ToAssetPath(""); }, "fullPathOfAsset"},
      {[] { (void)PathUtility::IsPackagePath(""); }, "assetPath"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.param;
    } catch (const NullOrEmptyException& e) {
      EXPECT_EQ(e.paramName(), c.param);
    }
  }
}

// The texts are compared whole, including the two spaces before the null-or-empty kind, so a
// change in spacing or prefix fails here.
TEST(RuntimeUtilityException, MessagesCarryTheirKindInFront) {
  EXPECT_STREQ(RuntimeUtilityException("x").what(), "[qmgame] - [RuntimeUtilityException] x");
  EXPECT_STREQ(LazyDictionaryException("y").what(),
               "[qmgame] - [RuntimeUtilityException] - [An error occurred during interaction with a lazy dictionary] - y");
  EXPECT_STREQ(NullOrEmptyException("assetPath").what(),
               "[qmgame] - [RuntimeUtilityException]  - [A value was null or empty] - assetPath was null or empty.");
  // The cause is kept as an exception_ptr, which tests as true when it holds something.
  const NullOrEmptyException withCause("p", std::make_exception_ptr(std::runtime_error("disk")));
  EXPECT_TRUE(withCause.inner());
  // The real check is that this line compiles: it needs public derivation, so one handler for the
  // base type catches this kind as well.
  const RuntimeUtilityException* base = &withCause;  // one family
  EXPECT_NE(base, nullptr);
}

TEST(MathTools, Rules) {
  // 10 + (20 - 10) * 0.25 = 12.5. A factor of 1.5 runs on past the end to 25.
  EXPECT_DOUBLE_EQ(MathTools::Lerp(10, 20, 0.25f), 12.5);
  EXPECT_DOUBLE_EQ(MathTools::Lerp(10, 20, 1.5f), 25);  // not clamped
  EXPECT_EQ(MathTools::Inverse(5), -5);
  // The smallest int has no positive counterpart in 32 bits, and negating it directly is undefined
  // in C++. The function must return it unchanged.
  EXPECT_EQ(MathTools::Inverse(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
  EXPECT_FLOAT_EQ(MathTools::Inverse(2.5f), -2.5f);
  struct C {
    float in, out;
  };
  // Inside 0..1 the result is 1 - x. Outside it is 0 on both sides: -0.1 gives 0, neither 1.1 nor
  // the 1 that clamping the input would give.
  for (const C& c : {C{1.5f, 0}, C{0.25f, 0.75f}, C{0, 1}, C{1, 0}, C{-0.1f, 0}})
    EXPECT_FLOAT_EQ(MathTools::Complement(c.in), c.out) << c.in;
  EXPECT_DOUBLE_EQ(MathTools::Complement(0.5), 0.5);
  // Both ends belong to the range.
  EXPECT_TRUE(MathTools::InRange(3, 3, 5));
  EXPECT_TRUE(MathTools::InRange(5, 3, 5));
  EXPECT_FALSE(MathTools::InRange(6, 3, 5));
  // (15 - 10) / (20 - 10) = 0.5. Map applies the same share to the target range: 5 of 0..10 is
  // half, and 100 + 0.5 * 100 = 150.
  EXPECT_FLOAT_EQ(MathTools::Normalize(15, 10, 20), 0.5f);
  EXPECT_FLOAT_EQ(MathTools::Map(5, 0, 10, 100, 200), 150);
}

}  // namespace
