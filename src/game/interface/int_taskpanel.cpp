#include "game/interface/int_taskpanel.h"

#include <algorithm>

#include "game/interface/int_taskheader.h"
#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/place.h"
#include "game/shared/room.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kSlider = "int_taskpanel_impl";
constexpr Name kBody = "obj_int_taskpanel_impl";
constexpr double MOVE_ANIM_TIME = 0.45;
constexpr double MOVE_ANIM_POS_Y_TOP = 692;
constexpr double MOVE_ANIM_POS_Y_BOT = 888;
constexpr int kSpaceKey = 32;
constexpr Name kHeading = "str_int_taskpanel_title";
constexpr Name kHeadingText = "txt_int_taskpanel_title";
constexpr Name kHeadingTab = "spr_int_taskpanel_title";
constexpr double kHeadingScale = 0.9;  // The tab's width in the scene data.
// The list's columns stand 156 apart; a name keeps clear of the next one by this much less.
constexpr double kRowWidth = 144;

}  // namespace

IntTaskPanel::IntTaskPanel(Level& level, Name module)
    : TaskListWidget(level, module,
                     {.open = {0.745, 0.804, 0.906},
                      .marked = {0.27843, 0.51764, 1},
                      .completed = {0.0157, 0.125, 0.247}},
                     kRowWidth) {}

void IntTaskPanel::Init() {
  if (port().ios_lang() != "en") {
    for (int i = 1; scene.Exists(Cat("txt_int_taskpanel_task_", i)); ++i)
      scene.SetSceneProps(Cat("txt_int_taskpanel_task_", i), {prop::fontsize = 18});
  }
  // A developer finishes the scene at once.
  Subscribe<DevKeyEvent>([this](const auto& event) {
    if (event.key != kSpaceKey || !host.dev.IsDevMode() || !IsUp()) return;
    bus.BusSend(Event_DialogHo_Show{});
    OnLastFind();
  });
}

void IntTaskPanel::Show(TaskList tasks) {
  Raise(std::move(tasks),
        {{0, kEaseOut, MOVE_ANIM_POS_Y_BOT}, {MOVE_ANIM_TIME, kEaseOut, MOVE_ANIM_POS_Y_TOP}});
}

void IntTaskPanel::Hide() {
  Lower({{0, kEaseIn, MOVE_ANIM_POS_Y_TOP}, {MOVE_ANIM_TIME, kEaseIn, MOVE_ANIM_POS_Y_BOT}});
}

void IntTaskPanel::ShowForTaskHeader(TaskList tasks) {
  // The tab names the list.
  scene.SetSceneProps("obj_int_taskpanel_heading", {prop::visible = false});
  Raise(std::move(tasks), IntTaskHeader::RiseKeys(MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_POS_Y_TOP));
}

void IntTaskPanel::HideForTaskHeader() {
  Lower(IntTaskHeader::SinkKeys(scene.Props(kSlider).pos_y, MOVE_ANIM_POS_Y_BOT));
}

void IntTaskPanel::Switch() {
  if (IntTaskHeader* header = interface().Find(InterfaceWidget_TaskHeader))
    header->MouseDown(IntTaskHeader::Tab::taskpanel);
}

void IntTaskPanel::Raise(TaskList tasks, std::vector<Keyframe> keys) {
  Begin(std::move(tasks), room().GetCurrent());
  // A scene that is not simply things to find says on the tab what to do.
  const std::string own_heading =
      Cat("str_", WithoutReplaySuffix(GetObjectName(place())), "_taskpanel_title");
  SetHeading(host.assets.HasString(own_heading) ? own_heading : std::string(kHeading));
  scene.SetSceneProps(kBody, {prop::active = true, prop::visible = true});
  scene.TweenProperty(kSlider, Channel::pos_y, std::move(keys),
                      [this] { scene.SetSceneProps(kBody, {prop::input = true}); });
}

void IntTaskPanel::Lower(std::vector<Keyframe> keys) {
  if (!End()) return;
  scene.SetSceneProps(kBody, {prop::input = false});
  scene.TweenProperty(kSlider, Channel::pos_y, std::move(keys), [this] {
    SetLive(kBody, false);
    SetHeading(std::string(kHeading));
  });
}

void IntTaskPanel::SetOwnPanel(Name scene_name, bool own) {
  const std::string panel = Cat("obj_", scene_name, "_taskpanel");
  scene.SetSceneProps("obj_int_taskpanel", {prop::visible = !own});
  own ? scene.SetNodeParent(panel, "spr_int_taskpanel") : scene.ClearNodeParent(panel);
}

// The tab grows with its words, which keep to the straight run of its enamel, clear of its pointed ends; it
// never shrinks below its own width, nor grows into the panel's corners, and words too long for the widest
// tab are drawn smaller.
void IntTaskPanel::SetHeading(const std::string& text) {
  constexpr double kStraightShare = 156.0 / 200;  // Of the tab's picture, the run between its pointed ends.
  constexpr double kPad = 10;                     // Between the words and either end of that run.
  constexpr double kWidestTab = 580;              // Clear of the ornaments at the panel's top corners.
  scene.SetSceneProps(kHeadingText, {prop::text = text, prop::scale_x = 1, prop::scale_y = 1});
  const double text_width = scene.DrawSize(kHeadingText).w;
  const double tab_width = scene.DrawSize(kHeadingTab).w;
  if (tab_width <= 0) return;
  const double wanted = (text_width + 2 * kPad) / kStraightShare / tab_width;
  const double scale = std::clamp(wanted, kHeadingScale, std::max(kHeadingScale, kWidestTab / tab_width));
  scene.SetSceneProps(kHeadingTab, {prop::scale_x = scale});
  const double room = scale * tab_width * kStraightShare - 2 * kPad;
  if (text_width > room && text_width > 0) {
    const double shrink = room / text_width;
    scene.SetSceneProps(kHeadingText, {prop::scale_x = shrink, prop::scale_y = shrink});
  }
}

void IntTaskPanel::SetFreeze(bool frozen) {
  scene.SetSceneProps("spr_int_taskpanel_freeze", {prop::visible = frozen});
}

void IntTaskPanel::OnLastFind() {
  if (Place* module = level.FindPlace(place())) module->HoComplete();
}

// A scene of pairs names the group that is half found.
bool IntTaskPanel::MayHint(const std::string& row_id) const {
  const std::string& choose = WinEntry().choose;
  return choose.empty() || Contains(row_id, Cat("_", choose, "_"));
}

bool IntTaskPanel::NeedsWholeAlternative() const { return WithoutReplaySuffix(place()) == "ho_stones"; }

// The sorting room's casket is not shown before it is open: a draw that falls on it takes the first
// candidate, or the second when the casket is the first. So the first has twice the chance of the others.
std::size_t IntTaskPanel::Redraw(const std::vector<Candidate>& candidates, std::size_t drawn) const {
  if (WithoutReplaySuffix(place()) != "ho_insorting" || candidates.size() < 2) return drawn;
  if (candidates[drawn].front() != Cat("gzz_", GetObjectName(place()), "_casket")) return drawn;
  const auto opened = WinEntry().fields.Flags("opened", 3);
  if (opened && opened->back()) return drawn;
  return drawn == 0 ? 1 : 0;
}

}  // namespace qm
