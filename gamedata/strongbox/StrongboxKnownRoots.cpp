#include "gamedata/strongbox/StrongboxKnownRoots.h"

#include <mutex>
#include <unordered_map>

#include "foundation/Utf8.h"

namespace qmgame::strongbox {
namespace {

struct Known {
  StrongboxSettings settings;
  std::string fileText;
  std::vector<StrongboxMember> members;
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

std::optional<std::vector<StrongboxMember>> KnownRoots::Members(const std::string& path,
                                                                const StrongboxSettings& settings,
                                                                std::string_view fileText) noexcept {
  try {
    std::lock_guard guard(Lock());
    const auto it = Roots().find(path);
    if (it == Roots().end() || it->second.settings != settings || it->second.fileText != fileText) return std::nullopt;
    return it->second.members;
  } catch (...) {
    return std::nullopt;
  }
}

void KnownRoots::Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                          const std::vector<StrongboxMember>& members) noexcept {
  for (const auto& m : members)
    if (!m.checked || !utf8::IsValid(m.key)) return Forget(path);  // would need the check again
  try {
    Known known{settings, std::move(fileText), {}};
    known.members.reserve(members.size());
    for (const auto& m : members) known.members.push_back(StrongboxMember{m.key, {}, m.text, nullptr, true});
    std::lock_guard guard(Lock());
    Roots().insert_or_assign(path, std::move(known));
  } catch (...) {
    Forget(path);
  }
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
