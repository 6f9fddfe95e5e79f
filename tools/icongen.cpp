// qm_icongen RESOURCES FONT STAMP: writes the game's icons, one PNG at every
// imagePath of the skill, item, potion, equipment and creature tables
// (RESOURCES/<imagePath>.png, 96 x 96): a rounded tile coloured by kind
// (a skill by its element, equipment by its grade, a potion by what it
// restores, an item by its use, a creature by its stars, in a gold frame)
// with a frame and the first character of the record's name drawn with
// FONT. Output is the same on every run; each file
// is written atomically and only when its bytes change; STAMP is touched at
// the end. A path shared by two records takes the first one's icon (potions
// before items).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/FileUtil.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace {

constexpr int kSize = 96;

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

struct Icon {
  std::string path;  // resource path
  std::string glyph; // UTF-8 of one character
  Rgb tile, frame;
};

// The first code point of a UTF-8 text.
uint32_t FirstCodePoint(const std::string& s, std::string* utf8) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (static_cast<int>(s.size()) < n) return 0;
  *utf8 = s.substr(0, static_cast<size_t>(n));
  uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
  for (int i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[static_cast<size_t>(i)]) & 0x3F);
  return cp;
}

class Painter {
 public:
  explicit Painter(const std::vector<unsigned char>& font) : ok_(stbtt_InitFont(&info_, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)) != 0) {}
  bool ok() const { return ok_; }

  std::vector<unsigned char> Paint(const Icon& icon) {
    std::vector<unsigned char> px(static_cast<size_t>(kSize * kSize * 4), 0);
    const float radius = 14, border = 5;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Distance outside the rounded square (negative inside).
        const float cx = std::max(std::abs(x + 0.5f - kSize / 2.0f) - (kSize / 2.0f - radius), 0.0f);
        const float cy = std::max(std::abs(y + 0.5f - kSize / 2.0f) - (kSize / 2.0f - radius), 0.0f);
        const float d = std::sqrt(cx * cx + cy * cy) - radius;
        const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (cover <= 0) continue;
        const float shade = 1.15f - 0.45f * static_cast<float>(y) / kSize;  // lit from above
        Rgb c = d > -border ? icon.frame : Mix(icon.tile, Rgb{shade * icon.tile.r, shade * icon.tile.g, shade * icon.tile.b}, 1.0f);
        Put(px, x, y, c, cover);
      }
    std::string utf8;
    const uint32_t cp = FirstCodePoint(icon.glyph, &utf8);
    if (cp) Glyph(px, static_cast<int>(cp));
    return px;
  }

 private:
  static void Put(std::vector<unsigned char>& px, int x, int y, Rgb c, float a) {
    unsigned char* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
    auto to8 = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const float old = p[3] / 255.0f;
    const float outA = a + old * (1 - a);
    auto blend = [&](unsigned char o, float n) {
      return outA > 0 ? to8((n * a + (o / 255.0f) * old * (1 - a)) / outA) : static_cast<unsigned char>(0);
    };
    p[0] = blend(p[0], c.r);
    p[1] = blend(p[1], c.g);
    p[2] = blend(p[2], c.b);
    p[3] = to8(outA);
  }

  void Glyph(std::vector<unsigned char>& px, int cp) {
    const float scale = stbtt_ScaleForPixelHeight(&info_, 62);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* bmp = stbtt_GetCodepointBitmap(&info_, scale, scale, cp, &w, &h, &xoff, &yoff);
    if (!bmp) return;
    const int ox = (kSize - w) / 2, oy = (kSize - h) / 2;
    for (int pass = 0; pass < 2; ++pass) {  // a dark shadow, then the white glyph
      const int dx = pass == 0 ? 2 : 0, dy = pass == 0 ? 3 : 0;
      const Rgb c = pass == 0 ? Rgb{0.05f, 0.05f, 0.08f} : Rgb{1, 1, 1};
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int tx = ox + x + dx, ty = oy + y + dy;
          if (tx < 0 || ty < 0 || tx >= kSize || ty >= kSize) continue;
          const float a = bmp[y * w + x] / 255.0f * (pass == 0 ? 0.7f : 1.0f);
          if (a > 0) Put(px, tx, ty, c, a);
        }
    }
    stbtt_FreeBitmap(bmp, nullptr);
  }

  stbtt_fontinfo info_{};
  bool ok_ = false;
};

// Colours: by element, grade, what a potion restores, an item's use.
Rgb Darker(Rgb c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f}; }

Rgb SkillColour(const qmgame::QmSkillInfo& s) {
  if (s.fireHit > 0) return {0.85f, 0.3f, 0.15f};
  if (s.bingHit > 0) return {0.25f, 0.6f, 0.9f};
  if (s.poisonHit > 0) return {0.3f, 0.65f, 0.25f};
  if (s.leiHit > 0) return {0.55f, 0.35f, 0.85f};
  return {0.75f, 0.6f, 0.25f};
}

Rgb GradeColour(int32_t grade) {
  switch (grade) {
    case 1: return {0.55f, 0.58f, 0.62f};
    case 2: return {0.25f, 0.62f, 0.3f};
    case 3: return {0.25f, 0.45f, 0.85f};
    default: return {0.62f, 0.3f, 0.8f};
  }
}

std::vector<Icon> AllIcons() {
  std::vector<Icon> icons;
  std::set<std::string> seen;
  auto add = [&](const std::string& path, const std::string& name, Rgb tile, Rgb frame) {
    if (path.size() < 2 || name.empty() || !seen.insert(path).second) return;
    icons.push_back({path, name, tile, frame});
  };
  for (const auto& s : qmgame::QmSkillInfoArray::GetInstance().allSkillList()) {
    const Rgb c = SkillColour(*s);
    add(s->imagePath, s->name, c, Darker(c));
  }
  for (const auto& z : qmgame::QmZbInfoArray::GetInstance().allZbList()) {
    const Rgb c = GradeColour(z->levelType);
    add(z->imagePath, z->name, Mix(c, Rgb{0.12f, 0.12f, 0.16f}, 0.35f), c);
  }
  for (const auto& y : qmgame::QmYpInfoArray::GetInstance().allYpList()) {
    const Rgb c = y->hp > 0 ? Rgb{0.8f, 0.2f, 0.25f} : Rgb{0.2f, 0.4f, 0.85f};
    add(y->imagePath, y->name, c, Rgb{0.95f, 0.8f, 0.35f});
  }
  for (const auto& w : qmgame::QmWpInfoArray::GetInstance().allWpList()) {
    const Rgb c = w->wpType == qmgame::QmWpType::hecheng ? Rgb{0.35f, 0.6f, 0.3f}
                  : w->name == "寒铁"                      ? Rgb{0.45f, 0.55f, 0.65f}
                                                           : Rgb{0.6f, 0.45f, 0.3f};
    add(w->imagePath, w->name, c, Darker(c));
  }
  for (const auto& g : qmgame::QmGwInfoArray::GetInstance().allGwList()) {
    const Rgb c = GradeColour(g->starCount - 2);  // 3 stars grey, 4 green, 5 blue
    add(g->imagePath, g->name, Mix(c, Rgb{0.12f, 0.12f, 0.16f}, 0.35f), Rgb{0.95f, 0.8f, 0.35f});
  }
  return icons;
}

void WritePng(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qm_icongen RESOURCES FONT STAMP\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::ifstream fontFile(argv[2], std::ios::binary);
  const std::vector<unsigned char> font((std::istreambuf_iterator<char>(fontFile)), std::istreambuf_iterator<char>());
  Painter painter(font);
  if (font.empty() || !painter.ok()) {
    std::fprintf(stderr, "qm_icongen: cannot read the font %s (install fonts-wqy-microhei)\n", argv[2]);
    return 1;
  }
  int written = 0;
  for (const Icon& icon : AllIcons()) {
    const auto px = painter.Paint(icon);
    std::string png;
    stbi_write_png_to_func(WritePng, &png, kSize, kSize, 4, px.data(), kSize * 4);
    const auto file = root / (icon.path + ".png");
    if (engine::ReadWholeFile(file).value_or("") == png) continue;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!engine::WriteFileAtomically(file, png, &error)) {
      std::fprintf(stderr, "qm_icongen: %s: %s\n", file.string().c_str(), error.c_str());
      return 1;
    }
    ++written;
  }
  std::string error;
  if (!engine::WriteFileAtomically(argv[3], std::to_string(written) + " icons written\n", &error)) {
    std::fprintf(stderr, "qm_icongen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
