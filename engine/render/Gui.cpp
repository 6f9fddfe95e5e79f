/*
 * Runs a single ImGui context on the SDL2 and OpenGL3 back ends, tracked by two file-level flags.
 * Until Init succeeds, the frame, event and query functions do nothing or answer false. After that
 * events go in through ProcessEvent, BeginFrame opens a frame for drawing code to add to, and
 * EndFrame renders it. Shutdown clears both flags, so Init can run again.
 */
#include "engine/render/Gui.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdlib>

#include "engine/input/Screen.h"

namespace engine {
namespace {
bool g_initialised = false;
// True only while g_initialised is true: BeginFrame checks that flag first, and Shutdown clears
// both.
bool g_frameOpen = false;
}  // namespace

std::optional<std::filesystem::path> Gui::FindFont(std::string* error) {
  const char* env = std::getenv("QM_FONT");
  const std::filesystem::path file = (env && *env) ? std::filesystem::path(env) : std::filesystem::path(kDefaultFont);
  std::error_code ec;
  // The error_code overload returns false instead of throwing. When QM_FONT names no regular file
  // the search fails; it does not fall back to kDefaultFont.
  if (std::filesystem::is_regular_file(file, ec)) return file;
  if (error)
    *error = "the Chinese font " + file.string() +
             " is missing (install the Debian package fonts-wqy-microhei, or point QM_FONT at a CJK TrueType font)";
  return std::nullopt;
}

bool Gui::FrameOpen() { return g_frameOpen; }
bool Gui::WantsMouse() { return g_initialised && ImGui::GetIO().WantCaptureMouse; }
bool Gui::WantsTextInput() { return g_initialised && ImGui::GetIO().WantTextInput; }

Vector2 Gui::ToGui(const Vector2& p) {
  float scale = 1;
  if (g_initialised) {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.DisplayFramebufferScale.y > 0) scale = io.DisplayFramebufferScale.y;
  }
  // The flip is done in pixels, before the division: with a screen height of 720 and a scale of 2,
  // (20, 700) becomes (10, 10).
  return {p.x / scale, (static_cast<float>(Screen::height()) - p.y) / scale};
}

bool Gui::Init(void* window, void* context, std::string* error) {
  if (g_initialised) return true;
  // Looked up before the context exists, so a missing font leaves nothing to tear down.
  const auto font = FindFont(error);
  if (!font) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImFontConfig cfg;
  cfg.OversampleH = 1;
  cfg.OversampleV = 1;
  cfg.PixelSnapH = true;
  // Every CJK ideograph: the game's texts come from its tables and its
  // players (character names), so no smaller set is safe.
  if (!io.Fonts->AddFontFromFileTTF(font->c_str(), kFontSize, &cfg, io.Fonts->GetGlyphRangesChineseFull())) {
    if (error) *error = "cannot load the font " + font->string();
    ImGui::DestroyContext();
    return false;
  }
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window), context) ||
      !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    if (error) *error = "cannot start the GUI back ends";
    ImGui::DestroyContext();
    return false;
  }
  g_initialised = true;
  return true;
}

void Gui::Shutdown() {
  if (!g_initialised) return;
  g_frameOpen = false;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  g_initialised = false;
}

bool Gui::ProcessEvent(const void* e) {
  return g_initialised && ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(e));
}

void Gui::BeginFrame() {
  if (!g_initialised || g_frameOpen) return;
  // The back ends go first because ImGui::NewFrame reads the display size and timing that they
  // set.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  g_frameOpen = true;
}

void Gui::EndFrame() {
  if (!g_frameOpen) return;
  g_frameOpen = false;
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
