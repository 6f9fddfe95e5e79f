#include <stdexcept>

#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {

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

}  // namespace qmgame::strongbox
