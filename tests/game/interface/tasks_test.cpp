// The key-task dialog and the task panel.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "game/shared/messages.h"
#include "platform/assets/assets.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr Name kDialog = "obj_int_dialog_task";

class KeyTaskDialog : public RoomFixture {
 protected:
  KeyTaskDialog() : RoomFixture({"rm_mastershouse"}) {}

  void Add(const std::string& task) {
    level().interface().KeyTaskAdd(task, [this, task] { ended.push_back(task); });
  }
  std::string Written() { return scene().Props("txt_int_dialog_task_description").text; }
  std::string TextOf(Name task) { return host().assets.LookupString(Cat("str_dialog_task_", task)); }
  void WaitForTyping() {
    WaitUntil([this] { return !Written().empty(); }, "the first letter");
  }

  std::vector<std::string> ended;
};

TEST_F(KeyTaskDialog, RequestsDuringTheFadeAndTheTypingWaitTheirTurnAndLoseNoEndAction) {
  Add("see_help");
  Step();
  Add("see_automaton");
  WaitForTyping();
  Add("see_trap");

  for (const Name task : {"see_help", "see_automaton", "see_trap"}) {
    WaitUntil([&] { return Written() == TextOf(task); }, task, 5);
    Settle();
    Do(kDialog);
  }
  EXPECT_THAT(ended, ElementsAre("see_help", "see_automaton", "see_trap"));
  EXPECT_FALSE(CanPress(kDialog));
}

TEST_F(KeyTaskDialog, APressOnTheButtonWhileItTypesOnlyFinishesTheTyping) {
  Add("see_help");
  const Point button = scene().FieldBounds("obj_int_button_task")->Centre();
  WaitForTyping();
  ASSERT_NE(Written(), TextOf("see_help"));
  Press(button);
  EXPECT_EQ(Written(), TextOf("see_help"));
  Settle();
  Do(kDialog);
  EXPECT_THAT(ended, ElementsAre("see_help"));
  EXPECT_FALSE(CanPress(kDialog));

  Do("obj_int_button_task");
  EXPECT_TRUE(CanPress(kDialog));
  EXPECT_EQ(scene().Props("txt_int_dialog_task_header").text, "str_dialog_task_header_current_task");
}

class TaskPanel : public RoomFixture {
 protected:
  TaskPanel() : RoomFixture({"rm_crater", "ho_inplane"}) {}

  std::string ColorOfRow(int row) {
    const NodeProps& text = scene().Props(Cat("txt_int_taskpanel_task_", row));
    return Cat(text.param0, " ", text.param1, " ", text.param2);
  }
};

TEST_F(TaskPanel, AMarkedTaskWithoutARecordIsStillMarked) {
  constexpr int kTabletRow = 11;
  const std::string marked = ColorOfRow(kTabletRow);
  ASSERT_NE(marked, ColorOfRow(1));
  level().saved.profile_data.CurrentSet().entries.at("win_inplane").unmark.clear();
  Restart();
  Settle();
  EXPECT_EQ(ColorOfRow(kTabletRow), marked);

  Drop("spr_inplane_note", "obj_inplane_use_note");
  EXPECT_EQ(ColorOfRow(kTabletRow), ColorOfRow(1));
}

TEST_F(TaskPanel, TwoLastFindsThatOverlapCompleteTheListOnce) {
  int completions = 0;
  const Subscription counter =
      host().bus.BusSubscribe<Event_DialogHo_Show>([&](const auto&) { ++completions; });
  level().interface().TaskPanelShow({{.name = "object1"}, {.name = "object2"}});
  Settle();
  Press("spr_inplane_object1");
  Press("spr_inplane_object2");
  ASSERT_EQ(completions, 0);
  Settle();
  EXPECT_EQ(completions, 1);

  Do("obj_int_dialog_ho_button");
  EXPECT_THAT(Inventory(), ElementsAre("inv_flachlight"));
}

}  // namespace
}  // namespace qm
