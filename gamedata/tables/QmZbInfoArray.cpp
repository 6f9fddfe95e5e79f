/*
 * Holds the equipment table and finds pieces by name or id. InitData has addEquipment fill a local
 * ZbRows, where each row() call creates one complete record and a small function sets just the
 * stats that piece grants. The pointers are then copied into the member list as pointers to const.
 * Three-digit ids form the ordinary series of four grades per slot, while five-digit ids are
 * stronger pieces that all carry grade 4.
 */
#include "gamedata/tables/QmZbInfoArray.h"

#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

// Temporary builder that keeps the records mutable while they are filled; it lives only as long as
// InitData runs.
class ZbRows {
 public:
  using Stats = void (*)(QmZbInfo&);

  // Slot and grade are stored as given and are not checked against the id or the stats. The name,
  // detail and both paths share one type, so a swap among the last three compiles.
  void row(int32_t id, std::string_view name, QmZbType slot, int32_t grade, Stats stats, std::string_view detail,
           std::string_view imagePath, std::string_view prefabPath) {
    auto z = std::make_shared<QmZbInfo>();
    z->id = id;
    z->name = name;
    z->zbType = slot;
    z->levelType = grade;
    // Stats that the function does not set keep the defaults of QmZbInfo, and a null function
    // leaves all of them there. It runs before detail and the paths, which are therefore not its
    // to set.
    if (stats) stats(*z);
    z->detail = detail;
    z->imagePath = imagePath;
    z->prefabPath = prefabPath;
    rows_.push_back(std::move(z));
  }

  // Hands out the builder's own vector by reference, so it has to be used before the builder is
  // destroyed.
  std::vector<std::shared_ptr<QmZbInfo>>& rows() { return rows_; }

 private:
  std::vector<std::shared_ptr<QmZbInfo>> rows_;
};

// The leading digit of an id does not give the slot by itself. Both series agree up to 3, but 401
// is xie while 40001 is mianju, and from there the five-digit series is one ahead: 501 and 60001
// are both xianglian. Read zbType instead.
void addEquipment(ZbRows& b) {
  // id, name, zbType (slot), levelType (grade), stats, detail, imagePath, prefabPath
  b.row(101, "新手剑", QmZbType::wq, 1, [](QmZbInfo& z) { z.attack = 5000; }, "常见武器", "Zb/image/qm-xsj", "Zb/handlePrefab/qm-xsj");
  // The grades of a slot rise in fixed steps: attack goes 5000, 10000, 20000, 50000, and armour
  // uses the same steps for defend.
  b.row(102, "血灵剑", QmZbType::wq, 2, [](QmZbInfo& z) { z.attack = 10000; }, "二级灵器", "Zb/image/qm-xuelj", "Zb/handlePrefab/qm-xlj");
  b.row(103, "赤宵剑", QmZbType::wq, 3, [](QmZbInfo& z) { z.attack = 20000; }, "三级灵器", "Zb/image/qm-cxj", "Zb/handlePrefab/qm-cxj");
  b.row(104, "龙渊", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 50000; }, "四级灵器", "Zb/image/qm-longyj", "Zb/handlePrefab/qm-lyj");
  b.row(201, "新手甲", QmZbType::jia, 1, [](QmZbInfo& z) { z.defend = 5000; }, "新手战甲", "Zb/image/jia/qm-xsjia", "Zb/handlePrefab/other/baowu");
  // The ordinary pieces other than weapons share one prefabPath, so they can be told apart by
  // imagePath but not by template.
  b.row(202, "明光铠", QmZbType::jia, 2, [](QmZbInfo& z) { z.defend = 10000; }, "二级战甲", "Zb/image/jia/qm-mgk", "Zb/handlePrefab/other/baowu");
  b.row(203, "玄天战甲", QmZbType::jia, 3, [](QmZbInfo& z) { z.defend = 20000; }, "三级战甲", "Zb/image/jia/qm-xuantzj", "Zb/handlePrefab/other/baowu");
  b.row(204, "麒麟战甲", QmZbType::jia, 4, [](QmZbInfo& z) { z.defend = 50000; }, "四级战甲", "Zb/image/jia/qm-qilinzj", "Zb/handlePrefab/other/baowu");
  // Rings set two stats, with genHP and genMP equal in each row.
  b.row(301, "新手戒指", QmZbType::jiezhi, 1, [](QmZbInfo& z) { z.genHP = 1000; z.genMP = 1000; }, "增加生命灵力回复", "Zb/image/jiezhi/qm-xsjie", "Zb/handlePrefab/other/baowu");
  b.row(302, "风之指环", QmZbType::jiezhi, 2, [](QmZbInfo& z) { z.genHP = 2000; z.genMP = 2000; }, "二级指环", "Zb/image/jiezhi/qm-fzzh", "Zb/handlePrefab/other/baowu");
  b.row(303, "龙牙指环", QmZbType::jiezhi, 3, [](QmZbInfo& z) { z.genHP = 5000; z.genMP = 5000; }, "三级指环", "Zb/image/jiezhi/qm-lyzh", "Zb/handlePrefab/other/baowu");
  b.row(304, "月神指环", QmZbType::jiezhi, 4, [](QmZbInfo& z) { z.genHP = 10000; z.genMP = 10000; }, "四级指环", "Zb/image/jiezhi/qm-yszh", "Zb/handlePrefab/other/baowu");
  b.row(401, "新手鞋子", QmZbType::xie, 1, [](QmZbInfo& z) { z.duoshanHit = 10; }, "新手鞋子,增加躲闪", "Zb/image/xie/qm-xsxie", "Zb/handlePrefab/other/baowu");
  // Shoes and gloves use a much smaller scale than the other slots: 10, 20, 30 and 50 for
  // duoshanHit here and for mingzhongHit below.
  b.row(402, "兽皮鞋", QmZbType::xie, 2, [](QmZbInfo& z) { z.duoshanHit = 20; }, "二级鞋子", "Zb/image/xie/qm-shoupxie", "Zb/handlePrefab/other/baowu");
  b.row(403, "龙鳞鞋", QmZbType::xie, 3, [](QmZbInfo& z) { z.duoshanHit = 30; }, "三级鞋子", "Zb/image/xie/qm-longlxie", "Zb/handlePrefab/other/baowu");
  b.row(404, "踏影", QmZbType::xie, 4, [](QmZbInfo& z) { z.duoshanHit = 50; }, "四级鞋子", "Zb/image/xie/qm-taying", "Zb/handlePrefab/other/baowu");
  b.row(501, "新手护符", QmZbType::xianglian, 1, [](QmZbInfo& z) { z.mp = 20000; }, "新手护身符,增加灵力值", "Zb/image/xiangl/qm-syxl", "Zb/handlePrefab/other/baowu");
  // Necklaces and helmets also share their steps, 20000, 50000, 100000 and 300000, as mp here and
  // as hp for helmets.
  b.row(502, "自然之力", QmZbType::xianglian, 2, [](QmZbInfo& z) { z.mp = 50000; }, "二级护身符", "Zb/image/xiangl/qm-zrxl", "Zb/handlePrefab/other/baowu");
  b.row(503, "沙漠之花", QmZbType::xianglian, 3, [](QmZbInfo& z) { z.mp = 100000; }, "三级护身符", "Zb/image/xiangl/qm-smzh", "Zb/handlePrefab/other/baowu");
  b.row(504, "星泪", QmZbType::xianglian, 4, [](QmZbInfo& z) { z.mp = 300000; }, "四级护身符", "Zb/image/xiangl/qm-xinglei", "Zb/handlePrefab/other/baowu");
  b.row(601, "新手头盔", QmZbType::tou, 1, [](QmZbInfo& z) { z.hp = 20000; }, "新手头盔,增加生命值", "Zb/image/tou/qm-xstk", "Zb/handlePrefab/other/baowu");
  b.row(602, "领主头盔", QmZbType::tou, 2, [](QmZbInfo& z) { z.hp = 50000; }, "二级头盔", "Zb/image/tou/qm-lztk", "Zb/handlePrefab/other/baowu");
  b.row(603, "骷髅头盔", QmZbType::tou, 3, [](QmZbInfo& z) { z.hp = 100000; }, "三级头盔", "Zb/image/tou/qm-kltk", "Zb/handlePrefab/other/baowu");
  b.row(604, "巫妖头盔", QmZbType::tou, 4, [](QmZbInfo& z) { z.hp = 300000; }, "四级头盔", "Zb/image/tou/qm-wytk", "Zb/handlePrefab/other/baowu");
  b.row(701, "新手手套", QmZbType::shou, 1, [](QmZbInfo& z) { z.mingzhongHit = 10; }, "新手手套,增加命中值", "Zb/image/shou/qm-xsst", "Zb/handlePrefab/other/baowu");
  b.row(702, "蚕丝护手", QmZbType::shou, 2, [](QmZbInfo& z) { z.mingzhongHit = 20; }, "二级手套", "Zb/image/shou/qm-csst", "Zb/handlePrefab/other/baowu");
  b.row(703, "黄金手套", QmZbType::shou, 3, [](QmZbInfo& z) { z.mingzhongHit = 30; }, "三级手套", "Zb/image/shou/qm-hjst", "Zb/handlePrefab/other/baowu");
  b.row(704, "巨人护手", QmZbType::shou, 4, [](QmZbInfo& z) { z.mingzhongHit = 50; }, "四级手套", "Zb/image/shou/qm-jrst", "Zb/handlePrefab/other/baowu");
  // Grade alone does not rank a piece: this sword has levelType 4 like 龙渊 but twice its attack,
  // 100000 against 50000. The five weapons from here on have equal slot, grade and attack and
  // differ in name, text and art.
  b.row(10001, "金蛇", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 100000; }, "神器，附雷攻击", "Zb/image/qm-jsj", "Zb/handlePrefab/qm-jsj");
  b.row(10002, "黯然销魂剑", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 100000; }, "神器，最强攻击", "Zb/image/qm-anran", "Zb/handlePrefab/qm-arxhj");
  b.row(10003, "傲雪", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 100000; }, "神器，附冰攻击", "Zb/image/qm-aoxue", "Zb/handlePrefab/qm-aoxuej");
  b.row(10004, "寂灭", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 100000; }, "神器，附毒攻击", "Zb/image/qm-jimie", "Zb/handlePrefab/qm-jmj");
  b.row(10005, "红莲", QmZbType::wq, 4, [](QmZbInfo& z) { z.attack = 100000; }, "神器，附火攻击", "Zb/image/qm-hongl", "Zb/handlePrefab/qm-honglj");
  b.row(20001, "魔王战甲", QmZbType::jia, 4, [](QmZbInfo& z) { z.defend = 100000; }, "神器，最高防御", "Zb/image/jia/qm-moszj", "Zb/handlePrefab/other/shengqi");
  b.row(30001, "魔戒", QmZbType::jiezhi, 4, [](QmZbInfo& z) { z.genHP = 20000; z.genMP = 20000; }, "神器，增加生命灵力回复", "Zb/image/jiezhi/qm-mojie", "Zb/handlePrefab/other/shengqi");
  // The mianju slot has no three-digit series. Each mask raises two stats, here hp by 500000 and
  // attack by 100000, and has a template of its own, unlike the five-digit armour, ring, shoes,
  // necklace, helmet and gloves, which share one.
  b.row(40001, "九天妖王", QmZbType::mianju, 4, [](QmZbInfo& z) { z.hp = 500000; z.attack = 100000; }, "神器，得到九天妖王称号", "Zb/image/mianju/qm-jtyw", "Zb/handlePrefab/mianju/qm-jtyw");
  b.row(40002, "轮回殿主", QmZbType::mianju, 4, [](QmZbInfo& z) { z.attack = 100000; z.defend = 100000; }, "神器，得到轮回殿主称号", "Zb/image/mianju/qm-lhdz", "Zb/handlePrefab/mianju/qm-lhdz");
  b.row(40003, "无终仙王", QmZbType::mianju, 4, [](QmZbInfo& z) { z.hp = 500000; z.mp = 500000; }, "神器，得到无终仙王称号", "Zb/image/mianju/qm-wzxw", "Zb/handlePrefab/mianju/qm-wzxw");
  b.row(50001, "追日", QmZbType::xie, 4, [](QmZbInfo& z) { z.duoshanHit = 100; }, "神器，增加躲闪", "Zb/image/xie/qm-zhuiri", "Zb/handlePrefab/other/shengqi");
  b.row(60001, "紫光仙晶", QmZbType::xianglian, 4, [](QmZbInfo& z) { z.mp = 500000; }, "神器，增加灵力值", "Zb/image/xiangl/qm-zgxj", "Zb/handlePrefab/other/shengqi");
  b.row(70001, "仙王战盔", QmZbType::tou, 4, [](QmZbInfo& z) { z.hp = 500000; }, "神器，增加生命值", "Zb/image/tou/qm-xwtk", "Zb/handlePrefab/other/shengqi");
  b.row(80001, "幽冥鬼手", QmZbType::shou, 4, [](QmZbInfo& z) { z.mingzhongHit = 100; }, "神器，增加命中值", "Zb/image/shou/qm-ymgs", "Zb/handlePrefab/other/shengqi");
}

}  // namespace

// The static object is const and is built during the first call, so that call bears the cost of
// filling the table.
const QmZbInfoArray& QmZbInfoArray::GetInstance() {
  static const QmZbInfoArray instance;
  return instance;
}

QmZbInfoArray::QmZbInfoArray() { InitData(); }

void QmZbInfoArray::InitData() {
  ZbRows b;
  addEquipment(b);
  // assign converts each pointer to a pointer to const. Doing this last means that no reader of
  // the table sees a half-filled record.
  _allZbList.assign(b.rows().begin(), b.rows().end());
}

// Matches the whole name exactly and returns the first hit in the order of addEquipment, so a
// second piece with the same name could be reached only by id.
QmZbInfoArray::Row QmZbInfoArray::getZbInfo(std::string_view name) const {
  auto row = tables::findFirst(_allZbList, [&](const QmZbInfo& z) { return z.name == name; });
  if (!row) QmLog::Error("zb name not have  " + std::string(name));
  return row;
}

// An unknown id is logged as an error and gives an empty pointer, so the caller must test the
// result before using it.
QmZbInfoArray::Row QmZbInfoArray::getZbInfoById(int32_t id) const {
  auto row = tables::findFirst(_allZbList, [&](const QmZbInfo& z) { return z.id == id; });
  if (!row) QmLog::Error("zbId not have  " + std::to_string(id));
  return row;
}

}  // namespace qmgame
