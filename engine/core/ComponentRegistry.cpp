/*
 * Keeps two tables under one mutex: registered name to factory and copier, and C++ type to
 * registered name. Create goes from name to factory. Copy and NameOf start from the object's
 * dynamic type, and Copy then follows the name to the copier.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct Entry {
  std::string name;
  ComponentRegistry::Factory factory;
  ComponentRegistry::Copier copier;
};
struct Tables {
  std::mutex mutex;
  std::map<std::string, Entry> byName;
  std::map<std::type_index, std::string> nameOf;
};
Tables& tables() {
  static Tables t;
  return t;
}
std::string Demangle(const char* n) {
  int status = 0;
  // The demangler returns a malloc'd buffer, or null on failure. In that case the raw name is
  // used, and free accepts the null.
  char* d = abi::__cxa_demangle(n, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : n;
  std::free(d);
  // Drop namespaces: "engine::Transform" reads as "Transform".
  const auto colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory f, Copier c) {
  std::lock_guard lock(tables().mutex);
  tables().byName[name] = Entry{name, std::move(f), std::move(c)};
  tables().nameOf.insert_or_assign(type, name);
}

bool ComponentRegistry::Has(const std::string& name) {
  std::lock_guard lock(tables().mutex);
  return tables().byName.count(name) > 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
  Factory f;
  {
    std::lock_guard lock(tables().mutex);
    auto it = tables().byName.find(name);
    if (it == tables().byName.end()) return nullptr;
    // The factory is copied out and called after the lock is released. The mutex is not recursive,
    // so a constructor that used the registry would otherwise deadlock.
    f = it->second.factory;
  }
  return f();
}

std::unique_ptr<Component> ComponentRegistry::Copy(const Component& c) {
  Copier copier;
  {
    std::lock_guard lock(tables().mutex);
    auto n = tables().nameOf.find(std::type_index(typeid(c)));
    if (n == tables().nameOf.end()) return nullptr;
    copier = tables().byName[n->second].copier;
  }
  // An empty copier means T was registered but has no copy constructor.
  return copier ? copier(c) : nullptr;
}

std::string ComponentRegistry::NameOf(const Component& c) {
  {
    std::lock_guard lock(tables().mutex);
    auto n = tables().nameOf.find(std::type_index(typeid(c)));
    if (n != tables().nameOf.end()) return n->second;
  }
  return Demangle(typeid(c).name());
}

}  // namespace engine
