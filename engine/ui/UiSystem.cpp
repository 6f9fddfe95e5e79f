/*
 * Turns the pointers reported by Input into hover, press, drag, click and drop calls on
 * components, and moves fades, tweens and drawing along with the frame. OnFrameBegin injects
 * queued gestures, arranges layouts and hands a fresh node list to RoutePointers, which keeps one
 * PointerState per pointer id and passes it through SetHover, Press, Move and Release, or Cancel
 * when the pointer vanishes. Handlers may destroy objects or call back into the system, so targets
 * are held as Ref and state is often updated before an event goes out.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Lives outside the UiSystem instance, so the projection can be set or tested before the system
// has been made.
UiSystem::WorldToScreen& WorldToScreenFn() {
  static UiSystem::WorldToScreen f;
  return f;
}

// Delivers an event to the first enabled handler of type H on `owner` itself.
template <class H>
void SendTo(GameObject* owner, PointerEventData& e, void (H::*method)(PointerEventData&), const char* what) {
  // Callers pass the result of a lookup or a Ref straight in, so a null owner simply means that
  // nobody receives the event.
  if (!owner) return;
  for (Component* c : owner->components()) {
    auto* h = dynamic_cast<H*>(c);
    if (!h || !c->isActiveAndEnabled()) continue;
    Engine::Guard(c, what, [&] { (h->*method)(e); });
    // Stopping here also keeps the loop from resuming over a component list that the handler may
    // have changed.
    return;
  }
}

// Keeps only the object and drops the handler found; SendTo picks the component again at delivery,
// when its enabled state may differ.
template <class H>
GameObject* OwnerOf(GameObject* go) {
  GameObject* owner = nullptr;
  FindEventHandler<H>(go, &owner);
  return owner;
}

// An enabled Selectable is enough by itself, even when the graphic beside it is not a raycast
// target.
bool TakesPointer(const GameObject* go) {
  if (auto* g = go->GetComponent<Graphic>(); g && g->enabled() && g->raycastTarget) return true;
  if (auto* s = go->GetComponent<Selectable>(); s && s->enabled()) return true;
  return false;
}

}  // namespace

UiSystem& UiSystem::Get() { return Engine::Get().GetOrAddSystem<UiSystem>(); }
UiSystem* UiSystem::Find() { return Engine::Get().GetSystem<UiSystem>(); }

void UiSystem::SetWorldToScreen(WorldToScreen f) { WorldToScreenFn() = std::move(f); }
const UiSystem::WorldToScreen& UiSystem::worldToScreen() { return WorldToScreenFn(); }

// ---------------------------------------------------------------- frame

void UiSystem::OnFrameBegin() {
  // Layouts must be arranged before Collect, or pointers would be tested against old rectangles.
  // Routing also runs when Input has no pointers but states remain, since that is where vanished
  // pointers get cancelled.
  RunGestures();
  uitree::ArrangeLayouts();
  // Only overlay canvases take pointers; with none to route, nothing is walked.
  if (!Input::pointers().empty() || !pointers_.empty()) RoutePointers(uitree::Collect(false, true));
}

// Fades run over a copy, so a widget that joins through AddFading meanwhile cannot invalidate the
// loop; it takes its first step next frame.
void UiSystem::OnAfterUpdate(float dt) {
  auto fading = fading_;
  for (auto& w : fading)
    if (w) w->AdvanceFade(dt);
  std::erase_if(fading_, [](const Ref<Widget>& w) {
    return !w || w->state() == Widget::State::Shown || w->state() == Widget::State::Closed;
  });
  tween::AdvanceAll(tweens_, dt);
}

void UiSystem::OnGui() {
  if (!uidraw::CanDraw()) return;
  uidraw::Draw(uitree::Collect(true), openDropdown_.get());
}

void UiSystem::AddCanvas(Canvas* c) {
  if (!c || !c->gameObject()) return;
  const int id = c->gameObject()->GetInstanceID();
  std::erase_if(canvases_, [](const CanvasEntry& e) { return !e.canvas; });
  // Keeps the list in ascending id order: with ids 3 and 8 present, a canvas whose object has id 5
  // goes between them, however late it wakes.
  auto at = std::upper_bound(canvases_.begin(), canvases_.end(), id,
                             [](int v, const CanvasEntry& e) { return v < e.objectId; });
  canvases_.insert(at, CanvasEntry{id, Ref<Canvas>(c)});
}

void UiSystem::AddLayoutGroup(LayoutGroup* g) {
  if (!g) return;
  // Removing the group before appending it means that adding it again moves it to the end instead
  // of listing it twice.
  std::erase_if(layouts_, [g](const Ref<LayoutGroup>& r) { return !r || r.get() == g; });
  layouts_.emplace_back(g);
}

std::vector<LayoutGroup*> UiSystem::LiveLayoutGroups() {
  std::erase_if(layouts_, [](const Ref<LayoutGroup>& r) { return !r; });
  std::vector<LayoutGroup*> out;
  out.reserve(layouts_.size());
  for (const auto& r : layouts_) out.push_back(r.get());
  return out;
}

std::vector<Canvas*> UiSystem::LiveCanvases() {
  std::erase_if(canvases_, [](const CanvasEntry& e) { return !e.canvas; });
  std::vector<Canvas*> out;
  out.reserve(canvases_.size());
  for (const CanvasEntry& e : canvases_) out.push_back(e.canvas.get());
  return out;
}

// A second entry would advance the same widget twice a frame.
void UiSystem::AddFading(Widget* w) {
  for (auto& f : fading_)
    if (f == w) return;
  fading_.push_back(w);
}

void UiSystem::AddTween(std::shared_ptr<tween::Core> t) { tweens_.push_back(std::move(t)); }

void UiSystem::SetOpenDropdown(Dropdown* d, Dropdown* only) {
  // With d null and `only` set, a drop-down can withdraw itself without closing another one that
  // has opened since.
  if (only && openDropdown_.get() != only) return;
  Dropdown* old = openDropdown_.get();
  // Stored before the old list is hidden, so if Hide calls back with itself as `only`, the new
  // entry stays.
  openDropdown_ = d;
  if (old && old != d) old->Hide();
}

// A tap has two groups: on an idle queue the first is injected now and 1 is returned. With three
// groups already waiting nothing is injected and the result is 5.
int UiSystem::QueueGesture(std::vector<std::vector<PointerStep>> frames) {
  const bool idle = gesture_.empty();
  for (auto& f : frames) gesture_.push_back(std::move(f));
  if (idle) RunGestures();
  return static_cast<int>(gesture_.size());
}

// Consumes exactly one group per call; an empty group therefore acts as a frame's pause.
void UiSystem::RunGestures() {
  if (gesture_.empty()) return;
  for (const PointerStep& s : gesture_.front()) {
    switch (s.kind) {
      case PointerStep::Kind::Down: Input::InjectPointerDown(s.id, s.position); break;
      case PointerStep::Kind::Move: Input::InjectPointerMove(s.id, s.position); break;
      case PointerStep::Kind::Up: Input::InjectPointerUp(s.id, s.position); break;
    }
  }
  gesture_.erase(gesture_.begin());
}

// ---------------------------------------------------------------- queries

GameObject* UiSystem::Raycast(const std::vector<UiNode>& nodes, const Vector2& p) const {
  // Nodes come in drawing order, so walking backwards meets the topmost element first. One that
  // takes no pointer, such as a plain label, is passed over and the search goes on beneath it.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& n = *it;
    if (n.canvas->isWorldSpace() || !n.blocksRaycasts || !n.rect.Contains(p)) continue;
    if (TakesPointer(n.object)) return n.object;
  }
  return nullptr;
}

GameObject* UiSystem::RaycastAt(const Vector2& screen) {
  uitree::ArrangeLayouts();
  return Raycast(uitree::Collect(false, true), screen);
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.hovered;
}

bool UiSystem::IsPressed(const GameObject* go) const {
  if (!go) return false;
  // Release clears `pressed` only after its events, so a handler asking during OnPointerUp or
  // OnPointerClick still gets true. Cancel clears it before the exit events but leaves rawPress
  // set, hence both tests.
  for (const auto& [id, s] : pointers_)
    if (s.pressed && s.rawPress && s.rawPress->transform()->IsChildOf(go->transform())) return true;
  return false;
}

std::optional<UiRect> UiSystem::ScreenRect(const GameObject* go) {
  if (!go) return std::nullopt;
  auto n = uitree::Evaluate(go);
  // A world canvas yields rectangles in canvas units, which would be wrong as screen pixels.
  if (!n || n->canvas->isWorldSpace()) return std::nullopt;
  return n->rect;
}

bool UiSystem::IsVisible(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  auto n = uitree::Evaluate(go);
  if (!n || !n->canvas->enabled() || n->alpha <= 0) return false;
  if (auto* g = go->GetComponent<Graphic>()) return g->enabled() && g->color.a > 0;
  return true;
}

// ---------------------------------------------------------------- pointers

void UiSystem::RoutePointers(const std::vector<UiNode>& nodes) {
  // Marks every state as unseen; those not marked again by the loop below belong to pointers that
  // are gone.
  for (auto& [id, s] : pointers_) s.seen = false;
  // A local copy keeps the loop steady whatever handlers or ClaimPointer do to Input.
  const std::vector<Pointer> pointers = Input::pointers();
  for (const Pointer& p : pointers) {
    PointerState& s = pointers_[p.id];
    s.seen = true;
    s.data.pointerId = p.id;
    s.data.position = p.position;
    s.data.delta = p.delta;
    // Held as a Ref because the hover and press handlers run before Release uses it.
    const Ref<GameObject> hit(Raycast(nodes, p.position));
    if (p.pressedThisFrame && openDropdown_ && PressOnOpenDropdown(p.position)) {
      // The press closed the open list (and perhaps chose a row): it goes no further.
      Input::ClaimPointer(p.id);
      // Skipping Press leaves `pressed` false, so the later movement and release of this pointer
      // send no drag or click.
      continue;
    }
    // Hover goes first, so an element gets OnPointerEnter before OnPointerDown.
    SetHover(s, hit.get());
    if (p.pressedThisFrame)
      Press(s, hit.get(), p.pressPosition);
    else if (s.pressed)
      Move(s);
    // Not an else branch: a pointer pressed and released within one frame goes through Press and
    // Release at once and still clicks.
    if (p.releasedThisFrame && s.pressed) Release(s, hit.get());
    if (p.releasedThisFrame && p.id >= 0) SetHover(s, nullptr);  // a lifted finger hovers nothing
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    Cancel(it->second);
    it = pointers_.erase(it);
  }
}

// Only the levels that differ are told. Going from Panel/A/Icon to Panel/B, the common ancestor is
// Panel: Icon and A get exits, B gets an enter, and Panel and its parents hear nothing.
void UiSystem::SetHover(PointerState& s, GameObject* target) {
  GameObject* old = s.hovered.get();
  if (old == target) return;
  Transform* common = nullptr;
  if (old && target)
    for (Transform* t = old->transform(); t; t = t->parent())
      if (target->transform()->IsChildOf(t)) {
        common = t;
        break;
      }
  // Both chains are gathered before any event is sent, since a handler may destroy or reparent
  // objects along them.
  std::vector<Ref<GameObject>> exits, enters;
  for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
    exits.emplace_back(t->gameObject());
  for (Transform* t = target ? target->transform() : nullptr; t && t != common; t = t->parent())
    enters.emplace_back(t->gameObject());
  s.hovered = target;
  s.data.pointerEnter = target;
  for (auto& r : exits) SendTo<IPointerExitHandler>(r.get(), s.data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
  for (auto& r : enters)
    SendTo<IPointerEnterHandler>(r.get(), s.data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
}

// The old press is wiped even when nothing is hit, so Move and Release then stay idle and the
// pointer is left unclaimed for the game.
void UiSystem::Press(PointerState& s, GameObject* hit, const Vector2& at) {
  s.data.pressPosition = at;
  s.data.dragging = false;
  s.data.pointerPress = nullptr;
  s.data.pointerDrag = nullptr;
  s.rawPress = nullptr;
  s.clickHandler = nullptr;
  s.pressed = false;
  if (!hit) return;
  Input::ClaimPointer(s.data.pointerId);
  s.pressed = true;
  s.rawPress = hit;
  // All owners are settled before OnPointerDown goes out, so what that handler changes cannot
  // redirect this press.
  GameObject* down = OwnerOf<IPointerDownHandler>(hit);
  GameObject* click = OwnerOf<IPointerClickHandler>(hit);
  GameObject* dragOwner = nullptr;
  IDragHandler* drag = FindEventHandler<IDragHandler>(hit, &dragOwner);
  s.useThreshold = drag ? drag->UsesDragThreshold() : true;
  s.clickHandler = click;
  s.eligibleForClick = click != nullptr;
  s.data.pointerPress = down ? down : click;
  s.data.pointerDrag = dragOwner;
  SendTo<IPointerDownHandler>(down, s.data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void UiSystem::Move(PointerState& s) {
  if (!s.data.pointerDrag) return;
  const bool moved = s.data.delta.x != 0 || s.data.delta.y != 0;
  if (!s.data.dragging) {
    // Measured from the press point, not per frame. With a threshold of 10, a press at (100,100)
    // moved to (106,107) is about 9.2 away and waits; (106,108) is exactly 10 and starts the drag.
    const float dist = glm::length(s.data.position - s.data.pressPosition);
    if (s.useThreshold ? dist < dragThreshold : !moved) return;
    s.data.dragging = true;
    // A drag past the threshold is no longer a click, whereas a handler without a threshold can
    // drag and still be clicked.
    if (s.useThreshold) s.eligibleForClick = false;
    SendTo<IBeginDragHandler>(s.data.pointerDrag.get(), s.data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
  } else if (!moved) {
    return;
  }
  SendTo<IDragHandler>(s.data.pointerDrag.get(), s.data, &IDragHandler::OnDrag, "OnDrag");
}

// Sends up, click, drop and end of drag in that order; the press data is cleared last so that each
// handler can still read it.
void UiSystem::Release(PointerState& s, GameObject* hitRaw) {
  const Ref<GameObject> hit(hitRaw);
  if (GameObject* raw = s.rawPress.get())
    SendTo<IPointerUpHandler>(OwnerOf<IPointerUpHandler>(raw), s.data, &IPointerUpHandler::OnPointerUp,
                              "OnPointerUp");
  if (s.eligibleForClick && s.clickHandler && hit) {
    GameObject* owner = OwnerOf<IPointerClickHandler>(hit.get());
    // Compares owners, not raw elements: pressing a button's icon and releasing on its label still
    // clicks the button.
    if (owner && owner == s.clickHandler.get())
      SendTo<IPointerClickHandler>(owner, s.data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
  }
  if (s.data.dragging) {
    if (hit) SendTo<IDropHandler>(OwnerOf<IDropHandler>(hit.get()), s.data, &IDropHandler::OnDrop, "OnDrop");
    SendTo<IEndDragHandler>(s.data.pointerDrag.get(), s.data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
  }
  s.pressed = false;
  s.data.dragging = false;
  s.data.pointerPress = nullptr;
  s.data.pointerDrag = nullptr;
  s.rawPress = nullptr;
  s.clickHandler = nullptr;
}

// Ends a press whose pointer disappeared: the drag end and pointer up are sent, but no click or
// drop, as there was no real release.
void UiSystem::Cancel(PointerState& s) {
  if (s.data.dragging)
    SendTo<IEndDragHandler>(s.data.pointerDrag.get(), s.data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
  if (s.pressed)
    if (GameObject* raw = s.rawPress.get())
      SendTo<IPointerUpHandler>(OwnerOf<IPointerUpHandler>(raw), s.data, &IPointerUpHandler::OnPointerUp,
                                "OnPointerUp");
  s.pressed = false;
  s.data.dragging = false;
  SetHover(s, nullptr);
}

bool UiSystem::PressOnOpenDropdown(const Vector2& at) {
  Dropdown* d = openDropdown_.get();
  if (!d || !d->expanded()) {
    // A destroyed or already collapsed list is forgotten, and the press carries on as an ordinary
    // one.
    openDropdown_ = nullptr;
    return false;
  }
  // The row is read while the list is still open, and its value set after Hide, so value handlers
  // run with the list closed. A negative row just closes it, and the press is still consumed.
  const int row = d->OptionAt(at);
  const Ref<Dropdown> keep(d);
  d->Hide();
  if (row >= 0 && keep) keep->SetValue(row);
  return true;
}

}  // namespace engine
