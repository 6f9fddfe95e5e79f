#pragma once
// The process-wide cache of object templates by resource path. The first
// request for a path loads the template; every later one answers from the
// cache, also when the path named nothing (none is cached and not retried).
// Callers instantiate what they get and never change it; a missing template
// comes back as nullptr, which the caller must check.
//
//   auto t = ResourceMgr::GetInstance().LoadRes(skill.prefabPath);
//   if (t) engine::Instantiate(*t, hand->position(), rot);
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Resources.h"

namespace engine {
class GameObject;
}

namespace qmgame {

class ResourceMgr {
 public:
  using Asset = std::shared_ptr<const engine::Template>;
  using InstanceCallback = std::function<void(engine::GameObject*)>;

  static ResourceMgr& GetInstance();

  // The template at `path` (loaded on the first request), or nullptr.
  Asset LoadRes(const std::string& path);
  // Calls back with a new instance of the template, or with nullptr when the
  // path names none.
  void LoadRes(const std::string& path, const InstanceCallback& callback);
  // A routine for the caller to start (StartCoroutine): loads the template
  // off the main thread, enters it unless the path has an entry by then (the
  // existing entry wins), and calls back as LoadRes with a callback does.
  // The routine dies with the component running it, so the callback never
  // runs after its owner is gone.
  engine::Coroutine LoadResAsync(std::string path, InstanceCallback callback);

  // Forgets every entry (the engine keeps its own parsed files).
  void Clear();

  bool IsCached(const std::string& path) const;
  size_t cachedCount() const;

 private:
  ResourceMgr() = default;
  // Enters `asset` unless `path` has an entry; returns the entry.
  Asset Enter(const std::string& path, Asset asset);
  void Deliver(const Asset& asset, const InstanceCallback& callback);

  mutable std::mutex mutex_;
  std::map<std::string, Asset> resDic;
};

}  // namespace qmgame
