#pragma once
// Where UI elements are and how they are seen: the walk from a canvas down
// to its elements that both input and drawing use.
#include <optional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;

struct UiNode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;  // the root canvas
  UiFrame frame;             // the element's plane to the canvas's output
  UiRect localRect;          // in its own plane, relative to its pivot
  UiRect rect;               // pixels (overlay) or canvas units (world canvas)
  float alpha = 1;           // canvas groups' and widgets' alphas, multiplied
  bool interactable = true;  // no group above with interactable off, no closed widget
  bool blocksRaycasts = true;
  int depth = 0;             // 0 the canvas
};

namespace uitree {

// The canvas's own node.
UiNode Root(Canvas* canvas);
// A child's node from its parent's (does not run layout groups).
UiNode Child(const UiNode& parent, GameObject* child);
// The node of any element, walking down from its root canvas; nullopt when
// no canvas roots it.
std::optional<UiNode> Evaluate(const GameObject* go);

// Every active element of every active root canvas, in drawing order:
// world canvases, then overlay canvases, each by sortingOrder then creation,
// each canvas depth-first with parents before children. With
// arrangeLayouts, ArrangeLayouts runs first; with overlayOnly, world
// canvases are left out.
std::vector<UiNode> Collect(bool arrangeLayouts = true, bool overlayOnly = false);

// The layout pass: every enabled layout group on an active element of an
// enabled root canvas, outer groups first, arranges its children in its
// rectangle if anything it reads changed (see LayoutGroup.h).
void ArrangeLayouts();

// Groups and widgets between `go` and its root canvas.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupsOf(const GameObject* go);

}  // namespace uitree
}  // namespace engine
