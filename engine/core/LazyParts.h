#pragma once
// Lazy parts: children of a template that are made only when first needed.
//
// A child description with "lazy": true is left out when its template is
// instantiated. Its parent keeps the description, and the part (the object
// with its components and children) is made in a build of its own (Awake and
// OnEnable once it is whole, its references resolved against the same
// template instance) the first time
// - a path lookup names it: Transform::Find, and so every path lookup
//   (uipath, BuildContext::FindByPath, a reference field resolving through it);
// - a LazyRef that points to it or into it is read (LazyRef::get);
// - LazyParts::MakeAll runs over it (Instantiate of a live tree does so
//   before it copies).
// Until then it is not there: not among its parent's children, not found
// by name or type, not drawn, not run. Once made it is what an eager build
// would have made: the same place among its siblings and the same instance
// ids (ObjectIds.h), so draw order and every order by id are unchanged; it
// runs, as any object made later, after the objects made before it. A
// parent destroyed first takes its unmade parts along.
//
//   { "name": "Weapons", "children": [ { "name": "Sword", "lazy": true, "active": false } ] }
//   weapons->Find("Sword")->gameObject()->SetActive(true);   // made here, then shown
//
// Rules: only templates keep lazy parts (their parsed file stays loaded); a
// "lazy" child of a scene file, of a root description or of a Template not
// held by a shared_ptr is built at once, and so is one past the 64th child
// of its description, or one a second description gives a parent (the
// children an including file adds to a template's root). Objects live on
// the main thread.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class BuildContext;
class Template;
class Transform;

class LazyParts {
 public:
  // The loader: keeps children[index], a child of `parent` at build depth
  // `depth`, unmade; false when it cannot (build it at once): `ctx` keeps no
  // template, the array is not the one the parent's other unmade parts come
  // from, or it is past the 64th child.
  static bool Keep(Transform* parent, const nlohmann::json& children, size_t index, const BuildContext& ctx,
                   int depth);

  // Makes the unmade part of `parent` named `name` (the first one, in
  // sibling order); null when it has none of that name.
  static Transform* Make(const Transform* parent, std::string_view name);
  // Makes every unmade part at or below `root`, parts inside parts too.
  static void MakeAll(Transform* root);

  // Whether `parent` keeps an unmade part named `name`; how many it keeps.
  static bool Has(const Transform* parent, std::string_view name);
  static int CountUnmade(const Transform* parent);

  // Walks `path` below `from` through made objects only: true with `base`
  // the object reached and `rest` empty, or with `base` the object whose
  // unmade part the rest of the path starts with and `rest` that rest.
  static bool Locate(Transform* from, std::string_view path, Transform*& base, std::string& rest);

  // The engine: `parent` is going away (its unmade parts go too); every
  // part goes (the engine is reset).
  static void Forget(const Transform* parent);
  static void Clear();

  // How many objects and components the description makes (its template's
  // included), as an eager build would.
  static int CountObjects(const nlohmann::json& desc);
};

}  // namespace engine
