/*
 * Decides which tutorial page may appear, hands its layout to the interface and records the
 * player's answer. TutorialShow asks WouldShow first and notes the page as current; Tutorial_Click
 * later takes that number to mark the page as seen, and for some pages goes straight on to the
 * next. The answers and the seen pages live in profile_data.see_tutorial, and until
 * TutorialSetParams has created it no page shows and clicks are ignored.
 */
#include "game/rules/tutorial.h"

#include <algorithm>
#include <utility>

#include "game/interface/int_tutorial.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using Answer = TutorialRecord::Answer;

// An arrow points up until it is turned.
constexpr double kRight = -1.57;
constexpr double kLeft = 1.57;
// Turns are in radians, rounded: 1.57 is a quarter turn and 3.14 a half, so the sign of kDown
// makes no visible difference.
constexpr double kDown = 3.14;

struct Page {
  Point pos;
  std::vector<TutorialArrow> arrows;
  bool noskip = false;  // Still shown to a player who asked for fewer tips.
};

// It must match the rows of the table below: a row too many does not compile, while a missing one
// leaves an empty page at the end.
constexpr int kPageCount = 21;

// The row's place in the table is the page's number, so a row put in the middle renumbers those
// after it, along with the numbers used in kNotifierPages and Tutorial_Click. Numbers out of range
// are clamped: 0 gives page 1, and 30 gives page 21. The table is built once, at the first call,
// and the reference stays valid.
const Page& PageOf(int number) {
  constexpr Point kMiddle{512, 300};
  static const Page tutorial_data[kPageCount] = {
      {kMiddle, {}, true},
      {kMiddle, {{{-80, 0}, kRight, "gzz_crater_plane"}}},
      {{512, 200}, {{{100, 0}, kLeft, "spr_plane_toolboxplus"}}},  // Beside the toolbox, at its height.
      {{512, 350}, {{{0, -70}, kDown, "obj_int_frame_subroom_button_zz_plane"}}},
      {kMiddle, {{{0, -70}, kDown, "inv_toolboxplus"}}},
      {{512, 400}, {{{0, -70}, kDown, "inv_elf"}, {{0, 70}, 0, "obj_lake_use_elf"}}},
      {{312, 200},
       {{{0, -70}, kDown, "inv_flatkey"}, {{0, -50}, -kDown, "obj_toolboxplus_use_flatkey"}},
       true},
      {kMiddle, {{{-80, 0}, kRight, "gho_crater_inplane"}}},
      {kMiddle},
      {kMiddle, {{{0, -100}, kDown, "obj_int_taskpanel_impl"}}},
      {kMiddle, {{{0, -100}, kDown, "obj_int_button_hint_impl"}}},
      {kMiddle, {{{0, -100}, kDown, "gmg_crater_climbdown"}}},
      {kMiddle, {{{0, -100}, kDown, "obj_int_button_map_button"}}},
      {{512, 150}},
      {{512, 150}, {{{100, 0}, kLeft, "obj_int_button_task"}}},
      {kMiddle, {{{512, 200}, kDown, "obj_int_button_info_impl"}}},
      {kMiddle,
       {{{0, -100}, kDown, "obj_int_button_skip_impl"}, {{30, -50}, kDown, "obj_int_button_reset_impl"}},
       true},
      {kMiddle, {{{-200, 0}, kRight, "spr_int_achievements_back"}}, true},
      {kMiddle, {{{-200, 0}, kRight, "spr_int_button_morph_back"}}, true},
      {kMiddle, {{{200, 0}, kLeft, "spr_int_button_collectibles_back"}}, true},
      {kMiddle, {{{-200, 0}, kRight, "spr_int_button_collectibles2_back"}}, true},
  };
  return tutorial_data[std::clamp(number, 1, kPageCount) - 1];
}

// The pages that explain a notifier, which goes with its page.
constexpr std::pair<int, WidgetId> kNotifierPages[] = {{18, InterfaceWidget_achievements},
                                                       {19, InterfaceWidget_morph},
                                                       {20, InterfaceWidget_collectibles},
                                                       {21, InterfaceWidget_collectibles2}};

}  // namespace

void Tutorial::TutorialSetParams() {
  // Created only when absent, so the answers and seen pages of an earlier session are kept.
  if (!profile_data.see_tutorial) profile_data.see_tutorial.emplace();
}

// `skipall` stops every page, while `no` still lets the noskip ones through, such as 7 and 17. A
// page that has been seen does not show again under any answer.
bool Tutorial::WouldShow(int page) const {
  const auto& state = profile_data.see_tutorial;
  if (!state || state->no == Answer::skipall || !profile_data.Allows(&CustomMode::tutorial)) return false;
  return interface().WidgetGetParams(InterfaceWidget_Tutorial) && !TutorialIsShown(page) &&
         (state->no == Answer::on || PageOf(page).noskip);
}

void Tutorial::TutorialShow(int page) {
  if (!WouldShow(page)) return;
  TutorialRecord& state = *profile_data.see_tutorial;
  // Tutorial_Click gets only the button, so this is how it learns which page was answered.
  state.currentpage = page;
  interface().TutorialShow({.page = page,
                            .pos = PageOf(page).pos,
                            .arrows = PageOf(page).arrows,
                            .blocks_input = page == 1,
                            .offers_no = state.no == Answer::on});
}

void Tutorial::Tutorial_Click(TutorialButton button) {
  if (!profile_data.see_tutorial) return;
  TutorialRecord& state = *profile_data.see_tutorial;
  const int page = state.currentpage;
  // The exchange clears the flag as it is read, so one tip closes the inventory bar once and a
  // later click leaves it alone.
  if (std::exchange(save_autohide, false)) interface().InventoryClose();
  interface().TutorialHide();
  // Marked as seen whichever button was pressed, and also when it was the empty one.
  TutorialSetShown(page);
  for (const auto& [its_page, notifier] : kNotifierPages) {
    if (page == its_page) interface().NotifierHide(notifier);
  }

  if (button == TutorialButton::no || button == TutorialButton::skipall) {
    state.no = button == TutorialButton::no ? Answer::no : Answer::skipall;
    state.done = true;
  }
  if (button != TutorialButton::empty) state.start = true;
  if (!state.start) common().LogTrace("[common_impl][TUTORIAL] Error: that button not exist");
  // Comes last because WouldShow reads the answer stored above. After `no` on page 1, page 2 stays
  // away, but after `no` on page 16, page 17 still shows, being noskip. After `skipall` neither
  // does.
  if (page == 1 || page == 9 || page == 16) TutorialShow(page + 1);
}

void Tutorial::TutorialSetShown(int page) {
  // The check keeps each page in the list once, however often it is marked.
  if (profile_data.see_tutorial && !TutorialIsShown(page)) profile_data.see_tutorial->shown.push_back(page);
}

bool Tutorial::TutorialIsShown(int page) const {
  return profile_data.see_tutorial && std::ranges::count(profile_data.see_tutorial->shown, page) > 0;
}

}  // namespace qm
