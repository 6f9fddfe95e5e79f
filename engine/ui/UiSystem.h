#pragma once
// The UI system: each frame it
//   - at the frame's start (after input, before everything else): arranges
//     layout groups, finds what lies under every pointer, routes the pointer
//     events (see PointerEvents.h) and claims the pointers that went down
//     over the UI, so that they drive neither the joystick nor the camera
//     (with no pointer down or known, and for world canvases, which take no
//     pointer, the elements are not walked at all);
//   - after Update: moves widget fades and tweens on by the scaled frame time;
//   - in the GUI pass: draws every canvas when a GUI context exists (nothing
//     is drawn headless, yet every element stays readable there).
// It is made on first use (a canvas or widget waking, a tween starting).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class Dropdown;
class LayoutGroup;
class Widget;
namespace tween {
struct Core;
}

class UiSystem final : public EngineSystem {
 public:
  static UiSystem& Get();
  static UiSystem* Find();  // null when not made yet

  int order() const override { return Order(SystemOrder::Ui); }
  void OnFrameBegin() override;
  void OnAfterUpdate(float deltaTime) override;
  void OnGui() override;

  // Pixels a pressed pointer must move before a drag begins.
  float dragThreshold = 10;

  // ---- queries ----
  // The element that takes the pointer at a screen point (bottom-left
  // origin), or null.
  GameObject* RaycastAt(const Vector2& screen);
  // Every element as it stands now (layout groups arranged), in drawing order.
  std::vector<UiNode> Nodes() { return uitree::Collect(true); }
  // The pointer is over an element (as of this frame's routing).
  bool IsPointerOverUi(int pointerId) const;
  // A pointer is held down on `go` or on an element under it.
  bool IsPressed(const GameObject* go) const;
  // The screen rectangle of an element of an overlay canvas.
  static std::optional<UiRect> ScreenRect(const GameObject* go);
  // Active under an active canvas with some alpha left after its groups and
  // widgets (its own graphic's alpha counts when it has one).
  static bool IsVisible(const GameObject* go);

  // ---- world canvases ----
  // Where a world point lands on the screen: x, y pixels (bottom-left
  // origin), z > 0 in front of the camera; set by whoever owns the camera.
  using WorldToScreen = std::function<Vector3(const Vector3& world)>;
  static void SetWorldToScreen(WorldToScreen f);
  static const WorldToScreen& worldToScreen();

  // ---- used by the toolkit ----
  // Every canvas that has woken (a canvas wakes when its object is first
  // active, so every canvas on an active object is here), in the creation
  // order of their objects, destroyed ones dropped. Callers still check
  // activity, enabling and rooting: the list only spares the frame a walk
  // over every object.
  void AddCanvas(Canvas* c);
  std::vector<Canvas*> LiveCanvases();
  // Every layout group that has woken, as for the canvases.
  void AddLayoutGroup(LayoutGroup* g);
  std::vector<LayoutGroup*> LiveLayoutGroups();
  void AddFading(Widget* w);
  void AddTween(std::shared_ptr<tween::Core> t);
  std::vector<std::shared_ptr<tween::Core>>& tweens() { return tweens_; }
  // The open drop-down list (one at a time); `only` closes it only if it is that one.
  void SetOpenDropdown(Dropdown* d, Dropdown* only = nullptr);
  Dropdown* openDropdown() const { return openDropdown_.get(); }
  // Pointer injections, one group a frame, after those already queued (the
  // script's "tap" and "drag"). When nothing is queued the first group is
  // injected at once. Returns the groups now waiting: the last of them takes
  // effect in that many frames.
  struct PointerStep {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vector2 position;
  };
  int QueueGesture(std::vector<std::vector<PointerStep>> frames);

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> hovered;
    Ref<GameObject> rawPress;      // the element pressed
    Ref<GameObject> clickHandler;  // its nearest click handler at the press
    bool pressed = false;
    bool eligibleForClick = false;
    bool useThreshold = true;
    bool seen = false;
  };
  GameObject* Raycast(const std::vector<UiNode>& nodes, const Vector2& p) const;
  void RoutePointers(const std::vector<UiNode>& nodes);
  void SetHover(PointerState& s, GameObject* target);
  void Press(PointerState& s, GameObject* hit, const Vector2& at);
  void Move(PointerState& s);
  void Release(PointerState& s, GameObject* hit);
  void Cancel(PointerState& s);
  bool PressOnOpenDropdown(const Vector2& at);
  void RunGestures();

  struct CanvasEntry {
    int objectId;  // its object's instance id: objects are numbered as they are made
    Ref<Canvas> canvas;
  };
  std::vector<CanvasEntry> canvases_;
  std::vector<Ref<LayoutGroup>> layouts_;
  std::map<int, PointerState> pointers_;
  std::vector<Ref<Widget>> fading_;
  std::vector<std::shared_ptr<tween::Core>> tweens_;
  Ref<Dropdown> openDropdown_;
  std::vector<std::vector<PointerStep>> gesture_;
};

}  // namespace engine
