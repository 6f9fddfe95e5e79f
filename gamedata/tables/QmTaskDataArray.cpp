/*
 * Holds the quest list and finds a quest by its exact name. InitData passes the member list itself
 * to TaskRows, and addTasks appends one complete record per call. No second pass is needed because
 * the description lines come with the row.
 */
#include "gamedata/tables/QmTaskDataArray.h"

#include <initializer_list>
#include <string>

#include "foundation/QmLog.h"
#include "gamedata/tables/TableLookup.h"

namespace qmgame {

namespace {

class TaskRows {
 public:
  // Keeps a reference, so the vector must outlive this builder; InitData satisfies that by passing
  // its own member.
  explicit TaskRows(std::vector<QmTaskDataArray::Row>& out) : out_(out) {}

  void row(int32_t id, TaskType taskType, std::string_view taskName, std::string_view subName,
           int32_t subCount, std::initializer_list<std::string_view> detailLines) {
    auto t = std::make_shared<TaskData>();
    t->id = id;
    t->taskType = taskType;
    t->taskName = taskName;
    t->taskDetail = tables::joinLines(detailLines);
    t->subName = subName;
    t->subCount = subCount;
    // The record becomes read-only here: the mutable pointer converts to a pointer to const as it
    // enters the list.
    out_.push_back(std::move(t));
  }

 private:
  std::vector<QmTaskDataArray::Row>& out_;
};

void addTasks(TaskRows& b) {
  // id, taskType, taskName, subName, subCount, taskDetail lines
  b.row(1, TaskType::wuping, "空间钥匙", "空间钥匙", 1, {"提升等级，收集装备，培养灵兽 ", "进入悬空之地战胜boss，有机率得到空间钥匙"});
  b.row(2, TaskType::no, "营救灵儿", "营救灵儿", 1, {"使用空间钥匙，进入遗失灵界，击败boss，营救灵儿"});
  b.row(3, TaskType::no, "进入灵界", "进入灵界", 1, {"营救灵儿后，进入通灵之路，击败boss，进入灵界"});
}

}  // namespace

const QmTaskDataArray& QmTaskDataArray::GetInstance() {
  static const QmTaskDataArray instance;
  return instance;
}

QmTaskDataArray::QmTaskDataArray() { InitData(); }

void QmTaskDataArray::InitData() {
  TaskRows b(_allTaskList);
  addTasks(b);
}

QmTaskDataArray::Row QmTaskDataArray::getTaskInfo(std::string_view taskName) const {
  auto row = tables::findFirst(_allTaskList, [&](const TaskData& t) { return t.taskName == taskName; });
  if (!row) QmLog::Error("task name not have  " + std::string(taskName));
  return row;
}

}  // namespace qmgame
