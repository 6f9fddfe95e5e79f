/*
 * Holds the item table and finds items by name or id. InitData lets addItems fill a local WpRows,
 * one call per finished record, then copies the pointers into the read-only member list. Herb rows
 * also carry a recipe whose product is named by string, and those names match rows of the potion
 * table in QmYpInfoArray.cpp, so renaming a potion there means changing the herb here.
 */
#include "gamedata/tables/QmWpInfoArray.h"

#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

// `count` herbs make one `product`; a row without a synthesis keeps the
// record's own heChengCount.
struct Synthesis {
  // How many of the herb are used up for one product, for example 10 千金藤 for one 地黄丸.
  int32_t count = 0;
  std::string_view product;
  QmHengCType type = QmHengCType::no;
};

class WpRows {
 public:
  using Extra = void (*)(QmWpInfo&);

  // Synthesis is applied first, then extra, then the text and paths, so extra may change the
  // recipe fields but not detail, imagePath, prefabPath or audioPath.
  void row(int32_t id, std::string_view name, QmWpType wpType, Synthesis synthesis, Extra extra,
           std::string_view detail, std::string_view imagePath, std::string_view prefabPath,
           std::string_view sound) {
    auto w = std::make_shared<QmWpInfo>();
    w->id = id;
    w->name = name;
    w->wpType = wpType;
    // The product name decides, not the count: a Synthesis with a count but no product is ignored
    // entirely.
    if (!synthesis.product.empty()) {
      w->heChengCount = synthesis.count;
      w->heChengName = synthesis.product;
      w->heChengType = synthesis.type;
    }
    // Null for items with no further fields; those keep the defaults of QmWpInfo.
    if (extra) extra(*w);
    w->detail = detail;
    w->imagePath = imagePath;
    w->prefabPath = prefabPath;
    w->audioPath = sound;
    rows_.push_back(std::move(w));
  }

  std::vector<std::shared_ptr<QmWpInfo>>& rows() { return rows_; }

 private:
  std::vector<std::shared_ptr<QmWpInfo>> rows_;
};

void addItems(WpRows& b) {
  // id, name, wpType, synthesis {heChengCount, heChengName, heChengType}, other fields,
  // detail, imagePath, prefabPath, audioPath
  b.row(101, "灵石", QmWpType::no, {}, nullptr, "常用物品", "WP/image/linshi", "WP/prefab/qmlingshi", "");
  b.row(102, "空间钥匙", QmWpType::no, {}, nullptr, "消耗用于传送阵到其他界面", "WP/image/qm-key", "WP/prefab/qmkey", "");
  b.row(103, "御灵丸", QmWpType::no, {}, nullptr, "灵兽参战消耗品，灵兽森林掉落", "WP/image/qmyulingwan", "WP/prefab/qmother", "");
  // Traced: the product is set, so heChengCount becomes 10, heChengName 地黄丸 and heChengType
  // yaoping; then the lambda sets hpAdd to 10, the same hpAdd that 地黄丸 has in the potion table.
  // The other five herbs follow the same pattern with 30 and 50, or with mpAdd.
  b.row(201, "千金藤", QmWpType::hecheng, {10, "地黄丸", QmHengCType::yaoping}, [](QmWpInfo& w) { w.hpAdd = 10; }, "炼药", "WP/image/qm-qjt", "WP/prefab/qm-hp1", "");
  b.row(202, "蚀心草", QmWpType::hecheng, {30, "大还丹", QmHengCType::yaoping}, [](QmWpInfo& w) { w.hpAdd = 30; }, "炼药", "WP/image/qm-sxc", "WP/prefab/qm-hp3", "");
  b.row(203, "星辰草", QmWpType::hecheng, {50, "九转金丹", QmHengCType::yaoping}, [](QmWpInfo& w) { w.hpAdd = 50; }, "炼药", "WP/image/qm-xcc", "WP/prefab/qm-hp5", "");
  b.row(211, "聚灵草", QmWpType::hecheng, {10, "回灵露", QmHengCType::yaoping}, [](QmWpInfo& w) { w.mpAdd = 10; }, "炼药", "WP/image/qm-jlc", "WP/prefab/qm-mp1", "");
  b.row(212, "幻紫草", QmWpType::hecheng, {30, "摄灵丹", QmHengCType::yaoping}, [](QmWpInfo& w) { w.mpAdd = 30; }, "炼药", "WP/image/qm-hzc", "WP/prefab/qm-mp3", "");
  b.row(213, "云霖花", QmWpType::hecheng, {50, "天灵丹", QmHengCType::yaoping}, [](QmWpInfo& w) { w.mpAdd = 50; }, "炼药", "WP/image/qm-ylh", "WP/prefab/qm-mp5", "");
  b.row(301, "寒铁", QmWpType::no, {}, nullptr, "装备锻造材料", "WP/image/qm-ht", "WP/prefab/qm-hantie", "");
  b.row(302, "神痕晶石", QmWpType::no, {}, nullptr, "装备炼器使用", "WP/image/qm-xj", "WP/prefab/qm-xingjing", "");
  b.row(10001, "九剑", QmWpType::no, {}, nullptr, "进入九剑仙府通行证", "Yp/image/qmyp-hlw", "Yp/prefab/MapDlMp", "drink");
  b.row(10002, "灵兽环", QmWpType::no, {}, nullptr, "遇到灵兽宝宝时，可消耗捕捉灵兽", "Yp/image/qmyp-hlw", "Yp/prefab/MapDlMp", "drink");
}

}  // namespace

const QmWpInfoArray& QmWpInfoArray::GetInstance() {
  static const QmWpInfoArray instance;
  return instance;
}

QmWpInfoArray::QmWpInfoArray() { InitData(); }

void QmWpInfoArray::InitData() {
  WpRows b;
  addItems(b);
  // The builder and the table share the records until b goes out of scope; after that the table's
  // list holds them.
  _allWpList.assign(b.rows().begin(), b.rows().end());
}

QmWpInfoArray::Row QmWpInfoArray::getWpInfo(std::string_view name) const {
  auto row = tables::findFirst(_allWpList, [&](const QmWpInfo& w) { return w.name == name; });
  if (!row) QmLog::Error("wpName not have  " + std::string(name));
  return row;
}

// Item ids are unique only within this table: 101 is 灵石 here and 地黄丸 among the potions.
QmWpInfoArray::Row QmWpInfoArray::getWpInfoById(int32_t id) const {
  auto row = tables::findFirst(_allWpList, [&](const QmWpInfo& w) { return w.id == id; });
  if (!row) QmLog::Error("wpId not have  " + std::to_string(id));
  return row;
}

}  // namespace qmgame
