#pragma once
// Layout groups place their active children (in child order) inside their
// own rectangle each frame, before input and drawing, so children made at run
// time line up without code. Each child gets anchors and pivot at the upper
// left and its position set; a grid also sets the size of each child to the
// cell size. Children without a RectTransform get one.
//
// The UI system's layout pass (uitree::ArrangeLayouts) visits only the
// groups, outer groups before the groups inside them, and arranges a group
// only when its rectangle, its settings or one of its children (which, their
// order, activity, anchors, pivot, size or position) changed since it last
// arranged them. A subclass tells its settings by AppendSettings; one that
// does not is arranged on every pass. A subclass that overrides Awake calls
// LayoutGroup::Awake (it registers the group with the pass).
//
// Scene fields: "padding" [left, right, top, bottom], "spacing" (a number;
// [x, y] for a grid), and
//   GridLayoutGroup:       "cellSize" [w, h], "constraint" ("Flexible",
//                          "FixedColumnCount", "FixedRowCount"),
//                          "constraintCount";
//   Vertical/Horizontal:   "childForceExpand" (stretch children across the
//                          group; default true).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

  // Places the children inside `rect`, this element's rectangle in its own
  // plane (relative to its pivot).
  virtual void Arrange(const UiRect& rect) = 0;
  // Arrange, unless nothing it reads changed since the last arrangement.
  void ArrangeIfChanged(const UiRect& rect);

  void Awake() override;
  void ReadFields(const FieldReader& f) override;

 protected:
  // Puts `child`'s upper-left corner at `topLeft` (in this element's plane)
  // and, when size has positive parts, sets them.
  void Place(Transform* child, const Vector2& topLeft, const Vector2& size);
  // Appends every setting Arrange reads besides the padding; false (the
  // default) when the subclass does not tell them.
  virtual bool AppendSettings(std::vector<float>& out) const;

 private:
  // What Arrange reads and writes, as bits; false when it cannot be told.
  bool MakeKey(const UiRect& rect, std::vector<uint32_t>& out) const;
  std::vector<uint32_t> key_;  // as the last arrangement left it
  bool hasKey_ = false;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns used for `rect` and `children` children.
  int Columns(const UiRect& rect, int children) const;
  void Arrange(const UiRect& rect) override;
  void ReadFields(const FieldReader& f) override;

 protected:
  bool AppendSettings(std::vector<float>& out) const override;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpand = true;
  void Arrange(const UiRect& rect) override;
  void ReadFields(const FieldReader& f) override;

 protected:
  bool AppendSettings(std::vector<float>& out) const override;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpand = true;
  void Arrange(const UiRect& rect) override;
  void ReadFields(const FieldReader& f) override;

 protected:
  bool AppendSettings(std::vector<float>& out) const override;
};

}  // namespace engine
