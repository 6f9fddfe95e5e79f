#pragma once
// JSON texts of a list and of a map, in the wrapper shapes the save kit
// stores: {"array": [...]} and {"arrayA": [keys], "arrayB": [values]}.
//
//   std::string t = JsonArray::arrayToJson(std::vector<std::string>{"a", "b"});  // {"array":["a","b"]}
//   auto back = JsonArray::jsonToArray<std::string>(t);                         // nullopt on any error
//   auto keys = JsonDictionary::jsonToDictionary<std::string, int>(text);
//
// Rules: elements, keys and values go through nlohmann-json (a type needs
// its to_json/from_json). Reading gives nothing on any error: a text that is
// no JSON, a missing or mistyped wrapper member, a value of the wrong type,
// fewer values than keys, or a key twice.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qmgame {

struct JsonArray {
  template <class T>
  struct JsonArrayWrapper {
    std::vector<T> array;
  };

  template <class T>
  static std::optional<std::string> arrayToJson(const std::vector<T>& array) {
    try {
      nlohmann::ordered_json j;
      j["array"] = array;
      return j.dump();
    } catch (...) {
      return std::nullopt;
    }
  }

  template <class T>
  static std::optional<std::vector<T>> jsonToArray(std::string_view text) {
    try {
      const auto j = nlohmann::json::parse(text);
      return j.at("array").get<std::vector<T>>();
    } catch (...) {
      return std::nullopt;
    }
  }
};

struct JsonDictionary {
  template <class K, class V>
  struct JsonDictionaryWrapper {
    std::vector<K> arrayA;
    std::vector<V> arrayB;
  };

  template <class K, class V>
  static std::optional<std::string> dictionaryToJson(const std::map<K, V>& map) {
    try {
      nlohmann::ordered_json j;
      j["arrayA"] = nlohmann::ordered_json::array();
      j["arrayB"] = nlohmann::ordered_json::array();
      for (const auto& [k, v] : map) {
        j["arrayA"].push_back(k);
        j["arrayB"].push_back(v);
      }
      return j.dump();
    } catch (...) {
      return std::nullopt;
    }
  }

  template <class K, class V>
  static std::optional<std::map<K, V>> jsonToDictionary(std::string_view text) {
    try {
      const auto j = nlohmann::json::parse(text);
      const auto keys = j.at("arrayA").get<std::vector<K>>();
      const auto values = j.at("arrayB").get<std::vector<V>>();
      if (values.size() < keys.size()) return std::nullopt;
      std::map<K, V> out;
      for (size_t i = 0; i < keys.size(); ++i)
        if (!out.emplace(keys[i], values[i]).second) return std::nullopt;
      return out;
    } catch (...) {
      return std::nullopt;
    }
  }
};

}  // namespace qmgame
