#pragma once
// The common part of the three status panels (the player's, the target
// monster's, the deployed spirit beast's): a background, hit-point, mana and
// cultivation bars with their texts, the name, eight status icons and the
// panel's own TimerManager.
//
// Rules:
// - A bar's fill is current / maximum, clamped to [0, 1]; a maximum of 0 or
//   less (or a result that is not a number) shows an empty bar. The texts show
//   the numbers as they are ("-5/100" for a monster below zero).
// - Absent elements are skipped.
//
// Scene fields: "bgImage", "hpImage", "mpImage", "xiuweiImage" (paths of
// images), "hpText", "mpText", "nameText" (paths of texts), "gongItem",
// "fangItem", "hpItem", "mpItem", "duItem", "fireItem", "bingItem", "leiItem"
// (paths of the icon objects), plus Widget's.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class TimerManager;
struct QmGwInfo;

class QmStateView : public engine::Widget {
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> hpImage;
  engine::Ref<engine::Image> mpImage;
  engine::Ref<engine::Image> xiuweiImage;
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::Text> mpText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> gongItem;
  engine::Ref<engine::GameObject> fangItem;
  engine::Ref<engine::GameObject> hpItem;
  engine::Ref<engine::GameObject> mpItem;
  engine::Ref<engine::GameObject> duItem;
  engine::Ref<engine::GameObject> fireItem;
  engine::Ref<engine::GameObject> bingItem;
  engine::Ref<engine::GameObject> leiItem;
  int32_t showCount = 0;
  engine::Ref<TimerManager> timerManager;

  // current / maximum for a bar: in [0, 1], 0 for a maximum <= 0 or NaN.
  static float Fraction(double current, double maximum);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  // Shows the panel with the record's name and its hit-point bar and text.
  void ShowNameAndHp(const QmGwInfo& record, const std::string& name);
  static void SetBar(engine::Image* bar, engine::Text* text, int64_t current, int64_t maximum);
  TimerManager* Timers();
  // Finds a widget of the host scene by its registered type name.
  static engine::Widget* FindWidget(const std::string& typeName);
  // Shows `panel`, found by type name first when it is none (a press on a
  // panel that opens another); logs when there is none.
  void OpenPanel(engine::Ref<engine::Widget>& panel, const std::string& typeName);
};

}  // namespace qmgame
