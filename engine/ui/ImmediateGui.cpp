/*
 * Lays out and draws immediate-mode boxes, labels, buttons and toggles on ImGui's foreground list,
 * and records each one for LastPass. The calls share one static State, whose stack of open groups
 * decides where the next item goes and which scroll views clip it. The first item or group opened
 * in a new frame clears the records and the stack, so a group left open does not reach the next
 * frame. Begin and End calls must nest, since EndScrollView and EndHorizontal do nothing when
 * another kind of group is innermost. Layout, input and recording go on without an open GUI frame;
 * only drawing is skipped.
 */
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

struct Group {
  enum class Kind { Area, Scroll, Horizontal } kind;
  GuiRect rect;          // the group's own rectangle (a horizontal group grows)
  Vector2 cursor;        // where the next item goes
  float contentTop = 0;  // scroll views: top of the content before scrolling
  bool clipped = false;
};

struct State {
  // Starts at -1 so that frame 0 also counts as new.
  long long frame = -1;
  std::vector<ImmediateGui::Drawn> drawn;
  std::vector<Group> groups;
  float lastScrollContent = 0;  // the scroll view's content height in the last pass
  float scrollContent = 0;
};

State& state() {
  static State s;
  return s;
}

// The first item of a frame starts that frame's pass.
State& pass() {
  State& s = state();
  const long long frame = Time::frameCount();
  if (frame != s.frame) {
    // lastScrollContent is deliberately not cleared here: BeginScrollView needs the height
    // measured earlier.
    s.frame = frame;
    s.drawn.clear();
    s.groups.clear();
  }
  return s;
}

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

float FontSize(const GuiStyle& s) { return static_cast<float>(s.fontSize > 0 ? s.fontSize : ImmediateGui::kDefaultFontSize); }

// The visible part of a rectangle under the open scroll views; false when none.
bool ClipRect(const GuiRect& r, GuiRect* clip) {
  // Starts practically unbounded and shrinks with each open scroll view, so nested views clip to
  // their overlap: y 0 to 100 and y 60 to 200 leave 60 to 100. Areas and rows do not clip.
  GuiRect c{-1e9f, -1e9f, 2e9f, 2e9f};
  for (const Group& g : state().groups)
    if (g.kind == Group::Kind::Scroll) {
      const float x0 = std::max(c.x, g.rect.x), y0 = std::max(c.y, g.rect.y);
      const float x1 = std::min(c.x + c.width, g.rect.x + g.rect.width);
      const float y1 = std::min(c.y + c.height, g.rect.y + g.rect.height);
      c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  if (clip) *clip = c;
  return r.x < c.x + c.width && r.x + r.width > c.x && r.y < c.y + c.height && r.y + r.height > c.y;
}

// The next item's rectangle; moves the cursor of the innermost group.
GuiRect Place(float width, float height) {
  auto& groups = state().groups;
  if (groups.empty()) return {0, 0, width, height};
  Group& g = groups.back();
  // In an area or scroll view, a width of zero or less means the rest of the line: a cursor at x
  // 30 in a group that starts at x 10 and is 200 wide leaves 180.
  if (width <= 0) width = g.rect.width - (g.cursor.x - g.rect.x);
  GuiRect r{g.cursor.x, g.cursor.y, width, height};
  if (g.kind == Group::Kind::Horizontal) {
    g.cursor.x += width;
    // A row grows with its items, and EndHorizontal uses the final size to move the parent's
    // cursor.
    g.rect.width = g.cursor.x - g.rect.x;
    g.rect.height = std::max(g.rect.height, height);
  } else {
    g.cursor.y += height;
  }
  return r;
}

bool PressedIn(const GuiRect& r) {
  // Input positions have a bottom-left origin and item rectangles a top-left one, hence ToGui.
  // True only in the frame a press begins, so holding does not repeat it.
  if (Input::GetMouseButtonDown(0) && r.Contains(Gui::ToGui(Input::mousePosition()))) return true;
  if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began && r.Contains(Gui::ToGui(t.position))) return true;
  }
  return false;
}

// Rich-text colour tags colour their runs; every run keeps the line's size.
void DrawText(const GuiRect& r, const std::string& text, float size, const Color& color, bool centred) {
  if (!Gui::FrameOpen() || text.empty()) return;
  GuiRect clip;
  // Only the clip rectangle is wanted here; callers have already tested visibility.
  ClipRect(r, &clip);
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.x + clip.width, clip.y + clip.height), true);
  ImFont* font = ImGui::GetFont();
  TextStyle base;
  base.color = color;
  base.size = size;
  const std::vector<TextRun> runs = richtext::Parse(text, base);
  float width = 0;
  // All runs are measured before any is drawn, because centring needs the total: 100 wide text in
  // a 300 wide rectangle starts 100 in.
  for (const TextRun& run : runs) width += font->CalcTextSizeA(size, 1e9f, 0, run.text.c_str()).x;
  ImVec2 at(r.x, r.y);
  if (centred) at = ImVec2(r.x + (r.width - width) / 2, r.y + (r.height - size) / 2);
  for (const TextRun& run : runs) {
    // A run that is just a line break is skipped, so the text after it continues on the same line.
    if (run.text == "\n") continue;
    list->AddText(font, size, at, ToU32(run.style.color), run.text.c_str());
    at.x += font->CalcTextSizeA(size, 1e9f, 0, run.text.c_str()).x;
  }
  list->PopClipRect();
}

void DrawFill(const GuiRect& r, const Color& fill, const Color& edge) {
  if (!Gui::FrameOpen()) return;
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), ToU32(fill), 4);
  list->AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), ToU32(edge), 4);
}


}  // namespace

GuiStyle ImmediateGui::SkinStyle(SkinPart) { return GuiStyle{kDefaultFontSize, Color{1, 1, 1, 1}}; }

// Clears even within the same frame, so a second pass starts empty. Storing the frame number keeps
// the next item from clearing again.
void ImmediateGui::BeginPass() {
  State& s = state();
  s.frame = Time::frameCount();
  s.drawn.clear();
  s.groups.clear();
}

const std::vector<ImmediateGui::Drawn>& ImmediateGui::LastPass() { return state().drawn; }

void ImmediateGui::Box(const GuiRect& rect) {
  (void)pass();
  // A box takes its rectangle as given: it neither moves the cursor nor is clipped by scroll
  // views.
  DrawFill(rect, Color{0.08f, 0.09f, 0.12f, 0.88f}, Color{0.5f, 0.5f, 0.55f, 1});
  state().drawn.push_back({ImmediateGui::Drawn::Kind::Box, "", rect, Color{1, 1, 1, 1}, true, false});
}

void ImmediateGui::BeginArea(const GuiRect& rect) {
  (void)pass();
  state().groups.push_back({Group::Kind::Area, rect, {rect.x, rect.y}, 0, false});
}

void ImmediateGui::EndArea() {
  auto& g = state().groups;
  // Also drops rows and scroll views left open inside the area. With no area open this empties the
  // stack.
  while (!g.empty()) {
    const bool area = g.back().kind == Group::Kind::Area;
    g.pop_back();
    if (area) break;
  }
}

Vector2 ImmediateGui::BeginScrollView(const Vector2& scroll, float height) {
  (void)pass();
  State& s = state();
  // Moves the parent's cursor past the whole view now, so EndScrollView need not.
  const GuiRect r = Place(0, height);
  Vector2 kept = scroll;
  // The content height is known only once a view ends, so the limit comes from the last one
  // closed: 500 of content in a height of 200 scrolls up to 300. Before any view has closed, the
  // scroll is held at 0.
  const float maxY = std::max(0.0f, s.lastScrollContent - height);
  kept.y = std::clamp(kept.y, 0.0f, maxY);
  kept.x = 0;
  // Content starts above the view by the scroll amount: a view at y 100 scrolled by 50 puts its
  // first item at y 50. contentTop gets the same shift, so the measured height does not depend on
  // the scroll.
  s.groups.push_back({Group::Kind::Scroll, r, {r.x, r.y - kept.y}, r.y - kept.y, true});
  return kept;
}

void ImmediateGui::EndScrollView() {
  State& s = state();
  if (s.groups.empty() || s.groups.back().kind != Group::Kind::Scroll) return;
  const Group& g = s.groups.back();
  s.lastScrollContent = g.cursor.y - g.contentTop;
  s.groups.pop_back();
}

void ImmediateGui::BeginHorizontal() {
  (void)pass();
  const auto& groups = state().groups;
  Vector2 at{0, 0};
  if (!groups.empty()) at = groups.back().cursor;
  // The parent's cursor stays put until EndHorizontal, when the row's size is known.
  state().groups.push_back({Group::Kind::Horizontal, GuiRect{at.x, at.y, 0, 0}, at, 0, false});
}

void ImmediateGui::EndHorizontal() {
  State& s = state();
  if (s.groups.empty() || s.groups.back().kind != Group::Kind::Horizontal) return;
  // Copied, because the pop destroys the group.
  const GuiRect row = s.groups.back().rect;
  s.groups.pop_back();
  if (!s.groups.empty()) {
    Group& parent = s.groups.back();
    if (parent.kind == Group::Kind::Horizontal)
      parent.cursor.x += row.width;
    else
      parent.cursor.y += row.height;
  }
}

void ImmediateGui::Label(const std::string& text, const GuiStyle& style) {
  (void)pass();
  const float size = FontSize(style);
  const GuiRect r = Place(0, size);
  // A hidden item still takes its place and is recorded, so content heights include what is
  // scrolled away.
  const bool visible = ClipRect(r, nullptr);
  if (visible) DrawText(r, text, size, style.textColor, false);
  state().drawn.push_back({ImmediateGui::Drawn::Kind::Label, text, r, style.textColor, visible, false});
}

bool ImmediateGui::Button(const std::string& text, const GuiStyle& style, float width, float height) {
  (void)pass();
  const GuiRect r = Place(width, height);
  const bool visible = ClipRect(r, nullptr);
  // An item scrolled wholly out of view takes no press.
  const bool pressed = visible && PressedIn(r);
  if (visible) {
    DrawFill(r, pressed ? Color{0.45f, 0.45f, 0.5f, 1} : Color{0.25f, 0.27f, 0.32f, 1}, Color{0.6f, 0.6f, 0.65f, 1});
    DrawText(r, text, FontSize(style), style.textColor, true);
  }
  state().drawn.push_back({ImmediateGui::Drawn::Kind::Button, text, r, style.textColor, visible, pressed});
  return pressed;
}

bool ImmediateGui::Toggle(bool value, const std::string& text, const GuiStyle& style, float width, float height) {
  (void)pass();
  const GuiRect r = Place(width, height);
  const bool visible = ClipRect(r, nullptr);
  const bool pressed = visible && PressedIn(r);
  // The caller must keep the returned value, as no toggle state is stored here. The tick box
  // already shows the new value in the frame of the press.
  const bool now = pressed ? !value : value;
  if (visible) {
    // The 20 point box is centred in the height: 30 high leaves 5 above it. The text starts at 26,
    // a gap of 6.
    DrawFill(GuiRect{r.x, r.y + (r.height - 20) / 2, 20, 20}, now ? Color{0.4f, 0.7f, 0.4f, 1} : Color{0.2f, 0.2f, 0.2f, 1},
             Color{0.7f, 0.7f, 0.7f, 1});
    DrawText(GuiRect{r.x + 26, r.y, r.width - 26, r.height}, text, FontSize(style), style.textColor, false);
  }
  state().drawn.push_back({ImmediateGui::Drawn::Kind::Toggle, text, r, style.textColor, visible, pressed});
  return now;
}

}  // namespace engine
