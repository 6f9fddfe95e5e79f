#pragma once
// The root of a tree of UI elements.
//
// An overlay canvas covers the screen. With a reference resolution it scales
// with the window: canvas units are pixels times the scale factor
// 2^lerp(log2(screenW/refW), log2(screenH/refH), match), so a layout made
// for the reference resolution fills any window (match 0 follows the width,
// 1 the height). Without one, a canvas unit is a pixel.
//
// A world canvas lies in the x-y plane of its object's Transform, its size
// the object's RectTransform (canvas units times the object's scale give
// world units). It takes no pointer input; it is drawn facing the screen at
// the place where the camera sees it (UiSystem::SetWorldToScreen), scaled
// with its distance, and not at all behind the camera. Its texts that would
// be drawn smaller than minTextSize pixels are left out (labels too far off
// to be read); its images still draw.
//
// Canvases draw in sortingOrder (higher on top), equal orders in the
// creation order of their objects, world canvases under all overlay
// canvases; a canvas under another canvas is an ordinary element of it. A
// canvas tells the UI system of itself when it wakes, so the frame finds
// the canvases without walking every object.
//
// Scene fields: "renderMode" ("ScreenSpaceOverlay" or "WorldSpace"),
// "referenceResolution" [w, h], "match", "sortingOrder", "minTextSize"
// (world canvases; 0).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vector2 referenceResolution{0, 0};  // 0: one canvas unit per pixel
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;
  float minTextSize = 0;  // world canvases: pixels below which a text is not drawn

  bool isWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
  // Pixels per canvas unit (overlay canvases; 1 for world canvases).
  float scaleFactor() const;
  // The canvas's own rectangle in its plane: from (0, 0) to the screen size
  // in canvas units for an overlay canvas.
  UiRect rect() const;
  // The canvas that roots `go`'s tree: the outermost Canvas among it and its
  // parents (enabled or not); null when there is none.
  static Canvas* RootOf(const GameObject* go);

  void Awake() override;
  void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
