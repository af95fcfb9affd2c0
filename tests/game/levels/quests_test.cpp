// The chapters' quest tables: a loaded game is rebuilt in their order, so what a row needs stands above it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/levels/level1/quest.h"
#include "game/levels/level2/quest.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levelext/quest.h"

namespace qm {
namespace {

struct Chapter {
  const char* name;
  std::vector<QuestRow> (*quest)();
};

class Quests : public testing::TestWithParam<Chapter> {};

TEST_P(Quests, EachEventHasOneRowBelowEverythingThatItNeeds) {
  std::set<std::string> above;
  for (const QuestRow& row : GetParam().quest()) {
    for (const std::string& need : row.needs)
      EXPECT_TRUE(above.contains(need)) << row.event << " needs " << need;
    EXPECT_TRUE(above.insert(row.event).second) << row.event << " has two rows";
  }
}

// A loaded game gives an item back through its take and takes it away through its use, so a use above the
// take would leave the item in the bar for good.
TEST_P(Quests, EachItemIsTakenAboveItsUses) {
  const std::vector<QuestRow> rows = GetParam().quest();
  std::map<std::string, std::size_t> row_of;
  for (std::size_t i = 0; i < rows.size(); ++i) row_of[rows[i].event] = i;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& event = rows[i].event;
    if (!event.starts_with("use_")) continue;
    std::string item = event.substr(4);
    // "use_lighterext_2" is the lighter's second use.
    if (!row_of.contains("get_" + item) && item.size() > 2 && item[item.size() - 2] == '_')
      item.resize(item.size() - 2);
    const auto take = row_of.find("get_" + item);
    if (take == row_of.end()) continue;
    EXPECT_LT(take->second, i) << event;
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Quests,
                         testing::Values(Chapter{"level1", Level1Quest}, Chapter{"level2", Level2Quest},
                                         Chapter{"level3", Level3Quest}, Chapter{"levelext", LevelExtQuest}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
