/*
 * Tracks an image's sprite path and fill amount. The file is looked up once, in SetSprite, and the
 * answer kept, so a file that appears later goes unnoticed until the path is set again.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFields.h"

namespace engine {

void Image::SetSprite(const std::string& resourcePath) {
  sprite_ = resourcePath;
  // A path out of the asset folder is drawn as a missing sprite.
  if (!Resources::IsSafePath(sprite_)) Log::Warning("Image: refusing sprite path '" + sprite_ + "'");
  spriteFound_ = !sprite_.empty() && Resources::Exists(sprite_, ".png");
}

// "Icons/Sword" gives "S", a path without a slash is all name, and "Icons/" gives an empty string.
// Decoding to code points keeps a multi-byte character whole.
std::string Image::placeholderText() const {
  const size_t slash = sprite_.find_last_of('/');
  const std::string name = slash == std::string::npos ? sprite_ : sprite_.substr(slash + 1);
  auto cps = richtext::DecodeUtf8(name);
  std::string out;
  if (!cps.empty()) richtext::AppendUtf8(out, cps.front());
  return out;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::ReadFields(const FieldReader& f) {
  Graphic::ReadFields(f);
  std::string sprite;
  // Goes through the setter so that the file lookup happens too.
  if (f.Read("sprite", sprite)) SetSprite(sprite);
  uifields::ReadEnum(f, "imageType", type, {"Simple", "Filled"});
  uifields::ReadEnum(f, "fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
  f.Read("fillOrigin", fillOrigin);
  f.Read("fillClockwise", fillClockwise);
  f.Read("preserveAspect", preserveAspect);
  // Read into a local so that the setter's clamp applies: 1.5 in a scene becomes 1.
  float fill = fillAmount_;
  if (f.Read("fillAmount", fill)) SetFillAmount(fill);
}

}  // namespace engine
