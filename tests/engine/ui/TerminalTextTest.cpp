// Log lines on standard error: rich text tags become terminal colours, or
// plain text where standard error is a file or a pipe; listeners (the
// on-screen console) keep the tags.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/TerminalText.h"
#include "engine/ui/UiModule.h"

namespace {

namespace rt = engine::richtext;

// Colour tags become 24-bit foreground codes with the alpha dropped, bold and italic become codes
// 1 and 3, and size tags vanish in both forms. When a nested tag opens, the style is reset and the
// whole combined style is written again, as in 1;38;2;255;0;0 for red inside bold. Unknown tags
// stay as text, and a tag left open still gets a reset at the end.
TEST(TerminalTextTest, TagsBecomeColoursOrPlainText) {
  struct Case {
    const char* text;
    const char* coloured;
    const char* plain;
  };
  const Case cases[] = {
      {"<color=#ffff00ff><size=24>----qmgame info----ad mediation not configured</size></color>",
       "\x1b[38;2;255;255;0m----qmgame info----ad mediation not configured\x1b[0m",
       "----qmgame info----ad mediation not configured"},
      {"<color=#ffffffff>white</color> and none", "\x1b[38;2;255;255;255mwhite\x1b[0m and none", "white and none"},
      {"a <b>bold <color=red>red</color></b> end", "a \x1b[1mbold \x1b[0m\x1b[1;38;2;255;0;0mred\x1b[0m end",
       "a bold red end"},
      {"<i>灵石</i>", "\x1b[3m灵石\x1b[0m", "灵石"},
      {"no tags at all", "no tags at all", "no tags at all"},
      {"a < b and <unknown> stay", "a < b and <unknown> stay", "a < b and <unknown> stay"},
      {"<color=#ff0000>open to the end", "\x1b[38;2;255;0;0mopen to the end\x1b[0m", "open to the end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::ToTerminal(c.text, true), c.coloured) << c.text;
    EXPECT_EQ(rt::ToTerminal(c.text, false), c.plain) << c.text;
  }
}

// This test does not use the UI fixture, which turns the echo off, so it switches logging and echo
// on itself.
TEST(TerminalTextTest, TheEchoIsPlainInAFileAndListenersKeepTheTags) {
  engine::InstallUi();
  engine::Log::SetEnabled(true);
  engine::Log::SetEcho(true);
  engine::LogCapture console;
  // This comes before the capture starts, so a failure here does not leave standard error
  // captured.
  ASSERT_FALSE(engine::Log::EchoTakesColour()) << "the test's standard error is not a terminal";
  testing::internal::CaptureStderr();
  engine::Log::Warning("<color=#ffff00ff><size=24>----qmgame info----offline</size></color>");
  const std::string echoed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(echoed, "[warning] ----qmgame info----offline\n");
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].text, "<color=#ffff00ff><size=24>----qmgame info----offline</size></color>");
}

}  // namespace
