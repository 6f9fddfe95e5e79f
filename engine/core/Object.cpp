#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

Object::Object() : id_(g_nextId++) {}

Object::Object(const Object&) : id_(g_nextId++) {}

void Object::MakeLiveness() const {
  liveness_ = std::make_shared<detail::Liveness>();
  liveness_->object = alive_ ? const_cast<Object*>(this) : nullptr;
  liveness_->alive = alive_;
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
  alive_ = false;
  if (liveness_) {
    liveness_->alive = false;
    liveness_->object = nullptr;
  }
}

}  // namespace engine
