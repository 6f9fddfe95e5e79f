/*
 * Answers account requests from one JSON profile file that is read anew on each request, so only
 * the started flag is held in memory. Init has to come first: the three requests test that flag
 * before touching the file. What ReadProfile throws is caught and handed back inside a failed
 * task, so the caller finds it on the task.
 */
#include "online/DesktopAccountPlatform.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Guid.h"
#include "foundation/QmLog.h"

namespace qmgame {
namespace {

constexpr int kNotStarted = 1;
constexpr int kCannotSave = 2;
constexpr int kNoUser = 3;

// The stored profile: none when there is no file; throws when it is damaged.
std::optional<nlohmann::ordered_json> ReadProfile() {
  // Gives three outcomes: no file is an empty result, a usable profile is the parsed object, and
  // anything else throws.
  const auto path = DesktopAccountPlatform::profilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  const auto text = engine::ReadWholeFile(path);
  // With exceptions turned off, bad JSON parses to a discarded value, and a file that could not be
  // read becomes null. Neither is an object, so both end in the single error below.
  nlohmann::ordered_json j = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
  // The contains tests come before j[...] because that operator would add a missing key to a
  // non-const object.
  if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("name") || !j["name"].is_string())
    throw std::runtime_error(std::string("the local account file ") + DesktopAccountPlatform::kFileName +
                             " is damaged; it is left as it is");
  return j;
}

// Relies on ReadProfile, or on Login filling the object itself, for both members being present as
// text.
AccountUser UserOf(const nlohmann::ordered_json& j) { return {j["id"].get<std::string>(), j["name"].get<std::string>()}; }

}  // namespace

std::filesystem::path DesktopAccountPlatform::profilePath() {
  return engine::Application::persistentDataPath() / kFileName;
}

void DesktopAccountPlatform::Init(const std::string&, const std::string&, const std::string&) {
  started_ = true;
  QmLog::Info("desktop account platform: a local profile in the data folder");
}

std::shared_ptr<engine::Task<std::optional<AccountUser>>> DesktopAccountPlatform::GetCurrentUser() {
  using R = std::optional<AccountUser>;
  if (!started_) return FailedTask<R>(AccountError(kNotStarted, "the account platform is not started"));
  try {
    const auto j = ReadProfile();
    // Having no profile is a successful answer with an empty user, not a failure.
    return DoneTask<R>(j ? R(UserOf(*j)) : R());
  } catch (const std::exception& e) {
    return FailedTask<R>(std::runtime_error(e.what()));
  }
}

std::shared_ptr<engine::Task<AccountUser>> DesktopAccountPlatform::Login() {
  if (!started_) return FailedTask<AccountUser>(AccountError(kNotStarted, "the account platform is not started"));
  try {
    // An existing profile is returned as it stands, so repeated logins give the same id. A damaged
    // one leaves through the catch, before the write below could replace it.
    if (const auto j = ReadProfile()) return DoneTask(UserOf(*j));
  } catch (const std::exception& e) {
    return FailedTask<AccountUser>(std::runtime_error(e.what()));
  }
  nlohmann::ordered_json j;
  j["id"] = engine::NewGuid();
  j["name"] = kUserName;
  j["created"] = engine::DateTime::Now().Format("%Y-%m-%d");
  std::string error;
  // The user is reported only after the file is written; if saving fails, the new id is dropped
  // and a later login makes another.
  if (!engine::WriteFileAtomically(profilePath(), j.dump(), &error))
    return FailedTask<AccountUser>(AccountError(kCannotSave, "the local account cannot be saved: " + error));
  QmLog::Info("desktop account platform: made the local profile");
  return DoneTask(UserOf(j));
}

std::shared_ptr<engine::Task<AccountProfile>> DesktopAccountPlatform::GetProfile() {
  if (!started_) return FailedTask<AccountProfile>(AccountError(kNotStarted, "the account platform is not started"));
  try {
    const auto j = ReadProfile();
    if (!j) return FailedTask<AccountProfile>(AccountError(kNoUser, "no one is logged in"));
    // Hands out the whole stored object, including "created" and any further members in the file.
    return DoneTask(AccountProfile{j->dump()});
  } catch (const std::exception& e) {
    return FailedTask<AccountProfile>(std::runtime_error(e.what()));
  }
}

}  // namespace qmgame
