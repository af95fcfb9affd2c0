// The abandoned house above the psychic's lair: the fortune-teller's clock, the storage closet that Nib
// lights, the closet with the lift's chain, the painting with its niche, and the lift down to the lair.
#include "game/levels/common/story_room.h"
#include "game/levels/level3/places.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kClosetGate = "gho_abandonedhouse_instoragecloset";
constexpr Name kClockGate = "gmg_abandonedhouse_oldclock";
constexpr Name kLift = "anm_abandonedhouse_elevator";
constexpr Name kLitCloset = "assets/levels/level3/rm_abandonedhouse/zz_storagecloset/back2";

class AbandonedHouse : public StoryRoom {
 public:
  explicit AbandonedHouse(Level& level) : StoryRoom(level, "rm_abandonedhouse") {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_tention4_mus"), KeyTaskNext("see_snooping", "opn_abandonedhouse")};
    each_entry = {Ambience({"aud_abandonedhouse_env"})};
    // Back from the won clock, the lift comes up; a game closed before it arrived plays it again.
    on_open = {IfDone({"win_oldclock"}, {Perform("see_elevator")})};

    DescribeClock();
    DescribeStorageCloset();
    DescribeCloset();
    DescribePicture();
    MorphItem("get_collect_morph_item_3_6");

    StoryScene("see_elevator")
        .Play(Locked({Sfx("aud_lift_chain_movement"), Clip(kLift, "elevator")}))
        .Loc(Pose(kLift, 600), OpenExit("grm_abandonedhouse_psychicslair"));
  }

  // The pocket watch becomes the clock's face, the hand goes on the seer's arm and the finger on the hand,
  // which then points at the hour: the clock can be wound.
  void DescribeClock() {
    Spot& clock =
        AddCloseUp("zz_clock", {"get_deactivationmicrochip", "use_pocketwatch", "use_hand", "use_finger"},
                   {.frame = FrameKind::under_frame});
    LiftCloseButton(clock);

    Take("get_deactivationmicrochip", clock, "spr_clock_deactivationmicrochip")
        .Loc(Delete("spr_abandonedhouse_clock_card"))
        .Zz(Delete("gfx_clock_deactivationmicrochip"));

    Use("use_pocketwatch", clock)
        .Play(Sfx("aud_use_pocketwatch_abandonedhouse"), Hide("anm_clock_xx"), Show("anm_clock_clock"),
              Clip("anm_clock_clock", "clock"))
        .Loc(Show("spr_abandonedhouse_clock_owl"))
        .Zz(Pose("anm_clock_clock", 500), Enable("obj_clock_use_hand"),
            Delete("obj_clock_use_pocketwatch", "anm_clock_xx"))
        .Refusal("bbt_clock_use_pocketwatch", "common/audio/level2/aud_xx_metal_glow_short",
                 Clip("anm_clock_xx", "xx"));

    Use("use_hand", clock)
        .Play(Sfx("aud_use_hand_abandonedhouse"), Hide("anm_clock_xx1"), Show("anm_clock_arm"),
              Clip("anm_clock_arm", "arm"))
        .Loc(Show("spr_abandonedhouse_clock_arm"))
        .Zz(InputOn("obj_clock_use_finger"), Pose("anm_clock_arm", 500),
            Delete("obj_clock_use_hand", "anm_clock_xx1"))
        .Refusal("bbt_clock_use_hand", "common/audio/level2/aud_xx_metal_glow_short",
                 Clip("anm_clock_xx1", "xx1"));

    Use("use_finger", clock)
        .Needs({"use_hand"})
        .Play(Sfx("aud_use_finger_abandonedhouse"), Show("anm_clock_arrow"), Clip("anm_clock_arrow", "arrow"))
        .Loc(Enable(kClockGate), Show("spr_abandonedhouse_clock_arm1"))
        .Zz(Pose("anm_clock_arrow", 500), Delete("obj_clock_use_finger"));

    PlayGate("win_oldclock", "mg_oldclock");
  }

  // A finger props the door's latch; opening the door pulls it out. Inside it is dark until Nib lights it.
  void DescribeStorageCloset() {
    Spot& closet = AddCloseUp("zz_storagecloset", {"clk_storagecloset", "get_finger", "use_elf3_3"});

    Take("get_finger", closet, "spr_storagecloset_finger")
        .Play(Clip("anm_storagecloset_obj", "obj"))
        .Loc(Delete("spr_abandonedhouse_storagecloset_item"))
        .Zz(Delete("gfx_storagecloset_finger"));

    // The finger comes out while the door swings, and input waits for both.
    Click("clk_storagecloset", closet, "obj_storagecloset_clk_door")
        .Play(Together(PerformWithin("get_finger"),
                       Sequence({Sfx("aud_xx_open_door"), Clip("anm_storagecloset_door", "op_door")})))
        .Loc(Delete("spr_abandonedhouse_storagecloset_close"), Show("spr_abandonedhouse_storagecloset_open"))
        .Zz(Delete("obj_storagecloset_clk_door"), Pose("anm_storagecloset_door", 500),
            InputOn("obj_storagecloset_use_elf3"))
        // The closet is black inside: the remark says who can light it.
        .Then(Remark("bbt_storagecloset_clk_storagecloset"));

    // Nib flies in and glows; it is back in the bag once the closet is lit.
    Use("use_elf3_3", closet)
        .KeepsItem()
        .Needs({"clk_storagecloset"})
        .Play(Sfx("aud_use_elf3_abandonedhouse"), Remove("inv_elf3"),
              Meanwhile(Wait(2.7), Set("zz_storagecloset", {prop::res = std::string(kLitCloset)})),
              Show("vid_storagecloset_use_elf"), Movie("vid_storagecloset_use_elf"))
        .Loc(Enable(kClosetGate), Delete("spr_abandonedhouse_storagecloset_dark"))
        .Zz(Set("zz_storagecloset", {prop::res = std::string(kLitCloset)}),
            Delete("obj_storagecloset_use_elf3", "vid_storagecloset_use_elf"))
        .Then(Give("inv_elf3"));

    PlayGate("win_instoragecloset", "ho_instoragecloset");
  }

  // The chain with its hook goes over the closet's pulley: it lifts the lid off the box and lets the lift
  // down its shaft.
  void DescribeCloset() {
    Spot& closet = AddCloseUp("zz_closet", {"get_geometricalkey", "get_hand", "use_chainwithhook"});

    Take("get_geometricalkey", closet, "spr_closet_geometricalkey").Zz(Delete("gfx_closet_geometricalkey"));

    Use("use_chainwithhook", closet)
        .Play(Sfx("aud_use_chainwithhook_abandonedhouse"), Hide("anm_closet_xx_box"),
              Show("anm_closet_chain"), Clip("anm_closet_chain", "chain"))
        .Loc(Delete("spr_abandonedhouse_closet_1"), Show(kLift))
        .Zz(Delete("anm_closet_xx_box"), InputOn("anm_closet_chain"), Pose("anm_closet_chain", 600),
            Reveal("spr_closet_hand"), Show("spr_closet_hand_sh"), Delete("obj_closet_use_chainwithhook"))
        .Refusal("bbt_closet_use_chainwithhook", "aud_xx_chain", Clip("anm_closet_xx_box", "xx_box"));

    Take("get_hand", closet, "spr_closet_hand").Zz(Delete("gfx_closet_hand", "spr_closet_hand_sh"));
  }

  // The painting's torn canvas is mended; then it swings open on the niche behind.
  void DescribePicture() {
    Spot& picture = AddCloseUp("zz_picture", {"get_battery22", "get_antirosepray", "use_pieceofcanvas"});

    Take("get_battery22", picture, "spr_picture_battery22")
        .PieceOf("inv_battery22")
        .Inv(IfDone({"get_battery12"}, {Badge("inv_brokenmetaldetector", true)}))
        .Zz(Delete("gfx_picture_battery22"));

    Take("get_antirosepray", picture, "spr_picture_antirosepray")
        .Loc(Delete("spr_abandonedhouse_picture_item"))
        .Zz(Delete("gfx_picture_antirosepray"));

    Use("use_pieceofcanvas", picture)
        .Play(Sfx("aud_use_pieceofcanvas_abandonedhouse"), Show("anm_picture_obj_part"),
              Clip("anm_picture_obj_part", "obj_part"), Show("anm_picture_open"),
              Hide("anm_picture_xx", "anm_picture_obj_part"), Clip("anm_picture_open", "open"))
        .Loc(Delete("spr_abandonedhouse_picture_close"), Show("spr_abandonedhouse_picture_open"))
        .Zz(Enable("spr_picture_antirosepray", "spr_picture_battery22"),
            Delete("obj_picture_use_pieceofcanvas", "anm_picture_obj_part", "anm_picture_xx"),
            Pose("anm_picture_open", 600))
        .Refusal("bbt_picture_use_pieceofcanvas", "aud_xx_picture", Clip("anm_picture_xx", "xx"));
  }
};

}  // namespace

std::unique_ptr<Place> MakeAbandonedHouse(Level& level) { return std::make_unique<AbandonedHouse>(level); }

}  // namespace qm
