// The mineral factory, where the drained memories are pressed into starstone: the lift up to the control
// room, the furnace where a ring is cast, the engraving machine, the storage lockers and a hatch in the
// floor.
#include "game/levels/common/story_room.h"
#include "game/levels/level2/places.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

// Sets up the factory floor as events that unlock one another across its close-ups. The storage
// gives the stone form and the floppy disk; the form and three pieces of gold make a ring, and the
// ring and the template start the engraving at the machine. The signet that comes out opens the
// way to the control room, whose finds in turn open the last storage door. Most of the order is
// kept by enabling the next object, with Needs where an event depends on earlier ones.
constexpr Name kBolt = "assets/levels/level2/rm_mineralfactory/zz_boilerroom/inv/inv_bolts55";

class MineralFactory : public StoryRoom {
 public:
  explicit MineralFactory(Level& level) : StoryRoom(level, "rm_mineralfactory") {}

 private:
  // The order of play is not the order of these calls. Each helper declares its own close-up and
  // rows, and they meet through event names such as get_ring2 and use_ring2.
  void Describe() override {
    DescribeLift();
    DescribeElevator();
    DescribeBoilerRoom();
    DescribeMachine();
    DescribeStorage();
    DescribeHatch();
    MorphItem("get_collect_morph_item_2_4");
  }

  // on_open is assigned whole here, so a later plain assignment elsewhere would lose the lift
  // scene, the ambience, the fire loop and the return to the machine. That return opens
  // zz_machine, and the close-up's own Open then performs see_machine.
  void DescribeLift() {
    // The machine opens by itself on the way back from a won engraving.
    on_open = {Perform("see_lift"), Ambience({"aud_mineralfactory_env"}), StartLoop("aud_fire_rm_env"),
               IfDone({"win_engraving"},
                      {Unless({"see_machine"}, {[this] { subroom().GotoSubRoom("zz_machine"); }})})};

    // The room's loops start under it, so it leaves music and ambience alone.
    StoryScene("see_lift")
        .Play(ScriptedScene({"aud_opening_door_mineralfactory", "aud_lillyshouse_neighborfulhints_voc"}, {},
                            {Show("anm_mineralfactory_lift"), Clip("anm_mineralfactory_lift", "back")}),
              Remark("bbt_mineralfactory_see_lift"))
        .Loc(Delete("anm_mineralfactory_lift"))
        .Then(KeyTaskNext("see_intro2", "see_lift"), Cue("common/audio/aud_danger3_mus"));
  }

  void DescribeElevator() {
    Spot& elevator = AddCloseUp("zz_elevator", {"get_brokengenerator", "use_signet"});

    // The generator is picked up with dragging off. It gets its badge when the last of the five
    // bolts is found, whichever that is, as get_bolts45 in the post office makes the same check.
    Take("get_brokengenerator", elevator, "spr_elevator_ipbrokengenerator")
        .Inv(Set("inv_brokengenerator", {prop::drag = false}))
        .Loc(Delete("spr_mineralfactory_elevator_ip"))
        .Zz(Delete("gfx_elevator_ipbrokengenerator", "spr_elevator_ipbrokengenerator_shadow"));

    // The signet comes from the engraved ring at the machine, so the whole machine chain lies
    // before this step. The control room behind this exit holds the solvent and the worker token,
    // which the right-hand storage door needs.
    Use("use_signet", elevator)
        .Play(Sfx("aud_use_signet_mineralfactory"), Show("anm_elevator_use_ring"), Hide("anm_elevator_xx"),
              Clip("anm_elevator_use_ring", "ring"), Hide("anm_elevator_use_ring"),
              Show("anm_elevator_bottom"), Clip("anm_elevator_bottom", "bottom"))
        .Loc(OpenExit("grm_mineralfactory_controlroom"), Delete("spr_mineralfactory_elevator_red"),
             Show("spr_mineralfactory_elevator_green"))
        .Zz(Pose("anm_elevator_bottom", 600), Delete("anm_elevator_xx", "obj_elevator_use_signet"))
        .Refusal("bbt_elevator_use_signet", "aud_xx_panel", Clip("anm_elevator_xx", "xx"));
  }

  void DescribeBoilerRoom() {
    // Two strands meet in this view: the fork gets the plaster piece out of the fire, and the
    // stone form with the gold makes the ring. The magnet and the bolt depend on neither.
    Spot& boiler = AddCloseUp("zz_boilerroom", {"get_plasterpiece", "get_magnet", "get_bolts55", "get_ring2",
                                                "use_gold33", "use_fork", "use_stoneform"});
    PuzzlePiece(16, boiler);
    // The roar of the furnace is close by while its door is in view.
    boiler.Open = {StartLoop("aud_fire_zz_env"), StopLoop("aud_fire_rm_env")};
    // This mirrors Open exactly. The room's on_open starts aud_fire_rm_env, so if either half were
    // changed alone, both loops would sound together or the fire would fall silent.
    boiler.Close = {StartLoop("aud_fire_rm_env"), StopLoop("aud_fire_zz_env")};

    // The flames that rear up at a bare hand stay down once the fork has reached in, after a reload too.
    Use("use_fork", boiler)
        .Play(Sfx("aud_use_fork_mineralfactory"), Show("anm_boilerroom_use_fork"),
              Hide("anm_boilerroom_xx_fire", "spr_boilerroom_plasterpiece_embers"),
              Clip("anm_boilerroom_use_fork", "anm_ditail_fork"))
        .Loc(Show("spr_mineralfactory_boilerroom_handle"))
        .Zz(Reveal("spr_boilerroom_plasterpiece"),
            Delete("obj_boilerroom_use_fork", "spr_boilerroom_plasterpiece_embers"),
            Pose("anm_boilerroom_use_fork", 600), Hide("anm_boilerroom_xx_fire"))
        .Then(Perform("get_plasterpiece"))
        .Refusal("bbt_boilerroom_use_fork", "aud_xx_met_amu",
                 Clip("anm_boilerroom_xx_fire", "anm_ditail_hh"));

    // The sprite is revealed by use_fork, which swaps it for the one with embers and then performs
    // this take.
    Take("get_plasterpiece", boiler, "spr_boilerroom_plasterpiece").Zz(Delete("gfx_boilerroom_plasterpiece"));

    // The magnet needs no earlier event in this room; nothing here has to enable or reveal it.
    Take("get_magnet", boiler, "spr_boilerroom_magnet")
        .Loc(Delete("spr_mineralfactory_boilerroom_magnet"))
        .Zz(Delete("gfx_boilerroom_magnet"));

    // The fifth bolt; with the other four the broken generator can be mended.
    Take("get_bolts55", boiler, "spr_boilerroom_bolts55")
        .PieceOf("inv_bolts55")
        .Picture(kBolt)
        .Inv(IfDone({"get_bolts15", "get_bolts25", "get_bolts35", "get_bolts45"},
                    {Badge("inv_brokengenerator", true)}))
        .Loc(Delete("spr_mineralfactory_boilerroom_screw"))
        .Zz(Delete("gfx_boilerroom_bolts55"));

    // The film of the form stays on screen at frame 20 as the end look, until use_gold33 hides it
    // and deletes it. The gold has no target before this, because its object is enabled here.
    Use("use_stoneform", boiler)
        .Play(Sfx("aud_use_stoneform_mineralfactory"), Hide("spr_boilerroom_form_gap"),
              Show("vid_boilerroom_use_form"), Movie("vid_boilerroom_use_form"))
        .Loc(Show("spr_mineralfactory_boilerroom_form"))
        .Zz(Enable("obj_boilerroom_use_gold33"),
            Delete("obj_boilerroom_use_stoneform", "spr_boilerroom_form_gap"),
            Pose("vid_boilerroom_use_form", 20));

    // All three pieces of gold go into the form at once, and come out as a ring.
    Use("use_gold33", boiler)
        .Needs({"use_stoneform", "get_gold33", "get_gold23", "get_gold13"})
        .Play(Sfx("aud_use_gold33_mineralfactory"), Show("vid_boilerroom_use_gold"),
              Movie("vid_boilerroom_use_gold"), Hide("vid_boilerroom_use_gold", "vid_boilerroom_use_form"),
              Show("vid_boilerroom_make_ring", "vid_boilerroom_make_ring_add"),
              Meanwhile(Movie("vid_boilerroom_make_ring_add")), Movie("vid_boilerroom_make_ring"))
        .Loc(Hide("spr_mineralfactory_boilerroom_form"))
        .Zz(Reveal("spr_boilerroom_ring2"),
            Delete("obj_boilerroom_use_gold33", "vid_boilerroom_use_form", "vid_boilerroom_use_gold"),
            Pose("vid_boilerroom_make_ring", 195), Hide("vid_boilerroom_make_ring_add"))
        .Then(Perform("get_ring2"));

    // The ring that the cast left on the table goes with it.
    Take("get_ring2", boiler, "spr_boilerroom_ring2")
        .Zz(Delete("gfx_boilerroom_ring2"), Hide("vid_boilerroom_make_ring"));
  }

  // The events here run in a fixed line: use_generator, clk_wire1, the template and the ring in
  // either order, the engraving, see_machine, get_signet. Between the second of the pair and the
  // win, the room's way into this close-up is switched off and the way into the engraving is on.
  void DescribeMachine() {
    Spot& machine = AddCloseUp("zz_machine",
                               {"see_machine", "get_gold13", "get_signet", "use_template", "use_ring2",
                                "use_generator", "clk_wire1"},
                               {.frame = FrameKind::under_frame});
    // A won engraving plays its result the first time this view opens. The check for see_machine
    // keeps the scene from starting again on later visits.
    machine.Open = {IfDone({"win_engraving"}, {Unless({"see_machine"}, {Perform("see_machine")})})};
    // With the template and the ring in, the machine wants its engraving.
    machine.Close = {IfDone({"use_generator", "use_ring2", "use_template"},
                            {Unless({"win_engraving"}, {GoTo("mg_engraving")})})};
    LiftCloseButton(machine);

    // This gold is sure to be out before the close-up is switched off for the engraving: the ring
    // used below is cast from it, since use_gold33 needs get_gold13.
    Take("get_gold13", machine, "spr_machine_gold13")
        .PieceOf("inv_gold33")
        .Loc(Delete("spr_mineralfactory_machine_gold"))
        .Zz(Delete("gfx_machine_gold13"));

    // The loose wire anm_mashine_wire_hh is what jerks on a refusal, and it stays in place after
    // the generator is in. The wire can be plugged only then, because its input is switched on in
    // this end look.
    Use("use_generator", machine)
        .Play(Sfx("aud_use_generator_mineralfactory"), Show("anm_machine_generator"),
              Clip("anm_machine_generator", "anm_generator"))
        .Loc(Show("spr_mineralfactory_machine_generator"))
        .Zz(Pose("anm_machine_generator", 600), Delete("obj_machine_use_generator"),
            InputOn("obj_machine_clk_wire1"))
        .Refusal("bbt_machine_use_generator", "aud_xx_cable",
                 Clip("anm_mashine_wire_hh", "anm_mashine_wire_hh"));

    // The plugged wire is part of the end look, so that a reload does not show it hanging loose.
    Click("clk_wire1", machine, "obj_machine_clk_wire1")
        .Play(Sfx("aud_ins_plast"), Hide("anm_mashine_wire_hh"), Show("anm_mashine_wire"),
              Clip("anm_mashine_wire", "anm_mashine_wire"))
        .Loc(Show("spr_mineralfactory_machine_wire_on", "spr_mineralfactory_machine_light"),
             Delete("spr_mineralfactory_machine_wire_off"))
        .Zz(InputOn("obj_machine_use_template", "obj_machine_use_ring2"), Delete("obj_machine_clk_wire1"),
            Hide("anm_mashine_wire_hh"), Pose("anm_mashine_wire", 600));

    // The template and the ring go in either order; the second sends the player to the engraving.
    const auto second_of_pair = [](Name other) {
      // With the template in first, the check for use_ring2 fails and nothing changes. When the
      // ring follows, its check finds use_template done, enables the engraving's gate and turns
      // off the close-up's. Both properties are cleared, so that gate neither works nor takes a
      // press until win_engraving enables it again.
      return IfDone({other},
                    {Enable("gmg_mineralfactory_engraving"),
                     Set("gzz_mineralfactory_machine", {prop::active = false, prop::input = false})});
    };
    // Closing the view is also what moves the player on: machine.Close finds the generator, the
    // ring and the template in place with the engraving not yet won, and goes to mg_engraving. The
    // step captures nothing but the room, so its copies stay valid after this method returns.
    const Step close = [this] {
      // The rows below can reach this step with no close-up open, and then there is nothing to
      // close.
      if (subroom().IsInSubRoom()) subroom().CloseSubRoom();
    };
    // The wire is named as a need although its click also switches on this object's input. The
    // generator need not be named, because the wire cannot be plugged without it.
    Use("use_template", machine)
        .Needs({"clk_wire1"})
        .GateNeeds({"clk_wire1"})
        .Play(Sfx("aud_use_template_mineralfactory"), Show("anm_mashine_use_template"),
              Clip("anm_mashine_use_template", "anm_mashine_card"))
        .Loc(second_of_pair("use_ring2"))
        .Zz(Pose("anm_mashine_use_template", 600), Delete("obj_machine_use_template"))
        .Then(IfDone({"use_ring2"}, {close}));
    // The ring stays posed in the machine at frame 600 after use. It is see_machine that takes it
    // away, when the finished signet replaces it.
    Use("use_ring2", machine)
        .Needs({"clk_wire1"})
        .GateNeeds({"clk_wire1"})
        .Play(Sfx("aud_use_ring2_mineralfactory"), Show("anm_mashine_use_ring"),
              Clip("anm_mashine_use_ring", "anm_mashine_ring"))
        .Loc(second_of_pair("use_template"))
        .Zz(Pose("anm_mashine_use_ring", 600), Delete("obj_machine_use_ring2"))
        .Then(IfDone({"use_template"}, {close}));

    // This undoes the switch made by second_of_pair. Without it the machine's close-up would stay
    // closed to presses after the win.
    PlayGate("win_engraving", "mg_engraving").Loc(Enable("gzz_mineralfactory_machine"));

    // No press starts this scene; machine.Open performs it after the engraving is won. The
    // signet's sprite is revealed before get_signet is performed, so the take finds it there.
    When("see_machine", machine)
        .Play(Sfx("aud_get_ring"), Hide("anm_mashine_use_ring"), Show("anm_mashine_open"),
              Clip("anm_mashine_open", "anm_mashine_ring1"))
        .Loc(Delete("anm_mashine_use_ring"), Pose("anm_mashine_open", 600), Reveal("spr_machine_signet"))
        .Then(Perform("get_signet"));

    // The signet is used at the elevator, where it opens the exit to the control room.
    Take("get_signet", machine, "spr_machine_signet").Zz(Delete("gfx_machine_signet"));
  }

  void DescribeStorage() {
    // The lamp starts two separate lines. On one side clk_storage1, clk_storage2 and clk_storage3
    // follow one another; on the other the solvent and then the token open the right-hand door.
    // Neither line waits for the other.
    Spot& storage =
        AddCloseUp("zz_storage",
                   {"clk_storage3", "clk_storage2", "clk_storage1", "get_floppydisk", "get_stoneform",
                    "get_screwgun", "get_windowmop", "use_uvlamp", "use_solvent", "use_workertoken"},
                   {.frame = FrameKind::under_frame});

    // The dark layer's clip runs alongside the lamp's, so the darkness changes while the lamp is
    // being placed. The end look then switches on the first locker and the solvent's target
    // together; the lamp itself comes from the desk in the post office.
    Use("use_uvlamp", storage)
        .Play(Sfx("aud_use_uvlamp_mineralfactory"), Meanwhile(Clip("anm_storage_lamp_dark", "dark")),
              Clip("anm_storage_lamp", "lamp"))
        .Loc(Delete("spr_mineralfactory_storage_dark"),
             Show("spr_mineralfactory_storage_lamp", "spr_mineralfactory_storage_lamp_light"))
        .Zz(Delete("obj_storage_use_uvlamp", "anm_storage_lamp_xx", "anm_storage_lamp_dark"),
            Set("anm_storage_lamp", {prop::frame = 700}),
            InputOn("obj_storage_use_solvent", "obj_storage_clk_storage_1"))
        .Refusal("bbt_storage_use_uvlamp", "aud_xx_metal_glow", Clip("anm_storage_lamp_xx", "lamp_xx"));

    // The three clicks are a relay: each deletes its own press area, and the first two switch on
    // the next one. The depth of anm_storage_disk_1 is set here because the next click plays that
    // animation.
    Click("clk_storage1", storage, "obj_storage_clk_storage_1")
        .Play(Sfx("aud_metal_slide"), Clip("anm_storage_open_up", "up_open"))
        .Loc(Delete("spr_mineralfactory_storage_close_1"), Show("spr_mineralfactory_storage_open_1"))
        .Zz(InputOn("obj_storage_clk_storage_2"), Set("anm_storage_open_up", {prop::frame = 800}),
            Delete("obj_storage_clk_storage_1"), Set("anm_storage_disk_1", {prop::pos_z = 10}));

    // The disk's way out is split over two animations. The second is moved under zz_storage before
    // it is shown, so it is in its new place when it first appears.
    Click("clk_storage2", storage, "obj_storage_clk_storage_2")
        .Play(Sfx("aud_get_disket"), Clip("anm_storage_disk_1", "disk_1"),
              MoveUnder("anm_storage_disk_2", "zz_storage"), Show("anm_storage_disk_2"),
              Clip("anm_storage_disk_2", "disk_2"))
        .Zz(InputOn("obj_storage_clk_storage_3"), Reveal("spr_storage_floppydisk"),
            Delete("obj_storage_clk_storage_2"), Pose("anm_storage_disk_2", 500));

    // The disk goes into the desk in the post office, where use_floppydisk releases the template
    // that the machine here needs.
    Take("get_floppydisk", storage, "spr_storage_floppydisk").Zz(Delete("gfx_storage_floppydisk"));

    // The lower locker's input was switched on by clk_storage2, so it opens after the disk has
    // come out, whether or not the disk has been taken.
    Click("clk_storage3", storage, "obj_storage_clk_storage_3")
        .Play(Sfx("aud_open_drawer_metal"), Clip("anm_storage_open_down", "low_open"))
        .Loc(Delete("spr_mineralfactory_storage_close_2"), Show("spr_mineralfactory_storage_open_2"))
        .Zz(Set("anm_storage_open_down", {prop::frame = 500}), Reveal("spr_storage_stoneform"),
            Delete("obj_storage_clk_storage_3"));

    // The shadow is a sprite of its own and has to be deleted with the form, or it would stay
    // behind in the empty locker. The form is used at the furnace.
    Take("get_stoneform", storage, "spr_storage_stoneform")
        .Zz(Delete("gfx_storage_stoneform", "spr_storage_stoneform_shadow"));

    // The door has one rattle animation for its first state and another once the solvent has
    // worked. This event swaps anm_storage_xx_door_1 for anm_storage_xx_door_2, which the token's
    // refusal then plays, so the swap belongs in the end look too.
    Use("use_solvent", storage)
        .Needs({"use_uvlamp"})
        .Play(Sfx("aud_use_solvent_mineralfactory"), Show("anm_storage_solent", "anm_storage_xx_door_2"),
              Hide("anm_storage_xx_door_1"), Clip("anm_storage_solent", "solent"))
        .Zz(Enable("obj_storage_use_workertoken"), Delete("obj_storage_use_solvent"),
            Show("anm_storage_xx_door_2"), Delete("anm_storage_solent", "anm_storage_xx_door_1"))
        .Refusal("bbt_storage_use_solvent", "aud_xx_door_metal_smal",
                 Clip("anm_storage_xx_door_1", "right_xx_1"));

    // The token has no target until the solvent's end look enables it. Opening the door reveals
    // the mop and the screwgun at once, and they can be taken in either order.
    Use("use_workertoken", storage)
        .Needs({"use_solvent"})
        .Play(Sfx("aud_use_workertoken_mineralfactory"), Show("anm_storage_right_open"),
              Hide("anm_storage_xx_door_2"), Clip("anm_storage_right_open", "right_open"))
        .Loc(Delete("spr_mineralfactory_storage_close_3"))
        .Zz(Reveal("spr_storage_windowmop", "spr_storage_ipscrewgun"),
            Delete("obj_storage_use_workertoken", "anm_storage_xx_door_2"),
            Pose("anm_storage_right_open", 800))
        .Refusal("bbt_storage_use_workertoken", "aud_xx_door_metal_smal",
                 Clip("anm_storage_xx_door_2", "right_xx_2"));

    // The screwgun arrives with dragging off; its head is found in the control room's electric
    // cabinet and puts a badge on it.
    Take("get_screwgun", storage, "spr_storage_ipscrewgun")
        .Inv(Set("inv_screwgun", {prop::drag = false}))
        .Loc(Delete("spr_mineralfactory_storage_screw"))
        .Zz(Delete("gfx_storage_ipscrewgun", "spr_storage_ipscrewgun_shadow"));

    // The mop is for the grimy window in the control room, where it uncovers the lightning sign.
    Take("get_windowmop", storage, "spr_storage_windowmop")
        .Loc(Delete("spr_mineralfactory_storage_mop"))
        .Zz(Delete("gfx_storage_windowmop", "spr_storage_windowmop_shadow"));
  }

  void DescribeHatch() {
    // The event use_elf_2_3 does not follow the usual naming: its item is inv_elf2 and its target
    // obj_hatch_use_elf2, so both are given explicitly below. A rename has to keep these apart.
    Spot& hatch = AddCloseUp("zz_hatch", {"get_drivesprocket", "use_elf_2_3", "use_hook"});
    PuzzlePiece(13, hatch);

    // The opened hatch enables obj_hatch_use_elf2, and use_elf_2_3 names use_hook as a need as
    // well, so the elf cannot be sent down a closed shaft.
    Use("use_hook", hatch)
        .Play(Sfx("aud_use_hook_mineralfactory"), Hide("anm_hatch_xx"), Show("anm_hatch_use_hook"),
              Clip("anm_hatch_use_hook", "DoAnim"))
        .Loc(Delete("spr_mineralfactory_hatch_close"), Show("spr_mineralfactory_hatch_open"))
        .Zz(Enable("obj_hatch_use_elf2"), Delete("obj_hatch_use_hook", "anm_hatch_xx"),
            Pose("anm_hatch_use_hook", 600))
        .Refusal("bbt_hatch_use_hook", "aud_xx_hatch_met", Clip("anm_hatch_xx", "xx"));

    // Nib squeezes down the shaft and comes back up with the sprocket.
    Use("use_elf_2_3", hatch)
        .Item("inv_elf2")
        .On("obj_hatch_use_elf2")
        .KeepsItem()
        .Needs({"use_hook"})
        .Play(Remove("inv_elf2"), Sfx("aud_use_elf2_mineralfactory"), Hide("obj_hatch_drivesprocket_mini"),
              Show("vid_hatch_elf"), Movie("vid_hatch_elf"))
        .Zz(Delete("obj_hatch_drivesprocket_mini", "obj_hatch_use_elf2"), Reveal("spr_hatch_drivesprocket"))
        .Then(Give("inv_elf2", "vid_hatch_elf"), Perform("get_drivesprocket"))
        .Refusal("bbt_hatch_use_elf2", "aud_xx_met_disk", Clip("anm_hatch_drivesprocket_xx", "xx_obj"));

    // The elf's event reveals this sprite, gives inv_elf2 back, and then performs the take.
    Take("get_drivesprocket", hatch, "spr_hatch_drivesprocket")
        .Loc(Delete("spr_hatch_drivesprocket_sh"))
        .Zz(Delete("gfx_hatch_drivesprocket"));
  }
};

}  // namespace

// Hands the room to the level as a Place that the caller owns, since the class itself cannot be
// named outside this file.
std::unique_ptr<Place> MakeMineralFactory(Level& level) { return std::make_unique<MineralFactory>(level); }

}  // namespace qm
