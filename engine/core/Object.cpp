/*
 * Gives each object, copies included, its own increasing id and a fresh liveness record, which
 * outlives the object while a Ref shares it and reads as dead after destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

Object::Object() : id_(g_nextId++), liveness_(std::make_shared<detail::Liveness>()) {
  liveness_->object = this;
}

Object::Object(const Object& other)
    : name_(other.name_), id_(g_nextId++), liveness_(std::make_shared<detail::Liveness>()) {
  liveness_->object = this;
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
  if (liveness_) {
    liveness_->alive = false;
    liveness_->object = nullptr;
  }
}

}  // namespace engine
