/*
 * Keeps two bounded lists of small JSON records, toasts and numbers, in one shared History. The
 * public methods take its mutex before touching a list, while Keep and Texts take no lock and rely
 * on their caller for it. Readers are given copies, so no reference into the lists outlives the
 * lock.
 */
#include "ui/hud/HudHistory.h"

#include <deque>
#include <mutex>

namespace qmgame {
namespace {

struct History {
  std::mutex mutex;
  std::deque<nlohmann::json> toasts;
  std::deque<nlohmann::json> numbers;
};
History& H() {
  static History h;
  return h;
}
// With 64 entries held, a new one makes 65 and the oldest is dropped from the front.
void Keep(std::deque<nlohmann::json>& list, nlohmann::json entry) {
  list.push_back(std::move(entry));
  while (list.size() > HudHistory::kKeep) list.pop_front();
}
std::vector<std::string> Texts(const std::deque<nlohmann::json>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e["text"].get<std::string>());
  return out;
}

}  // namespace

void HudHistory::NoteToast(const std::string& text, bool big) {
  std::lock_guard lock(H().mutex);
  nlohmann::json e = {{"text", text}};
  if (big) e["big"] = true;
  Keep(H().toasts, std::move(e));
}

void HudHistory::NoteNumber(const std::string& owner, const std::string& text) {
  std::lock_guard lock(H().mutex);
  Keep(H().numbers, {{"text", text}, {"on", owner}});
}

std::vector<std::string> HudHistory::toasts() {
  std::lock_guard lock(H().mutex);
  return Texts(H().toasts);
}

std::vector<std::string> HudHistory::numbers() {
  std::lock_guard lock(H().mutex);
  return Texts(H().numbers);
}

nlohmann::json HudHistory::Describe() {
  std::lock_guard lock(H().mutex);
  // Explicit arrays make an empty list come out as [] rather than null.
  nlohmann::json j = {{"toasts", nlohmann::json::array()}, {"numbers", nlohmann::json::array()}};
  for (const auto& e : H().toasts) j["toasts"].push_back(e);
  for (const auto& e : H().numbers) j["numbers"].push_back(e);
  return j;
}

void HudHistory::Clear() {
  std::lock_guard lock(H().mutex);
  H().toasts.clear();
  H().numbers.clear();
}

}  // namespace qmgame
