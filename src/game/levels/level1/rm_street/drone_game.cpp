/*
 * Runs a timing game: a marker sweeps along a gauge, and a press near its middle scores a hit.
 * Each shot stops the sweep and plays a clip under a lock, and the callback then wins or starts
 * the sweep again. hits_ is kept in the save between shots, and a miss does not lower it.
 */
#include "game/levels/level1/rm_street/drone_game.h"

#include <cmath>

namespace qm {
namespace {

using namespace steps;

constexpr Name kGame = "obj_street_mmg";
constexpr Name kMarker = "spr_street_mmg_runer";
constexpr Name kSlingshot = "anm_street_shooting";
constexpr int kHitsToWin = 3;
constexpr double kLegSeconds = 1;
// The marker's y, either side of the middle of its gauge.
constexpr double kMarkerReach = 130;
constexpr double kHitReach = 30;
constexpr double kSlingshotTop = 100;
constexpr double kSlingshotBottom = 200;

}  // namespace

DroneGame::DroneGame(StoryRoom& room, Spot& street)
    : RoomPuzzle(room, street, "dron", "use_loadedslingshot") {
  OnPress(kGame, [this] { Dron_Click(); });
  win_show = {StopLoop("aud_dron_env"),       Meanwhile(FadeOut(kGame, 0.3)), Sfx("aud_drone_braking"),
              Hide("vid_street_dron_static"), Show("vid_street_dron_crash"),  Movie("vid_street_dron_crash")};
  win.HintAt(kGame)
      .Loc(Delete(kGame, "obj_street_dron"),
           Enable("gzz_street_mailbox", "gzz_street_scooter", "gzz_street_doorphone", "gzz_street_shop"))
      .Then(Cue("common/audio/aud_danger3_mus"), KeyTaskNext("see_finddron", "see_lillyshouse"));
}

void DroneGame::Restore(const Fields& saved) {
  // The range stops at 2 because three hits are a win and are never saved as a count. A missing or
  // bad value becomes 0 and is written back.
  SetHits(saved.Int("states", 0, kHitsToWin - 1).value_or(0));
  Saved().Set("states", hits_);
  if (IsEventDone("use_loadedslingshot")) Dron_StartRuner();
}

void DroneGame::ShowSolved() { SetHits(kHitsToWin); }

void DroneGame::Skip() {
  // The lamps are filled first, so that the shot that follows finds three hits and ends in Win.
  ShowSolved();
  Dron_Update();
}

// Plays out as a miss: the sweep starts over and the hits stay.
void DroneGame::Reset() { ResetShot(); }

void DroneGame::Dron_StartRuner() {
  // Each loop ends where it began, after two seconds, so it repeats without a jump. Both nodes
  // share the timing and move in step.
  const auto sweep = [this](Name node, double from, double to) {
    scene.TweenProperty(
        node, Channel::pos_y,
        {{0, kEaseBoth, from}, {kLegSeconds, kEaseBoth, to}, {2 * kLegSeconds, kEaseBoth, from}}, {},
        {.loop = true});
  };
  sweep(kMarker, -kMarkerReach, kMarkerReach);
  sweep(kSlingshot, kSlingshotTop, kSlingshotBottom);
}

// The limit itself misses: 29 from the middle hits, 30 does not.
bool DroneGame::Dron_CheckArea() const { return std::abs(scene.Props(kMarker).pos_y) < kHitReach; }

void DroneGame::Dron_Click() {
  if (!Dron_CheckArea()) return ResetShot();
  PlaySfx("common/audio/aud_guidance");
  SetHits(hits_ + 1);
  Dron_Update();
}

void DroneGame::Dron_Update() {
  Shoot(true, "aud_dron_shot_target", [this] {
    if (hits_ == kHitsToWin) return Win();
    Saved().Set("states", hits_);
    Dron_StartRuner();
  });
}

void DroneGame::ResetShot() {
  Shoot(false, "aud_dron_shot_miss", [this] {
    scene.SetSceneProps("anm_street_charge", {prop::alp = 0});
    Dron_StartRuner();
  });
}

void DroneGame::Shoot(bool hit, Name sound, Callback end) {
  // Stopping the tweens first leaves the marker where the press caught it while the clip plays.
  for (const Name node : {kMarker, kSlingshot}) scene.StopTween(node, Channel::pos_y);
  scene.SetSceneProps("obj_street_shot_hit", {prop::alp = hit ? 1 : 0});
  scene.SetSceneProps("obj_street_shot_miss", {prop::alp = hit ? 0 : 1});
  RunLocked(*this, {Sfx(sound), Clip(kSlingshot, "shooting")}, std::move(end));
}

void DroneGame::SetHits(int hits) {
  hits_ = hits;
  // Sets each lamp both ways, so a lower count also turns lamps off: 2 lights the first two and
  // darkens the third.
  for (int lamp = 1; lamp <= kHitsToWin; ++lamp)
    scene.SetSceneProps(Cat("spr_street_mmg_panel_2_task_", lamp), {prop::alp = lamp <= hits ? 1 : 0});
}

}  // namespace qm
