// qm_imagecheck FILE [--screen] [--text X0 Y0 X1 Y1] [--red MIN X0 Y0 X1 Y1]: checks a
// screenshot of the game. By default it must show a lit world: many distinct
// colours, green ground and blue water. --screen is a front-end screen
// instead (a few colours will do, no world needed). --text wants near-white
// text inside the box (pixels, top-left origin); --red wants at least MIN
// strongly red pixels inside its box (red monsters in view, away from the
// HUD's red bars).
// Prints what it found; exits 1 when a check fails, 2 on a bad call.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
  bool screen = false, checkText = false;
  long minRed = -1;
  int box[4] = {0, 0, 0, 0};
  int redBox[4] = {0, 0, 0, 0};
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
    } else {
      bad = true;
    }
  }
  if (bad) {
    std::fprintf(stderr, "usage: qm_imagecheck FILE [--screen] [--text X0 Y0 X1 Y1] [--red MIN X0 Y0 X1 Y1]\n");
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
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
      const int r = p[0], g = p[1], b = p[2];
      colours.insert((r << 16) | (g << 8) | b);
      if (g > r + 15 && g > b + 15) ++green;
      if (b > r + 45 && b > g + 15) ++blue;
      if (r > g + 70 && r > b + 70 && x >= redBox[0] && x < redBox[2] && y >= redBox[1] && y < redBox[3]) ++red;
      if (checkText && x >= box[0] && x < box[2] && y >= box[1] && y < box[3] && r > 235 && g > 235 && b > 235) ++text;
    }
  stbi_image_free(px);
  const long total = static_cast<long>(w) * h;
  std::printf("%s: %dx%d, %zu colours, green %.1f%%, blue %.1f%%, red pixels %ld, text pixels %ld\n", argv[1], w, h,
              colours.size(), 100.0 * green / total, 100.0 * blue / total, red, text);
  bool ok = true;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "qm_imagecheck: %s\n", what);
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
  return ok ? 0 : 1;
}
