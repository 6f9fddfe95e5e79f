#pragma once
// Enumerations of the item records, stored as their integers.
#include <cstdint>

namespace qmgame {

// Kind of a bag item.
enum class BaseItemType : int32_t {
  none = 0,
  wuping = 1,     // item
  yaoping = 2,    // potion
  zhuangbei = 3,  // equipment
  skill = 4,
  zhengfa = 5,   // formation
  lingshou = 6,  // spirit beast
};

// How a skill is cast and hits.
enum class QmSkillType : int32_t {
  no = 0,      // melee
  one = 1,     // single-target bolt
  range = 2,   // area
  buff = 3,
  kongda = 4,  // barrage of a bolt skill
};

enum class QmWpType : int32_t {
  no = 0,
  hecheng = 1,  // herb for synthesis
  renwu = 2,    // quest item
};

// What a herb synthesis makes.
enum class QmHengCType : int32_t {
  no = 0,
  yaoping = 1,   // a potion
  zhuanbei = 2,  // equipment
  lingshou = 3,  // spirit beast
};

enum class QmYpType : int32_t {
  no = 0,
  jishi = 1,  // instant
  state = 2,
};

// Equipment slot kind; the worn slot index is the value - 1.
enum class QmZbType : int32_t {
  none = 0,
  tou = 1,        // head
  jia = 2,        // armour
  shou = 3,       // hands
  xie = 4,        // shoes
  wq = 5,         // weapon
  mianju = 6,     // mask
  xianglian = 7,  // necklace
  jiezhi = 8,     // ring
};

// What a drop entry or a world pick-up gives.
enum class QmDiaoType : int32_t {
  none = 0,
  zb = 1,     // equipment
  skill = 2,
  yp = 3,     // potion
  wp = 4,     // item
  ls = 5,     // spirit beast
};

enum class MapType : int32_t {
  no = 0,
  zhuxian = 1,  // world map
  fuben = 2,    // instance
};

enum class TaskType : int32_t {
  no = 0,
  lingshi = 1,
  lingshou = 2,
  zuoji = 3,
  zhuangbei = 4,
  wuping = 5,
  yaoping = 6,
};

// Kind of fighter of a stat sheet.
enum class GwType : int32_t {
  none = 0,
  player = 1,
  gw = 2,        // monster
  lingshou = 3,  // spirit beast
  daolv = 4,
  shenglong = 5,
  dizhi = 6,
  haizhi = 7,
};

}  // namespace qmgame
