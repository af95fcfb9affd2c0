// The post office's sorting room. Twelve of its things lie behind three plates of the list, four to a plate,
// and a stamp logo laid on a plate slides it away; each group found frees a part of the amulet, and the three
// parts in the box open it on the last thing. One thing of the third group lies in a diary in the casket.
#include <array>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level2/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/remarks.h"
#include "game/shared/interface/interface.h"
#include "game/shared/interface/widget_types.h"
#include "game/shared/subroom.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kGroups = 3;
constexpr int kGroupSize = 4;
// Three groups of four and the one thing in the box make 13 tasks. Tasks 1 to 12 belong to the
// groups, and 13 is kFinal, which belongs to none.
constexpr int kTaskCount = kGroups * kGroupSize + 1;
constexpr int kFinal = kTaskCount;
// Task 11 falls in group 3, since (11 - 1) / 4 + 1 = 3. This is why the casket's code asks for
// plate 3 by number; moving the task to another group means changing those checks too.
constexpr int kCasketTask = 11;
// The x of the plates from left to right, read at plate number - 1 when a marker is set over a
// plate.
constexpr std::array<double, kGroups> kPlateX{-180, 0, 180};
constexpr double kPlateDrop = 200;
constexpr double kDragDepth = 15;
constexpr double kLaidDepth = 3;
// The frame at which the drawer's clip is set to show it open without playing it, as for a loaded
// game. The box's lid has its own such frame below.
constexpr double kDrawerOpenFrame = 600;
constexpr double kBoxOpenFrame = 350;
constexpr Name kLayers = "assets/levels/level2/ho_insorting/layers/";
// The parts' tray stands over the backdrop that darkens the scene behind the casket, so it darkens with it.
constexpr double kTrayShade = 0.2;
constexpr double kTrayShadeSeconds = 0.5;
const Color kRowColor{0.85882, 0.94901, 1};

// Progress lives in saved fields, not in the nodes: a handler plays its steps, sets a flag when
// they end, and SetCurrentState then brings the nodes into line. The flag lists have different
// keys: "used_obj" goes by logo, "opened" by plate, "opened_taskpart" by group and "used_taskpart"
// by part. A logo may open a plate of another number, so the first two must not be taken for one
// another.
class InSorting : public HiddenObjectScene {
 public:
  InSorting(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "insorting", .room = "mail", .reward = "inv_diamond", .own_panel = true}) {
  }

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  static std::string TaskName(int n) { return Cat("task_", n); }
  // Tasks 1 to 4 give group 1, 5 to 8 group 2 and 9 to 12 group 3; the last task gives 0, which is
  // no valid group for the other methods.
  static int GroupOf(int n) { return n == kFinal ? 0 : (n - 1) / kGroupSize + 1; }
  std::string Logo(int n) const { return Node("spr", "logo", n); }
  std::string LogoArea(int n) const { return Node("obj", "object", n); }
  std::string Plate(int k) const { return Node("spr", "taskpanel_plate", k); }
  std::string Marker(int n) const { return Node("obj", "taskpanel_hint", n); }
  std::string Part(int k) const { return Node("spr", "taskpanel_2_taskpart", k); }
  std::string PartPlate(int k) const { return Node("spr", "taskpanel_2_plate", k); }
  std::string BoxPlace(int k) const { return Node("obj", "use_object_", k); }
  std::string PartInBox(int k) const { return Node("spr", "use_taskpart_", k); }
  std::string RowText(int n) const { return Node("txt", "taskpanel_task_", n); }

  // The lists of three flags, one to a logo, plate or part.
  bool Flag(Name list, int k) const;
  void SetFlag(Name list, int k);
  // A field that is not there reads as false, so a scene without saved progress counts as
  // untouched.
  bool Saved(Name field) const { return entry().fields.Flag(field).value_or(false); }
  bool GroupFound(int group) const;

  void TaskComplete(int n);
  void StartDrag(Name object);
  void TryUseCoericon(int n);
  void UseBoxAmulet(int n);
  void BoxClick();
  void ClkBoxOpen();
  void ClkPage();
  void ClkPage2();
  void PreOpenCasket();
  void CloseCasket();

  void ShowTask();
  // Moves a plate down from where it stands, by (seconds, drop) keys.
  Step Slide(Name plate, std::initializer_list<std::pair<double, double>> keys) const;
  void SetCurrentState();
  void CheckTasksInputByPlate(int group);
  void CheckObjInputByPlate();
  void UpdateHintLogos();
  void OpenBox();
  void ShowBoxOpened();
  void ShowDrawerOpen();
  void ShowCasketGate();
  void ShadeTray(double shade);

  const std::string drawer_ = Node("obj", "clkboxopen");
  const std::string drawer_clip_ = Node("anm", "openbox");
  const std::string casket_ = Node("zz", "casket");
  const std::string casket_gate_ = Node("gzz", "casket");
  const std::string page_area_ = Node("obj", "diary_big_page_1");
  const std::string diary_closed_ = Node("spr", "note_big_close");
  const std::string diary_open_ = Node("spr", "note_big_open");
  const std::string note_ = Node("spr", "note_big_note_1");
  const std::string box_shut_ = Node("anm", "xx");
  const std::string box_lid_ = Node("anm", "open");
  const std::string panel_ = Node("obj", "taskpanel");
  const std::string parts_panel_ = Node("obj", "taskpanel_2");
  // Set once the box's opening has begun, so that it begins once.
  bool opening_box_ = false;
};

// Logos, plates and parts are numbered from 1 and the list from 0, hence k - 1. Where no list is
// had the answer is false. k must be from 1 to kGroups, as nothing here checks it.
bool InSorting::Flag(Name list, int k) const {
  const auto flags = entry().fields.Flags(list, kGroups);
  return flags && (*flags)[k - 1];
}

// Reads the whole list, turns one flag on and writes the list back; a missing list starts as three
// false flags. Flags are never turned off here, so setting one twice does no harm.
void InSorting::SetFlag(Name list, int k) {
  std::vector<bool> flags = entry().fields.Flags(list, kGroups).value_or(std::vector<bool>(kGroups));
  flags[k - 1] = true;
  entry().fields.Set(list, flags);
}

// Asks for the finds themselves, not for a flag, so it is true as soon as the fourth thing is
// found, before the cover has slid away. Group 2, for example, looks at tasks 5 to 8.
bool InSorting::GroupFound(int group) const {
  for (int n = (group - 1) * kGroupSize + 1; n <= group * kGroupSize; ++n) {
    if (!IsFound(TaskName(n))) return false;
  }
  return true;
}

void InSorting::BindHandlers() {
  // The tray darkens and the diary's areas wake before the casket opens. On the way out the tray
  // brightens first, and the areas go to sleep with the close itself.
  subroom().Define(casket_) = {.PreOpen = [this] { PreOpenCasket(); },
                               .PreClose = [this] { ShadeTray(1); },
                               .Close = [this] { CloseCasket(); }};
  // All 13 things get their handler at once. Which of them can be pressed is settled later by
  // their input property, as plates, diary and box open.
  for (int n = 1; n <= kTaskCount; ++n) OnPress(ObjectOf(TaskName(n)), [this, n] { TaskComplete(n); });
  for (int n = 1; n <= kGroups; ++n) {
    scene.SetSceneProps(Logo(n), {prop::event_startdrag = [this, n] { StartDrag(Logo(n)); },
                                  prop::event_dragdrop = [this, n] { TryUseCoericon(n); }});
    scene.SetSceneProps(Part(n), {prop::event_startdrag = [this, n] { StartDrag(Part(n)); },
                                  prop::event_dragdrop = [this, n] { UseBoxAmulet(n); }});
    OnPress(BoxPlace(n), [this] { BoxClick(); });
  }
  OnPress(drawer_, [this] { ClkBoxOpen(); });
  OnPress(page_area_, [this] { ClkPage(); });
  OnPress(note_, [this] { ClkPage2(); });
  AddSubscriber(win_event(), [this] {
    // The glass cutter's badge is there wherever the chapter's items are.
    if (entry().done && !IsReplay() && scene.Exists("inv_ipglasscutter_plus")) {
      RunSteps(*this, {Badge("inv_ipglasscutter", /*lit=*/true)});
    }
  });
}

// A shut group is hinted by a logo still to lay and its marker, which stands over the plate that the logo
// would open. A marker goes with its logo, so a pair is never hinted by half.
TaskList InSorting::Tasks() const {
  // The hints of a task stand in the order in which the player has to act. For the casket's thing
  // that is the casket, the page, the note and then the thing itself.
  TaskList tasks;
  for (int n = 1; n < kFinal; ++n) {
    if (n == kCasketTask) {
      tasks.push_back({.name = TaskName(n),
                       .hint = {{{casket_gate_}},
                                {{page_area_}, casket_},
                                {{note_}, casket_},
                                {{ObjectOf(TaskName(n))}, casket_}}});
      continue;
    }
    TaskRecord task{.name = TaskName(n), .hint = {{{drawer_}}, {{ObjectOf(TaskName(n))}}}};
    for (int logo = 1; logo <= kGroups; ++logo) task.hint.push_back({{Marker(logo), Logo(logo)}});
    tasks.push_back(std::move(task));
  }
  TaskRecord final{.name = TaskName(kFinal)};
  // The last task is hinted first by the parts and their places in the box, then by the thing that
  // the open box shows.
  for (int k = 1; k <= kGroups; ++k) final.hint.push_back({{BoxPlace(k), Part(k)}});
  final.hint.push_back({{ObjectOf(TaskName(kFinal))}});
  tasks.push_back(std::move(final));
  return tasks;
}

// Makes the fields that the rest of the scene reads, all of them false. OnEnter takes the presence
// of "opened" as the sign that they were made.
void InSorting::OnFirstOpening() {
  Fields& fields = entry().fields;
  for (const Name list : {"used_obj", "opened", "opened_taskpart", "used_taskpart"})
    fields.Set(list, std::vector<bool>(kGroups));
  for (const Name flag : {"anim", "tablebox", "page", "page2"}) fields.Set(flag, false);
  fields.Set("events", Fields{});
}

// What the player did before this level was loaded: the found objects are gone by now.
void InSorting::Restore() {
  for (const FindRecord& find : entry().found) scene.DestroySceneNode(Node("obj", "taskpanel_", find.task));
  // The drawer and the diary are put straight into their end state here, without clips or sounds.
  // Plates, logos, parts and the box are left to SetCurrentState, which OnEnter calls.
  if (Saved("tablebox")) ShowDrawerOpen();
  if (Saved("page")) {
    scene.SetScenePropsBatch({{note_, {prop::input = true}},
                              {page_area_, {prop::input = false}},
                              {diary_closed_, {prop::alp = 0}},
                              {diary_open_, {prop::alp = 1}}});
  }
  if (Saved("page2")) {
    // Turning the note is not enough for the casket's thing: plate 3 must be open as well, or it
    // would be found while its row is still covered.
    if (Flag("opened", 3)) SetInput(ObjectOf(TaskName(kCasketTask)), true);
    scene.DestroySceneNode(note_);
  }
}

void InSorting::OnEnter() {
  ShowTask();
  scene.SetNodeParent(panel_, "obj_int_taskpanel_impl");
  scene.SetNodeParent(parts_panel_, "spr_int_taskpanel");
  // Gives the tray its full colour again, in case it was left darkened by an open casket.
  scene.SetSceneProps(parts_panel_, {prop::color_r = 1, prop::color_g = 1, prop::color_b = 1});
  audio().EnvPlay({"common/audio/level2/aud_cablewaystop_env"}, 1);
  // Without the flag lists there is no progress to show, and SetFlag below would otherwise create
  // a list.
  if (!entry().fields.Flags("opened", kGroups)) return;
  // A game closed while a group's cover slid away would keep that part covered for good.
  for (int group = 1; group <= kGroups; ++group) {
    if (GroupFound(group)) SetFlag("opened_taskpart", group);
  }
  SetCurrentState();
}

void InSorting::OnLeave() {
  subroom().CloseSubRoomAll();
  // OnEnter hung the tray on the interface's panel; here it goes back under the scene's own node.
  scene.SetNodeParent(parts_panel_, name());
  if (entry().done && !IsReplay()) audio().PlayMusEnv("common/audio/aud_danger_moment1_mus");
}

// The scene's own rows, one to a task in list order, without the marked colour.
void InSorting::ShowTask() {
  for (int n = 1; n <= kTaskCount; ++n) {
    const std::string id = Cat("tsk_insorting_", TaskName(n));
    scene.SetSceneProps(
        RowText(n),
        {prop::text = "str_int_taskpanel_pattern", prop::param0 = std::to_string(kRowColor.r),
         prop::param1 = std::to_string(kRowColor.g), prop::param2 = std::to_string(kRowColor.b),
         prop::param3 = host.assets.LookupString(id), prop::param4 = Cat(IsFound(TaskName(n)) ? 0 : 1),
         prop::display_outline = true, prop::outline_size = 2, prop::outline_color_r = 0,
         prop::outline_color_g = 0, prop::outline_color_b = 0});
  }
}

void InSorting::TaskComplete(int n) {
  // The find comes before the group is asked about, so that the fourth find of a group already
  // counts there. The last thing then returns early, having no group whose cover could slide.
  hidden_objects().HoTaskFind(ObjectOf(TaskName(n)), TaskName(n));
  if (n == kFinal) return;
  RunSteps(*this, {FadeOut(RowText(n), 0.5)});
  const int group = GroupOf(n);
  if (!GroupFound(group)) return SetCurrentState();
  RunLocked(
      *this,
      {Sfx("common/audio/level2/aud_slide_panel_inv"), Slide(PartPlate(group), {{0, 0}, {0.5, kPlateDrop}})},
      [this, group] {
        // The flag waits for the end of the slide because SetCurrentState destroys the cover of a
        // flagged group, which would cut the movement short.
        SetFlag("opened_taskpart", group);
        SetCurrentState();
      });
}

Step InSorting::Slide(Name plate, std::initializer_list<std::pair<double, double>> keys) const {
  const double y = scene.Props(plate).pos_y;
  std::vector<Keyframe> frames;
  for (const auto& [time, drop] : keys) frames.push_back({time, kLinear, y + drop});
  return Tween(plate, Channel::pos_y, std::move(frames));
}

void InSorting::StartDrag(Name object) {
  const std::string node(object);
  scene.SetSceneProps(node, {prop::pos_z = kDragDepth});
  PlaySfx("common/audio/aud_get");
  // Logos and parts share this handler and are told apart by the node's name. A part just comes
  // forward, while a logo also takes another picture and moves to the interface's top widget.
  if (!Contains(node, "logo")) return;
  scene.SetSceneProps(node, {prop::res = Cat(kLayers, "faxmillae_mini")});
  scene.SetNodeParent(node, InterfaceWidget_Top_Name);
}

// Any logo opens any plate that is still shut. The plate is found by overlap, and if the logo
// touches two, the lower number wins because the loop stops at the first hit.
void InSorting::TryUseCoericon(int n) {
  scene.SetSceneProps(Logo(n), {prop::pos_z = kLaidDepth});
  int plate = 0;
  for (int k = 1; k <= kGroups && plate == 0; ++k) {
    // An opened plate has been destroyed by SetCurrentState, so its existence is asked before its
    // overlap.
    if (scene.Exists(Plate(k)) && scene.NodesOverlap(LogoArea(n), Plate(k))) plate = k;
  }
  if (plate == 0) {
    remarks().WrongApply();
    // Undoes what StartDrag changed: the logo gets its own picture and its old parent back. Logo 1
    // belongs to the drawer's clip, the other two to the scene itself.
    scene.SetSceneProps(Logo(n), {prop::res = Cat(kLayers, "1_", n)});
    scene.SetNodeParent(Logo(n), n == 1 ? drawer_clip_ : name());
    return;
  }
  // The delay matches the second key of the slide below, so the sound starts as the plate begins
  // to move.
  DelayFunc(0.4, [this] { PlaySfx("common/audio/level2/aud_slide_panel"); });
  RunLocked(*this,
            {Hide(Logo(n)), InputOff(Logo(n)), Sfx("common/audio/level2/aud_ins_wood_slide"),
             Meanwhile(FadeIn(Node("spr", "taskpanel_glogo", plate), 0.4)),
             Slide(Plate(plate), {{0, 0}, {0.4, 0}, {1.0, kPlateDrop}})},
            [this, n, plate] {
              // Logo and plate are recorded apart. Logo 1 laid on plate 3 sets the first flag of
              // "used_obj" and the third of "opened".
              SetFlag("used_obj", n);
              SetFlag("opened", plate);
              SetCurrentState();
            });
}

void InSorting::UseBoxAmulet(int n) {
  // The story takes no part while the casket is open; the replay judges the drop by where it lies alone.
  if (!IsReplay() && !subroom().GetCurrentSubRoom().empty()) return;
  // Unlike a logo, a part fits one place only, the one with its own number.
  if (!scene.NodesOverlap(Part(n), BoxPlace(n))) return;
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_ins_wood_amulet"), Hide(Part(n)), InputOff(Part(n)),
             FadeIn(PartInBox(n), 0.3)},
            [this, n] {
              // The third part laid is what normally opens the box: SetCurrentState counts these
              // flags and calls OpenBox when all is ready.
              SetFlag("used_taskpart", n);
              SetCurrentState();
            });
}

// Pressing a place in the box only plays the shut box's clip and then shows a hint text; no
// progress is saved.
void InSorting::BoxClick() {
  RunLocked(*this, {Sfx("common/audio/level2/aud_xx_wood_box"), Clip(box_shut_, "cap_box_xx")},
            [this] { ShowBbt("bbt_insorting_use_object"); });
}

void InSorting::ClkBoxOpen() {
  RunLocked(*this, {Sfx("common/audio/level2/aud_open_drawer"), Clip(drawer_clip_, "open_box_table")},
            [this] {
              // Saved after the clip has ended, so a game closed in the middle of it finds the
              // drawer shut again.
              entry().fields.Set("tablebox", true);
              ShowDrawerOpen();
            });
}

// Serves both the end of the clip and a loaded game, so it sets the frame itself and does not
// count on the clip having played. Logo 1 lies in the drawer and can be dragged from now on.
void InSorting::ShowDrawerOpen() {
  scene.SetScenePropsBatch({{drawer_, {prop::input = false}},
                            {drawer_clip_, {prop::input = true, prop::frame = kDrawerOpenFrame}},
                            {Logo(1), {prop::input = true}}});
  ShowCasketGate();
}

// The casket twinkles and opens while its thing is still in it.
void InSorting::ShowCasketGate() {
  const bool full = !IsFound(TaskName(kCasketTask));
  scene.SetSceneProps(casket_gate_, {prop::input = full, prop::active = full});
}

// Starts from the colour that the tray has now. If the casket closes while the tray is still at
// 0.6 on its way down, it goes from 0.6 to 1 without a jump.
void InSorting::ShadeTray(double shade) {
  const auto& tray = scene.Props(parts_panel_);
  scene.TweenProperty(parts_panel_, Channel::color_rgb,
                      {{0, kLinear, tray.color_r, tray.color_g, tray.color_b},
                       {kTrayShadeSeconds, kLinear, shade, shade, shade}});
}

void InSorting::PreOpenCasket() {
  // In the story the parts cannot be laid while the casket is open.
  if (!IsReplay()) ShadeTray(kTrayShade);
  SetInput(casket_gate_, false);
  // The diary opens in stages: first the page area, then the note, and at last the thing, which
  // also needs plate 3. The saved flags tell which stage the player had reached when the casket
  // was last shut.
  if (!Saved("page")) SetInput(page_area_, true);
  if (Saved("page")) SetInput(note_, true);
  if (Saved("page2") && Flag("opened", 3)) SetInput(ObjectOf(TaskName(kCasketTask)), true);
}

void InSorting::CloseCasket() {
  ShowCasketGate();
  SetInput(page_area_, false);
  SetInput(note_, false);
}

// The open diary fades in while the closed one fades out. Once that is done the note takes the
// presses, and the page area is destroyed so that the page turns once.
void InSorting::ClkPage() {
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_turn_page1"), Meanwhile(FadeIn(diary_open_, 0.3)),
             FadeOut(diary_closed_, 0.3)},
            [this] {
              entry().fields.Set("page", true);
              SetInput(note_, true);
              scene.DestroySceneNode(page_area_);
            });
}

void InSorting::ClkPage2() {
  RunLocked(*this, {Sfx("common/audio/level2/aud_turn_page1"), FadeOut(note_, 0.3)}, [this] {
    entry().fields.Set("page2", true);
    // If plate 3 is still shut, the thing stays asleep here, and CheckTasksInputByPlate wakes it
    // when that plate opens.
    if (Flag("opened", 3)) SetInput(ObjectOf(TaskName(kCasketTask)), true);
    scene.DestroySceneNode(note_);
  });
}

// Brings the scene to what its saved fields say. Each step may run again and again.
void InSorting::SetCurrentState() {
  // Counted anew from the flags on each run, so repeated calls cannot add a part twice.
  int parts_in_box = 0;
  for (int k = 1; k <= kGroups; ++k) {
    if (Flag("used_obj", k)) {
      scene.DestroySceneNode(Logo(k));
      scene.DestroySceneNode(Marker(k));
    }
    if (Flag("opened", k)) {
      scene.DestroySceneNode(Plate(k));
      CheckTasksInputByPlate(k);
    }
    if (Flag("used_taskpart", k)) {
      ++parts_in_box;
      scene.DestroySceneNode(Part(k));
      scene.SetSceneProps(PartInBox(k), {prop::alp = 1});
      scene.DestroySceneNode(BoxPlace(k));
    }
    if (Flag("opened_taskpart", k)) {
      scene.DestroySceneNode(PartPlate(k));
      CheckObjInputByPlate();
    }
  }
  UpdateHintLogos();
  // The box opens when exactly 12 things are found and three parts lie in it. After the last thing
  // the count is 13, so the box is not opened or shown again from here.
  if (FoundCount() != kTaskCount - 1 || parts_in_box != kGroups) return;
  // A box that was opened before jumps to the lid's end frame; only the first time goes through
  // OpenBox and its clip.
  if (Saved("anim")) {
    scene.SetScenePropsBatch({{box_shut_, {prop::alp = 0}}, {box_lid_, {prop::frame = kBoxOpenFrame}}});
    return ShowBoxOpened();
  }
  OpenBox();
}

void InSorting::OpenBox() {
  if (opening_box_) return;
  opening_box_ = true;
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_wood_box_cover_open"), Set(box_shut_, {prop::alp = 0}),
             Set(box_lid_, {prop::alp = 1}), Clip(box_lid_, "cap_box_open")},
            [this] {
              // The guard is dropped together with saving "anim". From then on SetCurrentState
              // takes the saved branch, so the clip does not start a second time.
              opening_box_ = false;
              entry().fields.Set("anim", true);
              ShowBoxOpened();
            });
}

// Reached after the clip and from a saved game alike. The tray has done its work and disappears,
// and the last thing and its row come into view.
void InSorting::ShowBoxOpened() {
  scene.SetScenePropsBatch({{box_lid_, {prop::alp = 1, prop::input = true}},
                            {parts_panel_, {prop::alp = 0, prop::input = false}},
                            {ObjectOf(TaskName(kFinal)), {prop::visible = true, prop::input = true}},
                            {Node("txt", "taskpanel_final_obj"), {prop::alp = 1}}});
}

// Wakes the things of an opened plate that are still to be found and puts the found ones to sleep.
// Group 3 covers tasks 9 to 12.
void InSorting::CheckTasksInputByPlate(int group) {
  for (int n = (group - 1) * kGroupSize + 1; n <= group * kGroupSize; ++n)
    SetInput(ObjectOf(TaskName(n)), !IsFound(TaskName(n)));
}

void InSorting::CheckObjInputByPlate() {
  for (int group = 1; group <= kGroups; ++group) {
    if (!GroupFound(group)) continue;
    // A part and its place in the box wake together, since the part can be dropped nowhere else.
    SetInput(Part(group), true);
    SetInput(BoxPlace(group), true);
  }
}

// The markers of the logos still to lay stand over the plates still shut, in the same order.
void InSorting::UpdateHintLogos() {
  // If logo 1 was laid on plate 2, plates 1 and 3 are left for logos 2 and 3. Marker 2 then goes
  // to x -180 and marker 3 to 180.
  std::vector<int> plates;
  for (int k = 1; k <= kGroups; ++k) {
    if (!Flag("opened", k)) plates.push_back(k);
  }
  std::size_t next = 0;
  // Laying a logo uses up one logo and one plate, so both run out together; the test on next keeps
  // the index within the list in any case.
  for (int n = 1; n <= kGroups && next < plates.size(); ++n) {
    if (Flag("used_obj", n)) continue;
    scene.SetSceneProps(Marker(n), {prop::pos_x = kPlateX.at(plates[next++] - 1)});
  }
}

}  // namespace

// InSorting is local to this source, so other code gets the scene through this function and knows
// it just as a Place.
std::unique_ptr<Place> MakeInSorting(Level& level, Variant variant) {
  return std::make_unique<InSorting>(level, variant);
}

}  // namespace qm
