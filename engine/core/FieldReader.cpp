/*
 * Turns JSON values into typed fields, and path strings into objects of the file being built. A
 * Read looks its key up with Find, converts the value directly or through ToInt, ToFloat or
 * ParseColor, and returns false when there is nothing to read; a value that does not fit ends in a
 * std::runtime_error. References take two steps: ReadRef queues a function in
 * BuildContext::deferred, and ResolveDeferred later runs the queue, which reaches FindByPath or
 * Locate. A path that leads nowhere logs a warning and does not throw.
 */
#include "engine/core/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/LazyParts.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Never returns, so callers use the value right after their type check without an else.
[[noreturn]] void WrongType(const char* key, const char* want) {
  throw std::runtime_error(std::string("field '") + key + "' should be " + want);
}
// An explicit null counts as a missing key, so "layer": null keeps the field's default. The
// pointer refers into j and is valid only while j is unchanged.
const nlohmann::json* Find(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return nullptr;
  return &*it;
}
[[noreturn]] void OutOfRange(const char* key, const nlohmann::json& v, const char* range) {
  throw std::runtime_error(std::string("field '") + key + "' is out of range (" + v.dump() + "): it should be " +
                           range);
}
}  // namespace

int FieldReader::ToInt(const nlohmann::json& v, const char* key) {
  constexpr const char* kRange = "a whole number from -2147483648 to 2147483647";
  if (!v.is_number()) WrongType(key, "a number");
  // Tested before is_number_integer, which is true for unsigned values too: read as int64_t,
  // 18446744073709551615 would become -1 and pass the range check.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) OutOfRange(key, v, kRange);
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) OutOfRange(key, v, kRange);
    return static_cast<int>(i);
  }
  // A fraction is cut toward zero; the result has to fit.
  const double d = v.get<double>();
  // The bounds are exclusive and one beyond the int range because the cast drops the fraction:
  // 2147483647.9 passes and gives 2147483647, while 2147483648.0 throws. Written as a negated
  // conjunction, the test also rejects NaN.
  if (!(d > -2147483649.0 && d < 2147483648.0)) OutOfRange(key, v, kRange);
  return static_cast<int>(d);
}

float FieldReader::ToFloat(const nlohmann::json& v, const char* key) {
  if (!v.is_number()) WrongType(key, "a number");
  const double d = v.get<double>();
  // Checked as a double, before the cast, since converting a value outside float's range is
  // undefined; 1e39 throws here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    OutOfRange(key, v, "a finite number within the range of a float");
  return static_cast<float>(d);
}

GameObject* BuildContext::FindByPath(const std::string& path) const {
  if (roots.empty()) return nullptr;
  if (path.empty() || path == ".") return roots.front();
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  // Several roots may share a name: when the rest of the path is not found under one, the search
  // goes on to the next.
  for (GameObject* r : roots) {
    if (!r || r->name() != first) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  // A template's paths may leave out the root's own name.
  if (Transform* t = roots.front()->transform()->Find(path)) return t->gameObject();
  return nullptr;
}

// Searches in the same order as FindByPath, and the two must stay in step so that a path means the
// same object for Ref and LazyRef. On success an empty rest means base is the target itself;
// otherwise rest is the path still to follow from base.
bool BuildContext::Locate(const std::string& path, Transform*& base, std::string& rest) const {
  if (roots.empty()) return false;
  if (path.empty() || path == ".") {
    base = roots.front()->transform();
    rest.clear();
    return true;
  }
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (GameObject* r : roots) {
    if (!r || r->name() != first) continue;
    if (slash == std::string::npos) {
      base = r->transform();
      rest.clear();
      return true;
    }
    if (LazyParts::Locate(r->transform(), std::string_view(path).substr(slash + 1), base, rest)) return true;
  }
  return LazyParts::Locate(roots.front()->transform(), path, base, rest);
}

void BuildContext::ResolveDeferred() {
  // The list is moved out first, so a function that queues another does not disturb this loop; the
  // new one waits for the next call. The queued functions hold references to the fields they fill,
  // which must still exist here.
  auto list = std::move(deferred);
  deferred.clear();
  for (auto& f : list) f();
}

// Has no BuildContext to ask, so unlike FieldReader::Missing the message carries no file name.
void detail::LazyRefMissing(const std::string& path, const char* what) {
  Log::Warning("reference '" + path + "' names no " + what);
}

void FieldReader::Missing(const BuildContext& ctx, const std::string& path, const char* what) {
  Log::Warning(ctx.source + ": reference '" + path + "' names no " + what);
}

bool FieldReader::Read(const char* key, bool& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (v->is_boolean()) out = v->get<bool>();
  else if (v->is_number_integer()) out = v->get<int64_t>() != 0;
  else WrongType(key, "true or false");
  return true;
}

bool FieldReader::Read(const char* key, int& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  // ToInt throws before the assignment, so a bad value leaves out untouched.
  out = ToInt(*v, key);
  return true;
}

bool FieldReader::Read(const char* key, float& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  out = ToFloat(*v, key);
  return true;
}

bool FieldReader::Read(const char* key, double& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_number()) WrongType(key, "a number");
  out = v->get<double>();
  if (!std::isfinite(out)) OutOfRange(key, *v, "a finite number");
  return true;
}

bool FieldReader::Read(const char* key, std::string& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_string()) WrongType(key, "a text");
  out = v->get<std::string>();
  return true;
}

bool FieldReader::Read(const char* key, Vector2& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_array() || v->size() != 2) WrongType(key, "[x, y]");
  out = {ToFloat((*v)[0], key), ToFloat((*v)[1], key)};
  return true;
}

bool FieldReader::Read(const char* key, Vector3& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_array() || v->size() != 3) WrongType(key, "[x, y, z]");
  out = {ToFloat((*v)[0], key), ToFloat((*v)[1], key), ToFloat((*v)[2], key)};
  return true;
}

Color FieldReader::ParseColor(const nlohmann::json& v) {
  Color c;
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // The '#' is optional. "#ff8000" gives r = 255/255 = 1, g = 128/255 = about 0.502, b = 0 and,
    // with no alpha digits, a = 1.
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) throw std::runtime_error("colour '" + v.get<std::string>() + "'");
    auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
    c = {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
    return c;
  }
  // Array channels are taken as they are, without clamping to 0..1.
  if (!v.is_array() || v.size() < 3 || v.size() > 4) throw std::runtime_error("colour should be [r, g, b, a]");
  c.r = ToFloat(v[0], "r");
  c.g = ToFloat(v[1], "g");
  c.b = ToFloat(v[2], "b");
  c.a = v.size() == 4 ? ToFloat(v[3], "a") : 1.0f;
  return c;
}

bool FieldReader::Read(const char* key, Color& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  try {
    out = ParseColor(*v);
  } catch (const std::exception&) {
    // Replaces whatever ParseColor threw, including a failed hex conversion, with a message that
    // names the field.
    WrongType(key, "a colour ([r, g, b, a] or \"#rrggbbaa\")");
  }
  return true;
}

bool FieldReader::Read(const char* key, std::vector<std::string>& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_array()) WrongType(key, "a list of texts");
  // Cleared only once the value is known to be an array: a missing key keeps the old list, while
  // [] empties it and returns true.
  out.clear();
  for (auto& e : *v) {
    if (!e.is_string()) WrongType(key, "a list of texts");
    out.push_back(e.get<std::string>());
  }
  return true;
}

bool FieldReader::Read(const char* key, std::vector<int>& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_array()) WrongType(key, "a list of numbers");
  out.clear();
  for (auto& e : *v) {
    // ToInt would refuse a non-number as well; testing here makes the message ask for a list.
    if (!e.is_number()) WrongType(key, "a list of numbers");
    out.push_back(ToInt(e, key));
  }
  return true;
}

bool FieldReader::Read(const char* key, std::vector<float>& out) const {
  auto* v = Find(j_, key);
  if (!v) return false;
  if (!v->is_array()) WrongType(key, "a list of numbers");
  out.clear();
  for (auto& e : *v) out.push_back(ToFloat(e, key));
  return true;
}

}  // namespace engine
