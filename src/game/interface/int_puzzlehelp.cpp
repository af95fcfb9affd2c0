#include "game/interface/int_puzzlehelp.h"

#include <algorithm>

#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/place.h"
#include "game/shared/room.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_puzzlehelp";
constexpr Name kText = "txt_int_puzzlehelp_panel";
constexpr Name kSkipButton = "obj_int_puzzlehelp_button_skip";
constexpr Name kChargeTimer = "tmr_int_puzzlehelp_reload";
constexpr Name kClickSound = "common/audio/aud_click_menu";
constexpr GridLayout kFrame{
    .corner = {88, 88}, .mid = {8, 8}, .w = {.fixed = 490}, .h = {.border = 100, .min = 210, .max = 500}};
constexpr double RELOAD_TIME = 15;
constexpr double RELOAD_FRAME = 3600;
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double kRefreshSeconds = 0.03;

}  // namespace

void IntPuzzleHelp::Init() {
  for (const Name button : {"skip", "close"}) {
    HoverGlow{Cat("spr_int_puzzlehelp_", button, "_focus"), Cat("anm_int_puzzlehelp_", button, "_focus")}
        .Bind(*this, Cat("obj_int_puzzlehelp_button_", button));
  }
  OnPress(kSkipButton, [this] { Skip(); });
  for (const Name way_out : {"obj_int_puzzlehelp_button_close", "obj_int_puzzlehelp_back"})
    OnPress(way_out, [this] { Hide(); });
}

void IntPuzzleHelp::Show(std::string_view text_id, Point position) {
  if (!shown_) interface().AddIntToList(root());
  shown_ = true;
  scene.SetSceneProps(kText, {prop::text = text_id});
  FrameGridSet(scene, "int_puzzlehelp_panel", kFrame, GetParamsForGrid(kFrame, scene.DrawSize(kText)));
  scene.SetSceneProps(root(), {prop::pos_x = position.x, prop::pos_y = position.y});
  SetLive(kBody, true);
  Fade(kBody, 0, 1, SHOW_ANIM_TIME, {}, kEaseBoth);

  const bool may_skip = profile_data.Allows(&CustomMode::skip);
  scene.SetSceneProps(kSkipButton, {prop::visible = may_skip, prop::input = may_skip});
  if (may_skip) RefreshCharge();
}

void IntPuzzleHelp::Hide() {
  if (!shown_) return;
  shown_ = false;
  interface().RemoveIntFromList();
  PlaySfx(kClickSound);
  HideBody(kBody, Channel::alp, {{0, kEaseBoth, 1}, {SHOW_ANIM_TIME, kEaseBoth, 0}});
}

double IntPuzzleHelp::GetTimeFull() const { return RELOAD_TIME; }
double IntPuzzleHelp::GetTimeRemain() const { return std::max(scene.Props(kChargeTimer).time, 0.0); }

void IntPuzzleHelp::Reload(double time_remain) {
  scene.SetSceneProps(kChargeTimer, {prop::playing = true, prop::time = RELOAD_TIME * time_remain});
  RefreshCharge();
}

void IntPuzzleHelp::RefreshCharge() {
  const double to_wait = GetTimeRemain() / RELOAD_TIME;
  const bool charging = to_wait > 0;
  scene.SetScenePropsBatch({{"anm_int_puzzlehelp_skip_load", {prop::frame = (1 - to_wait) * RELOAD_FRAME}},
                            {"spr_int_puzzlehelp_button_skip_active", {prop::alp = charging ? 0 : 1}}});
  if (!charging) return;
  scene.SetSceneProps("tmr_int_puzzlehelp_reload_anim", {prop::time = kRefreshSeconds, prop::playing = true,
                                                         prop::endtrig = [this] { RefreshCharge(); }});
}

void IntPuzzleHelp::Skip() {
  PlaySfx(kClickSound);
  auto* puzzle = dynamic_cast<SuperPuzzle*>(room().CurrentPlace());
  if (!puzzle || !Contains(room().GetCurrent(), "mg_superpuzzle")) return;
  if (GetTimeRemain() > 0) return interface().DialogShow("hnt_not_ready");
  puzzle->SkipPuzzle(puzzle->GetCurrentPuzzlepart());
  Entry("win_" + room().CurrentShortName()).skippuzzle_clk = true;
}

}  // namespace qm
