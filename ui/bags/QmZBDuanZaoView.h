#pragma once
// The forging panel: one piece of the equipment bag (the bag's record
// itself), its text, the character's spirit stones and cold iron, the cost
// of the next level and a message line.
//
// Rules:
// - setQmZbInfo(piece): remembers it, ShowZbInfo, shows the panel; null does
//   nothing.
// - ShowZbInfo (also on every "OnShow" and after a forge): logs "path is " +
//   imagePath, the icon, the text getZbDataString(false), "N灵石" (or the
//   damage text), "N寒铁" (the first cold iron's count, 0 with none), the
//   costs of the piece's level (rules::forgeCost: xiaohaoLingshi,
//   xiaohaoHantie) as "消耗…灵石…寒铁", and an empty message line.
// - duanzhaoZbBtn checks the forge with the costs shown (rules::checkForge):
//   a refusal goes into the message line and nothing changes. Otherwise the
//   confirm dialog asks ("锻造装备", "确认锻造" + name + "\n\n" + cost line);
//   its OK checks again, for the same piece still priced at the same level
//   (a second OK, or one left from a panel shown since, forges nothing),
//   then pays, takes the iron, raises the level, saves once and shows the
//   panel afresh.
//   The equipment bag's texts show the new level at their next fill.
//
// Scene fields: "icon" (path of an image), "countText", "xiaohaoText",
// "lingshiText", "hantieText", "msgText" (paths of texts), plus Widget's.
// Its button binds "duanzhaoZbBtn".
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmZBDuanZaoView : public engine::Widget {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countText, xiaohaoText, lingshiText, hantieText, msgText;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  uint32_t xiaohaoHantie = 0;
  uint32_t xiaohaoLingshi = 0;

  void setQmZbInfo(std::shared_ptr<QmZbInfo> piece);
  void ShowZbInfo();
  void duanzhaoZbBtn();
  // The dialog's OK for `piece` priced at lingshi / hantie.
  void ForgeConfirmed(const std::shared_ptr<QmZbInfo>& piece, uint32_t lingshi, uint32_t hantie);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
