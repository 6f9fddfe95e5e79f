/*
 * Builds a JSON array by walking the collected UI nodes and asking each object for the component
 * types it knows. Every entry has path, rect and alpha; the other keys appear only when their
 * component is present. It only reads the UI, so the result is a snapshot of the moment of the
 * call.
 */
#include "engine/ui/UiDump.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPaths.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widget.h"

namespace engine::uidump {

const char* StateName(Widget::State s) {
  switch (s) {
    case Widget::State::Closed: return "Closed";
    case Widget::State::Showing: return "Showing";
    case Widget::State::Shown: return "Shown";
    case Widget::State::Closing: return "Closing";
  }
  return "";
}

nlohmann::json Describe(bool visibleOnly) {
  nlohmann::json out = nlohmann::json::array();
  for (const UiNode& n : uitree::Collect(true)) {
    if (visibleOnly && n.alpha <= 0) continue;
    GameObject* go = n.object;
    nlohmann::json e;
    e["path"] = uipath::PathOf(go);
    e["rect"] = {n.rect.x, n.rect.y, n.rect.width, n.rect.height};
    e["alpha"] = n.alpha;
    if (n.canvas->isWorldSpace()) e["world"] = true;
    // Text and images are reported only while enabled; the components further down are reported
    // even when disabled.
    if (auto* t = go->GetComponent<Text>(); t && t->enabled()) e["text"] = t->plainText();
    if (auto* i = go->GetComponent<Image>(); i && i->enabled()) {
      if (i->hasSprite()) e["sprite"] = i->sprite();
      if (i->type == ImageType::Filled) e["fill"] = i->fillAmount();
    }
    if (auto* w = go->GetComponent<Widget>()) e["widget"] = StateName(w->state());
    if (auto* s = go->GetComponent<Slider>()) e["value"] = s->value();
    if (auto* t = go->GetComponent<Toggle>()) e["isOn"] = t->isOn();
    // Shares its key with the slider, so on an object with both the drop-down's index replaces the
    // slider's value.
    if (auto* d = go->GetComponent<Dropdown>()) e["value"] = d->value();
    if (auto* s = go->GetComponent<Selectable>()) e["interactable"] = s->IsInteractable();
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace engine::uidump
