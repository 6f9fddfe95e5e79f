#pragma once
// A component beside a drop-down that offers the members of a described
// enumeration (EnumInfo.h) by name, in declaration order, and reports the
// chosen member.
//
//   auto* pick = object->AddComponent<EnumDropdown<Weather>>();
//   pick->ValueChanged.push_back([](Weather w) { apply(w); });
//   pick->SetValue(Weather::Rain);
//
// Rules: when it wakes it takes the drop-down of its own object (unless one
// is set) and replaces options that differ from the members' names; the
// value-change handler raises ValueChanged only for an index of a member.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "foundation/utility/EnumInfo.h"

namespace qmgame {

template <DescribedEnum T>
class EnumDropdown : public engine::Behaviour {
 public:
  EnumDropdown() {
    for (const auto& m : EnumInfo<T>::members) {
      p_enumNames.emplace_back(m.name);
      p_defaultOptions.emplace_back(m.name);
    }
  }

  std::vector<std::function<void(T)>> ValueChanged;
  engine::Ref<engine::Dropdown> p_dropdown;
  std::vector<std::string> p_enumNames;
  std::vector<std::string> p_defaultOptions;

  void Awake() override {
    if (!p_dropdown) p_dropdown = gameObject()->GetComponent<engine::Dropdown>();
    if (p_dropdown && p_dropdown->options != p_defaultOptions) ResetOptions();
  }
  void OnEnable() override {
    if (p_dropdown && listener_ == 0)
      listener_ = p_dropdown->onValueChanged.AddListener([this](int index) { OnValueChanged(index); });
  }
  void OnDisable() override {
    if (p_dropdown && listener_ != 0) p_dropdown->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
  }

  // Chooses the option of the value's name; nothing when it is not offered.
  void SetValue(T value) {
    if (!p_dropdown) return;
    const auto name = EnumName(value);
    if (!name) return;
    const auto& options = p_dropdown->options;
    for (size_t i = 0; i < options.size(); ++i)
      if (options[i] == *name) {
        p_dropdown->SetValue(static_cast<int>(i));
        return;
      }
  }

  void OnValueChanged(int index) {
    if (index < 0 || index > static_cast<int>(p_enumNames.size()) - 1) return;
    const auto value = EnumParse<T>(p_enumNames[static_cast<size_t>(index)]);
    if (!value) return;
    for (auto& f : std::vector(ValueChanged))
      if (f) f(*value);
  }

  // Takes the drop-down of its own object, restores the default options when
  // they differ and chooses the first without raising the change.
  void Reset() {
    p_dropdown = gameObject()->GetComponent<engine::Dropdown>();
    if (!p_dropdown) return;
    if (p_dropdown->options != p_defaultOptions) ResetOptions();
    p_dropdown->SetValueWithoutNotify(0);
  }

  void ResetOptions() {
    if (!p_dropdown) return;
    p_dropdown->options.clear();
    p_dropdown->options = p_defaultOptions;
    p_dropdown->SetValueWithoutNotify(p_dropdown->value());
  }

 private:
  int listener_ = 0;
};

}  // namespace qmgame
