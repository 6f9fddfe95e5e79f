#include "gamedata/strongbox/StrongboxKnownRoots.h"

#include <mutex>
#include <unordered_map>

#include "foundation/Utf8.h"

namespace qmgame::strongbox {
namespace {

struct Known {
  SecurityMode security;
  CompressionMode compression;
  std::string password;
  std::string fileText;
  std::vector<StrongboxMember> members;

  bool Matches(const StrongboxSettings& s, std::string_view text) const {
    return s.securityMode == security && s.compressionMode == compression && s.Password == password &&
           text == fileText;
  }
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
                                                                std::string_view fileText) {
  std::lock_guard guard(Lock());
  const auto it = Roots().find(path);
  if (it == Roots().end() || !it->second.Matches(settings, fileText)) return std::nullopt;
  return it->second.members;
}

void KnownRoots::Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                          const std::vector<StrongboxMember>& members) {
  for (const auto& m : members)
    if (!m.checked || !utf8::IsValid(m.key)) return Forget(path);  // would need the check again
  Known known{settings.securityMode, settings.compressionMode, settings.Password, std::move(fileText), {}};
  known.members.reserve(members.size());
  for (const auto& m : members) known.members.push_back(StrongboxMember{m.key, {}, m.text, nullptr, true});
  std::lock_guard guard(Lock());
  Roots().insert_or_assign(path, std::move(known));
}

void KnownRoots::Forget(const std::string& path) {
  std::lock_guard guard(Lock());
  Roots().erase(path);
}

}  // namespace qmgame::strongbox
