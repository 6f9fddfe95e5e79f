/*
 * Fills a box with texts, an icon and a row of answer buttons, and reports which answer was
 * clicked. The overloads that take a callback end in the one with the icon path, which does the
 * work. Buttons are pooled in buttonCache, and a button's active state doubles as its "taken"
 * mark, so hiding them all must come before handing them out.
 */
#include "ui/panels/QmNpcDialogBox.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace qmgame {
namespace {

engine::Text* FirstText(engine::GameObject* go) { return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr; }

}  // namespace

void QmNpcDialogBox::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.Read("autoClose", autoClose);
  f.ReadRef("title", title);
  f.ReadRef("text", text);
  f.ReadRef("icon", icon);
  f.ReadRef("button", button);
  f.ReadRef("m_IconParent", m_IconParent);
}

void QmNpcDialogBox::Show(const std::string& titleText, const std::string& bodyText) {
  if (title) {
    title->gameObject()->SetActive(!titleText.empty());
    title->SetText(titleText);
  }
  if (text) text->SetText(bodyText);
  Show();
}

void QmNpcDialogBox::Show(const std::string& titleText, const std::string& bodyText, Result onResult,
                          const std::vector<std::string>& captions) {
  // The empty icon path selects the full overload and hides the icon's holder.
  Show(titleText, bodyText, std::string(), std::move(onResult), captions);
}

void QmNpcDialogBox::ShowDefault(const std::string& titleText, const std::string& bodyText, Result onResult) {
  // The copy keeps the captions steady while Show walks them by reference, even if the member
  // changes meanwhile.
  const std::vector<std::string> captions = buttons;
  Show(titleText, bodyText, std::string(), std::move(onResult), captions);
}

void QmNpcDialogBox::Show(const std::string& titleText, const std::string& bodyText, const std::string& iconPath,
                          Result onResult, const std::vector<std::string>& captions) {
  // Frees the whole pool. A button left active would count as taken below, and the pool would grow
  // with each showing. After three captions, a showing with two reuses the first two and leaves
  // the third hidden.
  for (auto& b : buttonCache) {
    if (!b) continue;
    b->onClick.RemoveAllListeners();
    b->gameObject()->SetActive(false);
  }
  if (title) {
    title->gameObject()->SetActive(!titleText.empty());
    title->SetText(titleText);
  }
  if (text) text->SetText(bodyText);
  if (icon) icon->SetSprite(iconPath);
  if (m_IconParent) m_IconParent->SetActive(!iconPath.empty());
  Show();
  if (!button) return;
  button->gameObject()->SetActive(false);
  for (size_t i = 0; i < captions.size(); ++i) {
    engine::Button* b = nullptr;
    for (auto& cached : buttonCache)
      if (cached && !cached->gameObject()->activeSelf()) {
        b = cached.get();
        break;
      }
    if (!b) {
      engine::GameObject* copy = engine::Instantiate(button->gameObject(), button->transform()->parent());
      b = copy ? copy->GetComponent<engine::Button>() : nullptr;
      // A failed copy drops this caption only; later buttons still report their own place in the
      // list.
      if (!b) continue;
      buttonCache.emplace_back(b);
    }
    // Activation marks the button as taken, so the search for the next caption passes over it.
    // With one cached button and two captions, the first takes it and the second gets a new copy.
    b->gameObject()->SetActive(true);
    b->onClick.RemoveAllListeners();
    if (auto* t = FirstText(b->gameObject())) t->SetText(captions[i]);
    const int index = static_cast<int>(i);
    engine::Ref<QmNpcDialogBox> self = this;
    b->onClick.AddListener([self, onResult, index] {
      if (!self) return;
      // Close is called before the callback, which therefore runs after the box was told to close.
      if (self->autoClose) self->Close();
      if (onResult) onResult(index);
    });
  }
}

}  // namespace qmgame
