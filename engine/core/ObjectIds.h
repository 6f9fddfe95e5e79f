#pragma once
// Instance ids (Object::GetInstanceID) in creation order, and ranges of them
// kept for objects made later.
//
// Ids count up from 1 as objects are made. A lazy template part (see
// LazyParts.h) reserves, where the loader passes it, the ids its objects
// would have taken, and its objects take exactly those when it is made:
// every order that follows ids (overhead canvases drawn by their objects'
// ids, physics pairs) stays what it would have been.
//
//   const int first = detail::ReserveObjectIds(3);
//   { detail::ObjectIdRange ids(first, 3); GameObject::Create(); }  // ids first, first + 1
//
// Rules: objects are made on the main thread, and ranges apply to the
// thread that opens them; a range that runs out hands out new ids again.

namespace engine::detail {

// The id for a new object: from the innermost open range while it lasts.
int NextObjectId();
// `count` ids nobody else gets, taken from the open range when it still
// holds them (a part inside a part), else new ones; the first of them.
int ReserveObjectIds(int count);

// While it lives, new objects (and reservations) take the ids
// [first, first + count) in order.
class ObjectIdRange {
 public:
  ObjectIdRange(int first, int count);
  ~ObjectIdRange();
  ObjectIdRange(const ObjectIdRange&) = delete;
  ObjectIdRange& operator=(const ObjectIdRange&) = delete;

 private:
  friend int NextObjectId();
  friend int ReserveObjectIds(int count);
  int next_;
  int left_;
  ObjectIdRange* outer_;
};

}  // namespace engine::detail
