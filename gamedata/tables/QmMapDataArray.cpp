/*
 * Builds the fixed list of maps in memory and answers lookups by scene name. Constructing the
 * table runs InitData, which sends a local vector through MapRows: addMaps first appends the rows,
 * then attaches each description to the row with the same id. The finished records go into the
 * member list as pointers to const, so readers share them but cannot change them through the
 * table.
 */
#include "gamedata/tables/QmMapDataArray.h"

#include <initializer_list>
#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

class MapRows {
 public:
  explicit MapRows(std::vector<std::shared_ptr<MapData>>& out) : out_(out) {}

  // The two string names and the neighbouring int32_t values have the same types, so swapped
  // arguments still compile. mapDetail is left for detail() to fill.
  void row(int32_t id, MapType mapType, std::string_view mapName, std::string_view gameMapName,
           int32_t csBLevel, int32_t csLingshi, std::string_view cswpName, int32_t csGongji) {
    auto m = std::make_shared<MapData>();
    m->id = id;
    m->mapType = mapType;
    m->mapName = mapName;
    m->gameMapName = gameMapName;
    m->cswpName = cswpName;
    m->csLingshi = csLingshi;
    m->csBLevel = csBLevel;
    m->csGongji = csGongji;
    out_.push_back(std::move(m));
  }

  // Works only after row() has added the id. An unknown id changes nothing and reports nothing,
  // and a repeated id gives the text to each row that has it.
  void detail(int32_t id, std::initializer_list<std::string_view> lines) {
    for (auto& m : out_) {
      if (m->id == id) m->mapDetail = tables::joinLines(lines);
    }
  }

 private:
  std::vector<std::shared_ptr<MapData>>& out_;
};

void addMaps(MapRows& b) {
  // id, mapType, mapName, gameMapName, csBLevel, csLingshi, cswpName, csGongji
  b.row(1, MapType::zhuxian, "天荒峡谷", "mapThxg", 0, 1000, "", 0);
  b.row(2, MapType::zhuxian, "贫瘠山地", "mapPjsd", 0, 2000, "", 0);
  b.row(3, MapType::zhuxian, "太初古矿", "mapTcgk", 3, 5000, "", 0);
  b.row(4, MapType::zhuxian, "灵药秘谷", "mapLrmg", 3, 5000, "", 0);
  b.row(5, MapType::zhuxian, "悬空之地", "mapXkzd", 4, 10000, "", 0);
  b.row(6, MapType::zhuxian, "遗失灵界", "mapYslj", 4, 10000, "空间钥匙", 0);
  b.row(7, MapType::zhuxian, "不老神山", "mapBlss", 5, 20000, "", 0);
  b.row(8, MapType::zhuxian, "通灵之路", "mapTlzl", 5, 50000, "", 1);
  b.row(101, MapType::fuben, "灵兽森林", "mapFbLssl", 0, 0, "", 0);
  b.row(102, MapType::fuben, "上古战场", "mapFbSgzc", 0, 0, "", 0);
  b.row(201, MapType::fuben, "渡劫灵地", "mapDujie", 0, 0, "", 0);
  b.row(202, MapType::fuben, "昆仑竞技", "mapKunlun", 0, 0, "", 0);
  // id, mapDetail lines
  b.detail(1, {"新手修士聚集地，掉落一些初级中级装备", "怪物在筑基期左右，有初级灵草"});
  b.detail(2, {"掉落一些初级中级装备，怪物在结丹期左右，有中级灵草"});
  b.detail(3, {"结丹期可进入，掉落一些中级装备", "地图有寒铁，锻造装备用"});
  b.detail(4, {"结丹期可进入，有高级灵药"});
  b.detail(5, {"元婴期可进入，打败boss有机率掉落空间钥匙，有钥匙可进入遗失灵界"});
  b.detail(6, {"元婴期可进入，需要空间钥匙，解救灵儿"});
  b.detail(7, {"化神期可进入，掉落附加技能"});
  b.detail(8, {"化神期可进入，打败boss通往灵界"});
  b.detail(101, {"中级地图，有机率得到3星，4星，5星灵兽，神兽", "有机率掉落御灵丸，灵兽参战使用"});
  b.detail(102, {"中级地图，地图有寒铁，有机率得到初级，中级，高级，神级，超神级装备"});
  b.detail(201, {"小地图，打败boss渡劫成功，进入消耗1W灵石"});
  b.detail(202, {"小地图，玩家切磋之地，打败玩家会上排行榜"});
}

}  // namespace

const QmMapDataArray& QmMapDataArray::GetInstance() {
  static const QmMapDataArray instance;
  return instance;
}

QmMapDataArray::QmMapDataArray() { InitData(); }

void QmMapDataArray::InitData() {
  // The rows must stay mutable until detail() has run, so they are collected here and not in
  // _allMapList, whose elements point to const.
  std::vector<std::shared_ptr<MapData>> rows;
  MapRows b(rows);
  addMaps(b);
  _allMapList.assign(rows.begin(), rows.end());
}

QmMapDataArray::Row QmMapDataArray::getMapInfo(std::string_view gameMapName) const {
  auto row = tables::findFirst(_allMapList, [&](const MapData& m) { return m.gameMapName == gameMapName; });
  // A miss is logged at Info level, while the other tables here use Error.
  if (!row) QmLog::Info("map name not have  " + std::string(gameMapName));
  return row;
}

}  // namespace qmgame
