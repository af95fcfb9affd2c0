// The chapters' quest tables: a loaded game is rebuilt in their order, so what a row needs stands above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/levels/common/story_room.h"
#include "game/levels/level1/quest.h"
#include "game/levels/level2/quest.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/quiet_menu.h"
#include "game/shared/common.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

struct Chapter {
  const char* name;
  std::vector<QuestRow> (*quest)();
  LevelId level;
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

// The hint, the guide and the walker go by the quest table: whatever a room's use waits for, its row waits
// for too, straight or further up, or they would send the player to a drop that the place refuses.
TEST_P(Quests, WhatEachUseInARoomWaitsForItsRowWaitsForToo) {
  const std::vector<QuestRow> rows = GetParam().quest();
  // What each event needs, straight or further up.
  std::map<std::string, std::set<std::string>> before;
  for (const QuestRow& row : rows) {
    std::set<std::string>& all = before[row.event];
    for (const std::string& need : row.needs) {
      all.insert(need);
      all.insert(before[need].begin(), before[need].end());
    }
  }

  GamePlayer player({}, CatalogWithQuietMenu(GameMode::advanced));
  player.level().common().LevelSwitch(GetParam().level);
  player.Wait(1);
  int uses = 0;
  for (const std::string& name : player.level().game.room_names) {
    const auto* room = dynamic_cast<const StoryRoom*>(player.level().FindPlace(name));
    if (!room) continue;
    for (const Row& use : room->rows()) {
      if (use.kind() != Row::Kind::kUse || !before.contains(use.event())) continue;
      ++uses;
      for (const std::string& need : use.needs()) {
        EXPECT_TRUE(before[use.event()].contains(need))
            << name << ": " << use.event() << " waits for " << need << ", and its row does not";
      }
    }
  }
  EXPECT_GT(uses, 10);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Quests,
                         testing::Values(Chapter{"level1", Level1Quest, LevelId::level1},
                                         Chapter{"level2", Level2Quest, LevelId::level2},
                                         Chapter{"level3", Level3Quest, LevelId::level3},
                                         Chapter{"levelext", LevelExtQuest, LevelId::levelext}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
