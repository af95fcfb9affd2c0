// Madame Ruzazo's lair under the abandoned house: the steaming radiator that hides a lever, and the sealed
// door overgrown with roses, which the three gears and the lever open into the finale.
#include "game/levels/common/story_room.h"
#include "game/levels/level3/places.h"
#include "game/shared/level.h"

#include <cmath>

namespace qm {
namespace {

using namespace steps;

constexpr Name kFinaleGate = "gmg_psychicslair_finale";
constexpr Name kFinaleGlow = "spr_psychicslair_finale_focus";

class PsychicsLair : public StoryRoom {
 public:
  explicit PsychicsLair(Level& level) : StoryRoom(level, "rm_psychicslair") {}

 private:
  void Describe() override {
    first_entry = {KeyTaskNext("opn_abandonedhouse", "opn_psychicslair"),
                   Cue("common/audio/aud_danger2_mus")};
    each_entry = {Ambience({"aud_psychicslair_env"}), Unless({"use_cloth3"}, {StartLoop("aud_steam_env")})};
    on_close = {Unless({"use_cloth3"}, {StopLoop("aud_steam_env")})};

    DescribeRadiator();
    DescribeWall();
    Take("get_ruzazobracelet", here, "spr_psychicslair_ruzazobracelet")
        .Loc(Delete("gfx_psychicslair_ruzazobracelet"));
    CollectItem("get_collect_item_3_1");
    MorphItem("get_collect_morph_item_3_3");
    DescribeFinaleDoor();
  }

  void DescribeRadiator() {
    Spot& radiator = AddCloseUp("zz_radiator", {"get_lever_3", "use_pliers2", "use_cloth3"},
                                {.frame = FrameKind::under_frame});
    LiftCloseButton(radiator);
    PuzzlePiece(24, radiator);

    constexpr Name kRag = "anm_radiator_rag";
    Use("use_cloth3", radiator)
        .Play(Sfx("aud_use_cloth3_psychicslair"), Show(kRag), Clip(kRag, "rag"))
        .Loc(Delete("anm_psychicslair_battery"), Show("spr_psychicslair_radiator_rag"))
        .Zz(Enable("obj_radiator_use_pliers"), Delete("anm_radiator_steam", "obj_radiator_use_cloth3"),
            Show(kRag), Pose(kRag, 600))
        .Then(StopLoop("aud_steam_env"));

    constexpr Name kPliers = "vid_radiator_use_pliers";
    constexpr Name kPen = "anm_radiator_xx_pen";
    Use("use_pliers2", radiator)
        .Item("inv_pliers")
        .On("obj_radiator_use_pliers")
        .Needs({"use_cloth3"})
        .Play(Sfx("aud_use_pliers_psychicslair"), Hide(kPen), Show("spr_radiator_lever_3", kPliers),
              Movie(kPliers))
        .Zz(Enable("spr_radiator_lever_3"), Delete("obj_radiator_use_pliers", kPliers, kPen))
        .Refusal("bbt_radiator_use_pliers", "aud_xx_radiator_pen", Clip(kPen, "xx_pen"));

    Take("get_lever_3", radiator, "spr_radiator_lever_3")
        .Item("inv_lever_3")
        .Loc(Delete("spr_psychicslair_radiator_item"))
        .Zz(Delete("gfx_radiator_lever_3"));
  }

  void DescribeWall() {
    Spot& wall = AddCloseUp("zz_wall3", {"use_gear33", "use_antirosepray", "use_lever_3"},
                            {.frame = FrameKind::not_frame, .button = Point{210, -230}});

    constexpr Name kSpray = "anm_wall3_spray";
    constexpr Name kSmog = "anm_wall3_static_smog";
    Use("use_antirosepray", wall)
        .Play(Sfx("aud_use_antirosepray_psychicslair"), Hide("anm_wall3_static_roses"), Show(kSpray),
              Meanwhile(Tween(kSmog, Channel::alp, {{0, kLinear, 1}, {3.0, kLinear, 1}, {5.5, kLinear, 0}})),
              Clip(kSpray, "spray"))
        .Loc(Show("spr_psychicslair_wall3_rose"), Delete("anm_psychicslair_roses", "anm_psychicslair_smog"))
        .Zz(Enable("obj_wall3_use_gear33"),
            Delete("obj_wall3_use_antirosepray", kSpray, "anm_wall3_static_roses", kSmog))
        // The remark says the sockets are clear, and takes the place of the one about the roses over them.
        .Then(Remark("bbt_wall3_use_antirosepray_done"))
        // The roses cover the gears' sockets: a press on them says what has to go first.
        .Refusal("bbt_wall3_use_antirosepray", "common/audio/level1/aud_xx_bush");

    constexpr Name kGears = "anm_wall3_gears";
    Use("use_gear33", wall)
        .Needs({"get_gear13", "get_gear23", "get_gear33", "use_antirosepray"})
        .Play(Sfx("aud_use_gear33_psychicslair"), Clip(kGears, "gears"))
        .Loc(Show("spr_psychicslair_wall3_gears"))
        .Zz(Enable("obj_wall3_use_lever_3"), Delete("obj_wall3_use_gear33", "anm_wall3_gears_xx"),
            Pose(kGears, 600))
        .Refusal("bbt_wall3_use_gear33", "aud_xx_wall3_gears", Clip("anm_wall3_gears_xx", "gears_xx"));

    // The handle turns, the lamps above the door run round, and the door opens.
    constexpr Name kHandle = "anm_wall3_handle";
    constexpr Name kLamp = "anm_wall3_lamp";
    constexpr Name kLamp1 = "anm_wall3_lamp1";
    constexpr Name kOpen = "anm_wall3_open";
    Use("use_lever_3", wall)
        .Item("inv_lever_3")
        .On("obj_wall3_use_lever_3")
        .Needs({"use_gear33"})
        .Play(Sfx("aud_use_lever_3_psychicslair"), Clip(kHandle, "handle"), Show(kLamp),
              Hide("anm_wall3_door", kHandle, kGears), Show(kLamp1), Sfx("aud_open_metal_door"),
              Meanwhile(Clip(kLamp1, "lamp1")), Clip(kLamp, "lamp"), Hide(kLamp, kLamp1), Show(kOpen),
              Clip(kOpen, "open"))
        .Loc(Delete("spr_psychicslair_wall3_close"), Show("spr_psychicslair_wall3_open"), Enable(kFinaleGate))
        .Zz(Delete("obj_wall3_use_lever_3"))
        // The remark says the door is open, and takes the place of the one about the empty slot.
        .Then(Remark("bbt_wall3_use_lever_3_done"))
        .Refusal("bbt_wall3_use_lever_3", "aud_xx_wall3_handle", Clip("anm_wall3_handle_xx", "handle_xx"));
  }

  // The door glows while the pointer is over it, as far as it had faded.
  void DescribeFinaleDoor() {
    PlayGate("win_finale", "mg_finale");
    const auto fade_to = [this](double to) {
      const double from = scene.Props(kFinaleGlow).alp;
      RunSteps(*this, {Tween(kFinaleGlow, Channel::alp,
                             {{0, kEaseOut, from}, {std::abs(to - from) * 0.3, kEaseOut, to}})});
    };
    OnHover(
        kFinaleGate,
        [this, fade_to] {
          SetCursor(CURSOR_LOUPE);
          fade_to(1);
        },
        [this, fade_to] {
          SetCursor(CURSOR_DEFAULT);
          fade_to(0);
        });
  }
};

}  // namespace

std::unique_ptr<Place> MakePsychicsLair(Level& level) { return std::make_unique<PsychicsLair>(level); }

}  // namespace qm
