/*
 * Turns a group's rectangle and its children's sizes into anchors, sizes and positions on each
 * child's RectTransform. ArrangeIfChanged compares a key of everything an arrangement depends on
 * with the key kept from the last one, and calls the subclass's Arrange when they differ. Each
 * Arrange walks the same filtered child list, works out offsets from the upper-left corner with y
 * growing downwards, and hands them to Place, which converts them to the y-up plane. ReadFields in
 * a subclass reads the shared padding first, then its own settings.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Inactive children and those about to be destroyed take no cell and leave no gap. Only a child's
// own active flag counts here.
std::vector<Transform*> LaidOutChildren(const Transform* t) {
  std::vector<Transform*> out;
  for (Transform* c : t->children())
    if (c->gameObject() && c->gameObject()->activeSelf() && !c->gameObject()->IsDestroyRequested()) out.push_back(c);
  return out;
}

// The child must have a GameObject, which LaidOutChildren has already checked. An added
// RectTransform starts with its default size of 100 by 100, and a line group then spaces by that.
RectTransform* RectOf(Transform* child) {
  GameObject* go = child->gameObject();
  auto* rt = go->GetComponent<RectTransform>();
  return rt ? rt : go->AddComponent<RectTransform>();
}

// The size a child has of its own along each axis (its stretched size when
// its anchors are apart).
Vector2 OwnSize(RectTransform* rt, const UiRect& parent) {
  // Has to be read before Place makes the anchors coincide. With x anchors 0 and 1, a parent 300
  // wide and sizeDelta.x -20 the width is 280; Place stores that 280 as a fixed size, which later
  // passes read back.
  return (rt->anchorMax - rt->anchorMin) * parent.size() + rt->sizeDelta;
}

}  // namespace

// With both anchors on the parent's upper-left corner, sizeDelta is the whole size, and a size
// part of zero or less keeps the child's current one. The position is that of the pivot, so its
// distance from the child's upper-left corner is added: offset {10, 20}, size {100, 50} and a
// centred pivot give {60, -45}.
void LayoutGroup::Place(Transform* child, const Vector2& offset, const Vector2& size) {
  RectTransform* rt = RectOf(child);
  rt->SetAnchors({0, 1}, {0, 1});
  if (size.x > 0) rt->sizeDelta.x = size.x;
  if (size.y > 0) rt->sizeDelta.y = size.y;
  const Vector2 s = rt->sizeDelta;
  rt->SetAnchoredPosition({offset.x + rt->pivot.x * s.x, -offset.y - (1 - rt->pivot.y) * s.y});
}

void LayoutGroup::Awake() { UiSystem::Get().AddLayoutGroup(this); }

bool LayoutGroup::AppendSettings(std::vector<float>&) const { return false; }

// Floats are compared by their bits, so a NaN setting still matches itself and does not force an
// arrangement on every pass.
bool LayoutGroup::MakeKey(const UiRect& rect, std::vector<uint32_t>& out) const {
  out.clear();
  static thread_local std::vector<float> settings;
  settings.assign({rect.x, rect.y, rect.width, rect.height, paddingLeft, paddingRight, paddingTop, paddingBottom});
  if (!AppendSettings(settings)) return false;
  auto bits = [&out](float v) { out.push_back(std::bit_cast<uint32_t>(v)); };
  auto pointer = [&out](const void* p) {
    const auto v = reinterpret_cast<uintptr_t>(p);
    out.push_back(static_cast<uint32_t>(v));
    // Widened to 64 bits first, because shifting a 32-bit value by 32 is undefined.
    out.push_back(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
  };
  for (float v : settings) bits(v);
  for (Transform* c : transform()->children()) {
    GameObject* go = c->gameObject();
    pointer(c);
    if (!go) continue;
    out.push_back((go->activeSelf() ? 1u : 0u) | (go->IsDestroyRequested() ? 2u : 0u));
    const auto* rt = go->GetComponent<RectTransform>();
    // A null pointer is recorded too, so a RectTransform added later changes the key.
    pointer(rt);
    if (!rt) continue;
    for (const Vector2& v : {rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta, rt->anchoredPosition()}) {
      bits(v.x);
      bits(v.y);
    }
  }
  return true;
}

void LayoutGroup::ArrangeIfChanged(const UiRect& rect) {
  static thread_local std::vector<uint32_t> now;
  if (hasKey_ && MakeKey(rect, now) && now == key_) return;
  Arrange(rect);
  // The key is built again after Arrange because Arrange moves and resizes the children; a key
  // from before it would hold their old values and fail to match on the next pass.
  hasKey_ = MakeKey(rect, key_);
}

void LayoutGroup::ReadFields(const FieldReader& f) {
  std::vector<float> pad;
  if (f.Read("padding", pad)) {
    if (pad.size() != 4) throw std::runtime_error("field 'padding' should be [left, right, top, bottom]");
    paddingLeft = pad[0];
    paddingRight = pad[1];
    paddingTop = pad[2];
    paddingBottom = pad[3];
  }
}

// ---------------------------------------------------------------- grid

int GridLayoutGroup::Columns(const UiRect& rect, int children) const {
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up: 7 children in 3 rows need 3 columns. The count is an upper limit on rows, as 4
      // children give 2 columns and so fill only 2 rows.
      return std::max(1, (children + rows - 1) / rows);
    }
    case Constraint::Flexible:
      break;
  }
  // n columns have n - 1 gaps, so one extra spacing makes the width a multiple of the step.
  // Without padding, width 320, cells of 100 and spacing 10 give 330 / 110 = 3; the small term
  // added below keeps a quotient just under a whole number from losing a column.
  const float usable = rect.width - paddingLeft - paddingRight + spacing.x;
  const float step = cellSize.x + spacing.x;
  return step > 0 ? std::max(1, static_cast<int>(std::floor(usable / step + 1e-4f))) : 1;
}

void GridLayoutGroup::Arrange(const UiRect& rect) {
  const auto children = LaidOutChildren(transform());
  const int cols = Columns(rect, static_cast<int>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) {
    // Columns never returns less than 1, so neither operation can divide by zero.
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Place(children[i],
          {paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x),
           paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y)},
          cellSize);
  }
}

bool GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                         static_cast<float>(constraintCount)});
  return true;
}

void GridLayoutGroup::ReadFields(const FieldReader& f) {
  LayoutGroup::ReadFields(f);
  f.Read("cellSize", cellSize);
  f.Read("spacing", spacing);
  uifields::ReadEnum(f, "constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
  f.Read("constraintCount", constraintCount);
}

// ---------------------------------------------------------------- lines

void VerticalLayoutGroup::Arrange(const UiRect& rect) {
  float y = paddingTop;
  for (Transform* c : LaidOutChildren(transform())) {
    RectTransform* rt = RectOf(c);
    Vector2 size = OwnSize(rt, rect);
    // When the padding uses up the whole width this is not positive, and Place then leaves the
    // child's width alone.
    if (childForceExpand) size.x = rect.width - paddingLeft - paddingRight;
    Place(c, {paddingLeft, y}, size);
    // Uses the size Place left on the child, which is the final one. Top padding 10, heights 30
    // and 50 and spacing 5 put the children at 10 and 45.
    y += rt->sizeDelta.y + spacing;
  }
}

bool VerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {spacing, childForceExpand ? 1.0f : 0.0f});
  return true;
}

void VerticalLayoutGroup::ReadFields(const FieldReader& f) {
  LayoutGroup::ReadFields(f);
  f.Read("spacing", spacing);
  f.Read("childForceExpand", childForceExpand);
}

void HorizontalLayoutGroup::Arrange(const UiRect& rect) {
  float x = paddingLeft;
  for (Transform* c : LaidOutChildren(transform())) {
    RectTransform* rt = RectOf(c);
    Vector2 size = OwnSize(rt, rect);
    if (childForceExpand) size.y = rect.height - paddingTop - paddingBottom;
    Place(c, {x, paddingTop}, size);
    x += rt->sizeDelta.x + spacing;
  }
}

// Any further setting that Arrange comes to read must be added here, or changing it would not
// trigger a new arrangement.
bool HorizontalLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {spacing, childForceExpand ? 1.0f : 0.0f});
  return true;
}

void HorizontalLayoutGroup::ReadFields(const FieldReader& f) {
  LayoutGroup::ReadFields(f);
  f.Read("spacing", spacing);
  f.Read("childForceExpand", childForceExpand);
}

}  // namespace engine
