/*
 * Opens one SDL window with an OpenGL context and carries the game's frames and input through it.
 * PumpEvents hands SDL events to the GUI first and then translates them into Input calls, in
 * Screen pixels with y upwards. BeginFrame draws the world and starts the GUI frame; EndFrame adds
 * the joystick, finishes the GUI, copies the picture if a screenshot was asked for, and presents.
 * The two must be called in that order, once per frame. SaveScreenshot writes the last copied
 * frame, so it needs at least one finished frame.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Gui.h"

namespace engine {
namespace {

// Not an owner: set as the last step of a successful Open and cleared by the destructor. While it
// is set, Open refuses a second window.
GameWindow* g_current = nullptr;

// Letters, digits 1 to 9 and F keys are mapped by offset, which needs KeyCode to list them
// consecutively in SDL's order: SDL_SCANCODE_3 is two past SDL_SCANCODE_1 and becomes Alpha1 + 2.
// Zero has its own case because SDL places it after 9.
KeyCode FromScancode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

bool ShowsAnything(const std::string& videoDriver) {
  return videoDriver != "offscreen" && videoDriver != "dummy" && videoDriver != "evdev";
}

const char* NoDisplayHint() { return "; run with --headless, or on a display (Xvfb will do)"; }

}  // namespace

GameWindow* GameWindow::Current() { return g_current; }

// Example: with a 640x360 point window and a 1280x720 Screen, point (100, 50) becomes pixel (200,
// 620). The floor of 1 avoids dividing by zero for an empty window.
Vector2 GameWindow::ToPixels(float x, float y, int windowW, int windowH) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float sx = w / static_cast<float>(std::max(windowW, 1));
  const float sy = h / static_cast<float>(std::max(windowH, 1));
  return {x * sx, h - y * sy};
}

KeyCode GameWindow::KeyFromScancode(int scancode) { return FromScancode(static_cast<SDL_Scancode>(scancode)); }

// The lambda is there to convert the GameWindow pointer to the Window pointer the runner expects.
Runner::WindowFactory GameWindow::Factory() {
  return [](const RunOptions& o, std::string* error) -> std::unique_ptr<Window> { return Open(o, error); };
}

std::unique_ptr<GameWindow> GameWindow::Open(const RunOptions& options, std::string* error) {
  if (g_current) {
    if (error) *error = "a window is already open";
    return nullptr;
  }
  // Fail early on the font: a window without it could show no text.
  if (!Gui::FindFont(error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("no display: SDL video: ") + SDL_GetError() + NoDisplayHint();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window
  // there would run unseen for ever.
  if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || !ShowsAnything(driver)) {
    if (error) *error = std::string("no display (SDL video driver '") + (driver ? driver : "") + "')" + NoDisplayHint();
    // No GameWindow exists yet whose destructor would do this.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // From here on an early return destroys `w`, and its destructor closes the SDL window and quits
  // the subsystems started above.
  std::unique_ptr<GameWindow> w(new GameWindow());
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w->window_ = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width > 0 ? options.width : kDefaultWidth,
                                options.height > 0 ? options.height : kDefaultHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    if (error) *error = std::string("SDL window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    if (error) *error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // The renderer's Init below makes GL calls, which need a current context.
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Headless-style fixed-step runs (screenshots) must not wait for v-sync.
  SDL_GL_SetSwapInterval(options.screenshot.empty() ? 1 : 0);
  w->renderer_ = std::make_unique<GlRenderer>();
  if (!w->renderer_->Init(error)) return nullptr;
  if (!Gui::Init(w->window_, w->context_, error)) return nullptr;
  int dw = 0, dh = 0;
  // The size is asked for again because the drawable's pixels may differ from the points
  // requested.
  SDL_GL_GetDrawableSize(w->window_, &dw, &dh);
  Screen::SetSize(dw, dh);
  w->capture_ = !options.screenshot.empty();
  g_current = w.get();
  return w;
}

GameWindow::~GameWindow() {
  if (g_current == this) g_current = nullptr;
  if (context_) {
    // GL objects can only be deleted with their context current, so the GUI and the renderer go
    // before the context, and the context before its window.
    SDL_GL_MakeCurrent(window_, context_);
    Gui::Shutdown();
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Maps SDL's finger ids to small indexes, reusing freed slots first. Example: fingers 70 and 71
// get 0 and 1; once 70 lifts, a new finger 99 gets 0. Without `add`, an unknown finger yields -1
// and HandleEvent drops the event.
int GameWindow::FingerId(long long sdlFinger, bool add) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == sdlFinger) return static_cast<int>(i);
  if (!add) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == -1) {
      fingers_[i] = sdlFinger;
      return static_cast<int>(i);
    }
  fingers_.push_back(sdlFinger);
  return static_cast<int>(fingers_.size() - 1);
}

void GameWindow::HandleEvent(const SDL_Event& e) {
  const float h = static_cast<float>(Screen::height());
  // Window points to drawable pixels (they differ on high-density screens).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
  const float sy = h / static_cast<float>(std::max(wh, 1));
  auto pixel = [&](int x, int y) { return ToPixels(static_cast<float>(x), static_cast<float>(y), ww, wh); };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Only presses are held back. Releases still pass, so a key that was down before typing
      // began does not stay down for the game.
      if (e.type == SDL_KEYDOWN && Gui::WantsTextInput()) break;  // typing into the GUI
      if (!e.key.repeat) Input::InjectKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events; the finger cases below handle those, and taking
      // both would count a touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // With the cursor locked only the movement matters; yrel grows downwards, hence the minus.
      // Otherwise the mouse is pointer -1, which cannot collide with finger ids, as those start at
      // 0.
      if (relative_) Input::InjectMouseMotion({e.motion.xrel * sx, -e.motion.yrel * sy});
      else Input::InjectPointerMove(-1, pixel(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // As with keys, releases are let through, so a drag that ends over the GUI still ends.
      if (down && Gui::WantsMouse()) break;  // a press on an ImGui window
      if (e.button.button == SDL_BUTTON_LEFT) {
        const Vector2 p = pixel(e.button.x, e.button.y);
        down ? Input::InjectPointerDown(-1, p) : Input::InjectPointerUp(-1, p);
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        Input::InjectMouseButton(1, down);
      } else if (e.button.button == SDL_BUTTON_MIDDLE) {
        Input::InjectMouseButton(2, down);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports reversed values; negating them gives one sign convention.
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        Input::InjectScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = FingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      // Finger positions are fractions of the window from the top-left: y = 0.25 on a 720 pixel
      // high Screen becomes 540.
      const Vector2 p{e.tfinger.x * static_cast<float>(Screen::width()), (1 - e.tfinger.y) * h};
      if (e.type == SDL_FINGERDOWN) Input::InjectPointerDown(id, p);
      else if (e.type == SDL_FINGERMOTION) Input::InjectPointerMove(id, p);
      else {
        Input::InjectPointerUp(id, p);
        // Freed only after the pointer-up is sent, since a later finger may take over the same id.
        fingers_[id] = -1;
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // The event's own size is in points, so the pixel size is queried instead.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        Screen::SetSize(dw, dh);
      }
      break;
    default: break;
  }
}

bool GameWindow::PumpEvents() {
  // The cursor follows what the game asked for.
  if (relative_ != Input::cursorLocked()) {
    relative_ = Input::cursorLocked();
    SDL_SetRelativeMouseMode(relative_ ? SDL_TRUE : SDL_FALSE);
  }
  SDL_ShowCursor(Input::cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
  SDL_Event e;
  bool open = true;
  // The queue is drained even after a close request, so the events behind it still reach the game.
  while (SDL_PollEvent(&e)) {
    Gui::ProcessEvent(&e);
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
         e.window.windowID == SDL_GetWindowID(window_)))
      open = false;
    else
      HandleEvent(e);
  }
  return open;
}

void GameWindow::BeginFrame() {
  SDL_GL_MakeCurrent(window_, context_);
  // DrawWorld ends with the window's framebuffer bound, so what the GUI draws next lands on top of
  // the world.
  renderer_->DrawWorld(Screen::width(), Screen::height());
  Gui::BeginFrame();
}

void GameWindow::DrawJoystick() {
  if (!Input::joystickVisible() || !Gui::FrameOpen()) return;
  const JoystickLayout l = Input::joystickLayout();
  const Vector2 c = Gui::ToGui(l.center);
  // Subtracting two converted points cancels any offset in the mapping and leaves a pure length.
  const float r = Gui::ToGui({l.radius, 0}).x - Gui::ToGui({0, 0}).x;
  ImDrawList* d = ImGui::GetBackgroundDrawList();
  d->AddCircleFilled(ImVec2(c.x, c.y), r, IM_COL32(255, 255, 255, l.active ? 60 : 35), 48);
  d->AddCircle(ImVec2(c.x, c.y), r, IM_COL32(255, 255, 255, 120), 48, 2.0f);
  // GUI y grows downwards, stick y upwards: a value of (0, 1) puts the knob's centre on the top of
  // the rim.
  const ImVec2 knob(c.x + l.value.x * r, c.y - l.value.y * r);
  d->AddCircleFilled(knob, r * 0.4f, IM_COL32(255, 255, 255, l.active ? 170 : 110), 32);
}

void GameWindow::EndFrame() {
  // Has to come before Gui::EndFrame, because it adds to the draw list of the ImGui frame still
  // open.
  DrawJoystick();
  Gui::EndFrame();
  // Reads the back buffer, whose contents are undefined after the swap.
  if (capture_) Capture();
  SDL_GL_SwapWindow(window_);
}

// Each call overwrites the previous frame. The size is stored with the pixels, so a later resize
// cannot mismatch them in SaveScreenshot.
void GameWindow::Capture() {
  captureW_ = Screen::width();
  captureH_ = Screen::height();
  pixels_.resize(static_cast<size_t>(captureW_) * captureH_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, captureW_, captureH_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  if (pixels_.empty()) {
    if (error) *error = "no frame was captured";
    return false;
  }
  // GL rows run bottom-up; PNG rows top-down.
  const size_t row = static_cast<size_t>(captureW_) * 4;
  std::vector<unsigned char> flipped(pixels_.size());
  // For a height of 720, output row 0 comes from captured row 719.
  for (int y = 0; y < captureH_; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(captureH_ - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  // Every fourth byte is alpha. The window ignores it, but a PNG viewer would show leftover values
  // as transparency.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(file.c_str(), captureW_, captureH_, 4, flipped.data(), static_cast<int>(row))) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
