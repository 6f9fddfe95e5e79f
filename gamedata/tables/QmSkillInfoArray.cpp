/*
 * Holds the skill table and finds its rows by name or id. InitData fills a local SkillRows in two
 * passes joined by id: row() creates a record with its numbers, then look() adds icon, template
 * and text to it. Only after both passes are the records copied by pointer into the member list,
 * where they are read-only. Barrage skills refer to other rows of the same table by both name and
 * id, so those rows have to be kept in step by hand.
 */
#include "gamedata/tables/QmSkillInfoArray.h"

#include <initializer_list>
#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

// A barrage fires `count` bolts of the skill `name` (id `id`).
struct Barrage {
  // Zero is what an empty {} in a row gives, and row() takes it to mean that the skill has no
  // barrage.
  int32_t count = 0;
  std::string_view name;
  // Has to belong to the same row as name, since both are copied into the record and nothing here
  // compares them.
  int32_t id = 0;
};

// Collects the rows in two passes (numbers, then icons, templates and
// descriptions) and hands them over complete.
class SkillRows {
 public:
  using Extra = void (*)(QmSkillInfo&);

  // Fills everything except imagePath, prefabPath and detail, which look() supplies later. Rows
  // keep the order of these calls, and that order decides which row a lookup returns if a name or
  // id occurs twice.
  void row(int32_t id, std::string_view name, QmSkillType type, int32_t cd, float haveTime, int32_t skillMp,
           int32_t attackAdd, Extra extra, Barrage barrage, std::string_view sound) {
    auto s = std::make_shared<QmSkillInfo>();
    s->id = id;
    s->name = name;
    s->skillType = type;
    s->skillCd = cd;
    s->haveTime = haveTime;
    s->skillMp = skillMp;
    s->attackAdd = attackAdd;
    // A null extra leaves the special fields at the defaults of QmSkillInfo. It runs after the
    // common fields, so it could override them, but barrage data and audioPath are written later
    // and would win.
    if (extra) extra(*s);
    // Without a barrage the three subSkill fields keep the record's own defaults instead of being
    // overwritten with zeros.
    if (barrage.count > 0) {
      s->subSkillCount = barrage.count;
      s->subSkillName = barrage.name;
      s->subSkillId = barrage.id;
    }
    s->audioPath = sound;
    rows_.push_back(std::move(s));
  }

  // Second pass, matched by id. An id that row() has not added yet is skipped silently, so a
  // mistyped id leaves the intended skill without icon, template and text.
  void look(int32_t id, std::string_view imagePath, std::string_view prefabPath,
            std::initializer_list<std::string_view> detailLines) {
    for (auto& s : rows_) {
      // The loop goes on after a match, so rows sharing an id would all get the same look.
      if (s->id != id) continue;
      s->imagePath = imagePath;
      s->prefabPath = prefabPath;
      s->detail = tables::joinLines(detailLines);
    }
  }

  // Gives InitData the builder's own vector, not a copy; the reference is valid only while the
  // builder lives.
  std::vector<std::shared_ptr<QmSkillInfo>>& rows() { return rows_; }

 private:
  std::vector<std::shared_ptr<QmSkillInfo>> rows_;
};

// All row() calls have to come before the look() calls. A new skill needs one of each with the
// same id.
void addSkills(SkillRows& b) {
  // id, name, skillType, skillCd (s), haveTime (s), skillMp, attackAdd, other fields,
  // barrage {subSkillCount, subSkillName, subSkillId}, audioPath
  b.row(1, "近战", QmSkillType::no, 1, 0.2f, 0, 100, nullptr, {}, "hit");
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer
  // Extra. Here attackAdd 150 and fireHit 10 are the figures that the text of skill 101 shows as
  // 150% damage and a 10% chance.
  b.row(101, "火球术", QmSkillType::one, 3, 3.0f, 100, 150, [](QmSkillInfo& s) { s.fireHit = 10; }, {}, "skillone");
  b.row(102, "寒冰弹", QmSkillType::one, 3, 3.0f, 100, 150, [](QmSkillInfo& s) { s.bingHit = 100; }, {}, "skillone");
  b.row(103, "毒球术", QmSkillType::one, 3, 3.0f, 100, 150, [](QmSkillInfo& s) { s.poisonHit = 10; }, {}, "skillone");
  b.row(104, "雷球术", QmSkillType::one, 3, 3.0f, 100, 150, [](QmSkillInfo& s) { s.leiHit = 10; }, {}, "skillone");
  b.row(105, "灵气波", QmSkillType::one, 3, 3.0f, 200, 200, nullptr, {}, "skillone");
  b.row(201, "烈焰阵", QmSkillType::range, 10, 5.0f, 500, 100, [](QmSkillInfo& s) { s.fireHit = 20; }, {}, "skillrange");
  b.row(202, "五毒阵", QmSkillType::range, 10, 5.0f, 500, 100, [](QmSkillInfo& s) { s.poisonHit = 20; }, {}, "skillrange");
  b.row(203, "寒冰阵", QmSkillType::range, 10, 5.0f, 500, 100, [](QmSkillInfo& s) { s.bingHit = 100; }, {}, "skillrange");
  b.row(204, "天雷阵", QmSkillType::range, 10, 5.0f, 500, 100, [](QmSkillInfo& s) { s.leiHit = 20; }, {}, "skillrange");
  b.row(205, "剑灵阵", QmSkillType::range, 10, 5.0f, 800, 150, nullptr, {}, "skillrange");
  // For this buff attackAdd is described as an increase: 30 means 30% more attack. For the bolts
  // it is the whole share, so 150 means 150% of attack.
  b.row(301, "战神附体", QmSkillType::buff, 60, 30.0f, 1000, 30, nullptr, {}, "buff");
  b.row(302, "灵盾护决", QmSkillType::buff, 60, 30.0f, 1000, 0, [](QmSkillInfo& s) { s.defendAdd = 30; }, {}, "buff");
  b.row(303, "大地回春", QmSkillType::buff, 60, 30.0f, 1000, 0, [](QmSkillInfo& s) { s.genHp = 2; }, {}, "buff");
  b.row(304, "摄灵剑决", QmSkillType::buff, 60, 30.0f, 1000, 0, [](QmSkillInfo& s) { s.genMp = 2; }, {}, "buff");
  // Traced through row(): count 6 is above zero, so subSkillCount becomes 6, subSkillName 火球术 and
  // subSkillId 101, the fire bolt defined above. Its own attackAdd stays 0.
  b.row(401, "红莲天火", QmSkillType::kongda, 30, 3.0f, 1000, 0, nullptr, {6, "火球术", 101}, "buff");
  b.row(402, "无极冰弹", QmSkillType::kongda, 30, 3.0f, 1000, 0, nullptr, {6, "寒冰弹", 102}, "buff");
  b.row(403, "六极毒术", QmSkillType::kongda, 30, 3.0f, 1000, 0, nullptr, {6, "毒球术", 103}, "buff");
  b.row(404, "玄天雷球", QmSkillType::kongda, 30, 3.0f, 1000, 0, nullptr, {6, "雷球术", 104}, "buff");
  b.row(405, "真灵波术", QmSkillType::kongda, 30, 3.0f, 1500, 0, nullptr, {6, "灵气波", 105}, "buff");
  // id, imagePath, prefabPath, detail lines
  b.look(1, "", "Skill/SkillPrefab/attack", {"近战"});
  // The texts repeat the numbers of the first pass as literals. Changing a cooldown, cost or
  // percentage in row() means changing it here too. The cost is worded as skillMp times level, so
  // 100 at level 3 reads as 300.
  b.look(101, "Skill/SkillImage/qmhuoball", "Skill/SkillPrefab/qm-onehuo", {"单个敌人150%攻击伤害", "冷却时间：3秒", "消耗灵力：100x等级", "其他：10%机率火属性攻击"});
  b.look(102, "Skill/SkillImage/qmbingball", "Skill/SkillPrefab/qm-onebing", {"单个敌人150%攻击伤害", "冷却时间：3秒", "消耗灵力：100x等级", "其他：冰属性减速"});
  b.look(103, "Skill/SkillImage/qmduball", "Skill/SkillPrefab/qm-onedu", {"单个敌人150%攻击伤害", "冷却时间：3秒", "消耗灵力：100x等级", "其他：10%机率毒属性减速"});
  b.look(104, "Skill/SkillImage/qmleiball", "Skill/SkillPrefab/qm-onelei", {"单个敌人150%攻击伤害", "冷却时间：3秒", "消耗灵力：100x等级", "其他：10%机率雷属性攻击"});
  b.look(105, "Skill/SkillImage/qmlingball", "Skill/SkillPrefab/qm-oneling", {"单个敌人200%攻击伤害", "冷却时间：3秒", "消耗灵力：200x等级"});
  b.look(201, "Skill/SkillImage/qmhuorange", "Skill/SkillPrefab/qm-rangehuo", {"区域100%伤害", "冷却时间：10秒", "持续时间：5秒", "消耗灵力：500x等级", "其他：20%火属性攻击"});
  b.look(202, "Skill/SkillImage/qmdurange", "Skill/SkillPrefab/qm-rangedu", {"区域100%伤害", "冷却时间：10秒", "持续时间：5秒", "消耗灵力：500x等级", "其他：20%毒属性攻击"});
  b.look(203, "Skill/SkillImage/qmbingrange", "Skill/SkillPrefab/qm-rangebing", {"区域100%伤害", "冷却时间：10秒", "持续时间：5秒", "消耗灵力：500x等级", "其他：区域内减少移动速度"});
  b.look(204, "Skill/SkillImage/qmleirange", "Skill/SkillPrefab/qm-rangelei", {"区域100%伤害", "冷却时间：10秒", "持续时间：5秒", "消耗灵力：500x等级", "其他：20%雷属性攻击"});
  b.look(205, "Skill/SkillImage/qmlingrange", "Skill/SkillPrefab/qm-rangeling", {"区域150%伤害", "冷却时间：10秒", "持续时间：5秒", "消耗灵力：800x等级", "其他：无"});
  b.look(301, "Skill/SkillImage/qmbuffgong", "Skill/SkillPrefab/qm-buffgong", {"BUFF增加30%攻击", "冷却时间：60秒", "持续时间：30秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(302, "Skill/SkillImage/qmbufffang", "Skill/SkillPrefab/qm-bufffang", {"BUFF增加30%防御", "冷却时间：60秒", "持续时间：30秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(303, "Skill/SkillImage/qmbuffxue", "Skill/SkillPrefab/qm-buffxue", {"BUFF每秒回复2%最大生命", "冷却时间：60秒", "持续时间：30秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(304, "Skill/SkillImage/qmbuffling", "Skill/SkillPrefab/qm-buffling", {"BUFF每秒回复2%最大灵力", "冷却时间：60秒", "持续时间：30秒", "消耗灵力：1000x等级", "其他：无"});
  // The five barrage skills share one prefabPath and differ in icon and text, so a change to that
  // template affects all of them.
  b.look(401, "Skill/SkillImage/qmkonghuo", "Skill/SkillPrefab/qm-skillbgfire", {"释放大量火球", "冷却时间：30秒", "持续时间：3秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(402, "Skill/SkillImage/qmkongbing", "Skill/SkillPrefab/qm-skillbgfire", {"释放大量寒冰弹", "冷却时间：30秒", "持续时间：3秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(403, "Skill/SkillImage/qmkongdu", "Skill/SkillPrefab/qm-skillbgfire", {"释放大量毒球", "冷却时间：30秒", "持续时间：3秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(404, "Skill/SkillImage/qmkonglei", "Skill/SkillPrefab/qm-skillbgfire", {"释放大量雷球", "冷却时间：30秒", "持续时间：3秒", "消耗灵力：1000x等级", "其他：无"});
  b.look(405, "Skill/SkillImage/qmkongling", "Skill/SkillPrefab/qm-skillbgfire", {"释放大量灵气波", "冷却时间：30秒", "持续时间：3秒", "消耗灵力：1500x等级", "其他：无"});
}

}  // namespace

// A function-local static is initialised once even if several threads make the first call
// together; later calls return the same object.
const QmSkillInfoArray& QmSkillInfoArray::GetInstance() {
  static const QmSkillInfoArray instance;
  return instance;
}

QmSkillInfoArray::QmSkillInfoArray() { InitData(); }

void QmSkillInfoArray::InitData() {
  SkillRows b;
  addSkills(b);
  // A vector of mutable pointers does not convert to a vector of pointers to const, but its
  // elements do, so assign converts them one by one. The records themselves are not copied.
  _allSkillList.assign(b.rows().begin(), b.rows().end());
}

QmSkillInfoArray::Row QmSkillInfoArray::getSkillInfo(std::string_view name) const {
  auto row = tables::findFirst(_allSkillList, [&](const QmSkillInfo& s) { return s.name == name; });
  // operator+ does not join a std::string with a string_view, hence the explicit std::string. The
  // caller still gets the empty pointer and has to test it.
  if (!row) QmLog::Error("skill name not have  " + std::string(name));
  return row;
}

QmSkillInfoArray::Row QmSkillInfoArray::getSkillInfoById(int32_t id) const {
  auto row = tables::findFirst(_allSkillList, [&](const QmSkillInfo& s) { return s.id == id; });
  if (!row) QmLog::Error("skillId not have  " + std::to_string(id));
  return row;
}

}  // namespace qmgame
