#pragma once
// Component types by name, for scene and template files, and the copy used
// when a live object is instantiated.
//
//   engine::ComponentRegistry::Register<Spinner>("Spinner");
//
// A file names a component by its registered type name; the component then
// reads its own fields (Component::ReadFields).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Copier = std::function<std::unique_ptr<Component>(const Component&)>;

  template <class T>
  static void Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    Copier copier;
    if constexpr (std::is_copy_constructible_v<T>)
      copier = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
    Add(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, std::move(copier));
  }

  static bool Has(const std::string& name);
  // Null for an unknown name.
  static std::unique_ptr<Component> Create(const std::string& name);
  // A copy of `c` through its type's copy constructor; null when the type is
  // unregistered or not copyable.
  static std::unique_ptr<Component> Copy(const Component& c);
  // The registered name of c's dynamic type, or its demangled C++ name.
  static std::string NameOf(const Component& c);

 private:
  static void Add(const std::string& name, std::type_index type, Factory f, Copier c);
};

}  // namespace engine
