// The safe in the quarters: once its dial is mounted and the stethoscope is on its door, the dial turns the
// slider on a hidden track that only the stethoscope shows, and a push sends it along the way it faces. Three
// locks open at the ends of three ways; then the door swings open on a secret folder, whose seal gives the
// punch card. The story's safe stays open after its win.
#include <algorithm>
#include <cmath>

#include "game/levels/common/steps.h"
#include "game/levels/levelext/mg_openingsafeext/safe_track.h"
#include "game/levels/levelext/puzzles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr double kFadeSeconds = 0.3;
constexpr double kPressSeconds = 0.2;
// Seconds a field unit as the slider moves.
constexpr double kSlideSecondsPerUnit = 0.01;
constexpr double kLatchSeconds = 0.3;
// A push that meets the end of its way knocks the slider this far against it and back, so that it is seen.
constexpr double kBumpUnits = 10;
constexpr double kBumpSeconds = 0.24;
constexpr double kBoltOpen = 80;
constexpr double kLatchOpen = -1;
// Half the side of the square that is cut out of the field around the stethoscope, in field units.
constexpr double kLensHalf = 148;
// Used where no sound save exists and by WriteOpeningSafeStart, so a fresh puzzle looks the same
// either way.
constexpr Point kStethoscopeStart{540, 360};
constexpr Name kPiece = "inv_casechip22ext";
constexpr Name kDial = "inv_safedialext";
constexpr Name kStethoscope = "inv_stethoscopeext";
constexpr Name kSeal = "inv_sealext";
constexpr Name kCard = "inv_punchcardext";
constexpr Name kRoom = "rm_temporarydtquartersext";
constexpr Name kRoomGate = "gmg_temporarydtquartersext_openingsafeext";

// Runs the safe in both its forms. The puzzle's state is turn_, point_, stethoscope_ and locks_;
// the handlers change these, Store copies them to the save, and Restore reads them back and draws
// them. In the story the dial and the stethoscope have to be put in place before the controls
// work, and after the win the folder, the seal and the card follow in that order. The replay has
// only the puzzle.
class OpeningSafe : public MiniGameScene {
 public:
  OpeningSafe(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "openingsafeext",
                       .room = "temporarydtquartersext",
                       .win_cue = "common/audio/aud_tention4_mus"}),
        track_(IsReplay() ? safe::ReplayTrack() : safe::StoryTrack()) {}

  // The door opens where the slider stands.
  void Skip(Name /*event*/) override { OpenDoor(); }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void ShowWon() override;
  // The two items may go in either order. Both uses ask this when they finish, so the second one
  // starts the puzzle.
  bool IsOpened() const override {
    return IsEventDone("use_safedialext") && IsEventDone("use_stethoscopeext");
  }

  std::string Slider() const { return Node("spr", "slider"); }
  std::string Dial() const { return Node("spr", "safe_lock"); }
  std::string PushButton() const { return Node("spr", "button_up"); }
  std::string Pressed() const { return Node("spr", "button_down"); }
  std::string Handle() const { return Node("obj", "stethoscope"); }
  std::string Dummy() const { return Node("obj", "stethoscope_dummy"); }
  std::string Field() const { return Node("obj", "field"); }
  std::string Latch(int lock) const { return Node("spr", "lock_closed_in_", lock); }
  std::string Bolt(int lock) const { return Node("spr", "lock_open_in_", lock); }
  std::string RoomNode(Name part) const { return Cat("spr_temporarydtquartersext_", part); }

  void SetHandCursor(Name node);
  void SwitchControlsOn();
  void Bump(safe::Direction direction);
  void Draw();
  void Store() const;

  bool use_safedialext();
  bool use_stethoscopeext();
  bool use_sealext();
  void TakePiece();
  void OpenFolder();
  void TakeCard();

  void Turn(bool right);
  void Push();
  void EndMove(int point);
  void TakeStethoscope();
  void MoveLens();
  void PutStethoscope();
  void OpenDoor();

  // Refers to one of the two constant tables in safe_track.cpp, which last as long as the program.
  const safe::Track& track_;
  // Stays within 2 to 8, since Turned and Restore both bring 1 and 9 back to 5. One step either
  // way is therefore still an entry of kTurnAngles.
  int turn_ = safe::kStartTurn;
  int point_ = safe::kStartPoint;
  Point stethoscope_ = kStethoscopeStart;
  // One entry for each lock, 1 when open; lock 1 is at index 0.
  std::vector<int> locks_ = std::vector<int>(safe::kLocks, 0);
};

void OpeningSafe::SetHandCursor(Name node) {
  scene.SetSceneProps(node, {prop::event_menter = [this] { SelectPointerImage(CURSOR_HAND); },
                             prop::event_mleave = [this] { SelectPointerImage(CURSOR_DEFAULT); }});
}

void OpeningSafe::BindHandlers() {
  // The replayed safe's track is laid somewhat differently, and drawn so.
  for (const Name part : {"track_", "points_"}) {
    scene.SetSceneProps(Node("spr", part, "story"), {prop::visible = !IsReplay()});
    scene.SetSceneProps(Node("spr", part, "replay"), {prop::visible = IsReplay()});
  }
  OnPress(Node("obj", "button_left"), [this] { Turn(false); });
  OnPress(Node("obj", "button_right"), [this] { Turn(true); });
  OnPress(PushButton(), [this] { Push(); });
  scene.SetSceneProps(
      Handle(), {prop::event_mdown = [this] { TakeStethoscope(); }, prop::event_drag = [this] { MoveLens(); },
                 prop::event_dragdrop = [this] { PutStethoscope(); }});
  for (const std::string& node :
       {Node("obj", "button_left"), Node("obj", "button_right"), PushButton(), Handle()})
    SetHandCursor(node);
  // In the story the controls wait for the steps that InitStoryRole subscribes.
  if (!IsReplay()) return;
  // The replayed safe has its dial and its stethoscope from the start, and nothing to take.
  RunSteps(*this, {Delete(Node("obj", "use_safedialext"), Node("obj", "use_stethoscopeext"),
                          Node("spr", "casechip_4_1ext"), Node("gfx", "casechip_4_1ext")),
                   Show(Dial(), PushButton(), Dummy())});
  SwitchControlsOn();
}

// May run more than once, as the steps of both items lead here, so buttons_off is deleted only if
// it is still there.
void OpeningSafe::SwitchControlsOn() {
  RunSteps(*this, {InputOn(PushButton(), Node("obj", "buttons"), Handle()),
                   DeleteIfExists(Node("spr", "buttons_off"))});
}

// Sets up what the replay lacks: hints, items that can be used, things to press, and the steps
// that follow each story event. The steps are kept apart from the methods that fire the events, so
// that the same list can serve an event under more than one name.
void OpeningSafe::InitStoryRole() {
  const auto record = [this](HintType type) { return HintRecord{.type = type, .room = name()}; };
  HintRecord card = record(HintType::get);
  card.get_obj = Node("spr", "punchcardext");
  hints().hint["get_punchcardext"] = card;
  HintRecord piece = record(HintType::get);
  piece.get_obj = Node("spr", "casechip_4_1ext");
  hints().hint["get_casechip_4_1ext"] = piece;
  // The event's name is also the name of the node where the item is used, so one string serves as
  // hint key and as place.
  for (const auto& [event, item] :
       {std::pair{"use_sealext", kSeal}, {"use_safedialext", kDial}, {"use_stethoscopeext", kStethoscope}}) {
    HintRecord use = record(HintType::use);
    use.inv_obj = std::string(item);
    use.use_place = Node("obj", event);
    hints().hint[event] = use;
  }
  // Here the names differ: the event is clk_safediary, but the node to click is secretfolderext.
  HintRecord folder = record(HintType::click);
  folder.use_place = Node("spr", "secretfolderext");
  hints().hint["clk_safediary"] = folder;
  HintRecord win = record(HintType::win);
  win.zz = name();
  win.zz_gate = std::string(kRoomGate);
  hints().hint[win_event()] = win;

  item_use().AddUse(kDial, [this] { return use_safedialext(); });
  item_use().AddUse(kStethoscope, [this] { return use_stethoscopeext(); });
  item_use().AddUse(kSeal, [this] { return use_sealext(); });
  OnPress(Node("spr", "casechip_4_1ext"), [this] { TakePiece(); });
  OnPress(Node("spr", "punchcardext"), [this] { TakeCard(); });
  OnPress(Node("spr", "secretfolderext"), [this] { OpenFolder(); });
  // Knocking on the door with nothing to listen through.
  OnPress(Node("obj", "use_stethoscopeext"), [this] {
    RunLocked(*this,
              {Sfx("common/audio/levelext/aud_xx_safe"), Remark("bbt_openingsafeext_use_stethoscopeext"),
               Clip(Node("anm", "door_hh"), "anm_door_hh")});
  });

  // The handler keeps its own copy of the steps, because the lists below are locals that are gone
  // when InitStoryRole returns.
  const auto when = [this](Name event, Name place, const Steps& steps) {
    AddSubscriber(
        event, [this, steps] { RunSteps(*this, steps); }, place);
  };
  // A step and not a plain test, so that IsOpened is asked when the list runs. Asked here, it
  // would give the answer from before the items were used.
  const Step controls_if = [this] {
    if (IsOpened()) SwitchControlsOn();
  };
  const Steps dial_in_place = {Delete(Node("obj", "use_safedialext")), Show(Dial(), PushButton()),
                               IfExists(RoomNode("safe_runner"), {Show(RoomNode("safe_runner"))}),
                               controls_if};
  const Steps stethoscope_in_place = {Delete(Node("obj", "use_stethoscopeext")), Show(Dummy()), controls_if};
  // Opening the folder switches on the place for the seal, and stamping reveals the card, so the
  // three can be done only in this order.
  const Steps folder_open = {Delete(Node("anm", "secretfolderext"), Node("spr", "secretfolderext")),
                             Show(Node("anm", "stamp")), InputOn(Node("obj", "use_sealext"))};
  const Steps stamped = {Delete(Node("obj", "use_sealext")), Pose(Node("anm", "stamp"), 800),
                         InputOn(Node("anm", "stamp")), Reveal(Node("spr", "punchcardext"))};

  when("get_punchcardext", kInstant,
       {Give(kCard, Node("spr", "punchcardext")),
        IfExists("inv_deviceext_plus", {Badge("inv_deviceext", true)})});
  when("get_punchcardext", name(),
       {DeleteIfExists(Node("spr", "punchcardext")), DeleteIfExists(RoomNode("safe_book_small")),
        DeleteIfExists(kRoomGate)});
  when("get_casechip_4_1ext", kInstant, {CountInv(kPiece), Give(kPiece, Node("spr", "casechip_4_1ext"))});
  when("get_casechip_4_1ext", name(),
       {DeleteIfExists(Node("gfx", "casechip_4_1ext")), InputOn(Node("obj", "use_safedialext"))});
  // An item's use has two halves. The use method fires the _inv event before its animation, which
  // removes the item, and the _loc event after it, which changes the scene. The plain event is
  // tied to both halves, so a new step for the scene belongs in the shared list and not under one
  // name.
  for (const auto& [event, item, scene_part] : {std::tuple{Name("use_sealext"), kSeal, stamped},
                                                {"use_safedialext", kDial, dial_in_place},
                                                {"use_stethoscopeext", kStethoscope, stethoscope_in_place}}) {
    const std::string use(event);
    when(use, name(), scene_part);
    when(use, kInstant, {Remove(item)});
    when(use + "_inv", kInstant, {Remove(item)});
    when(use + "_loc", name(), scene_part);
  }
  // No item is spent on the folder, so there is no _inv half, and both names lead to the same
  // steps.
  when("clk_safediary", name(), folder_open);
  when("clk_safediary_loc", name(), folder_open);
}

// The handlers for this event count and give the piece and also switch on the place for the dial,
// which use_safedialext accepts only from then on.
void OpeningSafe::TakePiece() {
  PlaySfx("common/audio/aud_get_inv_sfx");
  SetEventDone("get_casechip_4_1ext");
  CallEventHandler("get_casechip_4_1ext");
}

// Returns false, with nothing changed by this method, when the dial was not dropped on its place
// or the piece has not been taken yet. Otherwise the item goes at once, and the event counts as
// done only after the fade.
bool OpeningSafe::use_safedialext() {
  if (!subroom().ApplyObj(kDial, Node("obj", "use_safedialext"), DropContext::kRoom) ||
      !IsEventDone("get_casechip_4_1ext"))
    return false;
  CallEventHandler("use_safedialext_inv");
  RunLocked(*this,
            {Sfx("common/audio/levelext/aud_use_safedial_temporarydtquarters"),
             Together(FadeIn(Dial(), kFadeSeconds), FadeIn(PushButton(), kFadeSeconds))},
            [this] {
              // Must come before the _loc event: its steps end in controls_if, which reads this
              // event. The other way round, the controls would stay off when the dial is the
              // second item.
              SetEventDone("use_safedialext");
              CallEventHandler("use_safedialext_loc");
              if (!IsOpened()) return;
              // Reached only when the stethoscope is already in place. Restore sets the state and
              // draws it before play begins.
              Restore(Saved());
              Begin();
            });
  return true;
}

// Works like the dial's use but asks for no earlier event, so the stethoscope can go on first. The
// puzzle then waits for the dial.
bool OpeningSafe::use_stethoscopeext() {
  if (!subroom().ApplyObj(kStethoscope, Node("obj", "use_stethoscopeext"), DropContext::kRoom)) return false;
  CallEventHandler("use_stethoscopeext_inv");
  RunLocked(
      *this,
      {Sfx("common/audio/levelext/aud_use_stethoscope_temporarydtquarters"), FadeIn(Dummy(), kFadeSeconds)},
      [this] {
        // Done before the _loc event for the same reason as with the dial: controls_if has to find
        // both events done.
        SetEventDone("use_stethoscopeext");
        CallEventHandler("use_stethoscopeext_loc");
        if (!IsOpened()) return;
        Restore(Saved());
        Begin();
      });
  return true;
}

void OpeningSafe::OpenFolder() {
  RunLocked(
      *this,
      {Sfx("common/audio/levelext/aud_clk_secretfolder"), Clip(Node("anm", "secretfolderext"), "anm_book")},
      [this] {
        SetEventDone("clk_safediary");
        CallEventHandler("clk_safediary_loc");
      });
}

// Refuses the seal until the folder has been opened. The card is revealed by the _loc steps, after
// the stamp's clip has ended.
bool OpeningSafe::use_sealext() {
  if (!subroom().ApplyObj(kSeal, Node("obj", "use_sealext"), DropContext::kRoom) ||
      !IsEventDone("clk_safediary"))
    return false;
  CallEventHandler("use_sealext_inv");
  RunLocked(
      *this,
      {Sfx("common/audio/levelext/aud_use_seal_secretfolder"), Clip(Node("anm", "stamp"), "anm_book_stamp")},
      [this] {
        SetEventDone("use_sealext");
        CallEventHandler("use_sealext_loc");
      });
  return true;
}

// The handlers run before the room changes. They give the card and delete the way back to the
// safe, kRoomGate, so nothing that still needs the safe may come after this.
void OpeningSafe::TakeCard() {
  PlaySfx("common/audio/aud_get_inv_sfx");
  SetEventDone("get_punchcardext");
  CallEventHandler("get_punchcardext");
  GotoRoom(kRoom);
}

// A save that is out of range or of the wrong shape starts the puzzle afresh.
void OpeningSafe::Restore(const Fields& saved) {
  const auto turn = saved.Int("slider_ang", 1, static_cast<int>(safe::kTurnAngles.size()));
  const auto point = saved.Int("slider_point", 1, safe::kPoints);
  const auto at = saved.Ints("pos_xy", -200, 1200, 2);
  const auto locks = saved.Ints("lock", 0, 1, safe::kLocks);
  // One missing or unsound value discards the other three as well, so the slider, the locks and
  // the stethoscope come from the same save.
  if (turn && point && at && locks) {
    // A full turn is the start again.
    turn_ = *turn == 1 || *turn == static_cast<int>(safe::kTurnAngles.size()) ? safe::kStartTurn : *turn;
    point_ = *point;
    stethoscope_ = {static_cast<double>((*at)[0]), static_cast<double>((*at)[1])};
    locks_ = *locks;
  } else {
    turn_ = safe::kStartTurn;
    point_ = safe::kStartPoint;
    stethoscope_ = kStethoscopeStart;
    locks_.assign(safe::kLocks, 0);
  }
  // Writes the accepted state back at once, which replaces an unsound save and turns a stored 1 or
  // 9 into 5. The saved values are in the members by now, so it does no harm that the argument may
  // be Saved() itself.
  Store();
  Draw();
}

// Puts the nodes straight where the state says, without animation. It reads the members and
// changes none of them.
void OpeningSafe::Draw() {
  const Point at = safe::PointOf(track_, point_).at;
  scene.SetSceneProps(Slider(), {prop::pos_x = at.x, prop::pos_y = at.y, prop::ang = safe::AngleOf(turn_)});
  scene.SetSceneProps(Dial(), {prop::ang = safe::AngleOf(turn_)});
  // The handle takes the drag and the dummy is what follows it, so both start from the same spot.
  for (const std::string& node : {Handle(), Dummy()})
    scene.SetSceneProps(node, {prop::pos_x = stethoscope_.x, prop::pos_y = stethoscope_.y});
  for (int lock = 1; lock <= safe::kLocks; ++lock) {
    const bool open = locks_[lock - 1] == 1;
    scene.SetSceneProps(Bolt(lock), {prop::pos_x = open ? kBoltOpen : 0});
    scene.SetSceneProps(Latch(lock), {prop::ang = open ? kLatchOpen : 0});
  }
}

// Uses the keys and shapes that Restore reads; a change to one has to be made in the other and in
// WriteOpeningSafeStart.
void OpeningSafe::Store() const {
  Fields& saved = Saved();
  saved.Set("slider_ang", turn_);
  saved.Set("slider_point", point_);
  // Restore reads whole numbers. Rounding keeps the stored spot within half a unit, where a plain
  // cast would cut 540.9 down to 540.
  saved.Set("pos_xy", std::vector<int>{static_cast<int>(std::lround(stethoscope_.x)),
                                       static_cast<int>(std::lround(stethoscope_.y))});
  saved.Set("lock", locks_);
}

// Animates toward the neighbouring entry before any wrapping. From turn 8 a right press goes from
// -4.71 on to -6.28, and only then does the turn become 5; aiming at the angle of 5, which is 0,
// would spin the dial backwards.
void OpeningSafe::Turn(bool right) {
  const double from = safe::AngleOf(turn_);
  const double to = safe::AngleOf(turn_ + (right ? 1 : -1));
  // Held until the light's tween ends at 0.5 seconds, because turn_ still has its old value until
  // then.
  Lock(true);
  PlaySfx("common/audio/levelext/aud_clk_arrow1");
  const std::vector<Keyframe> turning{{0, kLinear, from}, {0.1, kLinear, from}, {0.4, kLinear, to}};
  scene.TweenProperty(Slider(), Channel::ang, turning);
  scene.TweenProperty(Dial(), Channel::ang, turning);
  // The longest of the three tweens, ending 0.1 seconds after the turning, so it carries the
  // callback that finishes the move.
  scene.TweenProperty(Node("spr", "button_", right ? "right" : "left", "_light"), Channel::alp,
                      {{0, kLinear, 0}, {0.1, kLinear, 1}, {0.4, kLinear, 1}, {0.5, kLinear, 0}},
                      [this, right] {
                        Lock(false);
                        turn_ = safe::Turned(turn_, right);
                        // The dial keeps its full turn, which looks the same.
                        if (turn_ == safe::kStartTurn) scene.SetSceneProps(Slider(), {prop::ang = 0});
                        Store();
                      });
}

// Looks up the way that the slider faces and sends it there. With no way it only knocks; otherwise
// input stays locked until EndMove, which is also where point_ changes. At the start, turn 5 faces
// right, and point 1 leads to point 2.
void OpeningSafe::Push() {
  PlaySfx("common/audio/levelext/aud_press_button");
  const int to = safe::WayFrom(track_, point_, safe::DirectionOf(turn_));
  // Point, turn and locks stay as they are on this path, so nothing is locked or stored.
  if (to == 0) {
    Fade(Pressed(), 1, 0, kPressSeconds);
    PlaySfx("common/audio/levelext/aud_mg_openingsafeext_click_off");
    Bump(safe::DirectionOf(turn_));
    return;
  }
  Fade(Pressed(), 0, 1, kPressSeconds);
  Lock(true);
  const Point a = safe::PointOf(track_, point_).at;
  const Point b = safe::PointOf(track_, to).at;
  const safe::Direction direction = safe::DirectionOf(turn_);
  // One coordinate is animated: x for left and right, y for up and down.
  const bool across = direction == safe::kRight || direction == safe::kLeft;
  const double from = across ? a.x : a.y;
  const double target = across ? b.x : b.y;
  // Time grows with distance, so the speed is constant: from point 1 to 2 is 190 units, or 1.9
  // seconds.
  const double seconds = std::abs(target - from) * kSlideSecondsPerUnit;
  const int lock = safe::LockAt(to);
  // A lock that is already open is not animated again, and a move to it ends like a move to a
  // plain point.
  const bool opens = lock != 0 && across && locks_[lock - 1] == 0;
  // When a lock opens, the bolt's tween ends the move instead, so EndMove runs once for a push in
  // both cases.
  const Callback slid = [this, opens, to] {
    if (opens) {
      PlaySfx("common/audio/levelext/aud_on_to_off");
    } else {
      EndMove(to);
    }
  };
  scene.TweenProperty(Slider(), across ? Channel::pos_x : Channel::pos_y,
                      {{0, kLinear, from}, {seconds, kLinear, target}}, slid);
  if (!opens) {
    PlaySfx("common/audio/levelext/aud_mg_openingsafeext_move");
    return;
  }
  // The latch holds still until the slider arrives, and the bolt waits for the latch. From point 9
  // to 8 is 86 units: the slider stops at 0.86 seconds, the latch is up at 1.16, and the bolt is
  // back at 1.46.
  scene.TweenProperty(
      Latch(lock), Channel::ang,
      {{0, kLinear, 0}, {seconds, kLinear, 0}, {seconds + kLatchSeconds, kLinear, kLatchOpen}});
  scene.TweenProperty(Bolt(lock), Channel::pos_x,
                      {{0, kLinear, 0},
                       {seconds + kLatchSeconds, kLinear, 0},
                       {seconds + 2 * kLatchSeconds, kLinear, kBoltOpen}},
                      [this, to] { EndMove(to); });
}

// The slider knocks against the stop that it faces and settles back: a push was taken, and the way is shut.
void OpeningSafe::Bump(safe::Direction direction) {
  // Starts from the point's own place on the track and not from where the node is now, so knocks
  // in quick succession do not add up.
  const Point at = safe::PointOf(track_, point_).at;
  const bool across = direction == safe::kRight || direction == safe::kLeft;
  const double from = across ? at.x : at.y;
  // In the field y grows downward, so right and down add to the coordinate, and left and up take
  // away.
  const double towards = direction == safe::kRight || direction == safe::kDown ? kBumpUnits : -kBumpUnits;
  scene.TweenProperty(
      Slider(), across ? Channel::pos_x : Channel::pos_y,
      {{0, kLinear, from}, {kBumpSeconds / 3, kEaseOut, from + towards}, {kBumpSeconds, kEaseIn, from}});
}

// Ways that bend keep the slider's other coordinate while it slides, so it is set on the point as it stops.
void OpeningSafe::EndMove(int point) {
  Lock(false);
  PlaySfx("common/audio/levelext/aud_mg_openingsafeext_click_off");
  PlaySfx("level1/mg_openingsafeext/aud_mg_openingsafeext_move");
  Fade(Pressed(), 1, 0, kPressSeconds);
  point_ = point;
  const Point at = safe::PointOf(track_, point).at;
  // From point 9 to 10, for example, the push animates y from 230 to 330 and leaves x at 326; this
  // line brings it to 330.
  scene.SetSceneProps(Slider(), {prop::pos_x = at.x, prop::pos_y = at.y});
  if (const int lock = safe::LockAt(point); lock != 0) locks_[lock - 1] = 1;
  // Comes after the lock is marked and before the door opens, so the save already holds the last
  // lock.
  Store();
  if (std::ranges::count(locks_, 1) == safe::kLocks) OpenDoor();
}

void OpeningSafe::TakeStethoscope() {
  scene.SetSceneProps(Node("spr", "stethoscope_over"), {prop::alp = 0.4});
  scene.SetSceneProps(Field(), {prop::alp = 1, prop::croprect_init = true});
  SelectPointerImage(CURSOR_NULL);
  PlaySfx("common/audio/levelext/aud_clk_chip3");
}

// Centres the visible square on the handle: at 540, 360 the field shows from 392 to 688 across and
// from 212 to 508 down.
void OpeningSafe::MoveLens() {
  const Point at = scene.GetNodePosition(Handle(), Field());
  scene.SetSceneProps(
      Field(), {prop::alp = 1, prop::croprect_x = at.x - kLensHalf, prop::croprect_y = at.y - kLensHalf,
                prop::croprect_w = 2 * kLensHalf, prop::croprect_h = 2 * kLensHalf});
  // Has to follow on each drag, since PutStethoscope takes the final place from the dummy.
  scene.SetSceneProps(Dummy(), {prop::pos_x = at.x, prop::pos_y = at.y});
  SelectPointerImage(CURSOR_NULL);
}

// Keeps the place where the dummy was last put, hides the field, and moves the handle onto the
// dummy, so that the next drag starts where the stethoscope is seen.
void OpeningSafe::PutStethoscope() {
  const NodeProps& dummy = scene.Props(Dummy());
  stethoscope_ = {dummy.pos_x, dummy.pos_y};
  Store();
  scene.SetSceneProps(Field(), {prop::alp = 0, prop::croprect_init = false});
  scene.SetSceneProps(Node("spr", "stethoscope_over"), {prop::alp = 0});
  scene.SetSceneProps(Handle(), {prop::pos_x = stethoscope_.x, prop::pos_y = stethoscope_.y});
  SelectPointerImage(CURSOR_DEFAULT);
  PlaySfx("common/audio/levelext/aud_mg_openingsafeext_start");
}

// Called by EndMove for the third lock and by Skip at any point. It leaves turn_, point_ and
// locks_ alone, and Win waits until the door's clip has ended.
void OpeningSafe::OpenDoor() {
  const std::string door = Node("anm", "door_open");
  RunLocked(*this,
            {Hide(Dummy(), Node("anm", "door_hh")), Show(door), Sfx("common/audio/levelext/aud_open_safe"),
             Clip(door, "anm_door_open")},
            [this] { Win(); });
}

// The open safe: the puzzle is gone, and the folder waits inside.
void OpeningSafe::ShowWon() {
  // Many of these nodes may already be gone, hence the deletions that allow for it. The door is
  // posed open and no clip is played.
  RunSteps(*this, {DeleteIfExists(Field()), DeleteIfExists(Handle()), DeleteIfExists(Dummy()),
                   DeleteIfExists(Node("anm", "door_hh")), InputOff(Node("obj", "buttons"), PushButton()),
                   Show(Node("anm", "door_open")), Pose(Node("anm", "door_open"), 600),
                   InputOn(Node("spr", "secretfolderext"))});
  // The replay stops here, so it leaves the safe door in the story's room as it was.
  if (IsReplay()) return;
  RunSteps(*this, {DeleteIfExists(RoomNode("safe_door_closed")),
                   IfExists(RoomNode("safe_door_opened"), {Show(RoomNode("safe_door_opened"))})});
}

}  // namespace

std::unique_ptr<Place> MakeOpeningSafe(Level& level, Variant variant) {
  return std::make_unique<OpeningSafe>(level, variant);
}

// Writes a state that Restore accepts, under the same four keys as Store: turn 5, point 1, the
// stethoscope at its start and three closed locks.
void WriteOpeningSafeStart(Fields& saved) {
  saved.Set("slider_ang", safe::kStartTurn);
  saved.Set("slider_point", safe::kStartPoint);
  saved.Set("pos_xy",
            std::vector<int>{static_cast<int>(kStethoscopeStart.x), static_cast<int>(kStethoscopeStart.y)});
  saved.Set("lock", std::vector<int>(safe::kLocks, 0));
}

}  // namespace qm
