// qm_imagecheck FILE [--text X0 Y0 X1 Y1]: checks that a screenshot of the
// game shows a lit world: many distinct colours, green ground, blue water and,
// with --text, near-white text inside the box (pixels, top-left origin).
// Prints what it found; exits 1 when a check fails, 2 on a bad call.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 7) {
    std::fprintf(stderr, "usage: qm_imagecheck FILE [--text X0 Y0 X1 Y1]\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "qm_imagecheck: cannot read %s\n", argv[1]);
    return 1;
  }
  std::set<unsigned> colours;
  long green = 0, blue = 0, text = 0;
  int box[4] = {0, 0, 0, 0};
  const bool checkText = argc == 7 && std::string(argv[2]) == "--text";
  if (checkText)
    for (int i = 0; i < 4; ++i) box[i] = std::atoi(argv[3 + i]);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
      const int r = p[0], g = p[1], b = p[2];
      colours.insert((r << 16) | (g << 8) | b);
      if (g > r + 15 && g > b + 15) ++green;
      if (b > r + 45 && b > g + 15) ++blue;
      if (checkText && x >= box[0] && x < box[2] && y >= box[1] && y < box[3] && r > 235 && g > 235 && b > 235) ++text;
    }
  stbi_image_free(px);
  const long total = static_cast<long>(w) * h;
  std::printf("%s: %dx%d, %zu colours, green %.1f%%, blue %.1f%%, text pixels %ld\n", argv[1], w, h, colours.size(),
              100.0 * green / total, 100.0 * blue / total, text);
  bool ok = true;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "qm_imagecheck: %s\n", what);
    ok = false;
  };
  if (colours.size() < 32) fail("too few colours: the world is not lit");
  if (green < total / 20) fail("no ground (green) in view");
  if (blue < total / 1000) fail("no water (blue) in view");
  if (checkText && text < 50) fail("no text in the text box");
  return ok ? 0 : 1;
}
