/*
 * Serves templates by path from a map under one mutex, held for lookups and inserts but not while
 * a template loads or a callback runs. New loads, direct or from the coroutine, go through Enter,
 * and the callback forms end in Deliver, which makes the instance.
 */
#include "foundation/ResourceMgr.h"

#include "engine/core/Tasks.h"

namespace qmgame {

ResourceMgr& ResourceMgr::GetInstance() {
  // Made on first use (thread-safe) and never torn down.
  static ResourceMgr* instance = new ResourceMgr();
  return *instance;
}

ResourceMgr::Asset ResourceMgr::Enter(const std::string& path, Asset asset) {
  std::lock_guard lock(mutex_);
  // emplace keeps an existing entry, so when two callers miss the same path and both load it, the
  // later one drops its own result and returns the first.
  auto [it, inserted] = resDic.emplace(path, std::move(asset));
  return it->second;
}

ResourceMgr::Asset ResourceMgr::LoadRes(const std::string& path) {
  {
    // The lock must end with this block: Enter takes the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    if (auto it = resDic.find(path); it != resDic.end()) return it->second;
  }
  // A path that names nothing is entered empty, with no message.
  return Enter(path, engine::Resources::FindTemplate(path));
}

void ResourceMgr::Deliver(const Asset& asset, const InstanceCallback& callback) {
  engine::GameObject* instance = asset ? engine::Instantiate(*asset) : nullptr;
  if (callback) callback(instance);
}

void ResourceMgr::LoadRes(const std::string& path, const InstanceCallback& callback) {
  Deliver(LoadRes(path), callback);
}

engine::Coroutine ResourceMgr::LoadResAsync(std::string path, InstanceCallback callback) {
  auto task = engine::Tasks::Run<Asset>([path] { return engine::Resources::FindTemplate(path); });
  co_await task;
  Asset loaded = task->faulted() ? nullptr : task->result();
  Deliver(Enter(path, std::move(loaded)), callback);
}

void ResourceMgr::Clear() {
  std::lock_guard lock(mutex_);
  resDic.clear();
}

bool ResourceMgr::IsCached(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return resDic.count(path) != 0;
}

size_t ResourceMgr::cachedCount() const {
  std::lock_guard lock(mutex_);
  return resDic.size();
}

}  // namespace qmgame
