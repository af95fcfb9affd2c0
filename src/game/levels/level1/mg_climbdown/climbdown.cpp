// The climb down from the crater to the town: matching the miners' signs opens the handholds.
#include "game/levels/common/steps.h"
#include "game/levels/level1/mg_climbdown/cliff.h"
#include "game/levels/level1/puzzles.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/tutorial.h"

namespace qm {
namespace {

using namespace steps;
using Sign = Cliff::Sign;

constexpr double kLevelHeight = 768;
constexpr double kFadeSeconds = 0.3;
constexpr double kMatchSeconds = 1;
constexpr double kScrollSeconds = 1.9;
constexpr double kSoundFadeSeconds = 1;
constexpr int kInfoButtonTip = 16;

constexpr Name kTheme = "common/audio/aud_action_theme_1_loop_mus";
constexpr Name kLightOnSound = "common/audio/level1/aud_clk_sign";
constexpr Name kLightOffSound = "common/audio/level1/aud_signs_light_off";

// The top level 3 sits at 1536, level 2 at 768 and the bottom level at 0.
double ScrollOf(int rock_level) { return kLevelHeight * (rock_level - 1); }

Step Ease(Name node, double from, double to) {
  return Tween(node, Channel::alp, {{0, kEaseBoth, from}, {kFadeSeconds, kEaseBoth, to}});
}

// A press goes to ItemClick, which lets cliff_ decide the outcome and then plays it; AfterClick
// follows and saves, wins or starts the descent. The scene is laid out from cliff_ as a whole only
// in ShowCliff, after a restore and after a descent. Between those, the steps played for a press
// must leave the nodes matching the rules.
class ClimbDown : public MiniGameScene {
 public:
  ClimbDown(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "climbdown",
                       .room = "crater",
                       .next_room = "rm_mainstreet",
                       .own_music = true,
                       .start_sound = true,
                       .replay_counts_win = true}) {}

  void Skip(Name /*event*/) override { Win(); }

 private:
  void BindHandlers() override {
    // The handlers are bound once for all three levels; ShowCliff decides which signs take input,
    // so a descent needs no new binding.
    for (int g = Cliff::kBottom; g <= Cliff::kTop; ++g) {
      for (const Sign sign : Cliff::Signs(g)) {
        OnPress(Symbol("spr", g, sign), [this, sign] { ItemClick(sign); });
        HoverCursor(Symbol("spr", g, sign), CURSOR_HAND);
      }
    }
  }

  void InitStoryRole() override {
    hints().hint[win_event()] = {.type = HintType::click, .room = name(), .get_obj = Node("spr", "back")};
  }

  void Restore(const Fields& saved) override {
    cliff_ = Cliff::Load(saved);
    // Written back at once, so that the save holds what was really loaded: a fresh cliff in place
    // of unsound fields, or the newer form of older lists.
    cliff_.Store(Saved());
    ShowCliff();
  }

  void ShowWon() override { SetInput(Node("obj", "back"), false); }

  void OnEnter() override {
    audio().PlayAudio(AudioChannel::mus, kTheme, /*loop=*/true, kSoundFadeSeconds);
    audio().EnvPlay({"common/audio/level1/aud_climbdown_env"}, kSoundFadeSeconds);
    // A replay keeps the music and ambience but gets neither the tip nor the change to the crater.
    if (IsReplay()) return;
    if (IsPlayable()) tutorial().TutorialShow(kInfoButtonTip);
    RunSteps(*this, {Brightness("rm_crater", 1)});  // The crater blacks itself out for its passage film.
  }

  void OnLeave() override { audio().StopAudio(AudioChannel::mus, kTheme, kSoundFadeSeconds); }

  std::string Symbol(Name kind, int g, Sign sign) const {
    return Node(kind, "items_", g, "_symbol_", sign.number, "_", sign.side);
  }
  std::string Light(int g, Sign sign) const {
    return Node("spr", "items_", g, "_light_", sign.number, "_", sign.side);
  }

  void ShowCliff() {
    for (const Name layer : {"back", "anim"}) {
      const std::string node = Node("obj", layer);
      scene.SetSceneProps(node, {prop::pos_y = ScrollOf(cliff_.level())});
      // The rock below gets ready while this one is played, so that the climb down to it does not stall.
      if (cliff_.level() != Cliff::kBottom) {
        scene.PreparePictures(node, Point{scene.Props(node).pos_x, ScrollOf(cliff_.level() - 1)});
      }
    }
    for (int g = Cliff::kBottom; g <= Cliff::kTop; ++g) {
      const bool here = g == cliff_.level();
      for (const Sign sign : Cliff::Signs(g)) {
        // A lone sign is never gone, so it stays visible and can be pressed on its level, though
        // it has no match.
        const bool there = !cliff_.IsGone(g, sign.number);
        scene.SetSceneProps(Symbol("obj", g, sign), {prop::alp = there ? 1 : 0, prop::input = there && here});
        // An empty selection equals no sign, so all lights are then out.
        scene.SetSceneProps(Light(g, sign), {prop::alp = here && cliff_.selection() == sign ? 1 : 0});
      }
      for (const Name ambient : {"back_", "dust_"})
        scene.SetSceneProps(Node("anm", ambient, g), {prop::alp = here ? 1 : 0, prop::active = here});
      scene.SetSceneProps(Arms(g), {prop::alp = here ? 1 : 0});
      if (here) {
        scene.PlayClip(Arms(g), Cat("arm_st", g));
      } else {
        scene.StopClip(Arms(g));
      }
    }
  }

  std::string Arms(int g) const { return Node("anm", "back_", g, "_static"); }

  // The rules move at once; the save follows when the move has been shown.
  void ItemClick(Sign sign) {
    const int g = cliff_.level();
    // Read before Press, which clears the selection. With nothing selected it falls back to the
    // pressed sign, and the outcomes that follow from that do not use it.
    const Sign selected = cliff_.selection().value_or(sign);
    const Step light_up = Sequence({Sfx(kLightOnSound), Ease(Light(g, sign), 0, 1)});
    const Step put_out = Sequence({Sfx(kLightOffSound), Ease(Light(g, sign), 1, 0)});
    Steps show;
    switch (cliff_.Press(sign)) {
      case Cliff::Outcome::kSelected:
        show = {light_up};
        break;
      case Cliff::Outcome::kDeselected:
        show = {put_out};
        break;
      case Cliff::Outcome::kMismatch:
        // The second sign lights up first, so that the player sees what was compared; then both
        // lights go out together.
        show = {light_up, Meanwhile(Ease(Light(g, selected), 1, 0)), put_out};
        break;
      case Cliff::Outcome::kMatch:
        show = {light_up, Sfx("common/audio/level1/aud_rocks_explode"), Burst(selected), Burst(sign),
                Wait(kMatchSeconds)};
        break;
    }
    RunLocked(*this, show, [this] { AfterClick(); });
  }

  Step Burst(Sign sign) const {
    const std::string symbol = Symbol("obj", cliff_.level(), sign);
    // A match does not lead to ShowCliff while the level goes on, so the burst itself has to take
    // away the input and the picture of each sign.
    return Sequence({InputOff(symbol), Meanwhile(Ease(symbol, 1, 0)),
                     Meanwhile(Clip(Symbol("anm", cliff_.level(), sign), "fx"))});
  }

  void AfterClick() {
    // A cleared level above the bottom is not saved yet: Load refuses a current level with no pair
    // left and would start the cliff afresh. The save keeps the state before the last match until
    // NextGame has moved down.
    if (cliff_.IsAllClick() && cliff_.level() != Cliff::kBottom) return NextGame();
    cliff_.Store(Saved());
    if (cliff_.IsAllClick()) Win();
  }

  void NextGame() {
    const int g = cliff_.level();
    // The signs travel with the rock, so that the next ones are seen to come up.
    for (const Name layer : {"back", "anim"}) {
      // From level 3 the layers go from 1536 to 768 in 1.9 seconds, which is where ShowCliff then
      // sets them for level 2.
      scene.TweenProperty(Node("obj", layer), Channel::pos_y,
                          {{0, kEaseBoth, ScrollOf(g)}, {kScrollSeconds, kEaseBoth, ScrollOf(g - 1)}});
    }
    const std::string move = Node("anm", "move_", g);
    RunLocked(*this,
              {Hide(Arms(g)), Show(move), Sfx("common/audio/level1/aud_player_moves"),
               Clip(move, Cat("arm_move_", g)), Hide(move)},
              [this] {
                // Descend does not check for the bottom; AfterClick calls NextGame only above it.
                // It must come before Store and ShowCliff, which both work from the new level.
                cliff_.Descend();
                cliff_.Store(Saved());
                ShowCliff();
              });
  }

  Cliff cliff_;
};

}  // namespace

std::unique_ptr<Place> MakeClimbDown(Level& level, Variant variant) {
  return std::make_unique<ClimbDown>(level, variant);
}

// A default cliff is the start: level 3, no pair gone, and any saved selection or older lists
// erased.
void WriteClimbDownStart(Fields& saved) { Cliff().Store(saved); }

}  // namespace qm
