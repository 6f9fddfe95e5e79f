#pragma once
// The last file text of each root a writer read or wrote, with its members
// as text, so that a writer which finds that very text on disk again need
// not decipher, check and split it:
//
//   if (auto members = KnownRoots::Members(path, settings, fileText)) use(*members);
//   else { ...the whole way...; KnownRoots::Remember(path, settings, fileText, members); }
//
// Deciphering, checking and splitting are a pure function of the file's
// bytes and the settings, so the members found are exactly what the whole
// way would give. The caller still reads the file every time. A root is
// remembered only when every member is `checked` (and its key is UTF-8):
// one the whole way would refuse is never taken from here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/strongbox/Strongbox.h"

namespace qmgame::strongbox {

class KnownRoots {
 public:
  // The members remembered for `path`, when its file text and settings are
  // the ones given (none, too, when memory runs short).
  static std::optional<std::vector<StrongboxMember>> Members(const std::string& path,
                                                             const StrongboxSettings& settings,
                                                             std::string_view fileText) noexcept;
  // Never fails: what cannot be remembered is forgotten.
  static void Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                       std::vector<StrongboxMember>&& members) noexcept;
  static void Remember(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                       const std::vector<StrongboxMember>& members) noexcept;
  // What a reader read: the root's text after deciphering, checked. It is
  // split into members each time a writer asks for them (the writer's save
  // then remembers its own members).
  static void RememberChecked(const std::string& path, const StrongboxSettings& settings, std::string fileText,
                              std::shared_ptr<const simdjson::padded_string> checkedRoot) noexcept;
  static void Forget(const std::string& path) noexcept;
  // How many times Members gave remembered members, since the process began
  // (tests read it to see a writer skip the whole way).
  static uint64_t reuses() noexcept;

  // The members of a root that has passed the check, as a writer keeps them:
  // each as its compact text.
  static std::vector<StrongboxMember> MembersAsText(const simdjson::padded_string& checkedRoot);
};

}  // namespace qmgame::strongbox
