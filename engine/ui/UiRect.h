#pragma once
// Axis-aligned rectangles in pixels or canvas units (y up).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct UiRect {
  float x = 0, y = 0;  // the lower-left corner
  float width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  // Half-open on the upper edges, so that two touching rects never both hold a point.
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  static UiRect FromMinMax(const Vector2& lo, const Vector2& hi) {
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Maps a node's local plane (its pivot at the origin) to its canvas's
// output: screen pixels on an overlay canvas, canvas units on a world canvas.
struct UiFrame {
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  Vector2 Apply(const Vector2& local) const { return offset + scale * local; }
  UiRect Apply(const UiRect& r) const { return UiRect::FromMinMax(Apply(r.min()), Apply(r.max())); }
};

}  // namespace engine
