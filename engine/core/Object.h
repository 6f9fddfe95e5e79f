#pragma once
// Base of everything the engine owns (game objects and components).
//
// An object is "alive" from its creation until it is destroyed; destruction
// requested with Destroy() takes effect at the end of the frame. Code keeps
// objects only through engine::Ref<T>, which reads as none once the object is
// gone, never through raw pointers held past the current callback.
#include <atomic>
#include <cstdint>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object dies and
// freed when the last of them lets go (the object counts as one holder).
// Records are small and many, so they come from one shared pool of blocks
// (NewLiveness / FreeLiveness, safe from any thread) rather than one heap
// block each.
struct Liveness {
  std::atomic<std::uint32_t> holders{1};
  bool alive = true;
};
Liveness* NewLiveness();
void FreeLiveness(Liveness* l);
inline void Hold(Liveness* l) { l->holders.fetch_add(1, std::memory_order_relaxed); }
inline void LetGo(Liveness* l) {
  if (l->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeLiveness(l);
}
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
  detail::Liveness* liveness() const {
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
  mutable detail::Liveness* liveness_ = nullptr;
  int id_;
  bool destroyRequested_ = false;
  bool alive_ = true;
};

}  // namespace engine
