// The mine's entrance played by pointer: the chapter's start, the squad, the truck, the track and the cart,
// the rockfall and the memory wall, with what a reload keeps of each.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "playtest/game/memorywall_solver.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class NearMineEntrance : public RoomFixture {
 protected:
  NearMineEntrance() : RoomFixture({"rm_nearmineentrance"}, LevelId::level2) { PassScene("see_intro2"); }

  void PassScene(Name event) {
    WaitUntil([&] { return IsDone(event); }, event);
    Settle();
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }
  void Talk() {
    Do("obj_nearmineentrance_clk_dlg_squad1");
    while (!IsDone("see_squad1")) Do("obj_int_dialog_character_input");
    Settle();
  }
  void Use(Name item, Name place) {
    Bring(item);
    Drop(item, place);
  }
  // The close-up is opened again after a restart, and gives what it showed before.
  void ReopenAndCompare(Name gate, const std::vector<std::string>& nodes) {
    std::vector<std::pair<double, double>> before;
    for (const std::string& node : nodes)
      before.emplace_back(scene().Props(node).alp, scene().Props(node).frame);
    const std::vector<std::string> items = Inventory();
    Reopen(gate);
    EXPECT_THAT(Inventory(), testing::UnorderedElementsAreArray(items));
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      EXPECT_EQ(scene().Props(nodes[n]).alp, before[n].first) << nodes[n];
      EXPECT_EQ(scene().Props(nodes[n]).frame, before[n].second) << nodes[n];
    }
  }
  void CloseUp() { Do(Cat("pnt_int_frame_subroom_rgt_top_", level().subroom().GetCurrentSubRoom())); }
  const Fields& Wall() { return Record().CurrentSet().entries.at("win_memorywall").fields; }
};

TEST_F(NearMineEntrance, TheChapterBeginsWithItsThreeItemsOnceAndTheIntroOpensTheFirstTask) {
  EXPECT_THAT(Inventory(), ElementsAre("inv_elf2", "inv_ironcapsule2", "inv_cutters2"));
  EXPECT_FALSE(scene().Props("inv_ironcapsule2").drag);
  EXPECT_EQ(Record().task_current, "see_intro2");
  EXPECT_EQ(scene().Props("rm_nearmineentrance").color_r, 1);
  Restart();
  Settle();
  EXPECT_THAT(Inventory(), ElementsAre("inv_elf2", "inv_ironcapsule2", "inv_cutters2"));
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
}

}  // namespace
}  // namespace qm
