// The glass case in the post office: with the magnet on its crane, the hook fetches nine things one by one,
// in the order that the card names them, and lays them on the tray; the case then gives up the fork and the
// key.
#include <array>
#include <utility>

#include "game/levels/common/steps.h"
#include "game/levels/level2/puzzles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/shared/interface/interface.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

struct Thing {
  Name name;
  Point on_hook;  // Where it hangs from the hook's picture: its top against the magnet.
  Name sound;     // As it is laid on the tray.
};
constexpr std::array<Thing, 9> kThings{{{"disk", {0, 75}, "disk"},
                                        {"ruler", {0, 86}, "linair"},
                                        {"scissors", {0, 85}, "scissors"},
                                        {"player", {0, 78}, "dictophone"},
                                        {"clock", {0, 85}, "clock"},
                                        {"cup", {0, 76}, "mug"},
                                        {"dividers", {0, 87}, "scissors"},
                                        {"package", {0, 84}, "package"},
                                        {"medicine_chest", {0, 84}, "bag"}}};
constexpr int kThingCount = kThings.size();
constexpr Rect kBox{7, -1000, 1033, 1530};  // Beyond it the hook lets go.
constexpr Point kPointerHome{512, 384};
constexpr double kHideSeconds = 0.01;
constexpr double kMagnetSeconds = 0.3;
constexpr double kLaySeconds = 0.3;
constexpr double kReplayShowSeconds = 0.09;
constexpr int kWonFrame = 700;
constexpr double kShadow = 0.3;  // The opacity of what waits on the shelves.
constexpr Name kMagnet = "inv_magnet";
constexpr Name kMail = "rm_mail";

class BehindGlass : public MiniGameScene {
 public:
  BehindGlass(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "behindglass",
                       .room = "mail",
                       .opens_with = "use_magnet",
                       .win_cue = "common/audio/aud_danger1_mus"}) {}

  void Skip(Name /*event*/) override {
    Lock(true);
    for (const Thing& thing : kThings) scene.SetSceneProps(OnTray(thing), {prop::alp = 1});
    for (const Thing& thing : kThings) scene.SetSceneProps(OnShelf(thing), {prop::alp = 0});
    scene.SetSceneProps(Clip(kThings.back()), {prop::alp = 1});
    scene.PlayClip(Clip(kThings.back()), kThings.back().name, [this] { WinSequence(); });
  }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void ShowWon() override;
  void OnEnter() override;
  void OnLeave() override { StopFollowing(); }

  std::string Clip(const Thing& thing) const { return Node("anm", thing.name); }
  std::string Picture(const Thing& thing) const { return Node("spr", thing.name); }
  std::string OnTray(const Thing& thing) const { return Node("spr", thing.name, "_used"); }
  std::string OnShelf(const Thing& thing) const { return Node("spr", thing.name, "_shelf"); }
  std::string Area(int n) const { return Node("obj", "obj_", n); }
  const Thing& Wanted() const { return kThings.at(wanted_ - 1); }

  bool use_magnet();
  void ShowMagnetInPlace();
  void StartPlay();
  void Follow();
  void Unfollow();
  void StopFollowing();
  void EnterHover();
  void LeaveHover();
  void Lift();
  void Grip();
  void MoveHook();
  void Judge();
  void Catch();
  void Lay();
  void Miss();
  void ShowWanted();
  void ShowShelves();
  void HookAtRest();
  void WinSequence();
  void TakeReward(Name event);

  const std::string hook_ = Node("spr", "hook");
  const std::string handle_ = Node("obj", "hook");
  const std::string lift_ = Node("obj", "get");
  const std::string glass_ = Node("obj", "drag");
  const std::string pointer_ = Node("obj", "cursor");
  const std::string tray_ = Node("obj", "dropobj");
  Point rest_;
  int wanted_ = 1;
  bool lifted_ = false;     // The empty hook is on the move.
  bool carrying_ = false;   // Something hangs from it.
  bool animating_ = false;  // A catch or a laying down is under way.
  bool hanging_ = false;    // What was let go of away from the tray waits to be taken up again.
  Point grip_;              // From the pointer to the hook, where a hanging load was taken up.
  bool pointer_mode_ = false;
  bool inside_ = false;
};

void BehindGlass::BindHandlers() {
  const NodeProps& hook = scene.Props(hook_);
  rest_ = {hook.pos_x, hook.pos_y};
  scene.SetSceneProps(
      handle_, {prop::drag = true, prop::event_startdrag = [this] { Grip(); },
                prop::event_drag = [this] { MoveHook(); }, prop::event_dragdrop = [this] { Judge(); }});
  OnPress(lift_, [this] { Lift(); });
  std::vector<std::string> hovers{glass_, lift_};
  for (int n = 1; n <= kThingCount; ++n) hovers.push_back(Area(n));
  for (const std::string& area : hovers)
    OnHover(
        area, [this] { EnterHover(); }, [this] { LeaveHover(); });
  ShowWanted();
  // The replay starts with the magnet on the crane, and has nothing lying about to take.
  if (!IsReplay()) return;
  ShowMagnetInPlace();
  for (const Name take : {"bookmark", "button33"}) scene.DestroySceneNode(Node("spr", take));
}

void BehindGlass::ShowMagnetInPlace() {
  RunSteps(*this,
           {Delete(Node("obj", "use_magnet")), Delete(Node("spr", "magnet_gap"), Node("spr", "no_magnet")),
            Show(pointer_, Node("spr", "text"), Node("spr", "magnet")), InputOn(lift_)});
}

// The fork and the key are the prize; the bookmark and the button piece only lie about in the case.
void BehindGlass::InitStoryRole() {
  const auto in_case = [this](HintType type) {
    return HintRecord{
        .type = type, .room = std::string(kMail), .zz = name(), .zz_gate = "gmg_mail_behindglass"};
  };
  for (const Name take : {"fork", "hexagonkey", "bookmark", "button33"}) {
    HintRecord record = in_case(HintType::get);
    record.get_obj = Node("spr", take);
    hints().hint[Cat("get_", take)] = record;
    OnPress(Node("spr", take), [this, take] { TakeReward(Cat("get_", take)); });
  }
  HintRecord magnet = in_case(HintType::use);
  magnet.inv_obj = std::string(kMagnet);
  magnet.use_place = Node("obj", "use_magnet");
  hints().hint["use_magnet"] = magnet;
  item_use().AddUse(kMagnet, [this] { return use_magnet(); });

  const auto when = [this](Name event, Name place, const Steps& steps) {
    AddSubscriber(
        event, [this, steps] { RunSteps(*this, steps); }, place);
  };
  when("get_fork", kInstant, {Give("inv_fork", Node("spr", "fork"))});
  when("get_fork", name(), {Delete(Node("gfx", "fork"))});
  when("get_bookmark", kInstant, {Give("inv_bookmark", Node("spr", "bookmark"))});
  when("get_bookmark", kMail, {Delete("spr_mail_bookmark")});
  when("get_bookmark", name(), {Delete(Node("gfx", "bookmark"))});
  when("get_button33", kInstant, {CountInv("inv_button33"), Give("inv_button33", Node("spr", "button33"))});
  when("get_button33", name(), {Delete(Node("gfx", "button33"))});
  when("get_hexagonkey", kInstant,
       {Give("inv_hexagonkey", Node("spr", "hexagonkey")), Badge("inv_brokengenerator", true)});
  when("get_hexagonkey", name(), {Delete(Node("gfx", "hexagonkey"))});
  const Step magnet_in_place = [this] { ShowMagnetInPlace(); };
  when("use_magnet", name(), {magnet_in_place});
  when("use_magnet_loc", name(), {magnet_in_place});
  when("use_magnet", kInstant, {Remove(kMagnet)});
  when("use_magnet_inv", kInstant, {Remove(kMagnet)});
}

bool BehindGlass::use_magnet() {
  if (!subroom().ApplyObj(kMagnet, Node("obj", "use_magnet"), DropContext::kRoom)) return false;
  CallEventHandler("use_magnet_inv");
  RunLocked(*this, {Sfx("common/audio/level2/aud_use_magnet_mail"), FadeIn(pointer_, kMagnetSeconds)},
            [this] {
              SetEventDone("use_magnet");
              CallEventHandler("use_magnet_loc");
              Restore(Saved());
              Begin();
              StartPlay();
            });
  return true;
}

void BehindGlass::Restore(const Fields& saved) {
  const Fields* state = saved.Record("state");
  wanted_ = state ? state->Int("item", 1, kThingCount).value_or(1) : 1;
  Saved().Record("state").Set("item", wanted_);
  lifted_ = carrying_ = animating_ = hanging_ = false;
  // Whatever hung from the hook goes back to its place.
  for (int n = 1; n <= kThingCount; ++n) {
    const Thing& thing = kThings.at(n - 1);
    scene.SetNodeParent(Picture(thing), Clip(thing));
    scene.SetSceneProps(Picture(thing), {prop::alp = 1, prop::pos_x = 0, prop::pos_y = 0});
    scene.SetSceneProps(Clip(thing), {prop::alp = n == wanted_ ? 1 : 0, prop::frame = 0});
    scene.SetSceneProps(OnTray(thing), {prop::alp = n < wanted_ ? 1 : 0});
  }
  HookAtRest();
  ShowWanted();
  ShowShelves();
}

void BehindGlass::ShowWon() {
  for (const Name reward : {"fork", "hexagonkey"})
    scene.SetSceneProps(Node("spr", reward), {prop::input = true, prop::active = true});
  for (const std::string& gone : {Node("spr", "text"), Node("obj", "mg"), glass_, lift_}) {
    if (scene.Exists(gone)) scene.DestroySceneNode(gone);
  }
  scene.SetSceneProps(Node("spr", "magnet"), {prop::input = false});
  scene.SetSceneProps(Node("anm", "win_2"), {prop::alp = 1, prop::frame = kWonFrame});
}

void BehindGlass::OnEnter() {
  if (IsPlayable()) StartPlay();
}

void BehindGlass::StartPlay() {
  pointer_mode_ = inside_ = true;
  scene.SetSceneProps(glass_, {prop::input = true});
  Follow();
}

// Over the case its own pointer stands in for the real one.
void BehindGlass::Follow() {
  if (!pointer_mode_ || !inside_) return;
  SetCursor(CURSOR_NULL);
  scene.FollowPointer(pointer_, true);
}

// Where the pointer leaves the case: the story's goes home, the replay's stays where it was.
void BehindGlass::Unfollow() {
  const Point at = IsReplay() ? scene.PointerFieldPos() : kPointerHome;
  scene.FollowPointer(pointer_, false);
  if (!animating_ || IsReplay()) scene.SetSceneProps(pointer_, {prop::pos_x = at.x, prop::pos_y = at.y});
}

// Leaving the game, or winning it, gives the player the real pointer back.
void BehindGlass::StopFollowing() {
  if (!std::exchange(pointer_mode_, false)) return;
  inside_ = false;
  Unfollow();
  SetCursor(CURSOR_DEFAULT);
}

void BehindGlass::EnterHover() {
  inside_ = true;
  if (!pointer_mode_) return;
  Follow();
  if (IsReplay()) {
    scene.TweenProperty(pointer_, Channel::alp,
                        {{0, kLinear, scene.Props(pointer_).alp}, {kReplayShowSeconds, kLinear, 1}});
  } else {
    scene.SetSceneProps(pointer_, {prop::alp = 1});
  }
}

void BehindGlass::LeaveHover() {
  SetCursor(CURSOR_DEFAULT);
  inside_ = false;
  Unfollow();
  // Off the case its pointer is not left standing where nothing points.
  if (animating_) return;
  if (IsReplay()) {
    scene.TweenProperty(pointer_, Channel::alp,
                        {{0, kLinear, scene.Props(pointer_).alp}, {kHideSeconds, kLinear, 0}});
  } else {
    scene.SetSceneProps(pointer_, {prop::alp = 0});
  }
}

void BehindGlass::Lift() {
  if (lifted_ || animating_) return;
  PlaySfx("common/audio/level2/aud_clk_hook");
  lifted_ = true;
  carrying_ = false;
  SetInput(lift_, false);
  scene.BeginNodeDrag(handle_);
}

// A load taken up again where it hangs stays in the hand where it was taken, rather than the hook jumping to
// the pointer; the hook otherwise hangs at the pointer.
void BehindGlass::Grip() {
  grip_ = {};
  if (!std::exchange(hanging_, false)) return;
  const NodeProps& hook = scene.Props(hook_);
  const Point at = scene.PointerFieldPos();
  grip_ = {hook.pos_x - at.x, hook.pos_y - at.y};
}

void BehindGlass::MoveHook() {
  if (animating_ || (!lifted_ && !carrying_)) return;
  const Point at = scene.PointerFieldPos();
  if (at.x > kBox.x && at.x < kBox.x + kBox.w && at.y < kBox.y + kBox.h) {
    scene.SetSceneProps(hook_, {prop::pos_x = at.x + grip_.x, prop::pos_y = at.y + grip_.y});
  } else {
    scene.EndNodeDrag(handle_);  // Judged as a release there.
  }
}

void BehindGlass::Judge() {
  // What is being laid on the tray is already on its way.
  if (animating_) return;
  scene.SetSceneProps(handle_, {prop::realdrag = false});
  if (lifted_ && scene.NodesOverlap(handle_, Area(wanted_))) return Catch();
  if (carrying_ && scene.NodesOverlap(handle_, tray_)) return Lay();
  if (lifted_ && !carrying_) return Miss();
  // Something let go of away from the tray stays on the hook, which can be taken up again where it hangs.
  if (!carrying_) return;
  hanging_ = true;
  SetInput(handle_, true);
}

void BehindGlass::Catch() {
  const Thing& thing = Wanted();
  animating_ = true;
  lifted_ = false;
  Lock(true);
  PlaySfx("common/audio/level2/aud_get_object");
  // The magnet comes down onto the thing where it lies, so that it is not pulled through its shelf or below
  // the cabinet's frame; it is then carried from there, as a load taken up where it hangs.
  const NodeProps& lying = scene.Props(Clip(thing));
  scene.SetSceneProps(
      hook_, {prop::pos_x = lying.pos_x - thing.on_hook.x, prop::pos_y = lying.pos_y - thing.on_hook.y});
  scene.SetNodeParent(Picture(thing), hook_);
  scene.SetSceneProps(Picture(thing), {prop::pos_x = thing.on_hook.x, prop::pos_y = thing.on_hook.y});
  scene.PlayClip(Clip(thing), thing.name, [this] {
    Lock(false);
    animating_ = false;
    carrying_ = true;
    if (wanted_ < kThingCount) {
      scene.SetSceneProps(Clip(Wanted()), {prop::alp = 0});
      scene.SetSceneProps(Clip(kThings.at(wanted_)), {prop::alp = 1});
    }
    ShowShelves();
    // The catch is carried until a release: a press that goes on to drag it to the tray does not let it go.
    scene.SetSceneProps(handle_, {prop::realdrag = true});
    hanging_ = true;
    scene.BeginNodeDrag(handle_);
    scene.SetSceneProps(pointer_, {prop::alp = 1});
    inside_ = true;
    Follow();
  });
}

void BehindGlass::Lay() {
  const Thing& thing = Wanted();
  animating_ = true;
  SetInput(handle_, false);
  const NodeProps& hook = scene.Props(hook_);
  RunLocked(
      *this,
      {Sfx(Cat("common/audio/level2/aud_put_", thing.sound)), Hide(Picture(thing)),
       Meanwhile(Tween(hook_, Channel::pos_xy,
                       {{0, kLinear, hook.pos_x, hook.pos_y}, {kLaySeconds, kLinear, rest_.x, rest_.y}})),
       FadeIn(OnTray(thing), kLaySeconds)},
      [this] {
        animating_ = carrying_ = lifted_ = false;
        HookAtRest();
        if (++wanted_ > kThingCount) return WinSequence();
        Saved().Record("state").Set("item", wanted_);
        ShowWanted();
      });
}

void BehindGlass::Miss() {
  lifted_ = false;
  HookAtRest();
}

void BehindGlass::HookAtRest() {
  scene.SetSceneProps(hook_, {prop::pos_x = rest_.x, prop::pos_y = rest_.y});
  SetInput(handle_, false);
  if (IsPlayable() && (IsReplay() || IsEventDone("use_magnet"))) SetInput(lift_, true);
}

void BehindGlass::ShowWanted() {
  // The card is the same in the replay.
  scene.SetSceneProps("txt_behindlass_item", {prop::text = Cat("str_behindglass_item", wanted_)});
}

// What is still to come waits in shadow on its shelf; the thing named next, and whatever was fetched, are not
// there.
void BehindGlass::ShowShelves() {
  const int shown = wanted_ + (carrying_ && wanted_ < kThingCount ? 1 : 0);
  for (int n = 1; n <= kThingCount; ++n)
    scene.SetSceneProps(OnShelf(kThings.at(n - 1)), {prop::alp = n > shown ? kShadow : 0});
}

void BehindGlass::WinSequence() {
  Lock(true);
  StopFollowing();
  RunSteps(*this,
           {Sfx("common/audio/level2/aud_get_fork"), Hide(Clip(kThings.back())),
            Show(Node("anm", "win_1"), Node("anm", "win_2")),
            Meanwhile(steps::Clip(Node("anm", "win_1"), "objs")), steps::Clip(Node("anm", "win_2"), "objs2")},
           [this] { Win(); });
}

void BehindGlass::TakeReward(Name event) {
  if (IsEventDone(event)) return;
  PlaySfx("common/audio/aud_get_inv_sfx");
  SetEventDone(event);
  CallEventHandler(event);
  if (IsEventDone("get_fork") && IsEventDone("get_hexagonkey")) GotoRoom(kMail);
}

}  // namespace

std::unique_ptr<Place> MakeBehindGlass(Level& level, Variant variant) {
  return std::make_unique<BehindGlass>(level, variant);
}

void WriteBehindGlassStart(Fields& saved) { saved.Record("state").Set("item", 1); }

}  // namespace qm
