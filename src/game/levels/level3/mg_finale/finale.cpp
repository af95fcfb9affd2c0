// The last puzzle of the story, in the psychic's lair: the ghost rises, the stop-psychic device wakes the
// amulet, three waves of skulls are caught with it, and the web that binds the psychic is untangled. The
// outro and the credits follow.
#include <array>
#include <cmath>
#include <utility>

#include "game/levels/common/cut_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level3/mg_finale/finale_rules.h"
#include "game/levels/level3/puzzles.h"
#include "game/rules/audio.h"
#include "game/rules/bonus_rooms.h"
#include "game/rules/hints.h"
#include "game/rules/hud_actions.h"
#include "game/rules/item_use.h"
#include "game/shared/interface/interface.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;
namespace rules = finale;

constexpr Name kDevice = "inv_stoppsychicdevice";
// The name of the whole event; UseDevice and InitStoryRole also add "_inv" and "_loc" to it for
// its two halves, so the text must match in both.
constexpr Name kDeviceUse = "use_stoppsychicdevice";
constexpr Name kReincarnation = "see_reincarnation";
constexpr Name kOutro = "see_outro3";
constexpr double kAmuletWait = 0.1;
constexpr double kAmuletFade = 0.4;
constexpr double kSkullFade = 0.1;
constexpr double kAmuletHome = 1.2;
constexpr double kFightFade = 0.4;
// Counted from the start of EndFight, like kAmuletHome: the web stays unseen until 1.2 and is full
// at 1.5, so this value has to stay the larger of the two.
constexpr double kWebShown = 1.5;
constexpr Name kNodePicture = "assets/levels/level3/mg_finale/web_node";
constexpr Name kSelectedNodePicture = "assets/levels/level3/mg_finale/web_node_selected";
constexpr double kNodeSeconds = 0.4;
// The pause between two layings of the ropes during a swap, so the 0.4 seconds of kNodeSeconds
// take about 40 layings.
constexpr double kRopeStep = 0.01;
constexpr double kWebFade = 0.8;
// How far a rope is drawn over its node from the node's middle: past the rim of its orb.
constexpr double kTieLength = 20;
constexpr Name kKnotPicture = "assets/levels/level3/mg_finale/web_knot";
constexpr double kSubtitleHide = 5.4;
constexpr int kSkullGrowth = 2;
// Added to the position of the hand to find where the amulet's flight ends: a hand at (600, 100)
// gives (400, 400).
constexpr Point kHomeFromHand{-200, 300};

// Wave 2 gives "common/audio/level3/aud_wave_2_env". Stopping a wave's ambience needs the same
// name that started it, so both go through here.
std::string Wave(int wave) { return Cat("common/audio/level3/aud_wave_", wave, "_env"); }

// Two stages share one scene: the fight, driven by timers and tween ends, and the web, driven by
// presses on its nodes. The saved "ghostfight" record tells which stage is on: while its win is
// false, Skip, Reset and GetInfo speak for the fight, afterwards for the web. fight_ and web_ hold
// the running state, and Restore rebuilds both from the saved records. In the story UseDevice
// starts the fight, EndFight hands over to the web, and WebWinAnim ends the puzzle.
class Finale : public MiniGameScene {
 public:
  Finale(Level& level, Variant variant)
      : MiniGameScene(level, variant, {.base = "finale", .room = "psychicslair", .opens_with = kDeviceUse}) {}

  std::optional<std::string> GetInfo() const override { return FightRecord().win ? "2" : "1"; }

  // In the fight this skips only as far as the web; a second call then wins the web. WebWinAnim
  // expects locked input, hence the lock before it.
  void Skip(Name /*event*/) override {
    if (!FightRecord().win) return SkipFight();
    Lock(true);
    WebWinAnim();
  }

  // The fight goes back to the start of the current wave, not to the first one. For the web, the
  // fresh order is saved at once so that a reload shows it too.
  void Reset(Name /*event*/) override {
    if (!FightRecord().win) return RestartWave();
    web_.Reset();
    SaveOrder();
    LayWeb();
    // LayWeb sets positions and leaves sizes alone, so a node that was selected, and is drawn at
    // scale 2, has to be brought back to 1 here.
    for (int n = 1; n <= rules::kNodes; ++n)
      scene.SetSceneProps(Light(n), {prop::scale_x = 1, prop::scale_y = 1});
    ShowSelection();
  }

  // Static, so that the starting records can be written into any saved fields without a scene
  // being built.
  static void WriteStart(Fields& saved) {
    rules::WriteFight(saved.Record("ghostfight"), {});
    rules::WriteWeb(saved.Record("unravel"), {});
  }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void ShowWon() override;
  void OnEnter() override;
  void OnLeave() override;

  // Read from the saved fields at each call instead of being kept in a member, so the stage
  // changes at the very moment EndFight writes the win.
  rules::SavedFight FightRecord() const {
    return rules::ReadFight(std::as_const(Saved()).Record("ghostfight"));
  }
  // Light(3) is "web_light_3", the name that BuildWeb makes by adding "_3" to the template node.
  // The names of ropes and ties follow the same pattern, so the suffixes must change together.
  std::string Light(int n) const { return Node("spr", "web_light_", n); }
  std::string Rope(int j) const { return Node("spr", "web_rope_", j); }
  // Where a rope is tied to one of its two nodes (`end` 0 or 1): its last stretch, drawn over the node.
  std::string Tie(int j, int end) const { return Node("spr", "web_rope_", j, "_tie_", end); }
  // The knot in a node's middle, over the ropes tied to it.
  std::string Knot(int n) const { return Node("spr", "web_knot_", n); }
  std::string CatchLight(int n) const { return Node("spr", "light_add", n); }

  // The device, the ghost's reaction and the two films of the story.
  bool UseDevice();
  void ShowDeviceUsed();
  void ReactToPress();
  void PlayReincarnation();
  void PlayOutro();

  // The fight.
  void PrepareFight();
  void StartWave();
  void Throw();
  void Land();
  void GoOn(const rules::Landing& landing);
  void StopThrows();
  void EndFight();
  void SkipFight();
  void RestartWave();

  // The web.
  void BuildWeb();
  void LayWeb();
  bool ColourRopes();
  void LayRopes(double seconds_left);
  void PressNode(int node);
  void ShowSelection();
  void EndSwap();
  void SaveOrder();
  void OpenWeb();
  void ShowWeb();
  void WebWinAnim();

  const std::string root_ = std::string(name());
  const std::string group_ = Node("obj", "mg");
  const std::string amulet_ = Node("obj", "amulet_drag");
  const std::string catcher_ = Node("obj", "amulet_input");
  const std::string cursor_area_ = Node("obj", "mg_cursor");
  const std::string skull_ = Node("obj", "skull_add");
  const std::string skull_picture_ = Node("spr", "skull_add");
  const std::string landing_mark_ = Node("spr", "skull_mark");
  const std::string hurt_ = Node("spr", "hurt");
  const std::string ghost_ = Node("anm", "men");
  const std::string ghost_throws_ = Node("anm", "attacks");
  const std::string ghost_reacts_ = Node("anm", "xx_men");
  const std::string use_place_ = Node("obj", "use_stoppsychicdevice");
  const std::string web_group_ = Node("obj", "web");
  const std::string web_ropes_ = Node("obj", "web_ropes");
  const std::string web_stage_ = Node("obj", "mg2");

  rules::Fight fight_;
  rules::Web web_;
  int run_ = 0;  // Every throw, landing and flash belongs to a run; a new run forgets the ones before.
  bool fighting_ = false;
  bool fresh_ = false;  // The saved state has just been made.
};

// The web's nodes are built first, since everything that later lays, colours or restores the web
// addresses them by name.
void Finale::BindHandlers() {
  BuildWeb();
  OnPress(use_place_, [this] { ReactToPress(); });
  // The drop itself decides nothing: a catch is judged in Land alone, by where the amulet is when
  // the skull arrives.
  scene.SetSceneProps(amulet_, {prop::event_dragdrop = [] {}});
  // The replay begins with the device already in the ghost's reach.
  if (IsReplay()) ShowDeviceUsed();
}

void Finale::InitStoryRole() {
  hints().hint[std::string(kReincarnation)] = {.type = HintType::click, .room = name()};
  hints().hint[std::string(kDeviceUse)] = {
      .type = HintType::use, .room = name(), .inv_obj = std::string(kDevice), .use_place = use_place_};
  item_use().AddUse(kDevice, [this] { return UseDevice(); });
  // Using the device has two halves: it leaves the inventory, and the room shows it used.
  // UseDevice fires "_inv" at once and "_loc" after the clip, while the bare event name runs both
  // halves together, without the clip.
  const Callback device_used = [this] { ShowDeviceUsed(); };
  const Callback device_gone = [this] { RunSteps(*this, {Remove(kDevice)}); };
  AddSubscriber(kDeviceUse, device_used, name());
  AddSubscriber(kDeviceUse, device_gone);
  AddSubscriber(Cat(kDeviceUse, "_inv"), device_gone);
  AddSubscriber(Cat(kDeviceUse, "_loc"), device_used, name());
  AddSubscriber(
      kReincarnation, [this] { RunSteps(*this, {Delete(Node("anm", "reincarnation"))}); }, name());
}

void Finale::Restore(const Fields& saved) {
  // Both records are read into local values before anything is written, because UseDevice passes
  // Saved() itself and the source and the target are then the same object.
  const rules::SavedFight fight = rules::ReadFight(saved.Record("ghostfight"));
  rules::SavedWeb web = rules::ReadWeb(saved.Record("unravel"));
  rules::WriteFight(Saved().Record("ghostfight"), fight);
  rules::WriteWeb(Saved().Record("unravel"), web);
  // Must come before the fight starts: PrepareFight and StartWave take the ambience, the title and
  // the flight time from this wave number.
  fight_.SetWave(fight.level);
  if (!fight.win) {
    fresh_ = !entry().start;
    // As long as the fight is not won, the web is put back to its starting order and kept hidden
    // and deaf to input, ready for OpenWeb.
    web_.Reset();
    LayWeb();
    RunSteps(*this, {Hide(web_stage_), InputOff(web_stage_)});
    return;
  }
  // The web keeps its selection while the chapter runs; a reload shows the saved order with none.
  if (web.current_list != web_.order()) web_.Load(web.current_list);
  ShowWeb();
}

// The glass stays where the web was, so that nothing of the fight shows again before the closing film.
void Finale::ShowWon() {
  StopThrows();
  RunSteps(*this, {Hide(web_group_, Node("anm", "mg2"), Node("anm", "mg1"), amulet_), Show(web_stage_),
                   InputOff(web_group_, web_stage_, cursor_area_)});
}

void Finale::OnEnter() {
  audio().EnvPlay({"common/audio/level3/aud_gm_finale_env"}, 1);
  if (IsReplay()) {
    // The wave's ambience starts with a fresh replay, and then only as each wave is won.
    if (std::exchange(fresh_, false)) audio().PlayAudio(AudioChannel::env, Wave(1), /*loop=*/true, 0.2);
    if (IsPlayable() && !FightRecord().win) StartWave();
    return;
  }
  // The reincarnation film and plan.then are separate answers, so one entry can play the film and
  // also carry out the step chosen below.
  const rules::EntryPlan plan = rules::PlanEntry({.reincarnation_seen = IsEventDone(kReincarnation),
                                                  .device_used = IsEventDone(kDeviceUse),
                                                  .won = entry().done,
                                                  .outro_seen = IsEventDone(kOutro)});
  if (plan.reincarnation) PlayReincarnation();
  switch (plan.then) {
    case rules::Entry::kNothing:
      break;
    case rules::Entry::kFight:
      // With the fight already won there is nothing to start: Restore has brought up the web
      // through ShowWeb.
      if (!FightRecord().win) StartWave();
      break;
    case rules::Entry::kOutro:
      PlayOutro();
      break;
    case rules::Entry::kCredits:
      bonus_rooms().EnterBonusRm("rm_credits");
      break;
  }
}

void Finale::OnLeave() {
  // Throws are stopped even when the puzzle is not playable; the early return below spares only
  // the ambience.
  StopThrows();
  if (!IsPlayable()) return;
  for (int wave = 1; wave <= rules::kWaves; ++wave) audio().StopAudio(AudioChannel::env, Wave(wave), 0.2);
}

// ---- The device and the films.

bool Finale::UseDevice() {
  // A device dropped anywhere else ends here with false, before any event is fired or anything is
  // taken from the inventory.
  if (!subroom().ApplyObj(kDevice, use_place_, DropContext::kRoom)) return false;
  CallEventHandler(Cat(kDeviceUse, "_inv"));
  const std::string clip = Node("anm", "mg");
  RunLocked(*this, {Sfx("common/audio/level3/aud_use_device"), Show(clip), Clip(clip, "mg")}, [this] {
    SetEventDone(kDeviceUse);
    CallEventHandler(Cat(kDeviceUse, "_loc"));
    // Restore comes before PrepareFight because it gives fight_ its wave, which PrepareFight needs
    // to pick the ambience.
    Restore(Saved());
    Begin();
    PrepareFight();
  });
  return true;
}

void Finale::ShowDeviceUsed() {
  // Only the story deletes these two nodes. A replay keeps the use place, whose press handler
  // BindHandlers has set just before.
  if (!IsReplay()) RunSteps(*this, {Delete(use_place_, Node("anm", "mg"))});
  RunSteps(*this, {Set(amulet_, {prop::input = true, prop::alp = 1}),
                   Show(Node("anm", "mg_stat"), Node("anm", "mg1"))});
}

void Finale::ReactToPress() {
  if (fighting_) return;  // The ghost is busy throwing.
  if (!IsReplay()) {
    ShowBbt("bbt_finale_use_stoppsychicdevice");
    PlaySfx("common/audio/level3/aud_xx_murrey");
  }
  RunLocked(*this, {Hide(ghost_), Show(ghost_reacts_), Clip(ghost_reacts_, "men1"), Hide(ghost_reacts_)},
            [this] {
              // Asked a second time because a wave may have started while the clip ran; from then
              // on StartWave and Throw decide whether the idle ghost is seen.
              if (!fighting_) RunSteps(*this, {Show(ghost_)});
            });
}

// The camera leans into the ghost as it rises out of the psychic.
void Finale::PlayReincarnation() {
  // Zoom and slide share their key times, so that the camera moves as one. The zoom is the one
  // step of the three outside Meanwhile, so its 5.9 seconds set the length, and the subtitle is
  // hidden shortly before, at 5.4.
  const Step zoom = Tween(
      root_, Channel::scale_xy,
      {{0, kLinear, 1, 1}, {0.5, kLinear, 1.12, 1.12}, {5.5, kLinear, 1.14, 1.14}, {5.9, kLinear, 1, 1}});
  RunSteps(
      *this,
      {ScriptedScene(
           {"aud_transmigration_of_souls", "voc/aud_transmigration_of_souls_voc"},
           {"sub_finale_reincarnation", 0.4},
           {Meanwhile(Tween(root_, Channel::pos_x,
                            {{0, kLinear, 0}, {0.5, kLinear, -60}, {5.5, kLinear, -60}, {5.9, kLinear, 0}})),
            Meanwhile(Sequence({Wait(kSubtitleHide), [this] { interface().DialogVideoSubtitleHide(); }})),
            zoom}),
       [this] {
         // A skipped zoom stops where it stands.
         scene.StopTween(root_, Channel::scale_xy);
         scene.StopTween(root_, Channel::pos_x);
         scene.SetSceneProps(root_, {prop::pos_x = 0, prop::scale_x = 1, prop::scale_y = 1});
       },
       Remark("bbt_finale_see_reincarnation"),
       [this] {
         // The event is marked done only after the film and the remark, and it is this mark that
         // OnEnter hands to PlanEntry. The handler then deletes the film's node.
         SetEventDone(kReincarnation);
         CallEventHandler(kReincarnation);
         audio().PlayMusEnv("common/audio/aud_tention3_mus", /*loop=*/false);
       }});
}

void Finale::PlayOutro() {
  RunSteps(*this,
           {CutScene(Node("vid", "outro"), {"aud_psychicslair_outro3", "voc/aud_psychicslair_outro3_voc"}),
            HudVisible(true, 0.6), [this] {
              // Marked before the room changes, so that the next entry here is planned with the
              // outro already seen.
              SetEventDone(kOutro);
              CallEventHandler(kOutro);
              scene.SetSceneProps(root_, {prop::color_r = 1, prop::color_g = 1, prop::color_b = 1});
              bonus_rooms().EnterBonusRm("rm_credits");
            }});
}

// ---- The fight.

void Finale::PrepareFight() {
  // Input stays locked for the short wait, and the amulet is made invisible first so that it can
  // fade in with the first wave.
  Lock(true);
  audio().PlayAudio(AudioChannel::env, Wave(fight_.wave()), /*loop=*/true, 0.2);
  scene.SetSceneProps(amulet_, {prop::alp = 0});
  DelayFunc(kAmuletWait, [this] {
    Lock(false);
    StartWave();
    // Has to follow StartWave, which sets the amulet's alp to 1 and would otherwise overwrite the
    // start of the fade.
    Fade(amulet_, 0, 1, kAmuletFade);
  });
}

void Finale::StartWave() {
  // Clears whatever an earlier wave left in flight, so a wave can be started over at any point. It
  // also sets fighting_ to false and raises run_, so both the flag below and the timer's copy of
  // run_ must come after it.
  StopThrows();
  fighting_ = true;
  fight_.StartWave();
  scene.SetSceneProps(Node("txt", "wave"), {prop::text = Cat("str_finale_wave_", fight_.wave())});
  RunSteps(*this, {Hide(ghost_throws_, skull_picture_), Show(ghost_),
                   Set(amulet_, {prop::alp = 1, prop::input = true}), InputOn(cursor_area_)});
  // Within the field that the skulls fly to, clear of the HUD when the pointer strays below it.
  scene.FollowPointer(amulet_, true, scene.FieldBounds(cursor_area_));
  // The timer keeps the run number of its own wave. If it holds 4 and a restart raises run_ to 5,
  // the old timer finds a different number and throws nothing.
  DelayFunc(
      rules::kRising,
      [this, run = run_] {
        if (run == run_) Throw();
      },
      group_, Node("tmr", "rising"));
}

void Finale::Throw() {
  PlaySfx("common/audio/level3/aud_murrey_shot");
  RunSteps(*this, {Hide(ghost_), Set(ghost_throws_, {prop::alp = 1, prop::frame = 0, prop::visible = true})});
  scene.PlayClip(ghost_throws_, "throw");
  const Point target = rules::DrawTarget(random);
  // One flight time serves both the skull's path and its growth, so the skull is at its target
  // when the growth ends and calls Land. Tweens of different length would judge the catch at the
  // wrong place.
  const double flight = rules::FlightTime(fight_.wave());
  scene.TweenProperty(
      skull_, Channel::pos_xy,
      {{0, kLinear, rules::kThrowPoint.x, rules::kThrowPoint.y}, {flight, kLinear, target.x, target.y}});
  scene.SetSceneProps(skull_picture_, {prop::visible = true, prop::active = true});
  scene.TweenProperty(skull_picture_, Channel::alp, {{0, kEaseBoth, 0}, {kSkullFade, kEaseBoth, 1}});
  // The landing is marked at once, so that the player can bring the amulet there in time.
  scene.SetSceneProps(landing_mark_, {prop::pos_x = target.x, prop::pos_y = target.y});
  scene.TweenProperty(landing_mark_, Channel::alp, {{0, kEaseBoth, 0}, {kSkullFade, kEaseBoth, 1}});
  // Growing from 1 to 2 makes the skull seem to come nearer. This tween carries the landing, so
  // stopping the throw means stopping it as well as the path, as StopThrows does.
  scene.TweenProperty(skull_picture_, Channel::scale_xy,
                      {{0, kLinear, 1, 1}, {flight, kLinear, kSkullGrowth, kSkullGrowth}},
                      [this, run = run_] {
                        if (run == run_) Land();
                      });
  Lock(false);
  PlaySfx("level3/sfx/aud_fight3");
}

// Only where the skull ends its flight counts: the amulet may cross its path on the way.
void Finale::Land() {
  RunSteps(*this, {Hide(ghost_throws_), Show(ghost_)});
  scene.SetSceneProps(skull_picture_, {prop::alp = 0});
  scene.SetSceneProps(landing_mark_, {prop::alp = 0});
  if (scene.NodesOverlap(skull_, catcher_)) {
    PlaySfx("common/audio/level3/aud_player_shot");
    // Each pair covers two lights: pair 2 gives 2 * 2 - 1 = 3 and 2 * 2 = 4. A catch must always
    // name its pair, since pair_on is read without a test.
    const rules::Landing landing = fight_.Catch();
    for (const int n : {2 * *landing.pair_on - 1, 2 * *landing.pair_on})
      scene.SetSceneProps(CatchLight(n), {prop::visible = true});
    return GoOn(landing);
  }
  PlaySfx("common/audio/level3/aud_getting_hurt");
  // Unlike a catch, a miss may have no pair to put out, so pair_off is tested first.
  const rules::Landing landing = fight_.Miss();
  if (landing.pair_off) {
    for (const int n : {2 * *landing.pair_off - 1, 2 * *landing.pair_off})
      scene.SetSceneProps(CatchLight(n), {prop::visible = false});
  }
  scene.SetSceneProps(hurt_, {prop::active = true, prop::visible = true});
  // The two keys at 0.8 make the flash jump from 0.6 back to 1, which reads as a second beat. The
  // next throw waits for the whole 1.2 seconds, while after a catch it follows at once.
  scene.TweenProperty(
      hurt_, Channel::alp,
      {{0, kLinear, 0}, {0.4, kLinear, 1}, {0.8, kLinear, 0.6}, {0.8, kLinear, 1}, {1.2, kLinear, 0}},
      [this, run = run_, landing] {
        if (run == run_) GoOn(landing);
      });
}

void Finale::GoOn(const rules::Landing& landing) {
  if (!landing.wave_won) return Throw();
  // Restore passes this level to SetWave, so a reload resumes at the wave reached here instead of
  // the first.
  Saved().Record("ghostfight").Set("level", fight_.wave());
  // Every wave's ambience is stopped, whichever one was playing, so that the next line never
  // leaves two of them running.
  for (int wave = 1; wave <= rules::kWaves; ++wave) audio().StopAudio(AudioChannel::env, Wave(wave), 0.2);
  audio().PlayAudio(AudioChannel::env, Wave(fight_.wave()), /*loop=*/true, 0.2);
  if (landing.fight_won) return EndFight();
  StartWave();
  scene.SetSceneProps(CatchLight(rules::kLights), {prop::visible = true});
}

// No skull flies, no flash ends and no wave begins once the fight is left, skipped or won.
void Finale::StopThrows() {
  // Raised before the tweens are stopped, so that any callback still to come belongs to an old run
  // and does nothing. The throwing ghost is not hidden here; StartWave sees to that.
  ++run_;
  fighting_ = false;
  scene.StopTween(skull_, Channel::pos_xy);
  scene.StopTween(skull_picture_, Channel::scale_xy);
  scene.StopTween(hurt_, Channel::alp);
  scene.StopTween(landing_mark_, Channel::alp);
  scene.SetSceneProps(hurt_, {prop::alp = 0});
  scene.SetSceneProps(skull_picture_, {prop::alp = 0});
  scene.SetSceneProps(landing_mark_, {prop::alp = 0});
  scene.FollowPointer(amulet_, false);
}

// The amulet flies back to the hand, and the web shows through the fading fight.
void Finale::EndFight() {
  Lock(true);
  StopThrows();
  SetCursor(CURSOR_DEFAULT);
  // StopThrows has just released the amulet from the pointer, so its flight home is started from
  // the pointer's position, where the player last held it.
  const Point from = scene.PointerFieldPos();
  const NodeProps& hand = scene.Props(Node("anm", "hand_amulet"));
  const Point home = Point{hand.pos_x, hand.pos_y} + kHomeFromHand;
  scene.SetSceneProps(amulet_, {prop::pos_x = from.x, prop::pos_y = from.y, prop::input = false});
  scene.TweenProperty(amulet_, Channel::pos_xy,
                      {{0, kLinear, from.x, from.y}, {kAmuletHome, kLinear, home.x, home.y}});
  Fade(Node("anm", "mg1"), 1, 0, kFightFade);
  // The repeated zero holds the web invisible until 1.2, when the amulet is home; only then does
  // it rise to 1.
  scene.TweenProperty(web_group_, Channel::alp,
                      {{0, kLinear, 0}, {kAmuletHome, kLinear, 0}, {kWebShown, kLinear, 1}}, [this] {
                        Lock(false);
                        // The win is written when the web has appeared, not when the last skull is
                        // caught. Until then the saved record still belongs to the fight, and it
                        // must be written before OpenWeb shows the info button.
                        rules::WriteFight(Saved().Record("ghostfight"),
                                          {.first_enter = true, .level = fight_.wave(), .win = true});
                        RunSteps(*this, {Hide(Node("anm", "mg1"), amulet_), InputOff(cursor_area_, amulet_)});
                        OpenWeb();
                        PlaySfx("common/audio/level3/aud_second_part_mg");
                      });
}

// Takes the same way out as a won fight, so the record, the hand-over and the opening of the web
// stay in EndFight alone.
void Finale::SkipFight() {
  StopThrows();
  RunSteps(*this, {Set(group_, {prop::active = false, prop::alp = 0}),
                   Hide(skull_picture_, Node("obj", "amulet_signs"))});
  Lock(true);
  EndFight();
}

// The ambience plays on untouched, as it is started by PrepareFight, GoOn and OnEnter and not by
// StartWave.
void Finale::RestartWave() { StartWave(); }

// ---- The web.

void Finale::BuildWeb() {
  for (int n = 1; n <= rules::kNodes; ++n) {
    scene.DuplicateNode(Node("spr", "web_light"), Cat("_", n), true, web_ropes_);
    scene.SetSceneProps(Light(n), {prop::visible = true, prop::input = true});
    OnPress(Light(n), [this, n] { PressNode(n); });
    HoverCursor(Light(n), CURSOR_HAND);
  }
  for (int j = 1; j <= rules::kRopes; ++j) {
    scene.DuplicateNode(Node("spr", "web_rope"), Cat("_", j), true, web_ropes_);
    // Ropes take no input, so that a press where a rope crosses a node still goes to the node.
    scene.SetSceneProps(Rope(j), {prop::visible = true, prop::input = false, prop::pos_z = -1});
    // A rope runs over each of its own nodes into its middle, and under any other node that it passes.
    const std::array<int, 2> ends = rules::kRopeEnds.at(j - 1);
    for (int end = 0; end < 2; ++end) {
      scene.DuplicateNode(Node("spr", "web_rope"), Cat("_", j, "_tie_", end), true, Light(ends.at(end)));
      // A tie is a child of its node and sits at the node's middle, so it moves and grows with it;
      // LayRopes has only its angle to set.
      scene.SetSceneProps(Tie(j, end), {prop::visible = true, prop::input = false, prop::pos_x = 0,
                                        prop::pos_y = 0, prop::scale_x = kTieLength / 2});
    }
  }
  // A separate loop after the ropes, so that each knot is added to its node later than the ties
  // and lies over them.
  for (int n = 1; n <= rules::kNodes; ++n) {
    scene.CreateSceneNode(Knot(n), NodeKind::spr);
    scene.SetNodeParent(Knot(n), Light(n));
    scene.SetSceneProps(Knot(n), {prop::res = kKnotPicture, prop::input = false});
  }
  LayWeb();
  scene.SetSceneProps(web_group_, {prop::alp = 0});
}

void Finale::LayWeb() {
  for (int n = 1; n <= rules::kNodes; ++n) {
    const Point at = rules::NodePoint(web_.order(), n);
    scene.SetSceneProps(Light(n), {prop::pos_x = at.x, prop::pos_y = at.y});
  }
  // The nodes must be in place first, because LayRopes reads their drawn positions. With 0 seconds
  // left it lays the ropes once and sets no timer.
  LayRopes(0);
  ColourRopes();
}

// Colours follow the order in web_, not the drawn positions. The result tells whether the web is
// solved; EndSwap acts on it, while LayWeb needs only the colours.
bool Finale::ColourRopes() {
  const std::array<bool, rules::kRopes> tangled = rules::Tangled(web_.order());
  for (int j = 1; j <= rules::kRopes; ++j) {
    const std::string picture =
        Cat("assets/levels/level3/mg_finale/layers/mmg_web/line_", tangled.at(j - 1) ? "red" : "green");
    for (const std::string& part : {Rope(j), Tie(j, 0), Tie(j, 1)})
      scene.SetSceneProps(part, {prop::res = picture});
  }
  return rules::IsSolved(web_.order());
}

// The ropes stretch with the nodes as they move, from where the nodes are drawn at this moment.
void Finale::LayRopes(double seconds_left) {
  for (int j = 1; j <= rules::kRopes; ++j) {
    const auto [a, b] = rules::kRopeEnds.at(j - 1);
    const auto at = [this](int n) {
      const NodeProps& node = scene.Props(Light(n));
      return Point{node.pos_x, node.pos_y};
    };
    const Point from = at(a);
    const Point to = at(b);
    const rules::RopeLay lay = rules::Lay(from, to);
    scene.SetSceneProps(Rope(j), {prop::pos_x = lay.x, prop::pos_y = lay.y, prop::ang = lay.ang,
                                  prop::scale_x = lay.scale_x});
    scene.SetSceneProps(Tie(j, 0), {prop::ang = lay.ang});
    // The second tie starts from the other node, so its angle is taken with the points swapped: if
    // the first points right, this one points left.
    scene.SetSceneProps(Tie(j, 1), {prop::ang = rules::Lay(to, from).ang});
  }
  if (seconds_left <= 0) return;
  // Each step calls for the next with 0.01 less, from 0.4 down to zero. A step that comes late
  // does no harm to the picture, since it lays the ropes from wherever the nodes are then.
  DelayFunc(
      kRopeStep, [this, seconds_left] { LayRopes(seconds_left - kRopeStep); }, web_group_,
      Node("tmr", "web"));
}

void Finale::PressNode(int node) {
  PlaySfx("common/audio/level3/aud_clk_chip1");
  // Copied before Click, which may swap the two nodes; the animation below needs the places they
  // had before.
  const rules::Order before = web_.order();
  const rules::Pressed pressed = web_.Click(node);
  const auto grow = [this](int n, double from, double to, Callback end) {
    scene.TweenProperty(Light(n), Channel::scale_xy,
                        {{0, kEaseBoth, from, from}, {kNodeSeconds, kEaseBoth, to, to}}, std::move(end));
  };
  Lock(true);
  ShowSelection();
  // Input is unlocked by the end of the tween, so no second press can arrive while a node is still
  // changing size.
  if (pressed.kind == rules::Press::kSelect) return grow(node, 1, 2, [this] { Lock(false); });
  if (pressed.kind == rules::Press::kDeselect) return grow(node, 2, 1, [this] { Lock(false); });
  PlaySfx("common/audio/level3/aud_chip_replace");
  const Point node_at = rules::NodePoint(before, node);
  const Point other_at = rules::NodePoint(before, pressed.other);
  // The other node was selected earlier and is drawn at scale 2, so it shrinks while the pressed
  // one keeps its size. With node 3 selected and node 5 pressed, 3 shrinks, both trade places, and
  // the end of the shrinking calls EndSwap.
  grow(pressed.other, 2, 1, [this] { EndSwap(); });
  scene.TweenProperty(Light(node), Channel::pos_xy,
                      {{0, kLinear, node_at.x, node_at.y}, {kNodeSeconds, kLinear, other_at.x, other_at.y}});
  scene.TweenProperty(Light(pressed.other), Channel::pos_xy,
                      {{0, kLinear, other_at.x, other_at.y}, {kNodeSeconds, kLinear, node_at.x, node_at.y}});
  LayRopes(kNodeSeconds);
}

void Finale::EndSwap() {
  Lock(false);
  // Sets both nodes exactly on the points of the new order and colours the ropes, which kept their
  // old colours during the move.
  LayWeb();
  // An order that is still tangled is saved and play goes on; a solved one goes straight to the
  // closing animation with input locked again.
  if (!ColourRopes()) return SaveOrder();
  Lock(true);
  WebWinAnim();
}

void Finale::SaveOrder() {
  // Only the order is stored. A selection lives in web_ alone, so it is lost on a reload.
  Saved().Record("unravel").Set("current_list", std::vector<int>(web_.order().begin(), web_.order().end()));
}

void Finale::OpenWeb() {
  const std::string opening = Node("anm", "mg2_open");
  Lock(true);
  scene.SetSceneProps(web_group_, {prop::alp = 1, prop::input = true});
  scene.SetSceneProps(opening, {prop::alp = 1});
  scene.TweenProperty(web_stage_, Channel::alp, {{0, kLinear, 0}, {0.6, kLinear, 0}, {0.9, kLinear, 1}});
  scene.PlayClip(opening, "mg2_open", [this, opening] {
    Lock(false);
    RunSteps(*this,
             {Set(web_stage_, {prop::alp = 1, prop::input = true}), Show(Node("anm", "mg2")), Hide(opening)});
    // The fight's win is already saved by now, so GetInfo answers "2" when the button appears.
    hud_actions().ButtonInfo_Show();
  });
}

// Brings the scene straight to the state in which OpenWeb ends, without its clip, for a web that
// was already open when the puzzle is restored.
void Finale::ShowWeb() {
  StopThrows();
  RunSteps(*this, {Hide(Node("anm", "mg1"), amulet_, Node("anm", "mg2_open")),
                   InputOff(cursor_area_, amulet_), Set(web_stage_, {prop::alp = 1, prop::input = true}),
                   Show(Node("anm", "mg2")), Set(web_group_, {prop::alp = 1, prop::input = true})});
  LayWeb();
  for (int n = 1; n <= rules::kNodes; ++n) {
    // A kept selection must be drawn at 2, because PressNode starts the shrinking of a selected
    // node from that size.
    const double scale = web_.selected() == n ? 2 : 1;
    scene.SetSceneProps(Light(n), {prop::scale_x = scale, prop::scale_y = scale});
  }
  ShowSelection();
}

// The node that waits for its partner is ringed as well as grown, so that a selection left over is seen.
void Finale::ShowSelection() {
  // Run over all nodes, so the ring also leaves the node that had it before. Only the picture
  // changes here; sizes are set by PressNode, Reset and ShowWeb.
  for (int n = 1; n <= rules::kNodes; ++n) {
    scene.SetSceneProps(Light(n), {prop::res = web_.selected() == n ? kSelectedNodePicture : kNodePicture});
  }
}

// Entered with input locked; the web fades with its nodes where they stand.
void Finale::WebWinAnim() {
  const std::string closing = Node("anm", "mg2_fin");
  // The web stops taking input on its own account, since the lock is released at the end of the
  // fade.
  scene.SetSceneProps(web_group_, {prop::input = false});
  RunSteps(*this, {Hide(Node("anm", "mg2")), Show(closing)});
  scene.PlayClip(closing, "mg2_fin");
  scene.TweenProperty(web_group_, Channel::alp, {{0, kEaseBoth, 1}, {kWebFade, kEaseBoth, 0}}, [this] {
    Lock(false);
    // The web's win is recorded before Win is called. The outro then follows in the story only; a
    // replay ends with Win.
    Saved().Record("unravel").Set("win", true);
    const bool story = !IsReplay();
    Win();
    if (story) PlayOutro();
  });
}

}  // namespace

// Finale is in an unnamed namespace, so other files can reach it only through this function and
// the one below.
std::unique_ptr<Place> MakeFinale(Level& level, Variant variant) {
  return std::make_unique<Finale>(level, variant);
}

void WriteFinaleStart(Fields& saved) { Finale::WriteStart(saved); }

}  // namespace qm
