/*
 * Walks the collected nodes in order and turns each one's components into ImGui draw-list
 * primitives. Draw first gets a node's pixel rectangle and its pixels per canvas unit from
 * PixelRect, then hands them to the helper for each component present; the open drop-down list
 * comes last, so it covers the rest. Helpers compute in engine pixels with y up, and ToGui flips
 * and scales only when a primitive is emitted. CanDraw has to succeed before Draw, since the text
 * helpers use the first loaded font unchecked and layout relies on the glyph measure it installs.
 */
#include "engine/ui/UiDraw.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"

namespace engine::uidraw {
namespace {

// While this is empty, DrawImage falls back to LoadSpriteTexture. It is asked again on every draw
// of a sprite, as nothing here keeps the texture.
TextureLoader g_loader;

// Glyph widths of the drawing font, in the units of `size`.
float FontGlyphWidth(char32_t cp, float size) {
  // The measure stays installed after CanDraw sets it, so it can be called with no context or
  // font. Then ASCII counts as half the size and everything else as the full size.
  if (!ImGui::GetCurrentContext() || !ImGui::GetIO().Fonts || ImGui::GetIO().Fonts->Fonts.empty())
    return cp < 0x80 ? size * 0.5f : size;
  const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  // ImWchar can be 16 bits wide, where the cast would wrap a higher code point onto an unrelated
  // glyph; those take the fallback width instead.
  const float advance = cp <= 0xFFFF ? font->GetCharAdvance(static_cast<ImWchar>(cp)) : font->FallbackAdvanceX;
  return advance * size / font->FontSize;
}

ImU32 ToU32(const Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// Engine pixels (bottom-left origin) to ImGui points (top-left origin).
ImVec2 ToGui(const Vector2& px) {
  // Display points and screen pixels may differ. With a 2000x1000 screen shown as 1000x500 points,
  // pixel (200, 900) becomes (100, 50).
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  const float sx = d.x / static_cast<float>(Screen::width()), sy = d.y / static_cast<float>(Screen::height());
  return {px.x * sx, (static_cast<float>(Screen::height()) - px.y) * sy};
}
// For sizes given as one number (font size, radius, line width); it follows the vertical scale.
float PointsPerPixel() { return ImGui::GetIO().DisplaySize.y / static_cast<float>(Screen::height()); }

// A node's rectangle in pixels and its pixels per canvas unit; false when
// it is not on the screen (a world canvas behind the camera or no camera).
bool PixelRect(const UiNode& n, UiRect& px, float& unit) {
  if (!n.canvas->isWorldSpace()) {
    px = n.rect;
    unit = n.frame.scale.y;
    return true;
  }
  const auto& project = UiSystem::worldToScreen();
  if (!project) return false;
  Transform* t = n.canvas->transform();
  // Only two opposite corners are projected, so an element on a tilted canvas is still drawn as an
  // upright rectangle between them. A corner with no positive depth drops the whole element.
  const Vector3 a = project(t->TransformPoint({n.rect.x, n.rect.y, 0}));
  const Vector3 b = project(t->TransformPoint({n.rect.xMax(), n.rect.yMax(), 0}));
  if (a.z <= 0 || b.z <= 0) return false;
  px = UiRect::FromMinMax({a.x, a.y}, {b.x, b.y});
  // The scale comes from the height, or from the width for a rectangle without height: 50 units
  // covering 100 pixels give 2. With neither it is 0 and the node is skipped.
  unit = n.rect.height > 0 ? px.height / n.rect.height : (n.rect.width > 0 ? px.width / n.rect.width : 0);
  return unit > 0;
}

// Text of that many pixels can be read where `n` draws.
bool Readable(const UiNode& n, float pixels) {
  return !n.canvas->isWorldSpace() || pixels >= n.canvas->minTextSize;
}

// A convex polygon in the unit square of `px` (y up), as a triangle fan.
void FillPolygon(ImDrawList* dl, void* texture, const std::vector<Vector2>& pts, const UiRect& px, ImU32 col) {
  if (pts.size() < 3) return;
  // Untextured shapes sample the font atlas at its white pixel, so the vertex colour comes out
  // unchanged.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  dl->PushTextureID(texture ? static_cast<ImTextureID>(texture) : ImGui::GetIO().Fonts->TexID);
  const int n = static_cast<int>(pts.size());
  // The reserved counts must match exactly what is written below: 4 points make 2 triangles, so 6
  // indices and 4 vertices.
  dl->PrimReserve((n - 2) * 3, n);
  // Read after PrimReserve, which may restart the index count for a large list, and before
  // PrimWriteVtx, which advances it.
  const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
  for (const Vector2& p : pts)
    dl->PrimWriteVtx(ToGui({px.x + p.x * px.width, px.y + p.y * px.height}), texture ? ImVec2(p.x, 1 - p.y) : white,
                     col);
  // Every triangle starts at point 0. That is why a radial fill of more than half, which is not
  // convex, still works: its first point is the centre.
  for (int i = 1; i + 1 < n; ++i) {
    dl->PrimWriteIdx(base);
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
  }
  dl->PopTextureID();
}

// The part of the unit square a filled image shows.
std::vector<Vector2> FillShape(const Image& img) {
  // Image types other than Filled ignore the fill amount and show whole. An amount of 0 gives no
  // points, which FillPolygon skips.
  const float f = img.type == ImageType::Filled ? img.fillAmount() : 1.0f;
  if (f <= 0) return {};
  auto box = [](float x0, float y0, float x1, float y1) {
    return std::vector<Vector2>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  if (f >= 1) return box(0, 0, 1, 1);
  switch (img.fillMethod) {
    case FillMethod::Horizontal:
      return img.fillOrigin == 1 ? box(1 - f, 0, 1, 1) : box(0, 0, f, 1);
    case FillMethod::Vertical:
      return img.fillOrigin == 1 ? box(0, 1 - f, 1, 1) : box(0, 0, 1, f);
    case FillMethod::Radial360: {
      static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
      const float start = kStart[std::clamp(img.fillOrigin, 0, 3)] * 0.017453292f;
      // Angles grow counter-clockwise because y is up, so a clockwise fill sweeps negatively.
      // Origin 2 (top), clockwise, amount 0.25 runs from 90 to 0 degrees: the upper right quarter.
      const float sweep = (img.fillClockwise ? -1.0f : 1.0f) * f * 6.2831853f;
      // About one step per two degrees: half a turn takes 90 steps.
      const int steps = std::max(2, static_cast<int>(f * 180));
      std::vector<Vector2> pts{{0.5f, 0.5f}};
      for (int k = 0; k <= steps; ++k) {
        const float a = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
        const Vector2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component pushes the point from a circle out to the square's
        // edge: at 45 degrees both are 0.707, which lands on the corner (1, 1).
        pts.push_back(Vector2{0.5f, 0.5f} + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y))));
      }
      return pts;
    }
  }
  return box(0, 0, 1, 1);
}

void DrawString(ImDrawList* dl, const std::string& s, const Vector2& topLeftPx, float sizePx, ImU32 col, bool bold) {
  if (s.empty()) return;
  const ImVec2 p = ToGui(topLeftPx);
  const float size = sizePx * PointsPerPixel();
  dl->AddText(ImGui::GetIO().Fonts->Fonts[0], size, p, col, s.c_str());
  // Bold is a second copy one point to the right; RunWidth does not count that extra point.
  if (bold) dl->AddText(ImGui::GetIO().Fonts->Fonts[0], size, ImVec2(p.x + 1, p.y), col, s.c_str());
}

// The font's ascent as a fraction of its size.
float AscentRatio() {
  const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  return font->FontSize > 0 ? font->Ascent / font->FontSize : 0.8f;
}

// Adds up glyph widths at the run's own size, in canvas units, through the measure CanDraw
// installs, so the advance follows the font being drawn.
float RunWidth(const TextRun& r) {
  float w = 0;
  for (char32_t cp : richtext::DecodeUtf8(r.text)) w += richtext::GlyphWidth(cp, r.style.size);
  return w;
}

void DrawText(ImDrawList* dl, const Text& t, const UiNode& n, const UiRect& px, float unit) {
  // Lines are broken in canvas units and scaled afterwards, so wrapping does not depend on how
  // large the element appears on screen.
  const auto lines = t.Lines(n.localRect.width);
  float total = 0;
  for (auto& l : lines) total += l.height;
  const int a = static_cast<int>(t.alignment);
  // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, giving row 2 and
  // column 1.
  const int row = a / 3, column = a % 3;  // row 0 upper; column 0 left
  float y = px.yMax();                     // top of the current line, pixels
  // Half the spare height goes above the text: 40 pixels of text in 100 start 30 below the top.
  // Text that is too tall spills equally at both ends.
  if (row == 1) y = px.yMax() - (px.height - total * unit) * 0.5f;
  if (row == 2) y = px.y + total * unit;
  for (const TextLine& line : lines) {
    float x = px.x;
    if (column == 1) x = px.x + (px.width - line.width * unit) * 0.5f;
    if (column == 2) x = px.xMax() - line.width * unit;
    // Runs of one line share a baseline: the tallest run's, a tenth of its
    // size below the line's top plus the font's ascent.
    const float ascent = AscentRatio();
    // Undoes line height and spacing to get the tallest run's size back; the floor avoids dividing
    // by a zero spacing. With ascent 0.8, tallest 20 and unit 1, the baseline is 18 below the top,
    // and a run of size 10 starts 10 below it.
    const float tallest = line.height / (richtext::LineHeight(1) * std::max(t.lineSpacing, 1e-3f));
    const float baseline = y - (0.1f + ascent) * tallest * unit;
    for (const TextRun& r : line.runs) {
      const float top = baseline + ascent * r.style.size * unit;
      if (Readable(n, r.style.size * unit))
        DrawString(dl, r.text, {x, top}, r.style.size * unit, ToU32(r.style.color, n.alpha), r.style.bold);
      // Advances past runs too small to draw as well, so the readable ones after them keep their
      // place.
      x += RunWidth(r) * unit;
    }
    y -= line.height * unit;
  }
}

void DrawPlaceholder(ImDrawList* dl, const Image& img, const Color& c, const UiRect& px, float alpha) {
  const Color tile{c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, c.a};
  // The tile follows the fill amount, while the border below always outlines the full rectangle.
  FillPolygon(dl, nullptr, FillShape(img), px, ToU32(tile, alpha));
  dl->AddRect(ToGui({px.x, px.yMax()}), ToGui({px.xMax(), px.y}), ToU32({0.8f, 0.8f, 0.8f, c.a}, alpha));
  const std::string glyph = img.placeholderText();
  if (glyph.empty()) return;
  const float size = std::min(px.width, px.height) * 0.6f;
  // Only the first character is measured for centring; front() needs the empty check above.
  const float w = richtext::GlyphWidth(richtext::DecodeUtf8(glyph).front(), size);
  DrawString(dl, glyph, {px.center().x - w * 0.5f, px.center().y + size * 0.5f}, size,
             ToU32({1, 1, 1, c.a}, alpha), false);
}

void DrawImage(ImDrawList* dl, const Image& img, const UiRect& px, float alpha, float shade) {
  // Returns before the loader is asked, so an invisible image does not cause its texture to be
  // loaded.
  if (img.color.a * alpha <= 0) return;
  const Color c{img.color.r * shade, img.color.g * shade, img.color.b * shade, img.color.a};
  if (img.hasSprite()) {
    void* tex = nullptr;
    Vector2 size{0, 0};
    if (!img.spriteMissing()) tex = g_loader ? g_loader(img.sprite(), &size) : LoadSpriteTexture(img.sprite(), &size);
    if (!tex) {
      DrawPlaceholder(dl, img, c, px, alpha);
      return;
    }
    UiRect r = px;
    // The size stays 0 if the loader does not report one, and the sprite is then stretched.
    // Otherwise a 100x50 sprite in a 200x200 element is scaled by 2 and drawn 200x100.
    if (img.preserveAspect && size.x > 0 && size.y > 0 && px.width > 0 && px.height > 0) {
      // The largest rectangle of the sprite's shape, centred in the element.
      const float k = std::min(px.width / size.x, px.height / size.y);
      r = {px.center().x - size.x * k * 0.5f, px.center().y - size.y * k * 0.5f, size.x * k, size.y * k};
    }
    FillPolygon(dl, tex, FillShape(img), r, ToU32(c, alpha));
    return;
  }
  FillPolygon(dl, nullptr, FillShape(img), px, ToU32(c, alpha));
}

void DrawSlider(ImDrawList* dl, const Slider& s, const UiRect& px, float alpha) {
  const bool horizontal = s.direction == SliderDirection::LeftToRight || s.direction == SliderDirection::RightToLeft;
  const bool reversed = s.direction == SliderDirection::RightToLeft || s.direction == SliderDirection::TopToBottom;
  const float dim = s.IsInteractable() ? 1.0f : 0.5f;
  const float t = s.normalizedValue();
  UiRect track = horizontal ? UiRect{px.x, px.center().y - px.height * 0.15f, px.width, px.height * 0.3f}
                            : UiRect{px.center().x - px.width * 0.15f, px.y, px.width * 0.3f, px.height};
  FillPolygon(dl, nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, track, ToU32({0.25f, 0.25f, 0.25f, 0.9f}, alpha * dim));
  // Since y is up, TopToBottom counts as reversed, like RightToLeft. At t = 0.25 a reversed slider
  // fills 0.75 to 1 and its knob sits at 0.75.
  const float a0 = reversed ? 1 - t : 0, a1 = reversed ? 1 : t;
  std::vector<Vector2> fill = horizontal ? std::vector<Vector2>{{a0, 0}, {a1, 0}, {a1, 1}, {a0, 1}}
                                         : std::vector<Vector2>{{0, a0}, {1, a0}, {1, a1}, {0, a1}};
  FillPolygon(dl, nullptr, fill, track, ToU32({0.35f, 0.7f, 1.0f, 1}, alpha * dim));
  const float k = reversed ? 1 - t : t;
  const Vector2 knob = horizontal ? Vector2{px.x + k * px.width, px.center().y} : Vector2{px.center().x, px.y + k * px.height};
  dl->AddCircleFilled(ToGui(knob), std::min(px.width, px.height) * 0.5f * PointsPerPixel(),
                      ToU32({0.95f, 0.95f, 0.95f, 1}, alpha * dim));
}

void DrawToggle(ImDrawList* dl, const Toggle& t, const UiRect& px, float alpha) {
  const float side = std::min(px.width, px.height);
  const UiRect box{px.x, px.center().y - side * 0.5f, side, side};
  const float dim = t.IsInteractable() ? 1.0f : 0.5f;
  FillPolygon(dl, nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, box, ToU32({0.2f, 0.2f, 0.2f, 0.9f}, alpha * dim));
  dl->AddRect(ToGui({box.x, box.yMax()}), ToGui({box.xMax(), box.y}), ToU32({0.9f, 0.9f, 0.9f, 1}, alpha * dim));
  if (!t.isOn()) return;
  const ImU32 c = ToU32({0.4f, 1.0f, 0.5f, 1}, alpha * dim);
  // At least 2 pixels thick, so the check mark stays visible in a small box.
  const float w = std::max(2.0f, side * 0.12f) * PointsPerPixel();
  dl->AddLine(ToGui({box.x + side * 0.2f, box.y + side * 0.5f}), ToGui({box.x + side * 0.42f, box.y + side * 0.25f}), c, w);
  dl->AddLine(ToGui({box.x + side * 0.42f, box.y + side * 0.25f}), ToGui({box.x + side * 0.82f, box.y + side * 0.78f}), c, w);
}

void DrawDropdownCaption(ImDrawList* dl, const Dropdown& d, const UiRect& px, float alpha) {
  const float size = px.height * 0.55f;
  // With captionText set, the chosen option is not drawn here, only the arrow. The index needs a
  // non-empty list and a value within it.
  if (!d.captionText && !d.options.empty())
    DrawString(dl, d.options[static_cast<size_t>(d.value())], {px.x + size * 0.4f, px.center().y + size * 0.6f}, size,
               ToU32({1, 1, 1, 1}, alpha), false);
  const float s = px.height * 0.2f;
  const Vector2 c{px.xMax() - px.height * 0.5f, px.center().y};
  dl->AddTriangleFilled(ToGui({c.x - s, c.y + s * 0.5f}), ToGui({c.x + s, c.y + s * 0.5f}), ToGui({c.x, c.y - s * 0.5f}),
                        ToU32({1, 1, 1, 1}, alpha));
}

// Rows come straight from OptionRect as pixels, bypassing PixelRect, and are drawn at full alpha
// whatever the drop-down's own node has.
void DrawDropdownList(ImDrawList* dl, const Dropdown& d) {
  for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
    const UiRect r = d.OptionRect(i);
    const float size = r.height * 0.55f;
    const Color bg = i == d.value() ? Color{0.3f, 0.45f, 0.7f, 0.95f} : Color{0.15f, 0.15f, 0.18f, 0.95f};
    FillPolygon(dl, nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, r, ToU32(bg, 1));
    DrawString(dl, d.options[static_cast<size_t>(i)], {r.x + size * 0.4f, r.center().y + size * 0.6f}, size,
               ToU32({1, 1, 1, 1}, 1), false);
  }
}

}  // namespace

bool CanDraw() {
  ImGuiContext* ctx = ImGui::GetCurrentContext();
  // WithinFrameScope holds only between ImGui's NewFrame and the end of that frame.
  if (!ctx || !ctx->WithinFrameScope || ImGui::GetIO().Fonts->Fonts.empty()) return false;
  static bool measured = false;
  if (!measured) {
    // Installed once, on the first call that finds a frame and a font. FontGlyphWidth looks the
    // font up on each call, so a later font change is followed.
    measured = true;
    richtext::SetGlyphMeasure(FontGlyphWidth);
  }
  return true;
}

void Draw(const std::vector<UiNode>& nodes, const Dropdown* openDropdown) {
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const UiSystem* system = UiSystem::Find();
  for (const UiNode& n : nodes) {
    if (n.alpha <= 0) continue;
    UiRect px;
    float unit = 1;
    if (!PixelRect(n, px, unit)) continue;
    GameObject* go = n.object;
    if (auto* img = go->GetComponent<Image>(); img && img->enabled()) {
      // A button's own image darkens while held and fades while it cannot be used.
      float shade = 1, alpha = n.alpha;
      if (auto* sel = go->GetComponent<Selectable>(); sel && sel->enabled()) {
        // Being unusable wins over being pressed. The fade touches only the image: at node alpha
        // 0.8 it draws at 0.4, while text on the same object keeps 0.8.
        if (!sel->IsInteractable()) {
          shade = 0.78f;
          alpha *= 0.5f;
        } else if (system && system->IsPressed(go)) {
          shade = 0.78f;
        }
      }
      DrawImage(dl, *img, px, alpha, shade);
    }
    if (auto* txt = go->GetComponent<Text>(); txt && txt->enabled()) DrawText(dl, *txt, n, px, unit);
    // Setting either rect turns the built-in look off, leaving the slider's appearance to the
    // scene's own elements.
    if (auto* s = go->GetComponent<Slider>(); s && s->enabled() && !s->fillRect && !s->handleRect)
      DrawSlider(dl, *s, px, n.alpha);
    if (auto* t = go->GetComponent<Toggle>(); t && t->enabled() && !t->graphic) DrawToggle(dl, *t, px, n.alpha);
    if (auto* d = go->GetComponent<Dropdown>(); d && d->enabled()) DrawDropdownCaption(dl, *d, px, n.alpha);
  }
  if (openDropdown && openDropdown->expanded()) DrawDropdownList(dl, *openDropdown);
}

bool TextShown(const UiNode& n, float fontSize) {
  UiRect px;
  float unit = 1;
  // Uses the same tests as DrawText, so both agree; PixelRect must run first because it sets unit.
  // Alpha and enabled are not considered.
  return PixelRect(n, px, unit) && Readable(n, fontSize * unit);
}

// An empty loader brings the built-in one back.
void SetTextureLoader(TextureLoader loader) { g_loader = std::move(loader); }

}  // namespace engine::uidraw
