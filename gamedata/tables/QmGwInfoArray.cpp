/*
 * Builds the fixed creature table of the game and looks rows up by name or id. The first
 * GetInstance call runs the constructor, which has a local builder filled by addCreatures,
 * finishes each row with initData and moves it into _allGwList. Within the builder, rows must be
 * added before the drop lists and the texts, since those two are attached to rows already there.
 * Lookups walk the finished list, and a miss is logged and gives an empty result. A flag shared by
 * ResetForTests and GetInstance makes the next access build the table afresh.
 */
#include "gamedata/tables/QmGwInfoArray.h"

#include <atomic>
#include <initializer_list>
#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

// One drop as written in the table below. The name is only a view of a string literal there;
// drops() makes a std::string of it for the row.
struct DropLine {
  QmDiaoType kind;
  std::string_view name;
  int32_t chance;  // out of 10000
  int32_t count;
};

// Collects the rows in three passes (stats, drop lists, texts and paths) and
// hands them over complete.
class GwRows {
 public:
  using Extra = void (*)(QmGwInfo&);

  // Appends one row, so the order of calls becomes the order of the table. A field that has no
  // parameter here keeps its QmGwInfo default unless `extra` sets it. Extra is a plain function
  // pointer, so a lambda passed for it cannot capture anything.
  void row(int32_t id, std::string_view name, GwType kind, int32_t hp, int32_t mp, int32_t attack,
           int32_t defend, int32_t xiuwei, int32_t stars, bool melee,
           std::initializer_list<std::string_view> skills, Extra extra) {
    auto g = std::make_shared<QmGwInfo>();
    g->id = id;
    g->name = name;
    g->gwType = kind;
    g->hp = hp;
    g->mp = mp;
    g->attack = attack;
    g->defend = defend;
    g->xiuwei = xiuwei;
    g->starCount = stars;
    g->isJingZhan = melee;
    for (std::string_view s : skills) g->skillArray.emplace_back(s);
    // Runs after the common fields are set, so it may also overwrite one of them; nullptr means
    // there is nothing to add.
    if (extra) extra(*g);
    rows_.push_back(std::move(g));
  }

  // Adds the list to every row whose name equals `creature` exactly. A name that matches no row is
  // passed over without a message, so a misspelt one loses its drops unnoticed. A second call for
  // the same creature appends to the first list instead of replacing it.
  void drops(std::string_view creature, std::initializer_list<DropLine> list) {
    for (auto& g : rows_) {
      if (g->name != creature) continue;
      for (const DropLine& d : list) {
        g->diaoLuoList.emplace_back(d.kind, std::string(d.name), d.chance, d.count);
      }
    }
  }

  // Finds its row by id, where drops() goes by name. An unknown id is ignored silently, and a
  // later call for the same id overwrites the earlier texts and paths.
  void look(int32_t id, std::string_view detail, std::string_view imagePath, std::string_view prefabPath) {
    for (auto& g : rows_) {
      if (g->id != id) continue;
      g->detail = detail;
      g->imagePath = imagePath;
      g->prefabPath = prefabPath;
    }
  }

  // Gives out the builder's own list, not a copy, so that InitData can move the pointers out of
  // it.
  std::vector<std::shared_ptr<QmGwInfo>>& rows() { return rows_; }

 private:
  std::vector<std::shared_ptr<QmGwInfo>> rows_;
};

// The three groups of calls must stay in this order: a drops or look call placed before its row
// would find nothing to fill. A new creature needs a row and a look call, and a drops call if it
// leaves anything behind. Renaming one means changing the name in its drops call as well, while
// its look call follows the id.
void addCreatures(GwRows& b) {
  // id, name, kind, hp, mp, attack, defend, xiuwei, stars, melee, skills, other fields
  b.row(0, "player", GwType::player, 1000, 1000, 300, 100, 800, 3, false, {}, nullptr);
  // genMp = 2 goes with the 2% in the detail text of id 1 further down; change the two together.
  b.row(1, "人族", GwType::player, 1000, 1500, 400, 200, 800, 3, false, {}, [](QmGwInfo& g) { g.genMp = 2; });
  b.row(2, "灵族", GwType::player, 1500, 1000, 300, 300, 800, 3, false, {}, nullptr);
  // baojiHit = 30 goes with the 30% in the detail text of id 3.
  b.row(3, "魔族", GwType::player, 1000, 1000, 500, 100, 800, 3, false, {}, [](QmGwInfo& g) { g.baojiAttack = 200; g.baojiHit = 30; });
  // The melee flag is true for just three rows, ids 50, 101 and 301, and these are also the ones
  // whose single skill is "近战". Keep flag and skill in step when adding another.
  b.row(50, "幻灵宝箱", GwType::gw, 100, 100, 100, 100, 800, 3, true, {"近战"}, nullptr);
  b.row(51, "界面巡查", GwType::gw, 2000, 5000, 400, 200, 800, 5, false, {"雷球术", "天雷阵", "玄天雷球"}, nullptr);
  b.row(101, "小骷髅", GwType::gw, 100, 100, 50, 50, 800, 3, true, {"近战"}, nullptr);
  b.row(102, "红骷髅", GwType::gw, 200, 200, 100, 100, 800, 3, false, {"火球术"}, nullptr);
  // xiuwei is 2000 here and for id 303, and 800 in every other row.
  b.row(103, "骷髅头领", GwType::gw, 300, 300, 200, 100, 2000, 4, false, {"毒球术"}, nullptr);
  b.row(201, "红蜘蛛", GwType::gw, 500, 500, 200, 100, 800, 3, false, {"火球术"}, nullptr);
  b.row(202, "绿蜘蛛", GwType::gw, 600, 600, 300, 100, 800, 3, false, {"毒球术", "五毒阵"}, nullptr);
  b.row(203, "蜘蛛王", GwType::gw, 1000, 1000, 400, 200, 800, 4, false, {"灵气波", "剑灵阵"}, nullptr);
  b.row(301, "赛博骷髅", GwType::gw, 400, 400, 200, 150, 800, 3, true, {"近战"}, nullptr);
  b.row(302, "狂暴赛博", GwType::gw, 300, 300, 400, 100, 800, 3, false, {"烈焰阵"}, nullptr);
  b.row(303, "赛博头领", GwType::gw, 1200, 1200, 400, 200, 2000, 4, false, {"火球术", "剑灵阵"}, nullptr);
  b.row(401, "小红龙", GwType::gw, 500, 500, 200, 100, 800, 4, false, {"火球术"}, nullptr);
  b.row(402, "小蓝龙", GwType::gw, 1000, 1000, 300, 150, 800, 4, false, {"寒冰弹", "寒冰阵"}, nullptr);
  b.row(403, "小绿龙", GwType::gw, 1200, 1200, 400, 100, 800, 5, false, {"毒球术", "五毒阵", "六极毒术"}, nullptr);
  b.row(501, "盗贼甲", GwType::gw, 500, 500, 100, 100, 800, 3, false, {"火球术"}, nullptr);
  b.row(502, "盗贼乙", GwType::gw, 1000, 600, 300, 200, 800, 4, false, {"毒球术"}, nullptr);
  b.row(503, "二当家", GwType::gw, 1200, 1200, 400, 200, 800, 4, false, {"寒冰弹", "寒冰阵"}, nullptr);
  b.row(504, "大当家", GwType::gw, 1500, 1500, 500, 200, 800, 5, false, {"灵气波", "剑灵阵", "真灵波术"}, nullptr);
  b.row(601, "火地龙", GwType::gw, 1000, 800, 300, 100, 800, 4, false, {"火球术", "烈焰阵"}, nullptr);
  b.row(602, "毒地龙", GwType::gw, 1000, 800, 400, 200, 800, 4, false, {"毒球术", "五毒阵"}, nullptr);
  b.row(603, "金地龙", GwType::gw, 1500, 1500, 300, 500, 800, 5, false, {"灵气波", "剑灵阵"}, nullptr);
  b.row(701, "螭吻", GwType::gw, 1000, 600, 300, 200, 800, 4, false, {"雷球术"}, nullptr);
  b.row(702, "变异螭吻", GwType::gw, 1000, 800, 400, 200, 800, 4, false, {"寒冰阵"}, nullptr);
  b.row(703, "螭吻王", GwType::gw, 1500, 800, 500, 200, 800, 5, false, {"雷球术", "玄天雷球"}, nullptr);
  b.row(801, "金蟾", GwType::gw, 1500, 600, 500, 300, 800, 5, false, {"雷球术", "玄天雷球"}, nullptr);
  b.row(802, "蓝蛤蟆", GwType::gw, 1000, 800, 400, 200, 800, 5, false, {"寒冰阵"}, nullptr);
  // The four rows that have the skill "红莲天火" (803, 903, 2003 and 20001) are also the four that set
  // fireHit: 20 for the first three, 30 for the last.
  b.row(803, "箭毒哇", GwType::gw, 1200, 800, 500, 200, 800, 4, false, {"火球术", "红莲天火"}, [](QmGwInfo& g) { g.fireHit = 20; });
  b.row(901, "狻猊", GwType::gw, 1000, 600, 300, 200, 800, 5, false, {"雷球术"}, nullptr);
  b.row(902, "变异狻猊", GwType::gw, 1000, 800, 400, 200, 800, 5, false, {"寒冰阵"}, nullptr);
  b.row(903, "狻猊王", GwType::gw, 1200, 800, 500, 200, 800, 5, false, {"火球术", "红莲天火"}, [](QmGwInfo& g) { g.fireHit = 20; });
  b.row(1001, "夔牛", GwType::gw, 1000, 600, 300, 200, 800, 4, false, {"雷球术"}, nullptr);
  b.row(1002, "变异夔牛", GwType::gw, 1200, 800, 400, 200, 800, 4, false, {"五毒阵"}, nullptr);
  b.row(1003, "夔牛王", GwType::gw, 1200, 800, 500, 500, 800, 5, false, {"寒冰弹", "无极冰弹"}, [](QmGwInfo& g) { g.baojiHit = 20; });
  b.row(2001, "飞龙", GwType::gw, 1200, 600, 500, 200, 800, 5, false, {"雷球术", "天雷阵"}, nullptr);
  b.row(2002, "变异飞龙", GwType::gw, 1500, 800, 600, 400, 800, 5, false, {"寒冰弹", "寒冰阵"}, nullptr);
  b.row(2003, "飞龙王", GwType::gw, 2000, 800, 1000, 300, 800, 5, false, {"火球术", "烈焰阵", "红莲天火"}, [](QmGwInfo& g) { g.fireHit = 20; });
  // No drops call below names this creature, so the builder leaves its drop list as QmGwInfo made
  // it.
  b.row(10001, "渡劫使者", GwType::gw, 1500, 1500, 500, 100, 800, 5, false, {"雷球术", "天雷阵"}, [](QmGwInfo& g) { g.leiHit = 50; });
  b.row(10002, "燃天", GwType::gw, 2000, 1500, 400, 200, 800, 5, false, {"火球术", "烈焰阵"}, nullptr);
  b.row(10003, "通天", GwType::gw, 2000, 1500, 400, 200, 800, 5, false, {"毒球术", "五毒阵"}, nullptr);
  b.row(10004, "冥王", GwType::gw, 2000, 1500, 400, 200, 800, 5, false, {"寒冰弹", "寒冰阵"}, nullptr);
  b.row(20001, "灵儿", GwType::gw, 1500, 2000, 500, 200, 800, 3, false, {"火球术", "红莲天火"}, [](QmGwInfo& g) { g.fireHit = 30; g.fireAdd = 30; });
  // creature, drops in list order: {kind, name, chance out of 10000, count}
  b.drops("幻灵宝箱", {{QmDiaoType::ls, "蜘蛛王", 200, 1}, {QmDiaoType::ls, "赛博头领", 500, 1}, {QmDiaoType::zb, "玄天战甲", 1000, 1}, {QmDiaoType::zb, "龙鳞鞋", 1500, 1}});
  b.drops("界面巡查", {{QmDiaoType::wp, "神痕晶石", 1000, 1}});
  // Entries reach diaoLuoList exactly in the order written, as the builder neither sorts nor adds
  // up the chances. On the scale of 10000, 500 stands for 5% and 1000 for 10%.
  b.drops("小骷髅", {{QmDiaoType::zb, "新手甲", 500, 1}, {QmDiaoType::zb, "新手剑", 1000, 1}});
  b.drops("红骷髅", {{QmDiaoType::zb, "新手护符", 500, 1}, {QmDiaoType::zb, "新手鞋子", 1000, 1}});
  b.drops("骷髅头领", {{QmDiaoType::zb, "血灵剑", 500, 1}, {QmDiaoType::skill, "毒球术", 1000, 1}, {QmDiaoType::skill, "寒冰弹", 1500, 1}, {QmDiaoType::skill, "雷球术", 2000, 1}});
  b.drops("红蜘蛛", {{QmDiaoType::zb, "新手头盔", 500, 1}, {QmDiaoType::zb, "新手手套", 1000, 1}});
  b.drops("绿蜘蛛", {{QmDiaoType::zb, "自然之力", 500, 1}, {QmDiaoType::skill, "五毒阵", 1000, 1}});
  b.drops("蜘蛛王", {{QmDiaoType::zb, "明光铠", 500, 1}, {QmDiaoType::skill, "灵气波", 1000, 1}});
  b.drops("赛博骷髅", {{QmDiaoType::zb, "新手戒指", 500, 1}});
  b.drops("狂暴赛博", {{QmDiaoType::zb, "风之指环", 500, 1}, {QmDiaoType::skill, "烈焰阵", 1000, 1}});
  b.drops("赛博头领", {{QmDiaoType::zb, "蚕丝护手", 500, 1}, {QmDiaoType::skill, "剑灵阵", 1000, 1}, {QmDiaoType::skill, "烈焰阵", 1500, 1}});
  // An entry of kind ls carries the name of a creature of this same table, here "小红龙", "红骷髅" and
  // "红蜘蛛". Renaming a row therefore means looking through the ls entries too, not only for its own
  // drops call.
  b.drops("小红龙", {{QmDiaoType::ls, "小红龙", 1000, 1}, {QmDiaoType::ls, "红骷髅", 2000, 1}, {QmDiaoType::ls, "红蜘蛛", 4000, 1}, {QmDiaoType::wp, "御灵丸", 5000, 1}});
  b.drops("小蓝龙", {{QmDiaoType::ls, "小蓝龙", 500, 1}, {QmDiaoType::ls, "绿蜘蛛", 1000, 1}, {QmDiaoType::ls, "火地龙", 1500, 1}, {QmDiaoType::wp, "御灵丸", 5000, 1}});
  b.drops("小绿龙", {{QmDiaoType::ls, "小绿龙", 200, 1}, {QmDiaoType::ls, "金地龙", 400, 1}, {QmDiaoType::ls, "金蟾", 600, 1}, {QmDiaoType::wp, "御灵丸", 9900, 1}});
  // These seven chances add up to 14500, more than the scale of 10000, so they cannot be read as
  // separate slices of one whole.
  b.drops("盗贼甲", {{QmDiaoType::zb, "新手剑", 500, 1}, {QmDiaoType::zb, "新手甲", 1000, 1}, {QmDiaoType::zb, "新手戒指", 1500, 1}, {QmDiaoType::zb, "新手鞋子", 2000, 1}, {QmDiaoType::zb, "新手护符", 2500, 1}, {QmDiaoType::zb, "新手头盔", 3000, 1}, {QmDiaoType::zb, "新手手套", 4000, 1}});
  b.drops("盗贼乙", {{QmDiaoType::zb, "血灵剑", 200, 1}, {QmDiaoType::zb, "明光铠", 500, 1}, {QmDiaoType::zb, "风之指环", 800, 1}, {QmDiaoType::zb, "兽皮鞋", 1000, 1}, {QmDiaoType::zb, "自然之力", 1200, 1}, {QmDiaoType::zb, "领主头盔", 1500, 1}, {QmDiaoType::zb, "蚕丝护手", 2000, 1}});
  // The "寒铁" entries of this list and the next, with 50 and 200, are the only ones in the table
  // whose count is not 1.
  b.drops("二当家", {{QmDiaoType::zb, "赤宵剑", 100, 1}, {QmDiaoType::zb, "玄天战甲", 200, 1}, {QmDiaoType::zb, "龙牙指环", 300, 1}, {QmDiaoType::zb, "龙鳞鞋", 400, 1}, {QmDiaoType::zb, "沙漠之花", 500, 1}, {QmDiaoType::zb, "骷髅头盔", 600, 1}, {QmDiaoType::zb, "黄金手套", 1000, 1}, {QmDiaoType::wp, "寒铁", 3000, 50}});
  b.drops("大当家", {{QmDiaoType::zb, "龙渊", 50, 1}, {QmDiaoType::zb, "麒麟战甲", 100, 1}, {QmDiaoType::zb, "月神指环", 150, 1}, {QmDiaoType::zb, "踏影", 200, 1}, {QmDiaoType::zb, "星泪", 250, 1}, {QmDiaoType::zb, "巫妖头盔", 300, 1}, {QmDiaoType::zb, "巨人护手", 500, 1}, {QmDiaoType::wp, "寒铁", 5000, 200}});
  b.drops("火地龙", {{QmDiaoType::skill, "烈焰阵", 500, 1}, {QmDiaoType::zb, "领主头盔", 1000, 1}});
  b.drops("毒地龙", {{QmDiaoType::skill, "五毒阵", 500, 1}, {QmDiaoType::zb, "兽皮鞋", 1000, 1}});
  // From here to "狻猊王" ten creatures get the same single drop. Each needs its own call because
  // names are compared whole: a call for "螭吻" does not reach "变异螭吻" or "螭吻王".
  b.drops("金地龙", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("螭吻", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("变异螭吻", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("螭吻王", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("金蟾", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("蓝蛤蟆", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("箭毒哇", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("狻猊", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("变异狻猊", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("狻猊王", {{QmDiaoType::zb, "新手甲", 500, 1}});
  b.drops("夔牛", {{QmDiaoType::skill, "大地回春", 500, 1}});
  b.drops("变异夔牛", {{QmDiaoType::skill, "灵盾护决", 500, 1}});
  b.drops("夔牛王", {{QmDiaoType::skill, "战神附体", 500, 1}, {QmDiaoType::skill, "无极冰弹", 1000, 1}});
  b.drops("飞龙", {{QmDiaoType::wp, "神痕晶石", 500, 1}});
  b.drops("变异飞龙", {{QmDiaoType::wp, "神痕晶石", 1000, 1}});
  b.drops("飞龙王", {{QmDiaoType::wp, "神痕晶石", 2000, 1}});
  b.drops("燃天", {{QmDiaoType::wp, "空间钥匙", 5000, 1}});
  // A chance of 10000 is the full scale.
  b.drops("通天", {{QmDiaoType::wp, "灵石", 10000, 1}, {QmDiaoType::wp, "空间钥匙", 1000, 1}});
  b.drops("冥王", {{QmDiaoType::wp, "灵石", 10000, 1}, {QmDiaoType::wp, "空间钥匙", 1000, 1}});
  b.drops("灵儿", {{QmDiaoType::skill, "战神附体", 500, 1}, {QmDiaoType::skill, "红莲天火", 1000, 1}});
  // id, detail, imagePath, prefabPath
  b.look(0, "player", "", "");
  // The figures in the texts of ids 1 to 3 are only words to this table. The 2% and the 30% have
  // matching fields in their rows above; the pet bonus and the starting gifts are set by no call
  // here.
  b.look(1, "灵力高,额外2%灵力回复,初始赠送天雷阵一本", "", "GW/Prefab/qm-zhuren");
  b.look(2, "灵兽有额外20%属性,初始赠送灵兽一只", "", "GW/Prefab/qm-zhurling");
  b.look(3, "攻击高,额外30%暴击率,初始赠送武器一件", "", "GW/Prefab/qm-zhumo");
  b.look(50, "有大量资源", "GW/Image/klbai", "GW/Prefab/qm-baoxiang");
  b.look(51, "会掉落晶石，炼化装备使用", "GW/Image/klbai", "GW/Prefab/qm-xuncha");
  b.look(101, "迷离谷常见生物", "GW/Image/klbai", "GW/Prefab/xkl-ft");
  b.look(102, "比小骷髅攻击高", "GW/Image/klhong", "GW/Prefab/xkl-fh");
  b.look(103, "远程用毒技能,boss", "GW/Image/kllv", "GW/Prefab/xkl-wang");
  b.look(201, "常见生物", "GW/Image/zhizhuhong", "GW/Prefab/SpiderRed");
  b.look(202, "常见生物", "GW/Image/zhizhulv", "GW/Prefab/SpiderGreen");
  b.look(203, "常见生物", "GW/Image/zhizhujing", "GW/Prefab/SpiderJing");
  b.look(301, "小骷髅师兄", "GW/Image/saiboklbai", "GW/Prefab/qm-saibo");
  b.look(302, "有点凶的赛博", "GW/Image/saiboklhong", "GW/Prefab/qm-saibokb");
  b.look(303, "小头目一个", "GW/Image/saibokllei", "GW/Prefab/qm-saiboLei");
  b.look(401, "灵兽森林", "GW/Image/qmxhl", "GW/Prefab/qm-xiaolonghong");
  b.look(402, "灵兽森林", "GW/Image/qmxll", "GW/Prefab/qm-xiaolonglan");
  b.look(403, "灵兽森林", "GW/Image/qmxlvlong", "GW/Prefab/qm-xiaolonglv");
  b.look(501, "上古战场", "GW/Image/saiboklbai", "GW/Prefab/qm-daozeihuo");
  b.look(502, "上古战场", "GW/Image/saiboklbai", "GW/Prefab/qm-daozeidu");
  b.look(503, "上古战场", "GW/Image/saiboklbai", "GW/Prefab/qm-daozeier");
  b.look(504, "上古战场", "GW/Image/saiboklbai", "GW/Prefab/qm-daozeida");
  b.look(601, "悬空之地", "GW/Image/qmhdl", "GW/Prefab/qm-zhulonghuo");
  b.look(602, "遗失灵界", "GW/Image/qmddl", "GW/Prefab/qm-zhulonglv");
  b.look(603, "副本怪", "GW/Image/qmjdl", "GW/Prefab/qm-zhulongjing");
  b.look(701, "副本怪", "GW/Image/qmchiwen", "GW/Prefab/qm-shanlong");
  b.look(702, "副本怪", "GW/Image/qmbycw", "GW/Prefab/qm-shanlonghong");
  b.look(703, "螭吻王", "GW/Image/qmchiwenw", "GW/Prefab/qm-shanlonglan");
  b.look(801, "副本怪", "GW/Image/qmchiwen", "GW/Prefab/qm-hamalong");
  b.look(802, "副本怪", "GW/Image/saiboklbai", "GW/Prefab/qm-hamalonglan");
  b.look(803, "副本怪", "GW/Image/saiboklbai", "GW/Prefab/qm-hamalonglv");
  b.look(901, "副本怪", "GW/Image/saiboklbai", "GW/Prefab/qm-jiaolong");
  b.look(902, "副本怪", "GW/Image/saiboklbai", "GW/Prefab/qm-jiaolonglv");
  b.look(903, "火地龙", "GW/Image/saiboklbai", "GW/Prefab/qm-jiaolonghong");
  b.look(1001, "不老神山灵兽", "GW/Image/saiboklbai", "GW/Prefab/qm-dilong");
  b.look(1002, "不老神山灵兽", "GW/Image/saiboklbai", "GW/Prefab/qm-dilonglv");
  b.look(1003, "不老神山灵兽", "GW/Image/saiboklbai", "GW/Prefab/qm-dilonglan");
  b.look(2001, "神痕晶石", "GW/Image/saiboklbai", "GW/Prefab/qm-dafeilong");
  b.look(2002, "神痕晶石", "GW/Image/qmbjfl", "GW/Prefab/qm-dafeilonglan");
  b.look(2003, "神痕晶石", "GW/Image/qmflw", "GW/Prefab/qm-dafeilonghong");
  b.look(10001, "挑战胜利渡劫成功，进阶成功", "GW/Image/klhong", "GW/Prefab/qm-djsz");
  // Ids 10002 to 10004 share one prefab and differ in their image, so a prefab path does not
  // identify a creature.
  b.look(10002, "悬空之地，掉落空间钥匙，空间钥匙可以传送遗失灵界", "GW/Image/qmrtsz", "GW/Prefab/qm-szhuo");
  b.look(10003, "boss", "GW/Image/klhong", "GW/Prefab/qm-szhuo");
  b.look(10004, "boss", "GW/Image/qmymsz", "GW/Prefab/qm-szhuo");
  b.look(20001, "一起修真的伙伴", "GW/Image/klhong", "GW/Prefab/qm-liner");
}

}  // namespace

namespace {
// A request for a new table, not a sign that one exists: ResetForTests raises it and GetInstance
// takes it down.
std::atomic<bool> g_rebuild{false};
}  // namespace

// The static is initialised once, even when several threads arrive together. If a reset was asked
// for before the first call, the initialiser clears the flag and the table is built a single time;
// if it comes later, the exchange below sees true and a second table is built.
const QmGwInfoArray& QmGwInfoArray::GetInstance() {
  static QmGwInfoArray instance = [] {
    g_rebuild.store(false, std::memory_order_release);  // built now: no second roll
    return QmGwInfoArray();
  }();
  // The exchange reads and clears in one step, so one request leads to one rebuild, and two resets
  // with no access between them also make just one. The new table is assigned into the same
  // object: references to the instance stay valid, but its contents change under them.
  if (g_rebuild.exchange(false, std::memory_order_acq_rel)) instance = QmGwInfoArray();
  return instance;
}

// Builds nothing itself; the work is done by the next GetInstance call. As that call replaces the
// rows in place, no other thread may be reading the table at that time.
void QmGwInfoArray::ResetForTests() { g_rebuild.store(true, std::memory_order_release); }

QmGwInfoArray::QmGwInfoArray() { InitData(); }

// Must run once per object, as the constructor does: it appends to _allGwList without clearing it,
// so a second run would double every row.
void QmGwInfoArray::InitData() {
  GwRows b;
  addCreatures(b);
  _allGwList.reserve(b.rows().size());
  for (auto& g : b.rows()) {
    // Called only after all three passes, so that initData sees the row with its drops, texts and
    // paths in place.
    g->initData();
    // Leaves a null pointer in the builder, which is not used again and ends with this function.
    _allGwList.push_back(std::move(g));
  }
}

// Compares the whole name byte for byte, walking the table in order. The result must be tested
// before use, because an unknown name yields an empty Row after the error is logged, not an
// exception.
QmGwInfoArray::Row QmGwInfoArray::getGwInfo(std::string_view name) const {
  auto row = tables::findFirst(_allGwList, [&](const QmGwInfo& g) { return g.name == name; });
  if (!row) QmLog::Error("Gw name not have  " + std::string(name));
  return row;
}

// Same walk and same empty result as by name. Ids have gaps, so they are not positions in the
// list: 103 is followed by 201, and asking for 104 logs "GwId not have  104".
QmGwInfoArray::Row QmGwInfoArray::getGwInfoById(int32_t id) const {
  auto row = tables::findFirst(_allGwList, [&](const QmGwInfo& g) { return g.id == id; });
  if (!row) QmLog::Error("GwId not have  " + std::to_string(id));
  return row;
}

}  // namespace qmgame
