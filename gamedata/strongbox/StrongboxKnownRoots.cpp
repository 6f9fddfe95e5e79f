/*
 * Keeps, for the whole process, one entry per path: the last file text and settings seen there,
 * with either its members as text or the checked root to split them from. Members gives an answer
 * only when both text and settings equal the entry's; otherwise the caller takes the whole way and
 * stores the result. One mutex guards the map, and a store that fails drops the path's entry.
 */
#include "gamedata/strongbox/StrongboxKnownRoots.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "foundation/Utf8.h"
#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {
namespace {

// One of two forms: with checkedRoot set, members is empty and unused; with checkedRoot null,
// members is the answer, even when it is an empty list.
struct Known {
  StrongboxSettings settings;
  std::string fileText;
  std::vector<StrongboxMember> members;
  // Or, until a writer asks for them, the checked root they are split from.
  std::shared_ptr<const simdjson::padded_string> checkedRoot;

  // The settings count too, since the same bytes under another password or mode would give other
  // members.
  bool Matches(const StrongboxSettings& s, std::string_view text) const { return settings == s && fileText == text; }
};

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

std::unordered_map<std::string, Known>& Roots() {
  static std::unordered_map<std::string, Known> r;
  return r;
}

}  // namespace

namespace {
// Relaxed order is enough: the count guards no other data.
std::atomic<uint64_t> g_reuses{0};
}  // namespace

uint64_t KnownRoots::reuses() noexcept { return g_reuses.load(std::memory_order_relaxed); }

// Marks each member checked without looking at it, so the caller must pass only a root that has
// passed the check.
std::vector<StrongboxMember> KnownRoots::MembersAsText(const simdjson::padded_string& checkedRoot) {
  std::vector<StrongboxMember> members;
  for (auto& [key, value] : JsonSerialiser::SplitPadded(checkedRoot))
    members.push_back(StrongboxMember{std::move(key), {}, std::move(value), nullptr, true});
  return members;
}

std::optional<std::vector<StrongboxMember>> KnownRoots::Members(const std::string& path,
                                                                const StrongboxSettings& settings,
                                                                std::string_view fileText) noexcept {
  try {
    // Shares ownership, so the text outlives the lock even if another thread replaces or forgets
    // the entry meanwhile.
    std::shared_ptr<const simdjson::padded_string> checkedRoot;
    {
      std::lock_guard guard(Lock());
      const auto it = Roots().find(path);
      if (it == Roots().end() || !it->second.Matches(settings, fileText)) return std::nullopt;
      if (!it->second.checkedRoot) {
        // Copied under the lock, because the entry may be replaced as soon as it is released.
        std::optional<std::vector<StrongboxMember>> members = it->second.members;
        g_reuses.fetch_add(1, std::memory_order_relaxed);
        return members;
      }
      checkedRoot = it->second.checkedRoot;
    }
    // Split here, outside the lock; the writer's save replaces the entry.
    std::optional<std::vector<StrongboxMember>> members = MembersAsText(*checkedRoot);
    // Counted after the split, so one that throws is not a reuse.
    g_reuses.fetch_add(1, std::memory_order_relaxed);
    return members;
  } catch (...) {
    return std::nullopt;
  }
}

// checkedRoot must not be null: a null pointer marks the other form, and Members would then return
// an empty list.
void KnownRoots::RememberChecked(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                                 std::shared_ptr<const simdjson::padded_string> checkedRoot) noexcept {
  try {
    Known known{settings, std::move(fileText), {}, std::move(checkedRoot)};
    std::lock_guard guard(Lock());
    Roots().insert_or_assign(path, std::move(known));
  } catch (...) {
    // The guard is already released here by unwinding, so Forget can take the same non-recursive
    // mutex.
    Forget(path);
  }
}

void KnownRoots::Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                          std::vector<StrongboxMember>&& members) noexcept {
  for (auto& m : members) {
    // One unfit member drops the whole path, including an older entry.
    if (!m.checked || !utf8::IsValid(m.key)) return Forget(path);  // would need the check again
    m.value = {};
    m.json = nullptr;
  }
  try {
    Known known{settings, std::move(fileText), std::move(members), nullptr};
    std::lock_guard guard(Lock());
    Roots().insert_or_assign(path, std::move(known));
  } catch (...) {
    Forget(path);
  }
}

void KnownRoots::Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                          const std::vector<StrongboxMember>& members) noexcept {
  std::vector<StrongboxMember> copy;
  try {
    copy.reserve(members.size());
    for (const auto& m : members) copy.push_back(StrongboxMember{m.key, {}, m.text, nullptr, m.checked});
  } catch (...) {
    return Forget(path);
  }
  Remember(path, settings, std::move(fileText), std::move(copy));
}

void KnownRoots::Forget(const std::string& path) noexcept {
  try {
    std::lock_guard guard(Lock());
    Roots().erase(path);
  } catch (...) {
    // Only the lock can fail here; with no lock nothing was remembered either.
  }
}

}  // namespace qmgame::strongbox
