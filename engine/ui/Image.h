#pragma once
// An image: a sprite by resource path (assets/Resources/<path>.png), tinted
// by `color`, or a plain rectangle of `color` when no sprite is set. A sprite
// whose file is missing draws a placeholder tile showing the first character
// of the path's last name ("Icons/星图" shows "星").
//
// Filled images show only `fillAmount` (0..1) of themselves: horizontally
// from the left (fillOrigin 0) or right (1), vertically from the bottom (0)
// or top (1), or radially around the centre (Radial360: starting at the
// bottom (0), right (1), top (2) or left (3), clockwise unless
// fillClockwise is false).
//
// With preserveAspect a sprite keeps its proportions, centred in the element.
//
// Scene fields: "sprite", "imageType" ("Simple", "Filled"), "fillMethod"
// ("Horizontal", "Vertical", "Radial360"), "fillOrigin", "fillAmount",
// "fillClockwise", "preserveAspect", plus Graphic's.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType : unsigned char { Simple, Filled };
enum class FillMethod : unsigned char { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const std::string& sprite() const { return *sprite_; }
  // Sets the sprite by resource path ("" for none) and looks for its file.
  void SetSprite(const std::string& resourcePath);
  bool hasSprite() const { return !sprite_->empty(); }
  // A sprite is set but its file does not exist.
  bool spriteMissing() const { return !sprite_->empty() && !spriteFound_; }
  // The character a placeholder tile shows ("" when the path has no name).
  std::string placeholderText() const;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to [0, 1]

  Image();
  void ReadFields(const FieldReader& f) override;

 private:
  // Sprite paths are few and shared by many images: each image points at
  // one shared copy of its path's text.
  // Small fields first: they fill the room after the public ones.
  bool spriteFound_ = false;
  float fillAmount_ = 1;
  const std::string* sprite_;
};

}  // namespace engine
