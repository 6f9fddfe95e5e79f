#include <stdexcept>

#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Index just past the string whose opening quote is at `i`.
size_t SkipString(const std::string& t, size_t i) {
  for (++i; t[i] != '"'; ++i)
    if (t[i] == '\\') ++i;
  return i + 1;
}

size_t SkipSpace(const std::string& t, size_t i) {
  while (i < t.size() && IsSpace(t[i])) ++i;
  return i;
}

}  // namespace

std::string JsonSerialiser::Serialise(const nlohmann::ordered_json& root) {
  // Compact, non-ASCII raw; bytes that are not UTF-8 become U+FFFD, so one
  // damaged text never stops a character from being saved.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json JsonSerialiser::DeserialiseObject(const std::string& text) {
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(text);
  if (!root.is_object()) throw std::runtime_error("the save root is not a JSON object");
  return root;
}

std::vector<std::pair<std::string, std::string>> JsonSerialiser::SplitObject(const std::string& t) {
  if (!nlohmann::ordered_json::accept(t)) throw std::runtime_error("the save root is not valid JSON");
  size_t i = SkipSpace(t, 0);
  if (t[i] != '{') throw std::runtime_error("the save root is not a JSON object");
  std::vector<std::pair<std::string, std::string>> members;
  // The text is valid JSON from here on, so a light scan finds the members.
  i = SkipSpace(t, i + 1);
  while (t[i] != '}') {
    const size_t keyEnd = SkipString(t, i);
    std::string key = nlohmann::ordered_json::parse(t.begin() + static_cast<std::ptrdiff_t>(i),
                                                    t.begin() + static_cast<std::ptrdiff_t>(keyEnd))
                          .get<std::string>();
    i = SkipSpace(t, SkipSpace(t, keyEnd) + 1);  // past the colon
    const size_t start = i;
    bool spaced = false;
    int depth = 0;
    for (;;) {
      const char c = t[i];
      if (c == '"') {
        i = SkipString(t, i);
      } else if (c == '{' || c == '[') {
        ++depth, ++i;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth, ++i;
      } else if (c == ',' && depth == 0) {
        break;
      } else {
        if (IsSpace(c)) spaced = true;
        ++i;
      }
      if (depth == 0 && (t[i] == ',' || t[i] == '}' || IsSpace(t[i]))) break;
    }
    std::string value = t.substr(start, i - start);
    if (spaced) value = Serialise(nlohmann::ordered_json::parse(value));  // keep the stored text compact
    bool replaced = false;
    for (auto& m : members)
      if (m.first == key) m.second = std::move(value), replaced = true;
    if (!replaced) members.emplace_back(std::move(key), std::move(value));
    i = SkipSpace(t, i);
    if (t[i] == ',') i = SkipSpace(t, i + 1);
  }
  return members;
}

}  // namespace qmgame::strongbox
