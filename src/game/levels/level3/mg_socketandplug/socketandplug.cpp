// The socket in the tree house: once its missing dial is in, a button beside each of the three disks turns it
// a quarter, and with all three upright the plug goes in and the lamp over the desk can light.
#include <algorithm>

#include "game/levels/common/steps.h"
#include "game/levels/level3/mg_socketandplug/socket_disks.h"
#include "game/levels/level3/puzzles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr double kTurnSeconds = 0.4;
constexpr double kDialSeconds = 0.3;
constexpr double kLampSeconds = 0.3;
constexpr Name kDial = "inv_socketdial";

// Control runs from a press through a locked turn to the change of disks_, then either to a save
// or to PlugIn. The sprites follow disks_ except in Skip and ShowWon, which bring them upright
// without touching it.
class SocketAndPlug : public MiniGameScene {
 public:
  SocketAndPlug(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "socketandplug",
                       .room = "treehouse",
                       .next_room = "rm_treehouse",
                       .opens_with = "use_socketdial",
                       .win_cue = "common/audio/aud_danger2_mus"}) {}

  // Every disk turns back upright, all together, and the plug goes in; the saved positions stay as they were.
  void Skip(Name /*event*/) override {
    // The tweens below are started directly, not through RunLocked, so input has to be locked
    // here.
    Lock(true);
    double longest = 0;
    for (int disk = 1; disk <= SocketDisks::kDisks; ++disk) {
      const double from = disks_.Angle(disk);
      const double seconds = quarter_skip::TurnSeconds(from);
      // The disks turn at the same time, so the wait is set by the slowest one, and PlugIn is
      // called once for all three.
      longest = std::max(longest, seconds);
      if (seconds > 0)
        scene.TweenProperty(Disk(disk), Channel::ang, {{0, kEaseBoth, from}, {seconds, kEaseBoth, 0}});
    }
    DelayFunc(
        quarter_skip::WinDelay(longest), [this] { PlugIn(); }, name(), Node("tmr", "anim"));
  }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void ShowWon() override;

  std::string Disk(int disk) const { return Node("spr", "disk_", disk); }
  std::string Button(int disk) const { return Node("spr", "button_", disk); }
  std::string DropPlace() const { return Node("obj", "use_socketdial"); }

  bool use_socketdial();
  void ShowDialInPlace();
  void SetAngles();
  void Press(int disk);
  void PlugIn();

  SocketDisks disks_;
};

void SocketAndPlug::BindHandlers() {
  for (int disk = 1; disk <= SocketDisks::kDisks; ++disk) {
    const std::string button = Button(disk);
    OnPress(button, [this, disk] { Press(disk); });
    // The button is its own light.
    HoverLight(*this, button, button);
  }
  // Poses the sprites from disks_ as it stands, without waiting for a Restore.
  SetAngles();
  // The replay's socket has its dial from the start.
  if (IsReplay()) ShowDialInPlace();
}

// Shared by the replay and by the story's event handlers, so that the dial looks and works the
// same whichever way it got there.
void SocketAndPlug::ShowDialInPlace() {
  RunSteps(*this, {Delete(DropPlace()), Show(Node("obj", "disk_3")), InputOn(Node("obj", "buttons"))});
}

void SocketAndPlug::InitStoryRole() {
  hints().hint["use_socketdial"] = {.type = HintType::use,
                                    .room = "rm_treehouse",
                                    .zz = name(),
                                    .zz_gate = "gmg_treehouse_socketandplug",
                                    .inv_obj = std::string(kDial),
                                    .use_place = DropPlace()};
  item_use().AddUse(kDial, [this] { return use_socketdial(); });
  // The step list is captured by value because the lists passed below are temporaries, gone once
  // the subscription is made.
  const auto when = [this](Name event, Name place, const Steps& steps) {
    AddSubscriber(
        event, [this, steps] { RunSteps(*this, steps); }, place);
  };
  const Step dial_in_place = [this] { ShowDialInPlace(); };
  // The plain event has both halves, the dial in place and the item removed. The live use calls
  // them separately: _inv as soon as the drop is accepted, _loc after the dial has faded in.
  when("use_socketdial", name(), {dial_in_place});
  when("use_socketdial", kInstant, {Remove(kDial)});
  when("use_socketdial_inv", kInstant, {Remove(kDial)});
  when("use_socketdial_loc", name(), {dial_in_place});
}

bool SocketAndPlug::use_socketdial() {
  // A refused drop returns before anything has changed, so the item stays and no event is called.
  if (!subroom().ApplyObj(kDial, DropPlace(), DropContext::kRoom)) return false;
  CallEventHandler("use_socketdial_inv");
  RunLocked(
      *this,
      {Sfx("common/audio/level3/aud_use_socketdial_treehouse"), FadeIn(Node("obj", "disk_3"), kDialSeconds)},
      [this] {
        SetEventDone("use_socketdial");
        CallEventHandler("use_socketdial_loc");
        // Comes after the dial is in place, so the disks take their saved angles before play
        // begins.
        Restore(Saved());
        Begin();
      });
  return true;
}

void SocketAndPlug::Restore(const Fields& saved) {
  const auto positions = saved.Ints("state", 1, SocketDisks::kQuarters, SocketDisks::kDisks);
  // A missing or unusable state falls back to the start positions 2, 2, 3, and the next line
  // writes back whichever was chosen.
  disks_ = (positions ? SocketDisks::FromPositions(*positions) : std::nullopt).value_or(SocketDisks());
  Saved().Set("state", disks_.Positions());
  SetAngles();
}

// A won socket shows its disks upright, the plug in and the green lamp.
void SocketAndPlug::ShowWon() {
  // The angles are set to 0 outright, not taken from disks_, because the winning turn is not saved
  // and disks_ may hold unsolved positions.
  for (int disk = 1; disk <= SocketDisks::kDisks; ++disk) scene.SetSceneProps(Disk(disk), {prop::ang = 0});
  RunSteps(*this, {Hide(Node("spr", "red")), Show(Node("spr", "green")), InputOff(Node("obj", "buttons"))});
}

void SocketAndPlug::SetAngles() {
  for (int disk = 1; disk <= SocketDisks::kDisks; ++disk)
    scene.SetSceneProps(Disk(disk), {prop::ang = disks_.Angle(disk)});
}

void SocketAndPlug::Press(int disk) {
  const double from = disks_.Angle(disk);
  // The target is one quarter beyond the present angle, not the angle of the new position. A disk
  // at position 4 turns from 4.71 to 6.28, onward past the top, instead of spinning back to 0;
  // SetAngles then sets the angle that belongs to its new count.
  RunLocked(*this,
            {Sfx("common/audio/level3/aud_clk_arrow1"),
             Tween(Disk(disk), Channel::ang,
                   {{0, kLinear, from}, {kTurnSeconds, kLinear, from + SocketDisks::kQuarter}})},
            [this, disk] {
              disks_.Turn(disk);
              SetAngles();
              // The solving turn goes to PlugIn without a save, so the record keeps the positions
              // from before this press.
              if (disks_.IsSolved()) return PlugIn();
              Saved().Set("state", disks_.Positions());
            });
}

// The common ending of a solving press and of Skip. The lamps change over while the fork clip
// plays, and Win waits until the whole sequence is done.
void SocketAndPlug::PlugIn() {
  RunLocked(
      *this,
      {Sfx("common/audio/level3/aud_win_socketandplug"), Meanwhile(FadeOut(Node("spr", "red"), kLampSeconds)),
       Meanwhile(FadeIn(Node("spr", "green"), kLampSeconds)), Clip(Node("anm", "fork"), "anm_fork")},
      [this] { Win(); });
}

}  // namespace

std::unique_ptr<Place> MakeSocketAndPlug(Level& level, Variant variant) {
  return std::make_unique<SocketAndPlug>(level, variant);
}

// Written as positions from 1, the form Restore expects, not as the quarters held inside.
void WriteSocketAndPlugStart(Fields& saved) { saved.Set("state", SocketDisks().Positions()); }

}  // namespace qm
