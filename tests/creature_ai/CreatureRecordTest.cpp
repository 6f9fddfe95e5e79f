// Where a creature's record and its changes live: monsters of one row read
// that row and fight on copies of their own; the deployed spirit beast's
// record is its entry in the save's beast list, and its level-ups and
// equipment land there and in its rebuilt combat copy, never the fight.
#include "CreatureTestSupport.h"
#include "creature_ai/CreatureBeastLink.h"
#include "foundation/records/RecordEquality.h"
#include "gamedata/strongbox/Strongbox.h"

namespace creaturetest {
namespace {

using qmgame::records::firstDifference;

class CreatureRecordTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
    strong.attack = 100000;
    strong.mingzhongHit = 1000;
    weak.attack = 30;
    weak.mingzhongHit = 1000;
    area.skillType = qmgame::QmSkillType::range;  // area skills never miss
    area.attackAdd = 100;
  }
  // A monster made from its template and bound to `row` as it is.
  static CreatureMinds* Bind(const std::shared_ptr<const QmGwInfo>& row, Vector3 at) {
    auto t = engine::Resources::LoadTemplate(row->prefabPath);
    EXPECT_TRUE(t) << row->prefabPath;
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t, at, engine::math::Identity());
    go->SetTag("Gw");
    auto* minds = go->GetComponent<CreatureMinds>();
    minds->setGwInfo(row, AiType::gw);
    return minds;
  }

  QmGwInfo strong, weak;
  qmgame::QmSkillInfo area;
};

TEST_F(CreatureRecordTest, MonstersOfOneRowReadItAndEachFightsOnItsOwnCopy) {
  const auto row = qmgame::QmGwInfoArray::GetInstance().getGwInfo("小骷髅");
  ASSERT_TRUE(row);
  const QmGwInfo before = qmgame::QmDeepCopyTool::Copy(*row);
  CreatureMinds* a = Bind(row, {0, 0, 0});
  CreatureMinds* b = Bind(row, {6, 0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->qmGwInfo, row);
  EXPECT_EQ(b->qmGwInfo, row);
  EXPECT_EQ(a->ownRecord(), nullptr) << "a monster's record is only read";
  ASSERT_NE(a->qmUseZbGwInfo, b->qmUseZbGwInfo);
  const int32_t full = b->qmUseZbGwInfo->curHp;
  ASSERT_EQ(full, b->qmUseZbGwInfo->hp);

  a->Damage(weak, area, nullptr);
  a->qmUseZbGwInfo->isPoison = 1;
  Seconds(1.5f);  // ticks of both
  EXPECT_LT(a->qmUseZbGwInfo->curHp, full);
  EXPECT_EQ(b->qmUseZbGwInfo->curHp, full);
  EXPECT_EQ(b->qmUseZbGwInfo->isPoison, 0);
  EXPECT_EQ(firstDifference(*row, before), "");

  engine::Ref<engine::GameObject> goneA = a->gameObject();
  a->Damage(strong, area, nullptr);
  Frames(2);
  EXPECT_FALSE(goneA);
  EXPECT_EQ(b->qmUseZbGwInfo->curHp, full);
  EXPECT_EQ(b->qmGwInfo, row);
  EXPECT_EQ(firstDifference(*row, before), "") << "a death leaves the row as the table has it";
}

TEST_F(CreatureRecordTest, TheBeastsLevelUpsAndEquipmentLandInItsListEntryAndASaveAfterAFightHoldsThem) {
  qmgame::GlobalData& g = qmgame::GlobalData::GetInstance();
  ASSERT_TRUE(g.CreaterPlayer(1, "人族", "甲"));
  auto pd = g.playerData;
  ASSERT_TRUE(pd);
  auto entry = Row("小红龙");
  entry->initData();
  entry->gwType = qmgame::GwType::lingshou;
  entry->level = 1;
  entry->jinjieXiuwei = 100;
  pd->lingShouArray.push_back(entry);
  CreatureMinds* monster = Bind(qmgame::QmGwInfoArray::GetInstance().getGwInfo("小骷髅"), {-6, 0, 0});
  CreatureMinds* beast = Spawn(entry, {3, 0, 0}, AiType::lingshou);
  ASSERT_TRUE(monster && beast);
  g.curLingshouCreatureMinds = beast;
  EXPECT_EQ(beast->qmGwInfo, entry);
  EXPECT_EQ(beast->ownRecord(), entry.get()) << "the controller works on the list entry itself";

  // A fight: its hit points are the combat copy's, never the entry's.
  const QmGwInfo beforeFight = qmgame::QmDeepCopyTool::Copy(*entry);
  beast->Damage(weak, area, monster);
  EXPECT_LT(beast->qmUseZbGwInfo->curHp, beast->qmUseZbGwInfo->hp);
  EXPECT_EQ(firstDifference(*entry, beforeFight), "");

  // A level-up raises the entry and rebuilds the copy at the new level.
  qmgame::CreatureBeastLink().addXiuWei(500, 5);
  EXPECT_EQ(entry->level, 2);
  EXPECT_EQ(beast->qmUseZbGwInfo->level, 2);
  EXPECT_EQ(beast->qmUseZbGwInfo->hp, beast->qmUseZbGwInfo->curHp);

  // A piece put on in the beast's own slot: the copy rebuilt from the entry.
  auto piece = std::make_shared<qmgame::QmZbInfo>();
  piece->attack = 500;
  piece->hp = 700;
  piece->baseArray.emplace();
  entry->useZhuangbeiArray[0] = piece;
  const int32_t entryAttack = entry->attack;
  beast->setLinShouZbInfo();
  QmGwInfo expected = qmgame::QmDeepCopyTool::Copy(*entry);
  pd->UseGwSlefZBeiData(expected);
  EXPECT_GT(expected.attack, entryAttack);
  EXPECT_EQ(beast->qmUseZbGwInfo->attack, expected.attack);
  EXPECT_EQ(beast->qmUseZbGwInfo->hp, expected.hp);
  EXPECT_EQ(beast->qmUseZbGwInfo->curHp, expected.hp);
  EXPECT_EQ(entry->attack, entryAttack) << "the equipment counts in the copy only";

  // Another hit, then a save: the stored beast is the entry as raised.
  const QmGwInfo beforeSecondFight = qmgame::QmDeepCopyTool::Copy(*entry);
  beast->Damage(weak, area, monster);
  EXPECT_LT(beast->qmUseZbGwInfo->curHp, beast->qmUseZbGwInfo->hp);
  g.SavePlayerData();
  auto stored = qmgame::StrongboxReader::Create(g.saveFileTag).Read<qmgame::PlayerData>(g.currentPlayerData);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->lingShouArray.size(), pd->lingShouArray.size());
  EXPECT_EQ(firstDifference(*stored->lingShouArray.back(), beforeSecondFight), "");
  EXPECT_EQ(stored->lingShouArray.back()->level, 2);
  ASSERT_TRUE(stored->lingShouArray.back()->useZhuangbeiArray[0]);
  EXPECT_EQ(stored->lingShouArray.back()->useZhuangbeiArray[0]->attack, 500);
}

}  // namespace
}  // namespace creaturetest
