// qm_imagecheck FILE [--screen] [--text X0 Y0 X1 Y1] [--red MIN X0 Y0 X1 Y1]
//                    [--pixels NAME KIND FX0 FY0 FX1 FY1 PERMILLE]...
//                    [--at-most NAME KIND FX0 FY0 FX1 FY1 PERMILLE]...: checks a
// screenshot of the game. By default it must show a lit world: many distinct
// colours, green ground and blue water. --screen is a front-end screen
// instead (a few colours will do, no world needed). --text wants near-white
// text inside the box (pixels, top-left origin); --red wants at least MIN
// strongly red pixels inside its box (red monsters in view, away from the
// HUD's red bars).
// --pixels wants at least PERMILLE thousandths of a box (given as fractions
// of the image's width and height, top-left origin, so that one check fits
// every screen size) to have pixels of KIND; --at-most wants no more than
// PERMILLE of its box to have them (nothing drawn where it should not be):
//   white     every channel above 235 (text)
//   light     every channel above 175
//   dark      every channel below 80
//   blue      blue well above red and green (the blue race's body, water)
//   #rrggbb   within 24 of that colour in every channel
//   #rrggbb/T within T of it (an opaque panel: nothing shows through)
// NAME says what the box should show ("hp bar", "joystick"), for the messages.
// Prints what it found; exits 1 when a check fails, 2 on a bad call.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct PixelCheck {
  std::string name, kind;
  double box[4] = {0, 0, 0, 0};
  double permille = 0;
  int rgb[3] = {0, 0, 0};
  int tolerance = 24;
  bool atMost = false;
};

bool Matches(const PixelCheck& c, int r, int g, int b) {
  if (c.kind == "white") return r > 235 && g > 235 && b > 235;
  if (c.kind == "light") return r > 175 && g > 175 && b > 175;
  if (c.kind == "dark") return r < 80 && g < 80 && b < 80;
  if (c.kind == "blue") return b > r + 45 && b > g + 15;
  const int t = c.tolerance;
  return std::abs(r - c.rgb[0]) <= t && std::abs(g - c.rgb[1]) <= t && std::abs(b - c.rgb[2]) <= t;
}

// Reads "--pixels NAME KIND FX0 FY0 FX1 FY1 PERMILLE" at argv[i]; false on a bad kind.
bool ReadPixelCheck(char** argv, int i, PixelCheck& c) {
  c.name = argv[i + 1];
  c.kind = argv[i + 2];
  for (int k = 0; k < 4; ++k) c.box[k] = std::atof(argv[i + 3 + k]);
  c.permille = std::atof(argv[i + 7]);
  if (c.kind.size() >= 7 && c.kind[0] == '#' && (c.kind.size() == 7 || c.kind[7] == '/')) {
    if (c.kind.size() > 8) c.tolerance = std::atoi(c.kind.c_str() + 8);
    const unsigned long v = std::strtoul(c.kind.substr(1, 6).c_str(), nullptr, 16);
    c.rgb[0] = static_cast<int>((v >> 16) & 255);
    c.rgb[1] = static_cast<int>((v >> 8) & 255);
    c.rgb[2] = static_cast<int>(v & 255);
    return true;
  }
  return c.kind == "white" || c.kind == "light" || c.kind == "dark" || c.kind == "blue";
}

}  // namespace

int main(int argc, char** argv) {
  bool screen = false, checkText = false;
  long minRed = -1;
  int box[4] = {0, 0, 0, 0};
  int redBox[4] = {0, 0, 0, 0};
  std::vector<PixelCheck> checks;
  bool bad = argc < 2;
  for (int i = 2; i < argc && !bad; ++i) {
    const std::string a = argv[i];
    if (a == "--screen") {
      screen = true;
    } else if (a == "--text" && i + 4 < argc) {
      checkText = true;
      for (int k = 0; k < 4; ++k) box[k] = std::atoi(argv[++i]);
    } else if (a == "--red" && i + 5 < argc) {
      minRed = std::atol(argv[++i]);
      for (int k = 0; k < 4; ++k) redBox[k] = std::atoi(argv[++i]);
    } else if ((a == "--pixels" || a == "--at-most") && i + 7 < argc) {
      PixelCheck c;
      bad = !ReadPixelCheck(argv, i, c);
      c.atMost = a == "--at-most";
      checks.push_back(c);
      i += 7;
    } else {
      bad = true;
    }
  }
  if (bad) {
    std::fprintf(stderr,
                 "usage: qm_imagecheck FILE [--screen] [--text X0 Y0 X1 Y1] [--red MIN X0 Y0 X1 Y1]\n"
                 "                    [--pixels NAME KIND FX0 FY0 FX1 FY1 PERMILLE]...\n"
                 "                    [--at-most NAME KIND FX0 FY0 FX1 FY1 PERMILLE]...\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "qm_imagecheck: cannot read %s\n", argv[1]);
    return 1;
  }
  std::set<unsigned> colours;
  long green = 0, blue = 0, text = 0, red = 0;
  std::vector<long> found(checks.size(), 0), area(checks.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
      const int r = p[0], g = p[1], b = p[2];
      colours.insert((r << 16) | (g << 8) | b);
      if (g > r + 15 && g > b + 15) ++green;
      if (b > r + 45 && b > g + 15) ++blue;
      if (r > g + 70 && r > b + 70 && x >= redBox[0] && x < redBox[2] && y >= redBox[1] && y < redBox[3]) ++red;
      if (checkText && x >= box[0] && x < box[2] && y >= box[1] && y < box[3] && r > 235 && g > 235 && b > 235) ++text;
      const double fx = (x + 0.5) / w, fy = (y + 0.5) / h;
      for (size_t k = 0; k < checks.size(); ++k) {
        const PixelCheck& c = checks[k];
        if (fx < c.box[0] || fx >= c.box[2] || fy < c.box[1] || fy >= c.box[3]) continue;
        ++area[k];
        if (Matches(c, r, g, b)) ++found[k];
      }
    }
  stbi_image_free(px);
  const long total = static_cast<long>(w) * h;
  std::printf("%s: %dx%d, %zu colours, green %.1f%%, blue %.1f%%, red pixels %ld, text pixels %ld\n", argv[1], w, h,
              colours.size(), 100.0 * green / total, 100.0 * blue / total, red, text);
  bool ok = true;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "qm_imagecheck: %s\n", what.c_str());
    ok = false;
  };
  if (screen) {
    if (colours.size() < 8) fail("too few colours: nothing is drawn");
  } else {
    if (colours.size() < 32) fail("too few colours: the world is not lit");
    if (green < total / 20) fail("no ground (green) in view");
    if (blue < total / 1000) fail("no water (blue) in view");
  }
  if (checkText && text < 50) fail("no text in the text box");
  if (minRed >= 0 && red < minRed) fail("too few red pixels: no red monster in view");
  for (size_t k = 0; k < checks.size(); ++k) {
    const double got = area[k] ? 1000.0 * found[k] / area[k] : 0;
    std::printf("  %s: %.1f permille %s\n", checks[k].name.c_str(), got, checks[k].kind.c_str());
    if (checks[k].atMost) {
      if (got > checks[k].permille) fail(checks[k].name + " (" + checks[k].kind + ") where nothing of it belongs");
    } else if (got < checks[k].permille) {
      fail("no " + checks[k].name + " (" + checks[k].kind + ") where it belongs");
    }
  }
  return ok ? 0 : 1;
}
