#pragma once
// Base of everything the engine owns (game objects and components).
//
// An object is "alive" from its creation until it is destroyed; destruction
// requested with Destroy() takes effect at the end of the frame. Code keeps
// objects only through engine::Ref<T>, which reads as none once the object is
// gone, never through raw pointers held past the current callback.
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object dies.
struct Liveness {
  Object* object = nullptr;
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  virtual ~Object();

  // Unique for the whole run.
  int GetInstanceID() const { return id_; }

  // True from Destroy() until the object is really gone at the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // False once the object is destroyed for good (what every Ref sees).
  bool IsAlive() const { return alive_; }

  // The shared record behind every Ref to this object. It is made on the
  // first call (most objects are never the target of a Ref, and so never pay
  // for one); objects live on the main thread, and so does this call.
  const std::shared_ptr<detail::Liveness>& liveness() const {
    if (!liveness_) MakeLiveness();
    return liveness_;
  }

 protected:
  Object();
  // A copy is a new object: new id, new liveness, not destroyed.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  void MarkDead();

 private:
  friend class Engine;
  void MakeLiveness() const;
  // Small fields last: a derived class's own flags fill the space after them.
  mutable std::shared_ptr<detail::Liveness> liveness_;
  int id_;
  bool destroyRequested_ = false;
  bool alive_ = true;
};

}  // namespace engine
