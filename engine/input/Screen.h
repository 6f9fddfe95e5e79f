#pragma once
// The size of the drawing surface in pixels. The window sets it when it
// opens and whenever it is resized; headless runs keep 1280 x 720 unless a
// test sets another size.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);  // values below 1 read as 1
  // Pixels per inch of the display (96 when unknown).
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
