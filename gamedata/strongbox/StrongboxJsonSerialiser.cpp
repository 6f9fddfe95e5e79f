#include <stdexcept>
#include <unordered_map>

#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {

std::string JsonSerialiser::Serialise(const nlohmann::ordered_json& root) {
  // Compact, non-ASCII raw; bytes that are not UTF-8 become U+FFFD, so one
  // damaged text never stops a character from being saved.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

records::JsonDocument JsonSerialiser::DeserialiseObject(std::string_view text) {
  return DeserialisePadded(simdjson::padded_string(text));
}

records::JsonDocument JsonSerialiser::DeserialisePadded(const simdjson::padded_string& text) {
  records::JsonDocument doc = records::JsonDocument::ParsePadded(text);
  if (!doc.root().is_object()) throw std::runtime_error("the save root is not a JSON object");
  return doc;
}

std::vector<std::pair<std::string, std::string>> JsonSerialiser::SplitObject(std::string_view text) {
  return SplitPadded(simdjson::padded_string(text));
}

std::vector<std::pair<std::string, std::string>> JsonSerialiser::SplitPadded(const simdjson::padded_string& padded) {
  std::string_view t(padded.data(), padded.size());
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  // The text is valid JSON: the on-demand parser only finds where each member
  // of the root starts and ends, skipping over what lies inside.
  simdjson::ondemand::parser parser(t.size() + 1);
  simdjson::ondemand::document doc;
  simdjson::ondemand::object root;
  auto fail = [](simdjson::error_code e) {
    throw std::runtime_error(std::string("the save root cannot be split: ") + simdjson::error_message(e));
  };
  // The padding stays behind the text when the mark is skipped.
  const simdjson::padded_string_view view(t.data(), t.size(), t.size() + simdjson::SIMDJSON_PADDING);
  if (auto e = parser.iterate(view).get(doc)) fail(e);
  if (auto e = doc.get_object().get(root)) fail(e);
  std::vector<std::pair<std::string, std::string>> members;
  std::unordered_map<std::string, size_t> where;
  std::string compact;
  for (auto field : root) {
    std::string_view key, raw;
    simdjson::ondemand::value value;
    if (auto e = field.unescaped_key().get(key)) fail(e);
    std::string name(key);  // the key's storage is reused by the next field
    if (auto e = field.value().get(value)) fail(e);
    simdjson::ondemand::json_type type;
    if (auto e = value.type().get(type)) fail(e);
    if (type == simdjson::ondemand::json_type::object) {
      simdjson::ondemand::object o;
      if (auto e = value.get_object().get(o)) fail(e);
      if (auto e = o.raw_json().get(raw)) fail(e);
    } else if (type == simdjson::ondemand::json_type::array) {
      simdjson::ondemand::array a;
      if (auto e = value.get_array().get(a)) fail(e);
      if (auto e = a.raw_json().get(raw)) fail(e);
    } else {
      raw = value.raw_json_token();
    }
    // Compact as stored: white space outside the texts goes.
    compact.resize(raw.size() + simdjson::SIMDJSON_PADDING);
    size_t length = 0;
    if (auto e = simdjson::minify(raw.data(), raw.size(), compact.data(), length)) fail(e);
    std::string text(compact.data(), length);
    const auto [it, fresh] = where.try_emplace(name, members.size());
    if (fresh)
      members.emplace_back(std::move(name), std::move(text));
    else
      members[it->second].second = std::move(text);
  }
  return members;
}

}  // namespace qmgame::strongbox
