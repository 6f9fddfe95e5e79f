/*
 * Keeps each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, so a world read costs more the deeper the object sits. World setters convert their
 * input into the parent's space, store it as local values and then call Moved, which flags the
 * whole subtree. SetParent changes both ends of the link, the parent pointer and the parent's
 * child list, and these must stay in step. The sibling calls and Find work on that child list,
 * whose order is the sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LazyParts.h"

namespace engine {

// Walks the whole subtree without stopping at a flag already set, since a watcher may have cleared
// a child's flag but not its parent's.
void Transform::Moved() {
  hasChanged = true;
  for (Transform* c : children_) c->Moved();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Moved();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalized so that rounding from repeated products does not build up into a skewed rotation.
  localRotation_ = glm::normalize(q);
  Moved();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Moved();
}

// Scale applies first, then rotation, then translation: with position (1,0,0), no rotation and
// scale 2, the local point (1,0,0) lands at (3,0,0).
Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1));
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so it is exact only while no rotated child sits
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1)) : p;
  Moved();
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  Moved();
}

// Does the work of both setters with one Moved, so the subtree is walked once.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1)) : p;
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  Moved();
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return glm::inverse(rotation()) * d;
}

// A local delta is turned by the world rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
  const Quaternion r = math::Euler(euler);
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = math::AngleAxis(degrees, axis);
  // The offset from the point and the orientation get the same turn: half a turn about Y around
  // the origin takes (3,0,0) to (-3,0,0).
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(math::LookRotation(d, up));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Read before the links change, because these walk up through parent_.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();
  if (parent_) parent_->children_.remove(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(wp, 1)) : wp;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // An axis on which the new parent's scale is 0 takes the world scale as it is instead of
    // dividing by zero; otherwise world 2 under parent 4 gives local 0.5.
    localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                          ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  // Told once the links and local values are final.
  if (gameObject()) gameObject()->OnParentChanged();
  Moved();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Taken out first, so the index counts among the other siblings: moving A to 2 in A, B, C gives
  // B, C, A.
  sib.remove(this);
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(static_cast<size_t>(index), this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path gives this transform itself, and among children of equal name the first wins.
// "Panel/Ok" finds Panel, then looks for Ok among Panel's children.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->gameObject() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) next = LazyParts::Make(cur, part);  // a lazy part is made when named
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// SetParent relies on the self match to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

}  // namespace engine
