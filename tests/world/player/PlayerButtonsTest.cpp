// The player's named buttons, as the world's install function gives them to
// the engine.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "world/WorldModule.h"

namespace qmgame {
namespace {

using engine::Input;
using engine::KeyCode;

// Presses each key for one tick and releases it for the next, checking that its named button
// follows both ways. InstallWorld supplies the button map, and a tick must pass after each
// injection before the button is read.
TEST(PlayerButtons, KeyMapOfTheDesktop) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallInput();
  InstallWorld();
  struct Case {
    const char* button;
    KeyCode key;
  } cases[] = {{"Jump", KeyCode::Space}, {"Sprint", KeyCode::LeftShift}, {"Sprint", KeyCode::RightShift},
               {"Attack", KeyCode::J},   {"Action1", KeyCode::Alpha1},  {"Action6", KeyCode::Alpha6}};
  for (const Case& c : cases) {
    Input::InjectKey(c.key, true);
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
    Input::InjectKey(c.key, false);
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_FALSE(Input::GetButton(c.button)) << c.button;
  }
  // The rows press five of these nine names; Sprint appears twice because either shift key works
  // it.
  EXPECT_EQ(Input::buttons().size(), 9u);
  // The map is static in Input, so it is emptied for whatever runs next.
  Input::SetButtons({});
  engine::Engine::Reset();
}

}  // namespace
}  // namespace qmgame
