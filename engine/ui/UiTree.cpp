/*
 * Turns the transform hierarchy under each root canvas into UiNodes holding rectangle, alpha and
 * input flags. Root makes the canvas's node and Child derives every further node from its
 * parent's, so a node is only as current as the chain above it. Collect walks whole trees this
 * way, while Evaluate rebuilds a single chain. ArrangeLayouts has to run before rectangles are
 * read, because arranging a group can move what lies below it.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::uitree {
namespace {

// Folds one object's groups into running values. The flags only ever go from true to false, so a
// descendant cannot take back input that an ancestor refused. Alphas multiply: 0.5 under 0.5 gives
// 0.25. A disabled CanvasGroup is passed over, but a Widget counts whether or not it is enabled.
void ApplyGroups(const GameObject* go, float& alpha, bool& interactable, bool& blocks) {
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    alpha *= g->alpha;
    interactable = interactable && g->interactable;
    blocks = blocks && g->blocksRaycasts;
  }
  if (auto* w = go->GetComponent<Widget>()) {
    alpha *= w->alpha();
    if (!w->acceptsInput()) interactable = blocks = false;
  }
}

void Visit(const UiNode& node, std::vector<UiNode>& out) {
  out.push_back(node);
  for (Transform* t : node.object->transform()->children()) {
    GameObject* child = t->gameObject();
    // A child that is skipped takes its whole subtree with it.
    if (child && child->activeInHierarchy() && !child->IsDestroyRequested()) Visit(Child(node, child), out);
  }
}

// The root canvas a frame walks down from to reach `go` (Collect's rules:
// enabled, and no object on the way asked to be destroyed), and the number
// of steps from it; null when the walk does not reach `go`.
Canvas* WalkedRoot(const GameObject* go, int& depth) {
  Canvas* root = nullptr;
  depth = 0;
  int steps = 0;
  for (const Transform* t = go->transform(); t; t = t->parent(), ++steps) {
    const GameObject* g = t->gameObject();
    if (!g) continue;
    if (g->IsDestroyRequested()) return nullptr;
    if (auto* c = g->GetComponent<Canvas>()) {
      // No break here: a canvas higher up replaces this one, so the outermost wins. A group two
      // steps below a canvas that sits one step under the root canvas gets depth 3.
      root = c;
      depth = steps;
    }
  }
  return root && root->enabled() ? root : nullptr;
}

}  // namespace

UiNode Root(Canvas* canvas) {
  UiNode n;
  n.object = canvas->gameObject();
  n.canvas = canvas;
  n.localRect = canvas->rect();
  if (!canvas->isWorldSpace()) {
    const float sf = canvas->scaleFactor();
    n.frame.scale = {sf, sf};
  }
  n.rect = n.frame.Apply(n.localRect);
  ApplyGroups(n.object, n.alpha, n.interactable, n.blocksRaycasts);
  return n;
}

UiNode Child(const UiNode& parent, GameObject* child) {
  UiNode n;
  n.object = child;
  n.canvas = parent.canvas;
  n.depth = parent.depth + 1;
  const auto* rt = child->GetComponent<RectTransform>();
  const RectTransform::Placement p =
      rt ? rt->PlaceIn(parent.localRect) : RectTransform::PlaceDefault(child->transform(), parent.localRect);
  const Vector3& s = child->transform()->localScale();
  n.frame.offset = parent.frame.Apply(p.pivotInParent);
  // Scales multiply down the chain: a canvas factor of 2 and a local scale of 0.5 give 1. Only x
  // and y count, and the local rotation is not read.
  n.frame.scale = parent.frame.scale * Vector2{s.x, s.y};
  n.localRect = p.rect;
  n.rect = n.frame.Apply(p.rect);
  n.alpha = parent.alpha;
  n.interactable = parent.interactable;
  n.blocksRaycasts = parent.blocksRaycasts;
  ApplyGroups(child, n.alpha, n.interactable, n.blocksRaycasts);
  return n;
}

std::optional<UiNode> Evaluate(const GameObject* go) {
  Canvas* canvas = Canvas::RootOf(go);
  if (!canvas) return std::nullopt;
  std::vector<GameObject*> chain;
  // Gathered from the element upwards without the canvas's object, then replayed in reverse. For
  // the canvas's own object the chain stays empty and Root's node is the answer.
  for (Transform* t = go->transform(); t && t->gameObject() != canvas->gameObject(); t = t->parent())
    chain.push_back(t->gameObject());
  UiNode n = Root(canvas);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) n = Child(n, *it);
  return n;
}

void ArrangeLayouts() {
  UiSystem* ui = UiSystem::Find();
  if (!ui) return;
  struct Due {
    int depth;
    LayoutGroup* group;
  };
  std::vector<Due> due;
  for (LayoutGroup* g : ui->LiveLayoutGroups()) {
    const GameObject* go = g->gameObject();
    int depth = 0;
    if (!g->enabled() || !go->activeInHierarchy() || !WalkedRoot(go, depth)) continue;
    due.push_back({depth, g});
  }
  // Outer groups place the groups inside them before those arrange.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.depth < b.depth; });
  // The node is evaluated here and not while collecting, since an outer group arranged earlier in
  // this loop may have changed this group's rectangle.
  for (const Due& d : due)
    if (auto node = Evaluate(d.group->gameObject())) d.group->ArrangeIfChanged(node->localRect);
}

std::vector<UiNode> Collect(bool arrangeLayouts, bool overlayOnly) {
  if (arrangeLayouts) ArrangeLayouts();
  // The system's list of woken canvases holds every canvas of an active
  // object, in the order of their objects' creation.
  std::vector<Canvas*> canvases;
  if (UiSystem* ui = UiSystem::Find())
    for (Canvas* c : ui->LiveCanvases()) {
      const GameObject* go = c->gameObject();
      if (!go->activeInHierarchy() || go->IsDestroyRequested()) continue;
      if (overlayOnly && c->isWorldSpace()) continue;
      // A canvas nested in another is not its own root. It is left out here because the walk from
      // the outer canvas already reaches its elements.
      if (c->enabled() && Canvas::RootOf(go) == c) canvases.push_back(c);
    }
  // World canvases lie in the scene, under every overlay canvas.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    // The kind of canvas outranks sortingOrder: a world canvas of order 5 still comes before an
    // overlay canvas of order 0.
    if (a->isWorldSpace() != b->isWorldSpace()) return a->isWorldSpace();
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<UiNode> out;
  for (Canvas* c : canvases) Visit(Root(c), out);
  return out;
}

GroupState GroupsOf(const GameObject* go) {
  GroupState s;
  Canvas* canvas = Canvas::RootOf(go);
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    // Applied before the break below, so the canvas's own groups count, as they do in Root.
    ApplyGroups(t->gameObject(), s.alpha, s.interactable, s.blocksRaycasts);
    if (canvas && t->gameObject() == canvas->gameObject()) break;
  }
  return s;
}

}  // namespace engine::uitree
