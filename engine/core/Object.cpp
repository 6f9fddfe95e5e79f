#include "engine/core/Object.h"

#include "engine/core/ObjectIds.h"

namespace engine {

Object::Object() : id_(detail::NextObjectId()) {}

Object::Object(const Object&) : id_(detail::NextObjectId()) {}

void Object::MakeLiveness() const {
  liveness_ = new detail::Liveness();
  liveness_->object = alive_ ? const_cast<Object*>(this) : nullptr;
  liveness_->alive = alive_;
}

Object::~Object() {
  MarkDead();
  if (liveness_) detail::LetGo(liveness_);
}

void Object::MarkDead() {
  alive_ = false;
  if (liveness_) {
    liveness_->alive = false;
    liveness_->object = nullptr;
  }
}

}  // namespace engine
