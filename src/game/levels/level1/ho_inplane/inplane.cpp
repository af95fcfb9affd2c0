// The cabin of the wrecked plane. Ten things lie in the open; a note wakes the log tablet, and the tablet's
// code and pages lead to the last.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level1/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/remarks.h"
#include "game/rules/tutorial.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr std::array CODE{5, 2, 3, 7};
constexpr int kCodeLength = CODE.size();
constexpr int kKeyCount = 10;
constexpr int kLastPage = 5;
constexpr int kOpenObjects[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
constexpr Name kHiddenKey = "object10";
constexpr Name kTablet = "object12";
constexpr double kFadeSeconds = 0.3;

class InPlane : public HiddenObjectScene {
 public:
  InPlane(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "inplane",
                           .room = "crater",
                           .reward = "inv_flachlight",
                           .win_cue = "common/audio/aud_danger1_mus"}) {}

  void Open() override {
    if (!IsReplay()) tutorial().TutorialShow(9);
  }

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override { audio().EnvPlay({"common/audio/level1/aud_inplane_env"}, 1); }
  void OnLeave() override { subroom().CloseSubRoomAll(); }

  void GetObj();
  void DropObj();
  void Unmark(Name task);
  void OpenSubroom();
  void EnterCode(int key);
  void NextPage();
  void TakeHiddenKey();
  void LoadTablet();

  int cur_page() const { return entry().fields.Int("cur_page", 1, kLastPage).value_or(1); }
  // The place in the code of the next key. It is one past the code once the code is complete.
  int saved_step_code() const { return entry().fields.Int("step_code", 1, kCodeLength + 1).value_or(1); }
  int step_code() const { return std::min(saved_step_code(), kCodeLength); }
  std::string Page(int page) const { return Node("obj", "tablet_page", page); }
  std::string PageButton(int page) const { return Node("obj", "tablet_pagenext", page); }
  std::string HintSpot(int key) const { return Node("obj", "tablet_num", key, "_hint"); }

  const std::string close_up_ = Node("zz", "tablet");
  const std::string gate_ = Node("gzz", "tablet");
  const std::string note_ = Node("spr", "note");
  const std::string note_place_ = Node("obj", "use_note");
  const std::string note_used_ = Node("spr", "tablet_mini_note_used");
  const std::vector<std::string> keys_ = [this] {
    std::vector<std::string> keys;
    for (int key = 1; key <= kKeyCount; ++key) keys.push_back(Node("obj", "tablet_num", key));
    return keys;
  }();
  double note_scale_ = 1;
};

void InPlane::BindHandlers() {
  subroom().Define(close_up_, {.frame = FrameKind::not_frame, .button = Point{500, -300}}).PreOpen = [this] {
    LoadTablet();
    scene.SetSceneProps("pnt_int_frame_subroom_rgt_top_" + close_up_, {prop::alp = 0, prop::input = false});
  };
  for (const int object : kOpenObjects) {
    const std::string task = Cat("object", object);
    OnPress(ObjectOf(task), [this, task] { Find(task); });
  }
  OnPress(ObjectOf(kHiddenKey), [this] { TakeHiddenKey(); });
  OnPress(gate_, [this] { OpenSubroom(); });
  // Until the note lies on it, the tablet says what it waits for.
  OnPress(note_place_, [this] { ShowBbt("bbt_inplane_tablet_locked"); });
  for (int key = 1; key <= kKeyCount; ++key)
    OnPress(Node("obj", "tablet_num", key), [this, key] { EnterCode(key); });
  for (int page = 2; page < kLastPage; ++page) OnPress(PageButton(page), [this] { NextPage(); });
  note_scale_ = scene.Props(note_).scale_x;
  scene.SetSceneProps(
      note_, {prop::event_startdrag = [this] { GetObj(); }, prop::event_dragdrop = [this] { DropObj(); }});
  HoverCursor(note_, CURSOR_HAND);

  const Steps note_laid{Delete(note_place_, note_), Show(note_used_), Enable(gate_)};
  AddSubscriber(
      Cat("unmark_", kTablet), [this, note_laid] { RunSteps(*this, note_laid); }, name());
  AddSubscriber(
      Cat("unmark_", kHiddenKey), [this] { SetInput(ObjectOf(kHiddenKey), true); }, name());
}

TaskList InPlane::Tasks() const {
  TaskList tasks;
  for (const int object : kOpenObjects) tasks.push_back(Task(Cat("object", object)));
  tasks.push_back({.name = std::string(kTablet),
                   .marked = true,
                   .hint = {{{note_place_, note_}}, {{ObjectOf(kTablet)}}}});

  TaskRecord hidden{.name = std::string(kHiddenKey), .marked = true, .hint = {{{gate_}}}};
  for (const int key : CODE) hidden.hint.push_back({{HintSpot(key)}, close_up_});
  for (int page = 2; page < kLastPage; ++page) hidden.hint.push_back({{PageButton(page)}, close_up_});
  hidden.hint.push_back({{ObjectOf(kHiddenKey)}, close_up_});
  tasks.push_back(std::move(hidden));
  return tasks;
}

void InPlane::OnFirstOpening() {
  for (const Name task : {kHiddenKey, kTablet}) hidden_objects().SetMarkedTask(id(), task);
}

void InPlane::Restore() {
  for (const Name task : {kTablet, kHiddenKey}) {
    if (hidden_objects().IsUnmarkedTask(id(), task)) CallEventHandler(Cat("unmark_", task), name());
  }
  LoadTablet();
}

void InPlane::GetObj() {
  PlaySfx("common/audio/aud_get");
  // Taken up, it grows a little, as a loose thing in a room does, so that a press which has not yet moved it
  // shows it riding on the pointer, not lying where it was.
  constexpr double kLifted = 1.25;
  scene.SetSceneProps(
      note_, {prop::pos_z = 5, prop::scale_x = note_scale_ * kLifted, prop::scale_y = note_scale_ * kLifted});
}

void InPlane::DropObj() {
  if (!scene.DropHitTest(note_, note_place_)) {
    remarks().WrongApply();
    scene.SetSceneProps(note_, {prop::pos_z = 0, prop::scale_x = note_scale_, prop::scale_y = note_scale_});
    return;
  }
  RunLocked(*this, {Sfx("common/audio/level1/aud_use_code"), Hide(note_), FadeIn(note_used_, kFadeSeconds)},
            [this] { Unmark(kTablet); });
}

void InPlane::Unmark(Name task) {
  hidden_objects().UnmarkTask(id(), task);
  CallEventHandler(Cat("unmark_", task), name());
}

void InPlane::OpenSubroom() {
  if (!IsFound(kTablet)) Find(kTablet, /*no_animation=*/true);
  subroom().GotoSubRoom(close_up_);
}

void InPlane::EnterCode(int key) {
  const bool right = key == CODE.at(step_code() - 1);
  const int next = right ? step_code() + 1 : 1;
  const Steps flash{Sfx(Cat("common/audio/level1/aud_button_", right ? "green" : "red")),
                    Tween(Node("spr", "tablet_num", key, right ? "_right" : "_wrong"), Channel::alp,
                          {{0, kLinear, 0}, {kFadeSeconds, kLinear, 1}, {2 * kFadeSeconds, kLinear, 0}})};
  // A right key lights its dot at once, before the tablet takes the next key.
  if (right) scene.SetSceneProps(Node("spr", "tablet_pos", step_code()), {prop::alp = 1});
  RunKeyLocked(*this, keys_, Node("obj", "tablet_num", key), flash, [this, next] {
    entry().fields.Set("step_code", next);
    if (next <= kCodeLength) return LoadTablet();
    scene.SetSceneProps(Node("spr", "tablet_pos", kCodeLength), {prop::alp = 1});
    NextPage();
  });
}

void InPlane::NextPage() {
  const int page = cur_page() + 1;
  const Steps turn{Sfx(Cat("common/audio/level1/", page == 2 ? "aud_see_text" : "aud_clk_pad")),
                   Meanwhile(FadeOut(Page(page - 1), kFadeSeconds)), FadeIn(Page(page), kFadeSeconds)};
  RunLocked(*this, turn, [this, page] {
    entry().fields.Set("cur_page", page);
    LoadTablet();
    if (page == kLastPage) {
      Unmark(kHiddenKey);
    } else if (page > 2) {
      ShowBbt(Cat("bbt_inplane_tablet_page", page - 2));
    }
  });
}

void InPlane::TakeHiddenKey() {
  Find(kHiddenKey);
  subroom().CloseSubRoom();
  LoadTablet();
}

// Shows the tablet as the record has it, close up and in the cabin. Only its next step takes input, which is
// how the hint finds that step.
void InPlane::LoadTablet() {
  if (!IsFound(kTablet)) return;
  const int shown = cur_page();
  // A game closed while the tablet turned to its second page asks for the last key again.
  if (shown == 1 && saved_step_code() > kCodeLength) entry().fields.Set("step_code", kCodeLength);
  const bool emptied = IsFound(kHiddenKey);
  scene.SetSceneProps(note_used_, {prop::res = "assets/levels/level1/ho_inplane/note_mini_light"});
  for (int page = 1; page <= kLastPage; ++page) {
    scene.SetSceneProps(Page(page), {prop::alp = page == shown, prop::input = page == shown});
    scene.SetSceneProps(Node("spr", "page_", page), {prop::alp = page == shown});
  }
  for (int page = 2; page < kLastPage; ++page) SetInput(PageButton(page), page == shown);
  for (int step = 1; step <= kCodeLength; ++step) {
    SetInput(HintSpot(CODE.at(step - 1)), shown == 1 && step == step_code());
    scene.SetSceneProps(Node("spr", "tablet_pos", step), {prop::alp = step < step_code()});
  }
  scene.SetSceneProps(Node("spr", "page_", kLastPage + 1), {prop::alp = emptied});
  // Its key turned, the pilot's locker under his seat stands open, and the flashlight comes out of it.
  scene.SetSceneProps(Node("spr", "locker_open"), {prop::alp = emptied});
  if (emptied) scene.DestroySceneNode(gate_);
}

}  // namespace

std::unique_ptr<Place> MakeInPlane(Level& level, Variant variant) {
  return std::make_unique<InPlane>(level, variant);
}

}  // namespace qm
