/*
 * Keeps an image's sprite path, fill and scene fields. Paths are interned in one mutex-guarded
 * set, so an image holds only a pointer, which is never null once constructed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFields.h"

namespace engine {

namespace {
std::mutex g_spritesMutex;
// Every sprite path ever set, never freed (images point into it).
const std::string& SharedPath(const std::string& path) {
  static auto* paths = new std::unordered_set<std::string>();
  std::lock_guard lock(g_spritesMutex);
  // An unordered_set keeps its elements in place when it rehashes, so pointers handed out earlier
  // stay valid as paths are added.
  return *paths->insert(path).first;
}
}  // namespace

Image::Image() {
  // Looked up once, so later constructions need no lock.
  static const std::string* const kNone = &SharedPath("");
  sprite_ = kNone;
}

void Image::SetSprite(const std::string& resourcePath) {
  sprite_ = &SharedPath(resourcePath);
  const std::string& path = *sprite_;
  // A path out of the asset folder is drawn as a missing sprite.
  if (!Resources::IsSafePath(path)) Log::Warning("Image: refusing sprite path '" + path + "'");
  // The file is looked for only here; one that appears later counts as missing until the sprite is
  // set again.
  spriteFound_ = !path.empty() && Resources::Exists(path, ".png");
}

std::string Image::placeholderText() const {
  const std::string& path = *sprite_;
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Decoding comes first because a character may span several bytes. A path ending in '/' leaves
  // an empty name and so an empty text.
  auto cps = richtext::DecodeUtf8(name);
  std::string out;
  if (!cps.empty()) richtext::AppendUtf8(out, cps.front());
  return out;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::ReadFields(const FieldReader& f) {
  Graphic::ReadFields(f);
  std::string sprite;
  if (f.Read("sprite", sprite)) SetSprite(sprite);
  uifields::ReadEnum(f, "imageType", type, {"Simple", "Filled"});
  uifields::ReadEnum(f, "fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
  f.Read("fillOrigin", fillOrigin);
  f.Read("fillClockwise", fillClockwise);
  f.Read("preserveAspect", preserveAspect);
  float fill = fillAmount_;
  // Goes through the setter so that scene values are clamped too.
  if (f.Read("fillAmount", fill)) SetFillAmount(fill);
}

}  // namespace engine
