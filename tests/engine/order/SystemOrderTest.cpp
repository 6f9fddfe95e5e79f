// The engine's systems take their places from the one order list, whatever
// order they are installed in.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Marks where a system with no place of its own runs.
class Unplaced : public EngineSystem {};

// Reads the systems in the order the engine holds them. A type that is not in the chain yields its
// typeid name, so an unexpected system shows up in the failed comparison instead of being dropped.
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (const auto& s : Engine::Get().systems()) {
    const EngineSystem* p = s.get();
    out.push_back(dynamic_cast<const InputSystem*>(p)        ? "input"
                  : dynamic_cast<const PhysicsWorld*>(p)     ? "physics"
                  : dynamic_cast<const UiSystem*>(p)         ? "ui"
                  : dynamic_cast<const NavigationSystem*>(p) ? "navigation"
                  : dynamic_cast<const AnimationSystem*>(p)  ? "animation"
                  : dynamic_cast<const AudioSystem*>(p)      ? "audio"
                  : dynamic_cast<const RenderSystem*>(p)     ? "render"
                  : dynamic_cast<const Unplaced*>(p)         ? "unplaced"
                                                             : typeid(*p).name());
  }
  return out;
}

TEST(SystemOrder, OneListWithoutTiesWhateverTheInstallOrder) {
  const std::vector<std::string> expected = {"input",      "physics",   "ui",    "unplaced",
                                             "navigation", "animation", "audio", "render"};
  using Install = void (*)();
  // Neither direction of this list matches the expected order: forwards the UI comes last,
  // backwards it comes first. A pass therefore cannot come from insertion order alone.
  const std::vector<Install> installs = {InstallInput,     InstallPhysics, InstallNavigation, InstallAnimation,
                                         InstallAudio,     InstallRender,  InstallUi};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "installed backwards" : "installed as the game does");
    Engine::Reset();
    Log::SetEcho(false);
    // Added before all the others yet expected fourth, between the UI and navigation, which pins
    // down where the default order falls.
    Engine::Get().AddSystem(std::make_unique<Unplaced>());
    if (reversed)
      for (auto it = installs.rbegin(); it != installs.rend(); ++it) (*it)();
    else
      for (Install f : installs) f();
    UiSystem::Get();  // made on first use
    EXPECT_EQ(Names(), expected);
  }
  // Looks at the systems left by the last, reversed pass. The comparison is strict because two
  // equal orders would let the install order decide between them.
  for (size_t i = 1; i < Engine::Get().systems().size(); ++i)
    EXPECT_LT(Engine::Get().systems()[i - 1]->order(), Engine::Get().systems()[i]->order()) << i;
  // A plain TEST has no fixture to clean up after it, so the engine is emptied here for whatever
  // runs next.
  Engine::Reset();
}

}  // namespace
