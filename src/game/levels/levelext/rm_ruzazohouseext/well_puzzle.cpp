/*
 * Checks presses on the winch's two arrows against a fixed code of sixteen turns and wins when the
 * last one is in. The member turns_ holds the correct beginning entered so far, and the lamps, the
 * saved state and the test for winning all read it. A press goes to ClkArrow, which either clears
 * turns_ or dims the arrows, plays the turn, and then saves or wins. Restore refills turns_ from a
 * save, and Skip reaches Win without the code.
 */
#include "game/levels/levelext/rm_ruzazohouseext/well_puzzle.h"

#include <algorithm>

namespace qm {
namespace {

using namespace steps;

constexpr Name kGroup = "obj_wellext_mmg";
constexpr Name kDirs[] = {"left", "right"};

std::string Lamp(int lamp) { return Cat("spr_wellext_mmg_done_", lamp); }
std::string Wheel(Name dir, int part) { return Cat("anm_wellext_mmg_", dir, part); }
std::string Arrow(Name dir) { return Cat("spr_wellext_mmg_arrow_", dir); }
std::string Focus(Name dir) { return Arrow(dir) + "_focus"; }

}  // namespace

// Four turns left, eleven right and one left, built on the first call and shared by reference
// after that.
const std::vector<std::string>& WellPuzzle::Code() {
  static const std::vector<std::string> code = [] {
    std::vector<std::string> turns(4, "left");
    turns.insert(turns.end(), 11, "right");
    turns.emplace_back("left");
    return turns;
  }();
  return code;
}

WellPuzzle::WellPuzzle(StoryRoom& room, Spot& well)
    : RoomPuzzle(room, well, "wellext", "use_bucketwishholesext") {
  for (const Name dir : kDirs) {
    OnPress(Arrow(dir), [this, dir = std::string(dir)] { ClkArrow(dir); });
    OnHover(
        Arrow(dir),
        [this, dir = std::string(dir)] {
          SetCursor(CURSOR_HAND);
          // Noted even during a turn, when sound and glow are skipped, so that ArrowsTake can
          // light the arrow under the cursor once the wheel stops.
          hovered_ = dir;
          if (turning_) return;
          PlaySfx("common/audio/level1/aud_light_quiet");
          FadeAtPace(Focus(dir), 1, MOUSE_OVER_ANIM_TIME, {}, kEaseBoth);
        },
        [this, dir = std::string(dir)] {
          SetCursor(CURSOR_DEFAULT);
          hovered_.clear();
          if (turning_) return;
          PlaySfx("common/audio/level1/aud_light_quiet");
          FadeAtPace(Focus(dir), 0, MOUSE_OVER_ANIM_TIME, {}, kEaseBoth);
        });
  }
  // The puzzle folds away and the bucket rises out of the well, the fish flapping in it.
  win_show = {Sfx("aud_get_bucket"), Show("anm_wellext_bucket_up"), Hide(kGroup),
              Clip("anm_wellext_bucket_up", "bucket_up")};
  win.HintAt(kGroup)
      .Loc(Show("spr_ruzazohouseext_wellext_bucket", "spr_ruzazohouseext_wellext_chain3"),
           Delete("spr_ruzazohouseext_wellext_chain2"))
      .Zz(Delete(kGroup, "anm_wellext_bucket_down"), Show("anm_wellext_bucket_up"),
          Pose("anm_wellext_bucket_up", 700), Reveal("spr_wellext_fishext"));
}

// Only a beginning of the code is ever saved; anything else starts the wheel afresh.
void WellPuzzle::Restore(const Fields& saved) {
  const auto turns = saved.Texts("state");
  const auto& code = Code();
  // The length is tested first, so std::equal cannot run past the end of the code. A full list of
  // sixteen is turned down as well, since a finished code goes to Win and not to Save.
  const bool sound =
      turns && turns->size() < code.size() && std::equal(turns->begin(), turns->end(), code.begin());
  turns_ = sound ? *turns : std::vector<std::string>{};
  Save();
  ShowLamps();
}

void WellPuzzle::Save() { Saved().Set("state", turns_); }

void WellPuzzle::ShowLamps() const {
  for (int lamp = 1; lamp <= kLamps; ++lamp)
    scene.SetSceneProps(Lamp(lamp),
                        {prop::alp = std::cmp_less_equal(kLampAt[lamp - 1], turns_.size()) ? 1 : 0});
}

void WellPuzzle::ClkArrow(const std::string& dir) {
  const auto& code = Code();
  turns_.push_back(dir);
  // After four lefts, a fifth makes the size 5 and is compared with code[4], which is "right", so
  // all five are dropped. The wrong press does not count as the first turn of a new try.
  if (turns_.size() > code.size() || code[turns_.size() - 1] != dir) {
    // The chain slips back: the lamps go out and the code must be begun again.
    turns_.clear();
    Save();
    ShowLamps();
    return;
  }
  ShowLamps();
  ArrowsTake(false);
  RunLocked(
      *this,
      {Hide(Wheel("right", 2), Wheel("right", 1), Wheel("left", 2), Wheel("left", 1)), Sfx("aud_turn_wheel"),
       Show(Wheel(dir, 2), Wheel(dir, 1)), Meanwhile(Clip(Wheel(dir, 1), Cat("mmg_", dir, "1"))),
       Clip(Wheel(dir, 2), Cat("mmg_", dir, "2")), Pose(Wheel(dir, 2), 0), Pose(Wheel(dir, 1), 0)},
      [this] {
        ArrowsTake(true);
        turns_.size() == Code().size() ? Win() : Save();
      });
}

// A press while the wheel is still turning is no turn, so the arrows are seen greyed out, without their glow,
// until it has stopped.
void WellPuzzle::ArrowsTake(bool take) {
  constexpr double kGreyedOut = 0.5;
  turning_ = !take;
  const double shade = take ? 1 : kGreyedOut;
  for (const Name dir : kDirs) {
    scene.SetSceneProps(Arrow(dir), {prop::color_r = shade, prop::color_g = shade, prop::color_b = shade});
    if (!take) {
      // The fade has to be stopped before alp is set to 0, or it could go on and bring the glow
      // back.
      scene.StopTween(Focus(dir), Channel::alp);
      scene.SetSceneProps(Focus(dir), {prop::alp = 0});
    } else if (hovered_ == dir) {
      FadeAtPace(Focus(dir), 1, MOUSE_OVER_ANIM_TIME, {}, kEaseBoth);
    }
  }
}

void WellPuzzle::Skip() {
  constexpr double kSkipDelay = 0.4;
  if (IsEventDone(event())) return;
  RunLocked(*this, {Wait(kSkipDelay)}, [this] { Win(); });
}

}  // namespace qm
