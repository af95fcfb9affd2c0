// The chapters' quest tables: a loaded game is rebuilt in their order, so what a row needs stands above it.
#include <gtest/gtest.h>

#include <set>

#include "game/levels/level1/quest.h"
#include "game/levels/level2/quest.h"
#include "game/levels/level3/quest.h"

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

INSTANTIATE_TEST_SUITE_P(Chapters, Quests,
                         testing::Values(Chapter{"level1", Level1Quest}, Chapter{"level2", Level2Quest},
                                         Chapter{"level3", Level3Quest}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
