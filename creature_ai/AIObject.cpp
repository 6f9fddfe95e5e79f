/*
 * Turns C++ types into readable names and hands out save ids from one shared counter, which SetId
 * keeps from falling below ids set by hand, so newly issued numbers come out higher.
 */
#include "creature_ai/AIObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace CreatureMind {

namespace {
int32_t g_currentId = 0;
}

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free has to release it.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

int32_t SaveIdDistributor::GetId(int32_t id) {
  if (id != -1) return id;
  return ++g_currentId;
}

void SaveIdDistributor::SetId(int32_t id) {
  if (id > g_currentId) g_currentId = id;
}

int32_t SaveIdDistributor::currentId() { return g_currentId; }

void SaveIdDistributor::ResetForTests() { g_currentId = 0; }

}  // namespace CreatureMind
