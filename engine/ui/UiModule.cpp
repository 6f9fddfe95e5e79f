#include "engine/ui/UiModule.h"

#include <cfloat>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TerminalText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiPaths.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr int kScriptFinger = 0;
// With the press before and the release after, a drag takes seven frames.
constexpr int kDragFrames = 5;

// The frame time, to turn frames into the seconds a script line waits;
// before the first frame it is not known, and a long guess makes the next
// line wait rather than run too early.
float FrameSeconds() {
  const float dt = Time::unscaledDeltaTime();
  return dt > 0 ? dt : 1.0f / 30.0f;
}

// A point written "X,Y" (pixels, origin bottom-left), or else a path's
// centre on the screen.
Vector2 ScriptPoint(const std::string& arg) {
  // "120,40" is taken as a point. Text with a comma that does not give two numbers within float
  // range is looked up as a path instead.
  if (const size_t comma = arg.find(','); comma != std::string::npos) {
    const auto x = ParseFinite(arg.substr(0, comma)), y = ParseFinite(arg.substr(comma + 1));
    if (x && y && std::fabs(*x) <= FLT_MAX && std::fabs(*y) <= FLT_MAX)
      return {static_cast<float>(*x), static_cast<float>(*y)};
  }
  UiSystem::Get().Nodes();  // lays out children made since the last frame
  GameObject* go = uipath::Find(arg);
  if (!go) throw std::runtime_error("no UI element '" + arg + "'");
  // Empty for an element of a world canvas as well, so such elements cannot be tapped by path.
  auto rect = UiSystem::ScreenRect(go);
  if (!rect) throw std::runtime_error("'" + arg + "' is not on a screen canvas");
  return rect->center();
}

void RegisterScriptActions() {
  using Step = UiSystem::PointerStep;
  // The next line runs in the frame after the last injection took effect.
  auto waitFor = [](int pending) { return static_cast<float>(pending + 1) * FrameSeconds(); };
  ScriptPlayer::RegisterAction("tap", "tap WIDGET-PATH|X,Y   (a click; X,Y in pixels, origin bottom-left)",
                               [waitFor](const std::vector<std::string>& a) -> float {
    if (a.size() != 1) throw std::runtime_error("usage: tap WIDGET-PATH|X,Y");
    const Vector2 p = ScriptPoint(a[0]);
    // Press and release are separate groups and so go out in different frames. On an idle queue
    // the press is injected at once, one group is left, and the wait is (1 + 1) frame times.
    return waitFor(UiSystem::Get().QueueGesture({{{Step::Kind::Down, kScriptFinger, p}},
                                                 {{Step::Kind::Up, kScriptFinger, p}}}));
  });
  ScriptPlayer::RegisterAction("drag", "drag FROM TO   (each a WIDGET-PATH or X,Y)",
                               [waitFor](const std::vector<std::string>& a) -> float {
    if (a.size() != 2) throw std::runtime_error("usage: drag FROM TO");
    // Both ends are resolved before anything is queued, so a bad path throws without leaving half
    // a drag behind. An element that moves during the drag is not followed.
    const Vector2 from = ScriptPoint(a[0]), to = ScriptPoint(a[1]);
    // From (0,0) to (100,0) the moves land at x = 20, 40, 60, 80 and 100. The last one reaches
    // `to`, so the release happens where the pointer already is.
    std::vector<std::vector<Step>> frames{{{Step::Kind::Down, kScriptFinger, from}}};
    for (int k = 1; k <= kDragFrames; ++k)
      frames.push_back({{Step::Kind::Move, kScriptFinger, from + (to - from) * (static_cast<float>(k) / kDragFrames)}});
    frames.push_back({{Step::Kind::Up, kScriptFinger, to}});
    return waitFor(UiSystem::Get().QueueGesture(std::move(frames)));
  });
}

}  // namespace

void InstallUi() {
  static std::once_flag once;
  std::call_once(once, [] {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<Widget>("Widget");

    UiMethods::Register<Widget>("Show", &Widget::Show);
    UiMethods::Register<Widget>("Close", &Widget::Close);
    UiMethods::Register<Button>("Press", &Button::Press);
    UiMethods::Register<Toggle>("SetIsOn", &Toggle::SetIsOn);
    UiMethods::Register<Slider>("SetValue", &Slider::SetValue);
    UiMethods::Register<Dropdown>("SetValue", &Dropdown::SetValue);
    RegisterScriptActions();
    DumpSections::Add("ui", [] { return uidump::Describe(); });
    // Log lines carry rich text tags for the on-screen console; standard
    // error gets colours on a terminal and plain text otherwise.
    Log::SetEchoFormat([](std::string_view line, bool colour) { return richtext::ToTerminal(line, colour); });
    // World canvases are seen through the main camera unless someone says otherwise.
    if (!UiSystem::worldToScreen())
      UiSystem::SetWorldToScreen([](const Vector3& world) {
        Camera* cam = Camera::main();
        return cam ? cam->WorldToScreenPoint(world) : Vector3{0, 0, -1};
      });
  });
  UiSystem::Get();
}

}  // namespace engine
