// Opens a window with a panel of every widget kind and writes a screenshot
// of its fifth frame:   xvfb-run -s "-screen 0 1280x720x24" ui_panel_demo panel.png
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stb_image_write.h>

#include "engine/core/Runner.h"
#include "engine/input/InputModule.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace {

// The scene as JSON, which main() writes to a file for the runner to load. In this raw string a \n
// reaches the JSON parser as an escape and becomes a line break there, and a closing parenthesis
// followed by a quote would end the literal early, so no text may contain that pair. The Overhead
// canvas is 300 x 80 at a scale of 0.01, hence 3 x 0.8 world units. Hp has the same rectangle as
// HpBack and is filled to half, 150 of its 300 units. The Fog label is its 200-wide parent less
// 46, moved right by 23, so it covers 46 to 200 and leaves the left end for the box.
const char* kPanel = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -6], "components": [ { "type": "Camera" } ] },
    { "name": "Overhead", "position": [4.6, 2.6, 0], "scale": [0.01, 0.01, 0.01],
      "components": [ { "type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 9 }, { "type": "RectTransform", "size": [300, 80] } ],
      "children": [ { "name": "Damage", "components": [
          { "type": "Text", "text": "-<size=60>128</size> 暴击", "fontSize": 40, "color": "#ff4040", "alignment": "MiddleCenter" } ] } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1280, 720], "match": 0.5 } ],
      "children": [
        { "name": "Panel", "components": [
            { "type": "RectTransform", "size": [760, 520] },
            { "type": "Image", "color": [0.1, 0.12, 0.16, 0.92] },
            { "type": "Widget", "fadeDuration": 0 } ],
          "children": [
            { "name": "Title", "components": [
                { "type": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [700, 60], "anchoredPosition": [0, -16] },
                { "type": "Text", "fontSize": 34, "alignment": "MiddleCenter", "raycastTarget": false,
                  "text": "修仙 <color=#ffcc33>灵石</color> x<size=44>120</size>" } ] },
            { "name": "Lines", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [340, 90], "anchoredPosition": [30, -90] },
                { "type": "Text", "fontSize": 22, "raycastTarget": false,
                  "text": "第一行：<color=#66ff66>炼气期</color>\n第二行 second line, wrapped when it is too long for the box" } ] },
            { "name": "HpBack", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [300, 28], "anchoredPosition": [420, -96] },
                { "type": "Image", "color": [0.3, 0.05, 0.05, 1] } ] },
            { "name": "Hp", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [300, 28], "anchoredPosition": [420, -96] },
                { "type": "Image", "color": [0.9, 0.2, 0.2, 1], "imageType": "Filled", "fillAmount": 0.5 } ] },
            { "name": "Cooldown", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [80, 80], "anchoredPosition": [420, -150] },
                { "type": "Image", "sprite": "Icons/Skill/火球术" } ],
              "children": [ { "name": "Overlay", "components": [
                { "type": "RectTransform", "stretch": true },
                { "type": "Image", "color": [0, 0, 0, 0.6], "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                  "fillAmount": 0.5, "raycastTarget": false } ] } ] },
            { "name": "Icon2", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [80, 80], "anchoredPosition": [520, -150] },
                { "type": "Image", "sprite": "Icons/Item/回春丹", "color": [0.6, 0.9, 0.6, 1] } ] },
            { "name": "Sprite", "components": [
                { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [80, 80], "anchoredPosition": [620, -150] },
                { "type": "Image", "sprite": "Icons/Gradient", "imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 0.5 } ] },
            { "name": "Ok", "components": [
                { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [180, 60], "anchoredPosition": [30, 30] },
                { "type": "Image", "color": [0.2, 0.45, 0.8, 1] },
                { "type": "Button" } ],
              "children": [ { "name": "Label", "components": [
                { "type": "Text", "text": "确定", "fontSize": 28, "alignment": "MiddleCenter", "raycastTarget": false } ] } ] },
            { "name": "Volume", "components": [
                { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [300, 30], "anchoredPosition": [30, 130] },
                { "type": "Slider", "value": 0.3 } ] },
            { "name": "Fog", "components": [
                { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [200, 36], "anchoredPosition": [30, 190] },
                { "type": "Toggle", "isOn": true } ],
              "children": [ { "name": "Label", "components": [
                { "type": "RectTransform", "stretch": true, "size": [-46, 0], "anchoredPosition": [23, 0] },
                { "type": "Text", "text": "雾效", "fontSize": 24, "alignment": "MiddleLeft", "raycastTarget": false } ] } ] },
            { "name": "Quality", "components": [
                { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [200, 40], "anchoredPosition": [420, 30] },
                { "type": "Image", "color": [0.25, 0.25, 0.3, 1] },
                { "type": "Dropdown", "options": ["低", "中", "高"], "value": 2 } ] }
          ] } ] }
  ]
})";

}  // namespace

// Builds a small asset folder, installs the modules the panel needs and runs the scene for a fixed
// number of frames. The files must be written before Run, which is given that folder as its
// assets.
int main(int argc, char** argv) {
  // Exactly one argument is taken, the picture's path; anything else prints the usage and exits
  // with 2 before a file or window is made.
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_panel_demo OUTPUT.png\n");
    return 2;
  }
  // The folder has a fixed name and is left in place afterwards, so a later run uses it again and
  // writes over its files. Two runs at the same time would share it.
  const auto root = std::filesystem::temp_directory_path() / "qm_ui_panel_demo";
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // well before the runner reads it. Its name without the extension is the scene name set in the
  // options below.
  std::ofstream(root / "scenes" / "UiPanel.json") << kPanel;
  // A sprite file: a 32 x 32 gradient.
  std::filesystem::create_directories(root / "Resources" / "Icons");
  // Four bytes a pixel, red, green, blue and alpha, which makes 4096 in all.
  std::vector<unsigned char> px(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Rows follow one another without padding: pixel x = 3, y = 2 starts at byte (2 * 32 + 3) *
      // 4 = 268.
      unsigned char* p = &px[static_cast<size_t>((y * 32 + x) * 4)];
      // The largest value is 31 * 8 = 248, which still fits a byte; a wider picture with the same
      // factor would wrap round. Red grows to the right and green, on the next line, downwards.
      p[0] = static_cast<unsigned char>(x * 8);
      p[1] = static_cast<unsigned char>(y * 8);
      p[2] = 200;
      // Fully opaque, so what shows through the Sprite image comes from its half fill and not from
      // the picture.
      p[3] = 255;
    }
  // The last argument is the length of a row in bytes, 128. The path under Resources, less its
  // extension, is the name the panel's Sprite image asks for, Icons/Gradient, so the two must
  // change together.
  stbi_write_png((root / "Resources" / "Icons" / "Gradient.png").c_str(), 32, 32, 4, px.data(), 32 * 4);

  // Input, render and UI are enough for this scene; no physics, audio or game module is installed.
  // All three go in before Run loads the scene with its cameras, canvases and widgets.
  engine::InstallInput();
  engine::InstallRender();
  engine::InstallUi();
  engine::Runner::SetWindowFactory(engine::GameWindow::Factory());
  // The options are filled in directly instead of being read from the command line, so the demo's
  // only argument stays the output path.
  engine::RunOptions o;
  o.assets = root;
  o.scene = "UiPanel";
  // Five frames bound the run, so it ends without anyone closing the window, and the picture shows
  // the panel after it has had a few frames to settle.
  o.frames = 5;
  o.screenshot = argv[1];
  // The runner's result becomes the exit code, so a calling script sees what Run reports.
  return engine::Runner::Run(o);
}
