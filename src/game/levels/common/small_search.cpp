#include "game/levels/common/small_search.h"

#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr double TASKPANEL_UP = -90;
constexpr double TASKPANEL_DIFF = 90;
constexpr int TASKPANEL_COUNT = 3;
constexpr double kPictureScale = 0.7;
constexpr double kSlideSeconds = 0.4;
constexpr Name kTextRows = "obj_int_taskminipanel_tasks";
constexpr Name kMiniPanel = "int_taskminipanel";

}  // namespace

SmallSearch::SmallSearch(Level& level, StoryRoom& room, Spot& spot, int object_count, Steps ending,
                         SearchList list)
    : Module(level),
      win(room.When("win_" + GetObjectName(spot.name), spot)),
      close_up_(spot.name),
      name_(GetObjectName(spot.name)),
      object_count_(object_count),
      list_(list) {
  // A search that opens from inside another close-up is led to through that one's gate.
  hints().hint["win_" + name_] =
      spot.outer
          ? HintRecord{.type = HintType::win,
                       .room = room.name(),
                       .zz = spot.outer->name,
                       .zz_gate = spot.outer->gate,
                       .subzz = spot.name,
                       .subzz_gate = spot.gate}
          : HintRecord{.type = HintType::win, .room = room.name(), .zz = spot.name, .zz_gate = spot.gate};
  if (list_ != SearchList::kRows) win.Zz(steps::Delete(Strip()));
  for (int n = 1; n <= object_count_; ++n) {
    if (list_ == SearchList::kStrip) {
      scene.SetSceneProps(Picture(n),
                          {prop::pos_x = 0, prop::scale_x = kPictureScale, prop::scale_y = kPictureScale});
    }
    scene.SetSceneProps(Object(n), {prop::input = false, prop::event_mdown = [this, n] { TaskComplete(n); }});
    win.Zz(steps::Delete(Object(n)));
  }

  spot.PreOpen.emplace_back([this] {
    if (IsRunning()) hidden_objects().ProcessHoStart(name_);
  });
  spot.Open.emplace_back([this] {
    if (IsRunning()) StartMiniHo();
  });
  spot.PreClose.emplace_back([this] { interface().TaskMiniPanelHide(); });
  spot.Close.emplace_back([this] {
    if (list_ == SearchList::kStrip) {
      scene.ClearNodeParent(Strip());
      scene.SetSceneProps(kTextRows, {prop::visible = true});
    }
    // Other searches show their list in the same panel.
    scene.SetSceneProps(kMiniPanel, {prop::visible = true});
  });

  if (ending.empty()) {
    Subscribe<Event_DialogHo_Hide>([this](const auto& event) {
      if (event.ho_name != close_up_) return;
      interface().TaskMiniPanelHide();
      // The game rules have run the other stages.
      CallEventHandler(Cat("win_", name_, "_loc"));
    });
  } else {
    subroom().FindHooks(close_up_)->PlayHoVideo = [this, ending = std::move(ending)] {
      interface().TaskMiniPanelHide();
      // Seen again only once it has faded: the board's panel, hidden all along, would flash up its list.
      RunLocked(*this, ending, [this] {
        scene.SetSceneProps(kMiniPanel, {prop::visible = true});
        win.Finish();
      });
    };
  }
}

bool SmallSearch::IsRunning() const { return IsEventStart("win_" + name_) && !IsEventDone("win_" + name_); }

Step SmallSearch::Begin() {
  return [this] {
    hidden_objects().InitHo(name_);
    StartMiniHo();
  };
}

Step SmallSearch::Prepare() {
  return [this] { hidden_objects().InitHo(name_); };
}

void SmallSearch::StartMiniHo() {
  TaskList tasks;
  for (int n = 1; n <= object_count_; ++n)
    tasks.push_back({.name = Task(n), .hint = {{{Object(n)}, close_up_}}});
  if (list_ == SearchList::kStrip) {
    scene.SetSceneProps(kTextRows, {prop::visible = false});
    scene.SetNodeParent(Strip(), "obj_int_taskminipanel_slide");
  }
  interface().TaskMiniPanelShow(std::move(tasks), close_up_, panel_place_);
  // The panel still counts the finds; the board's own icons stand for its list.
  if (list_ == SearchList::kBoard) scene.SetSceneProps(kMiniPanel, {prop::visible = false});
  TaskPanelUpdate(0);
}

void SmallSearch::TaskComplete(int n) {
  hidden_objects().MiniHoTaskFind(Object(n), Task(n), close_up_);
  // The panel strikes the row through by itself, and the next find may follow at once.
  if (list_ == SearchList::kRows) return;
  if (list_ == SearchList::kBoard) {
    // The board's icon fades where it stands and nothing moves up, so the next find may follow at once.
    scene.TweenProperty(Picture(n), Channel::alp, {{0, kLinear, 1}, {0.5, kLinear, 1}, {1.05, kLinear, 0}},
                        [this, n] {
                          if (IsRunning()) scene.DestroySceneNode(Picture(n));
                        });
    return;
  }
  Lock(true);
  // The strip's icons move up into the gap once the found one has faded.
  scene.TweenProperty(Picture(n), Channel::alp, {{0, kLinear, 1}, {0.4, kLinear, 1}, {0.6, kLinear, 0}},
                      [this] {
                        // After the last find the ending has the lock, and may have begun already: it stays
                        // until the ending is over.
                        if (!IsRunning()) return;
                        TaskPanelUpdate(kSlideSeconds);
                        Lock(false);
                      });
}

void SmallSearch::TaskPanelUpdate(double seconds) {
  int slot = 0;
  for (int n = 1; n <= object_count_; ++n) {
    if (hidden_objects().HoTaskIsFound(name_, Object(n))) {
      if (list_ != SearchList::kRows) scene.DestroySceneNode(Picture(n));
      continue;
    }
    if (list_ != SearchList::kStrip) {
      scene.SetSceneProps(Object(n), {prop::input = true});
      continue;
    }
    const double y = TASKPANEL_UP + slot * TASKPANEL_DIFF;
    const Callback arrived = [this, n] { scene.SetSceneProps(Object(n), {prop::input = true}); };
    scene.TweenProperty(Picture(n), Channel::pos_y,
                        {{0, kEaseBoth, scene.Props(Picture(n)).pos_y}, {seconds, kEaseBoth, y}},
                        slot < TASKPANEL_COUNT ? arrived : nullptr);
    ++slot;
  }
}

}  // namespace qm
