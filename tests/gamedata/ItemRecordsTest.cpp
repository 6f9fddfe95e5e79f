/*
 * Checks the item records: which fields they list and in what order, what their constructors set,
 * how they look as JSON, and how affix values add up. The item kinds share one block of base
 * fields that follows their own, so the expected lists and default values are put together from a
 * shared base part and a part for the kind. Round trips through JSON text confirm that what is
 * written can be read back, including the state of equipment that has no affix list yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/records/RecordEquality.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmDiaoLuo.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmWpInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/QmZbInfoValue.h"
#include "gamedata/QmZhengfaInfo.h"

namespace qmgame {
namespace {

using records::fieldNames;
using records::Json;
using records::toJson;
using records::toJsonText;

// Compared name by name and in order, so adding or moving a base field needs the same change here;
// the counts of own fields in the tests stay as they are.
const std::vector<std::string> kBaseNames = {
    "id",           "uid",     "name",    "detail",  "imagePath", "audioPath",
    "prefabPath",   "baseItemType", "canDrop", "canUse", "canSell", "canBuy",
    "isBuy",        "buyPrice", "sellPrice", "count"};

template <class T>
void expectOwnThenBase(std::size_t own, const std::string& first, const std::string& lastOwn) {
  const auto names = fieldNames<T>();
  // Must stop on a wrong total, since the lines below index by own. For QmWpInfo, 44 own fields
  // and 16 base fields give 60 names: index 43 is the last own one, and the base block starts at
  // 44.
  ASSERT_EQ(names.size(), own + kBaseNames.size());
  EXPECT_EQ(names.front(), first);
  EXPECT_EQ(names[own - 1], lastOwn);
  EXPECT_EQ(std::vector<std::string>(names.begin() + own, names.end()), kBaseNames);
}

TEST(ItemRecords, EachKindListsItsOwnFieldsThenTheBase) {
  EXPECT_EQ(fieldNames<QmBaseItem>(), kBaseNames);
  expectOwnThenBase<QmSkillInfo>(59, "skillType", "bLevel");
  expectOwnThenBase<QmWpInfo>(44, "wpType", "starCount");
  expectOwnThenBase<QmYpInfo>(45, "ypType", "starCount");
  expectOwnThenBase<QmZbInfo>(71, "zbType", "baseArray");
  expectOwnThenBase<QmZhengfaInfo>(49, "hpAdd", "bLevel");
  EXPECT_EQ(fieldNames<QmZbInfoValue>().size(), 25u);
  EXPECT_EQ(fieldNames<QmDiaoLuo>(),
            (std::vector<std::string>{"dlType", "name", "getNum", "count"}));
}

TEST(ItemRecords, ConstructorsSetTheKind) {
  EXPECT_EQ(QmBaseItem{}.baseItemType, BaseItemType::none);
  EXPECT_EQ(QmWpInfo{}.baseItemType, BaseItemType::wuping);
  EXPECT_EQ(QmYpInfo{}.baseItemType, BaseItemType::yaoping);
  EXPECT_EQ(QmZbInfo{}.baseItemType, BaseItemType::zhuangbei);
  EXPECT_EQ(QmSkillInfo{}.baseItemType, BaseItemType::skill);
  EXPECT_EQ(QmZhengfaInfo{}.baseItemType, BaseItemType::zhengfa);
  // The kind is written to JSON as its number, so renumbering the enum would change what stored
  // items mean.
  EXPECT_EQ(static_cast<int>(BaseItemType::lingshou), 6);
}

// Every member of a new record's JSON that is not 0, "" or false.
Json nonZeroMembers(const Json& j) {
  Json out = Json::object();
  for (const auto& [k, v] : j.items()) {
    // Reading a number as a double covers integer and float fields with one test. Null and empty
    // lists are dropped as well, which is why the affix list does not appear among the equipment
    // defaults.
    const bool zero = (v.is_number() && v.get<double>() == 0.0) ||
                      (v.is_string() && v.get<std::string>().empty()) ||
                      (v.is_boolean() && !v.get<bool>()) || v.is_null() ||
                      (v.is_array() && v.empty());
    if (!zero) out[k] = v;
  }
  return out;
}

TEST(ItemRecords, ConstructorDefaults) {
  const Json base = Json::parse(R"({"canDrop":true,"canUse":true,"canSell":true,"canBuy":true,"count":1})");
  // Adds the shared base defaults and the kind number to a JSON object given as text. The text is
  // parsed before the call returns, so callers may pass the characters of a temporary string.
  auto withBase = [&](const char* own, int kind) {
    Json j = Json::parse(own);
    for (const auto& [k, v] : base.items()) j[k] = v;
    j["baseItemType"] = kind;
    return j;
  };
  // A fragment without braces, spliced into each kind's text. For the potion it follows
  // "cdTime":10, and only then is the object closed.
  const char* elements = R"("poisonAttack":5,"fireAttack":30,"bingAttack":30,"baoji":200,"starCount":1)";
  struct Case {
    const char* kind;
    Json got;
    Json want;
  };
  const Case cases[] = {
      {"skill", nonZeroMembers(toJson(QmSkillInfo{})),
       withBase((std::string(R"({"haveTime":1.0,"range":8,)") + elements + R"(,"bLevel":1})").c_str(), 4)},
      {"item", nonZeroMembers(toJson(QmWpInfo{})),
       withBase((std::string(R"({"heChengCount":10,)") + elements + "}").c_str(), 1)},
      {"potion", nonZeroMembers(toJson(QmYpInfo{})),
       withBase((std::string(R"({"ypType":1,"ypTime":10,"cdTime":10,)") + elements + "}").c_str(), 2)},
      {"equipment", nonZeroMembers(toJson(QmZbInfo{})),
       withBase((std::string(R"({"levelType":1,)") + elements + R"(,"bLevel":1})").c_str(), 3)},
      {"formation", nonZeroMembers(toJson(QmZhengfaInfo{})),
       withBase((std::string("{") + elements + R"(,"bLevel":1})").c_str(), 5)},
  };
  for (const Case& c : cases) {
    // Compared as sets of members: the order is checked elsewhere.
    for (const auto& [k, v] : c.want.items()) EXPECT_EQ(c.got.value(k, Json()), v) << c.kind << " " << k;
    // The loop looks only at expected members; the size comparison is what catches an extra
    // non-zero default.
    EXPECT_EQ(c.got.size(), c.want.size()) << c.kind;
  }
  EXPECT_EQ(QmSkillInfo{}.haveTime, 1.0f);
  // A zero value is filtered out of the comparison above, so this default gets a check of its own.
  EXPECT_EQ(QmSkillInfo{}.skillType, QmSkillType::no);
  EXPECT_EQ(QmYpInfo{}.ypType, QmYpType::jishi);
}

TEST(ItemRecords, SkillJsonOrderAndFloatText) {
  QmSkillInfo s;
  s.haveTime = 0.2f;
  s.name = "火球术";
  const std::string text = toJsonText(s);
  // Searching for neighbouring members together checks their order as well as their values. The
  // later search for bLevel followed by id pins the point where the skill's own fields end and the
  // base begins.
  EXPECT_NE(text.find(R"("skillCd":0,"haveTime":0.2,"range":8,)"), std::string::npos);
  EXPECT_NE(text.find(R"("name":"火球术")"), std::string::npos);
  EXPECT_NE(text.find(R"("bLevel":1,"id":0,"uid":"",)"), std::string::npos);
  s.haveTime = 1.0f;
  EXPECT_NE(toJsonText(s).find(R"("haveTime":1.0,)"), std::string::npos);

  const Json j = toJson(s);
  std::vector<std::string> keys;
  // Iterating the JSON value must give the members in field-list order, so this also relies on the
  // Json type keeping insertion order.
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, fieldNames<QmSkillInfo>());
}

TEST(ItemRecords, UnrolledEquipmentHasNoAffixListNorUid) {
  QmZbInfo zb;
  EXPECT_FALSE(zb.baseArray.has_value());
  EXPECT_TRUE(zb.uid.empty());
  // Equipment without rolled affixes is written as null, and the round trip below must not turn
  // that into an empty list.
  EXPECT_TRUE(toJson(zb)["baseArray"].is_null());
  const QmZbInfo back = records::recordFromJsonText<QmZbInfo>(toJsonText(zb));
  EXPECT_FALSE(back.baseArray.has_value());

  zb.baseArray.emplace();
  // Creates the list first and then one affix in it, whose constructor gives it an id.
  zb.baseArray->emplace_back().attackAdd = 7;
  const QmZbInfo rolled = records::recordFromJsonText<QmZbInfo>(toJsonText(zb));
  ASSERT_TRUE(rolled.baseArray.has_value());
  ASSERT_EQ(rolled.baseArray->size(), 1u);
  EXPECT_EQ(rolled.baseArray->front().attackAdd, 7);
  // The affix built while reading gets an id of its own at first; the stored one has to replace
  // it.
  EXPECT_EQ(rolled.baseArray->front().id, zb.baseArray->front().id);
}

TEST(ItemRecords, AffixGetsAGuidAndAccumulates) {
  const QmZbInfoValue a;
  const QmZbInfoValue b;
  // The text form of a GUID: 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(a.id.size(), 36u);
  EXPECT_NE(a.id, b.id);

  QmZbInfoValue acc;
  acc.name = "攻击+3%";
  acc.attackAdd = 3;
  const std::string id = acc.id;
  QmZbInfoValue add;
  add.name = "other";
  add.attackAdd = 7;
  add.xixue = 2;
  add.duoshanHit = 1;
  // Adding sums the numbers into acc, 3 + 7 = 10 for attackAdd, and must leave its name and id
  // alone.
  acc.addZbValue(add);
  EXPECT_EQ(acc.attackAdd, 10);
  EXPECT_EQ(acc.xixue, 2);
  EXPECT_EQ(acc.duoshanHit, 1);
  EXPECT_EQ(acc.name, "攻击+3%");
  EXPECT_EQ(acc.id, id);

  // 2147483600 + 100 is 2147483700, which is 53 past the int32 maximum.
  acc.hpAdd = 2147483600;
  add.hpAdd = 100;
  acc.addZbValue(add);
  EXPECT_EQ(acc.hpAdd, 2147483647);  // saturated, not wrapped
}

TEST(ItemRecords, AffixAddsEveryIntegerField) {
  QmZbInfoValue one;
  int32_t k = 1;
  // Numbers the integer fields 1, 2, 3 and so on in list order and skips the text fields. Distinct
  // values make a mix-up between two fields visible.
  struct SetAll {
    int32_t& k;
    void operator()(const char*, std::string&) {}
    void operator()(const char*, int32_t& v) { v = k++; }
  } setAll{k};
  records::forEachField(one, setAll);
  QmZbInfoValue acc;
  // Adding the same affix twice to zeroed fields must give twice its number: the fifth integer
  // field ends at 10. A field left out of the sum would stay 0.
  acc.addZbValue(one);
  acc.addZbValue(one);
  int32_t expect = 1;
  struct Check {
    int32_t& expect;
    void operator()(const char*, const std::string&) {}
    void operator()(const char* name, const int32_t& v) {
      EXPECT_EQ(v, 2 * expect) << name;
      ++expect;
    }
  } check{expect};
  records::forEachField(std::as_const(acc), check);
  // The counter starts at 1 and moves on once per integer field, so 24 means 23 were visited. A
  // new integer field changes this number.
  EXPECT_EQ(expect, 24);
}

TEST(ItemRecords, DropEntryFromItsFourValuesAndFromJson) {
  // The constructor takes its values in the same order as the field list, as the JSON on the next
  // line shows.
  const QmDiaoLuo d(QmDiaoType::zb, "青铜剑", 500, 1);
  EXPECT_EQ(toJsonText(d), R"({"dlType":1,"name":"青铜剑","getNum":500,"count":1})");
  const QmDiaoLuo back = records::recordFromJsonText<QmDiaoLuo>(toJsonText(d));
  EXPECT_TRUE(records::recordsEqual(d, back));
}

TEST(ItemRecords, UnsignedFieldsRefuseNegativeValues) {
  // A negative number must be refused, not wrapped to a large value, while the full unsigned range
  // up to 4294967295 is accepted.
  EXPECT_THROW(records::recordFromJsonText<QmYpInfo>(R"({"hp":-1})"), records::RecordReadError);
  EXPECT_EQ(records::recordFromJsonText<QmYpInfo>(R"({"hp":4294967295})").hp, 4294967295u);
}

}  // namespace
}  // namespace qmgame
