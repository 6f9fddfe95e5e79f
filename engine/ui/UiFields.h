#pragma once
// Reading helpers shared by the UI components' ReadFields.
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/FieldReader.h"

namespace engine::uifields {

// An enum written as one of `names` (in enum order) or as its number.
template <class E>
bool ReadEnum(const FieldReader& f, const char* key, E& out, std::initializer_list<const char*> names) {
  if (!f.Has(key)) return false;
  const nlohmann::json& v = f.json()[key];
  if (v.is_string()) {
    int i = 0;
    for (const char* n : names) {
      if (v.get<std::string>() == n) {
        out = static_cast<E>(i);
        return true;
      }
      ++i;
    }
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
    throw std::runtime_error(std::string("field '") + key + "': '" + v.get<std::string>() + "' is not one of " + list);
  }
  return f.Read(key, out);
}

}  // namespace engine::uifields
