/*
 * Carries named calls from scene data to components. ReadBindings parses JSON into bindings, Add
 * fills a table shared by the whole process and guarded by a mutex, and Call finds the target
 * object, picks the argument and offers the call to one component after another until something
 * accepts it.
 */
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPaths.h"

#include <mutex>

namespace engine {
namespace {

// `fn` returns true when it took the call. False sends Call on to the next entry, so several
// entries may share a name.
struct Entry {
  std::string name;
  UiArg::Kind kind;
  std::function<bool(Component*, const UiArg&)> fn;
};
std::mutex g_mutex;
// Built on first use, so the table exists however early Add runs. Callers hold g_mutex while they
// touch it.
std::vector<Entry>& Entries() {
  static std::vector<Entry> e;
  return e;
}

// `arg` as the kind a method takes, when it can be.
bool Convert(const UiArg& arg, UiArg::Kind want, UiArg& out) {
  out = arg;
  if (arg.kind == want) return true;
  // The one conversion made: 3 becomes 3.0 for a Float method, but 3.0 is not narrowed for an Int
  // method.
  if (want == UiArg::Kind::Float && arg.kind == UiArg::Kind::Int) {
    out.kind = UiArg::Kind::Float;
    out.f = static_cast<float>(arg.i);
    return true;
  }
  return false;
}

UiArg ArgFromJson(const nlohmann::json& v, const char* key) {
  if (v.is_boolean()) return UiArg::Of(v.get<bool>());
  // Has to precede is_number, which is true for integers too: 5 becomes an Int, 5.0 a Float.
  if (v.is_number_integer()) return UiArg::Of(FieldReader::ToInt(v, key));
  if (v.is_number()) return UiArg::Of(FieldReader::ToFloat(v, key));
  if (v.is_string()) return UiArg::Of(v.get<std::string>());
  throw std::runtime_error(std::string("field '") + key + "': an argument should be a bool, number or text");
}

}  // namespace

void UiMethods::Add(const std::string& name, UiArg::Kind kind, Fn fn) {
  std::lock_guard lock(g_mutex);
  Entries().push_back({name, kind, std::move(fn)});
}

void UiMethods::Call(const Component* source, UiBinding& b, const UiArg& value) {
  GameObject* go = nullptr;
  if (b.target.empty()) {
    go = source ? source->gameObject() : nullptr;
  } else {
    // The object found is kept in the binding, so the path is searched again only while that
    // reference is empty.
    if (!b.resolved) b.resolved = uipath::FindFrom(source, b.target);
    go = b.resolved.get();
  }
  const std::string who = source ? source->TypeName() + " on '" + (source->gameObject() ? source->gameObject()->name() : std::string("?")) + "'" : "UI event";
  if (!go) {
    Log::Warning(who + ": no object '" + b.target + "' for '" + b.method + "'");
    return;
  }
  const UiArg& arg = b.arg.kind == UiArg::Kind::None ? value : b.arg;

  // Handled here because it acts on the object, not on a component. With an argument that is not a
  // Bool the call falls through to the components.
  if (b.method == "SetActive" && (b.component.empty() || b.component == "GameObject") && arg.kind == UiArg::Kind::Bool) {
    go->SetActive(arg.b);
    return;
  }
  // Matches are copied out so that the callbacks run without the lock; one that came back into Add
  // or Call would otherwise block on g_mutex.
  std::vector<Entry> entries;
  {
    std::lock_guard lock(g_mutex);
    for (const Entry& e : Entries())
      if (e.name == b.method) entries.push_back(e);
  }
  for (Component* c : go->components()) {
    if (!b.component.empty() && c->TypeName() != b.component) continue;
    for (const Entry& e : entries) {
      UiArg converted;
      if (e.kind != UiArg::Kind::None && Convert(arg, e.kind, converted) && e.fn(c, converted)) return;
    }
    // A method without argument takes an event's value away (a slider bound
    // to "Save"), never a fixed argument written in the file.
    if (b.arg.kind != UiArg::Kind::None) continue;
    for (const Entry& e : entries)
      if (e.kind == UiArg::Kind::None && e.fn(c, UiArg{})) return;
    if (c->CallMethod(b.method)) return;
  }
  Log::Warning(who + ": no method '" + b.method + "'" + (b.component.empty() ? "" : " of " + b.component) +
               " on '" + go->name() + "'");
}

void UiMethods::ReadBindings(const FieldReader& f, const char* key, std::vector<UiBinding>& out) {
  if (!f.Has(key)) return;
  const nlohmann::json& v = f.json()[key];
  auto one = [&](const nlohmann::json& o) {
    if (!o.is_object() || !o.contains("method") || !o["method"].is_string())
      throw std::runtime_error(std::string("field '") + key + "': a call needs a \"method\"");
    UiBinding b;
    b.method = o["method"].get<std::string>();
    if (o.contains("target") && o["target"].is_string()) b.target = o["target"].get<std::string>();
    if (o.contains("component") && o["component"].is_string()) b.component = o["component"].get<std::string>();
    if (o.contains("arg")) b.arg = ArgFromJson(o["arg"], key);
    out.push_back(std::move(b));
  };
  // A missing key has left `out` alone, while a present one replaces what was there, be it a list
  // or a single call.
  out.clear();
  if (v.is_array())
    for (const auto& o : v) one(o);
  else
    one(v);
}

}  // namespace engine
