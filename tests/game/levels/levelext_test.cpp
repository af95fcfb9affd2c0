// The bonus chapter's start, before its rooms exist: bare rooms stand in for the two that the tests walk.
#include <gtest/gtest.h>

#include "game/levels/bare_room.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/saved_game.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// A story played into chapter 3, which the bonus chapter must leave as it is.
void PlayTheStoryAWhile(ProgressSet& story) {
  story.common.chapter = LevelId::level3;
  story.common.currentroom = "rm_river";
  story.entries["win_mill"].done = true;
}

class BonusChapter : public testing::Test, public GamePlayer {
 protected:
  BonusChapter() : GamePlayer({}, MakeCatalog()) { Settle(); }

  const ProgressSet& Story() { return Record().Set(SetId::std); }
  const ProgressSet& Bonus() { return Record().Set(SetId::ext); }
  double LayerOf(Name widget) { return scene().Props(widget).pos_z; }

 private:
  // Each start of the menu goes straight on into the bonus chapter, as the extras room does.
  static Catalog MakeCatalog() {
    Catalog catalog = GameCatalog();
    AddBareRoom(catalog, "mainstreetext");
    AddBareRoom(catalog, "streetext", "crater");
    StockBonusItems(catalog, kItemsForVuvivsGrounds);
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead) {
        level.host.profiles.CreateProfile("PLAYER");
        level.saved.Adopt();
        PlayTheStoryAWhile(level.saved.profile_data.Set(SetId::std));
      } else {
        level.saved.Adopt();
      }
      level.common().LevelSwitch(LevelId::levelext);
    };
    return catalog;
  }
};

TEST_F(BonusChapter, StartsInTheMainStreetOnItsOwnProgress) {
  EXPECT_EQ(CurrentRoom(), "rm_mainstreetext");
  EXPECT_EQ(Record().currentprogress, SetId::ext);
  EXPECT_EQ(Bonus().common.chapter, LevelId::levelext);
  EXPECT_EQ(Bonus().common.currentroom, "rm_mainstreetext");
  for (const QuestRow& row : LevelExtQuest()) {
    ASSERT_NE(Bonus().Find(row.event), nullptr) << row.event;
    EXPECT_FALSE(Bonus().IsDone(row.event)) << row.event;
  }
  EXPECT_EQ(Bonus().Find("win_mill"), nullptr);

  EXPECT_EQ(Story().common.chapter, LevelId::level3);
  EXPECT_EQ(Story().common.currentroom, "rm_river");
  EXPECT_TRUE(Story().IsDone("win_mill"));
  EXPECT_EQ(Story().Find("beg_levelext"), nullptr);
}

TEST_F(BonusChapter, PutsItsCoinNotifierAboveTheOtherRewardButtons) {
  EXPECT_EQ(LayerOf("int_button_collectibles2"), 33);
  EXPECT_EQ(LayerOf("int_button_collectibles"), 25);
  EXPECT_EQ(LayerOf("int_button_morph"), 25);
}

// Each key task of the chapter reads on the task card in at most two lines, clear of its heading above and
// its "Click to continue" below.
TEST_F(BonusChapter, EachKeyTaskFitsItsCardInTwoLines) {
  constexpr Name kText = "txt_int_dialog_task_description";
  const auto height = [&](const std::string& text) {
    scene().SetSceneProps(kText, {prop::text = text});
    return scene().DrawSize(kText).h;
  };
  const double line = height("Task");
  ASSERT_GT(line, 0);
  for (const Name task :
       {"see_intro4", "see_barrier", "opn_lillyhouseext", "see_zombiebear", "see_bear_asleep",
        "opn_survivalscampext", "opn_temporarydtquartersext", "see_memoryloss"}) {
    const std::string text = host().assets.LookupString(Cat("str_dialog_task_", task));
    ASSERT_FALSE(text.empty()) << task;
    EXPECT_LT(height(text), 2.5 * line) << task << ": " << text;
  }
}

TEST_F(BonusChapter, ResumesInItsSavedRoomWithATableBuiltAfresh) {
  level().common().GotoRoom("rm_streetext");
  Settle();
  Restart();
  Settle();
  EXPECT_EQ(CurrentRoom(), "rm_streetext");
  EXPECT_EQ(level().game.progress_names_room.size(), LevelExtQuest().size());
  EXPECT_EQ(level().game.progress_names_room.back().event, "get_collect2_obj_33");
  EXPECT_TRUE(level().game.relations.contains("rm_streetext"));
  EXPECT_FALSE(level().game.relations.contains("rm_river"));
  EXPECT_EQ(Story().common.currentroom, "rm_river");
}

}  // namespace
}  // namespace qm
