// Inside the kiosk: three sets of four things, most of them behind something, and then the door ring.
#include <algorithm>
#include <array>
#include <utility>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level1/searches.h"
#include "game/rules/notes.h"
#include "game/shared/interface/widget_types.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kGroupCount = 3;
constexpr int kGroupSize = 4;
constexpr int kLastTask = kGroupCount * kGroupSize + 1;
constexpr int kNoteCount = 4;
// The notes that hide something, and are gone once they have been read.
constexpr int kCoveringNotes = 2;
constexpr double kRevealSeconds = 0.4;
constexpr double kSlideSeconds = 0.3;
// Where a card's slide ends, and where CloseGroup puts it without one.
constexpr double kSlidOutY = 130;

// A thing that is pushed aside.
struct Prop {
  // Serves both as part of the node's name and as the field that records the thing as pushed
  // aside.
  Name name;
  Point aside;
  int task;
};
constexpr Prop kProps[] = {{"horses", {74, 509}, 11}, {"rock", {710, 306}, 10}, {"bell", {803, 596}, 7}};

// An object that is drawn out of its hiding place.
struct ClickArea {
  // Also the index into `clktask`, which holds kGroupSize flags, so it must lie from 1 to 4.
  int task;
  Point out;
};
constexpr ClickArea kClickAreas[] = {{1, {770, 400}}, {2, {318, 176}}, {4, {236, 328}}};

std::string TaskName(int task) { return Cat("task_", task); }
// Tasks 1 to 4 give group 1, 5 to 8 group 2 and 9 to 12 group 3. The last task, 13, would give 4,
// which has no card, so it must not be passed here.
int GroupOf(int task) { return (task - 1) / kGroupSize + 1; }

// A find goes from TaskComplete through Fly to CountArrival, which lowers the counter on landing
// and slides the card off once its group is found. A reveal goes through Uncover or CloseNote,
// which record a flag in the entry's fields, and then ShowReveals sets the scene from the flags.
class InKiosk : public HiddenObjectScene {
 public:
  InKiosk(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "inkiosk",
                           .room = "mainstreet",
                           .reward = "inv_townhalldoorring",
                           .own_panel = true,
                           .win_cue = "common/audio/aud_tention3_mus"}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnLeave() override;

  void BindAction(Name node, Cursor cursor, Callback press);
  void TaskComplete(int task);
  void Fly(int task, Point from);
  void CountArrival(int task);
  bool IsGroupFound(int group) const;
  void ShowCounted(int task);
  void CloseGroup(int group);
  void Uncover(const std::string& node, Point to, Callback record);
  void CloseNote(int note);
  void ShowReveals();

  // `part_done`, `clktask` and `loupenote` are lists of flags, counted from 1.
  std::vector<bool> Flags(Name field, int count) const {
    return entry().fields.Flags(field, count).value_or(std::vector<bool>(count));
  }
  // Reads the whole list, raises one flag and writes the list back. The index counts from 1, and
  // one outside the list throws from `at`.
  void Raise(Name field, int count, int index) const {
    std::vector<bool> flags = Flags(field, count);
    flags.at(index - 1) = true;
    entry().fields.Set(field, flags);
  }
  // What each group's counter shows. It counts the finds that have landed, and so lags behind `found`.
  std::vector<int> cur_item() const {
    return entry()
        .fields.Ints("cur_item", 0, kGroupSize, kGroupCount)
        .value_or(std::vector<int>(kGroupCount, kGroupSize));
  }
  std::string Object(int task) const { return ObjectOf(TaskName(task)); }
  std::string Area(int task) const { return Node("obj", "clk_task_", task); }
  std::string Note(int note) const { return Node("spr", "paper", note); }
  std::string GroupPicture(int group) const { return Node("spr", "taskpanel_task", group); }
  std::string Target(int task) const { return Node("spr", "taskpanel_", TaskName(task)); }

  // Each raised flag stands for one Lock(true) not yet given back. It is not written to the entry.
  std::array<bool, kGroupCount> sliding_{};  // The cards that are sliding away.
};

void InKiosk::BindHandlers() {
  for (int task = 1; task < kLastTask; ++task) OnPress(Object(task), [this, task] { TaskComplete(task); });
  OnPress(Object(kLastTask), [this] { Find(TaskName(kLastTask)); });

  for (int note = 1; note <= kNoteCount; ++note) {
    BindAction(Note(note), CURSOR_LOUPE, [this, note] {
      notes().NoteScale(Notes::kOpen, Note(note));
      ShowBbt(Cat("bbt_inkiosk_paper", note));
    });
    BindAction(Note(note) + "_big", CURSOR_LOUPE, [this, note] { CloseNote(note); });
  }
  for (const Prop& thing : kProps) {
    const std::string node = Node("spr", thing.name);
    // The reference to `thing` outlives the loop, since it is to an element of kProps, which has
    // static storage.
    BindAction(node, CURSOR_HAND, [this, node, &thing] {
      Uncover(node, thing.aside, [this, &thing] { entry().fields.Set(thing.name, true); });
    });
  }
  for (const ClickArea& area : kClickAreas) {
    BindAction(Area(area.task), CURSOR_HAND, [this, &area] {
      Uncover(Object(area.task), area.out, [this, &area] { Raise("clktask", kGroupSize, area.task); });
    });
  }
}

void InKiosk::BindAction(Name node, Cursor cursor, Callback press) {
  OnPress(node, std::move(press));
  HoverCursor(node, cursor);
}

TaskList InKiosk::Tasks() const {
  // Indexed by task number with slot 0 unused, hence the one extra element.
  std::array<std::vector<std::string>, kLastTask + 1> before;
  // These assignments replace a whole list, so they must come before the loops that append. Task 4
  // ends with two nodes: the second note, then its click area.
  before[3] = {Note(1)};
  before[4] = {Note(2)};
  for (const ClickArea& area : kClickAreas) before.at(area.task).push_back(Area(area.task));
  for (const Prop& thing : kProps) before.at(thing.task).push_back(Node("spr", thing.name));

  TaskList tasks;
  for (int task = 1; task <= kLastTask; ++task) tasks.push_back(Task(TaskName(task), before.at(task)));
  return tasks;
}

void InKiosk::OnFirstOpening() {
  Fields& fields = entry().fields;
  fields.Set("part_done", std::vector<bool>(kGroupCount));
  fields.Set("cur_item", std::vector<int>(kGroupCount, kGroupSize));
  fields.Set("loupenote", std::vector<bool>(kCoveringNotes));
  for (const Prop& thing : kProps) fields.Set(thing.name, false);
  fields.Set("clktask", std::vector<bool>(kGroupSize));
}

// The counters are counted again from `found`, since a find that was in flight has been lost.
void InKiosk::Restore() {
  // Both are reset first because ShowCounted takes one off for each found task: with three found
  // in a group, 4 goes down to 1. Without the reset, finds already counted would be taken off
  // twice.
  entry().fields.Set("part_done", std::vector<bool>(kGroupCount));
  entry().fields.Set("cur_item", std::vector<int>(kGroupCount, kGroupSize));
  for (int task = 1; task < kLastTask; ++task) {
    if (IsFound(TaskName(task))) ShowCounted(task);
  }
  // CloseGroup raises `part_done` again, so the last panel comes back when all three groups are
  // found.
  for (int group = 1; group <= kGroupCount; ++group) {
    if (IsGroupFound(group)) CloseGroup(group);
  }
  ShowReveals();
}

// The map can take the player away from an open note.
void InKiosk::OnLeave() {
  for (int note = 1; note <= kNoteCount; ++note) notes().NoteScaleClose(Note(note));
}

void InKiosk::TaskComplete(int task) {
  // Read before Find, so the flight starts where the object stood when pressed, whatever Find does
  // to its node.
  const Point from = scene.GetNodePosition(Object(task), InterfaceWidget_Top_Name);
  Find(TaskName(task));
  Fly(task, from);
}

// Takes no lock: several finds may be under way.
void InKiosk::Fly(int task, Point from) {
  const std::string carrier = Node("obj", "fly_", task);
  // Each flight has a copy of its own, so several can be in the air together. For task 7 the
  // suffix "_7" completes the name held in `carrier`.
  scene.DuplicateNode(Node("obj", "fly"), Cat("_", task), /*deep=*/true, InterfaceWidget_Top_Name);
  scene.SetSceneProps(carrier, {prop::pos_x = from.x, prop::pos_y = from.y});
  scene.FlyItemCommand({.obj_name = carrier, .toobj_name = Target(task), .end_trig = [this, carrier, task] {
                          scene.DestroySceneNode(carrier);
                          CountArrival(task);
                        }});
}

// A card slides away at the first landing after all four of its things are found, though others may still be
// on their way to it. Every later landing starts the slide again.
void InKiosk::CountArrival(int task) {
  const int group = GroupOf(task);
  ShowCounted(task);
  if (!IsGroupFound(group)) return;
  // A new slide drops the callback of the one that it replaces, and so takes no second lock.
  if (!std::exchange(sliding_.at(group - 1), true)) Lock(true);
  PlaySfx("common/audio/level2/aud_slide_smal_panel");
  scene.TweenProperty(GroupPicture(group), Channel::pos_y,
                      {{0, kLinear, 0}, {kSlideSeconds, kLinear, kSlidOutY}}, [this, group] {
                        // The flag goes down together with the lock, so a landing after this takes
                        // a new lock for its new slide.
                        sliding_.at(group - 1) = false;
                        Lock(false);
                        CloseGroup(group);
                      });
}

bool InKiosk::IsGroupFound(int group) const {
  for (int task = (group - 1) * kGroupSize + 1; task <= group * kGroupSize; ++task) {
    if (!IsFound(TaskName(task))) return false;
  }
  return true;
}

void InKiosk::ShowCounted(int task) {
  const int group = GroupOf(task);
  std::vector<int> counts = cur_item();
  // Stops at 0, so a counter cannot show a negative number.
  const int left = std::max(0, counts.at(group - 1) - 1);
  counts.at(group - 1) = left;
  entry().fields.Set("cur_item", counts);
  scene.SetSceneProps(Target(task), {prop::alp = 1});
  scene.SetSceneProps(Node("txt", "taskpanel_count_", group), {prop::text = Cat("x ", left)});
}

// Puts the card at its resting place outright, since Restore comes here without a slide.
void InKiosk::CloseGroup(int group) {
  Raise("part_done", kGroupCount, group);
  scene.SetSceneProps(GroupPicture(group), {prop::pos_y = kSlidOutY});
  // The panels are swapped, and the last task takes input, only when all three flags are up.
  if (std::ranges::count(Flags("part_done", kGroupCount), true) < kGroupCount) return;
  scene.SetScenePropsBatch({{Node("obj", "taskpanel_first"), {prop::visible = false}},
                            {Node("obj", "taskpanel_last"), {prop::visible = true}},
                            {Object(kLastTask), {prop::input = true}}});
}

void InKiosk::Uncover(const std::string& node, Point to, Callback record) {
  const NodeProps& from = scene.Props(node);
  // The order matters: the thing moves, its flag is recorded, and only then does ShowReveals read
  // the flag and give input to what was hidden.
  RunLocked(*this, {Sfx("common/audio/aud_ho_slide_show"),
                    Tween(node, Channel::pos_xy,
                          {{0, kLinear, from.pos_x, from.pos_y}, {kRevealSeconds, kLinear, to.x, to.y}}),
                    std::move(record), [this] { ShowReveals(); }});
}

void InKiosk::CloseNote(int note) {
  // Notes 3 and 4 cover nothing, so they are only closed: no flag is raised and ShowReveals does
  // not delete them.
  if (note > kCoveringNotes) return notes().NoteScale(Notes::kClose, Note(note));
  notes().NoteTakeAway(Note(note), [this, note] {
    Raise("loupenote", kCoveringNotes, note);
    ShowReveals();
  });
}

// Works from the saved flags alone and without animation, so it serves a load as well as a fresh
// reveal. It goes through all the flags each time, not just the newest.
void InKiosk::ShowReveals() {
  const std::vector<bool> loupenote = Flags("loupenote", kCoveringNotes);
  // The second note hides a click area and not the object itself, so task 4 takes two reveals: the
  // note is read, then the area is pressed.
  const std::string under_note[kCoveringNotes] = {Object(3), Area(4)};
  for (int note = 1; note <= kCoveringNotes; ++note) {
    if (loupenote.at(note - 1))
      RunSteps(*this, {Delete(Note(note), Note(note) + "_big"), InputOn(under_note[note - 1])});
  }
  for (const Prop& thing : kProps) {
    if (!entry().fields.Flag(thing.name).value_or(false)) continue;
    scene.SetSceneProps(Node("spr", thing.name),
                        {prop::input = false, prop::pos_x = thing.aside.x, prop::pos_y = thing.aside.y});
    // An object found earlier must not get its input back on a later reveal or a load.
    if (!IsFound(TaskName(thing.task))) SetInput(Object(thing.task), true);
  }
  const std::vector<bool> clktask = Flags("clktask", kGroupSize);
  for (const ClickArea& area : kClickAreas) {
    if (!clktask.at(area.task - 1)) continue;
    scene.DestroySceneNode(Area(area.task));
    // The click area goes in any case, but an object already found is neither moved nor given
    // input again.
    if (IsFound(TaskName(area.task))) continue;
    scene.SetSceneProps(Object(area.task),
                        {prop::input = true, prop::pos_x = area.out.x, prop::pos_y = area.out.y});
  }
}

}  // namespace

std::unique_ptr<Place> MakeInKiosk(Level& level, Variant variant) {
  return std::make_unique<InKiosk>(level, variant);
}

}  // namespace qm
