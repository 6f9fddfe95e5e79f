#include "engine/core/SharedName.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {
// The names in use, by text; the empty name is never freed. Both are never
// destroyed: names may outlive every other static at exit.
std::mutex& PoolMutex() {
  static auto* m = new std::mutex();
  return *m;
}
template <class Rep>
std::unordered_map<std::string_view, Rep*>& Pool() {
  static auto* pool = new std::unordered_map<std::string_view, Rep*>();
  return *pool;
}
}  // namespace

SharedName::Rep* SharedName::Find(std::string_view text) {
  std::lock_guard lock(PoolMutex());
  auto& pool = Pool<Rep>();
  if (auto it = pool.find(text); it != pool.end()) {
    it->second->holders.fetch_add(1, std::memory_order_relaxed);
    return it->second;
  }
  auto* rep = new Rep{std::string(text)};
  pool.emplace(std::string_view(rep->text), rep);
  return rep;
}

void SharedName::Hold(Rep* rep) { rep->holders.fetch_add(1, std::memory_order_relaxed); }

void SharedName::LetGo(Rep* rep) {
  // Found and freed under the pool's lock, so a name looked up at the same
  // time never gets a text about to go.
  std::lock_guard lock(PoolMutex());
  if (rep->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  Pool<Rep>().erase(std::string_view(rep->text));
  delete rep;
}

SharedName::SharedName() {
  static Rep* const kEmpty = Find("");  // held for good by this static
  rep_ = kEmpty;
  Hold(rep_);
}

SharedName::SharedName(std::string_view text) : rep_(Find(text)) {}

SharedName::SharedName(const SharedName& other) : rep_(other.rep_) { Hold(rep_); }

SharedName& SharedName::operator=(const SharedName& other) {
  if (rep_ != other.rep_) {
    Hold(other.rep_);
    LetGo(rep_);
    rep_ = other.rep_;
  }
  return *this;
}

SharedName::~SharedName() { LetGo(rep_); }

}  // namespace engine
