/*
 * Holds the potion table and finds potions by name or id. InitData has addPotions fill a local
 * YpRows, then moves on to the member list by copying pointers, after which the records are
 * reachable only as const. Each record is complete after a single row() call.
 */
#include "gamedata/tables/QmYpInfoArray.h"

#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

class YpRows {
 public:
  // Five uint32_t values stand side by side, so a wrong order compiles without complaint; check
  // them against the column list in addPotions.
  void row(int32_t id, std::string_view name, uint32_t hp, uint32_t hpAdd, uint32_t mp, uint32_t mpAdd,
           uint32_t cdTime, std::string_view detail, std::string_view imagePath, std::string_view prefabPath) {
    auto y = std::make_shared<QmYpInfo>();
    y->id = id;
    y->name = name;
    y->hp = hp;
    y->hpAdd = hpAdd;
    y->mp = mp;
    y->mpAdd = mpAdd;
    y->cdTime = cdTime;
    y->detail = detail;
    y->imagePath = imagePath;
    y->prefabPath = prefabPath;
    // The sound is the same for each potion and therefore is not a column.
    y->audioPath = "drink";
    rows_.push_back(std::move(y));
  }

  std::vector<std::shared_ptr<QmYpInfo>>& rows() { return rows_; }

 private:
  std::vector<std::shared_ptr<QmYpInfo>> rows_;
};

void addPotions(YpRows& b) {
  // id, name, hp, hpAdd (% of max), mp, mpAdd (% of max), cdTime (s), detail, imagePath, prefabPath
  b.row(101, "地黄丸", 1000, 10, 0, 0, 2, "回复少量生命值", "Yp/image/qmyp-dhw", "Yp/prefab/MapDlHp");
  // Restores health only: hp 3000 with hpAdd 30, both mp values 0, and a cooldown of 3 seconds. In
  // this table the flat amount is 100 times the percentage.
  b.row(102, "大还丹", 3000, 30, 0, 0, 3, "回复中量生命值", "Yp/image/qmyp-dhd", "Yp/prefab/MapDlHp");
  b.row(103, "九转金丹", 5000, 50, 0, 0, 5, "回复大量生命值", "Yp/image/qmyp-jzjd", "Yp/prefab/MapDlHp");
  b.row(201, "回灵露", 0, 0, 1000, 10, 2, "回复少量灵力值", "Yp/image/qmyp-hlw", "Yp/prefab/MapDlMp");
  b.row(202, "摄灵丹", 0, 0, 3000, 30, 3, "回复中量灵力值", "Yp/image/qmyp-sld", "Yp/prefab/MapDlMp");
  b.row(203, "天灵丹", 0, 0, 5000, 50, 5, "回复大量灵力值", "Yp/image/qmyp-tld", "Yp/prefab/MapDlMp");
}

}  // namespace

const QmYpInfoArray& QmYpInfoArray::GetInstance() {
  static const QmYpInfoArray instance;
  return instance;
}

QmYpInfoArray::QmYpInfoArray() { InitData(); }

void QmYpInfoArray::InitData() {
  YpRows b;
  addPotions(b);
  _allYpList.assign(b.rows().begin(), b.rows().end());
}

// Names are compared exactly, and the herb recipes in the item table use these same strings.
QmYpInfoArray::Row QmYpInfoArray::getYpInfo(std::string_view name) const {
  auto row = tables::findFirst(_allYpList, [&](const QmYpInfo& y) { return y.name == name; });
  if (!row) QmLog::Error("ypName not have  " + std::string(name));
  return row;
}

QmYpInfoArray::Row QmYpInfoArray::getYpInfoById(int32_t id) const {
  auto row = tables::findFirst(_allYpList, [&](const QmYpInfo& y) { return y.id == id; });
  if (!row) QmLog::Error("ypId not have  " + std::to_string(id));
  return row;
}

}  // namespace qmgame
