// The factory's control room: the control panel, the display with the Blank's message, the electric cabinet,
// the grimy window, and the cabinet with its spring lock.
#include "game/levels/level2/places.h"
#include "game/levels/level2/rm_controlroom/springs_puzzle.h"
#include "game/rules/game_modes.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Sets up the control room as events that unlock one another: Describe fills in the entry steps
// and leaves the parts of the room to helpers. The helpers do not call one another; the order of
// play comes from objects that one event enables for the next. The cassette brings the message and
// the handle, the handle and the cable enable this gate, and the win behind it leads to the sky
// film. The sign found behind the grime opens the electric cabinet, while the spring taken there
// goes into the other cabinet's lock.
constexpr Name kMiniGameGate = "gmg_controlroom_controlpanel";

class ControlRoom : public StoryRoom {
 public:
  explicit ControlRoom(Level& level) : StoryRoom(level, "rm_controlroom") {}

 private:
  // The helpers fill in Open, Close and the event rows, but first_entry and on_open are assigned
  // whole here. A second plain assignment in a helper would drop the steps that pick up a film
  // left unplayed.
  void Describe() override {
    // The two names are one link of a chain: the factory's lift scene goes from see_intro2 to
    // see_lift, this goes from see_lift to opn_controlroom, and see_sky goes on from
    // opn_controlroom. A renamed link has to change in both places that use it.
    first_entry = {KeyTaskNext("see_lift", "opn_controlroom")};
    // A game may have been closed before a film that was due.
    on_open = {IfDone({"use_cassette"},
                      {Unless({"see_agent_message"}, {[this] { subroom().GotoSubRoom("zz_display"); }})}),
               IfDone({"win_controlpanel"}, {Perform("see_sky")}), Ambience({"aud_controlroom_env"})};

    DescribeControlPanel();
    DescribeDisplay();
    DescribeElectricCabinet();
    DescribeWindow();
    DescribeCabinet();
    MorphItem("get_collect_morph_item_2_5");
    game_modes().RestOnLowEffects(name(), {"anm_controlroom_light"});
  }

  // The mini-game's gate comes on with the second of the panel's two parts, in either order.
  Step PanelReadyOnceDone(Name other) { return IfDone({other}, {Enable(kMiniGameGate)}); }

  void DescribeControlPanel() {
    // The list names the events that happen inside this view. The win is missing from it because
    // PlayGate declares win_controlpanel without a close-up.
    Spot& panel = AddCloseUp("zz_controlpanel", {"get_workertoken", "use_cablescrew", "use_spinhandle"});

    // The token is spent in the mineral factory, where use_workertoken opens the storage door that
    // hides the window mop.
    Take("get_workertoken", panel, "spr_controlpanel_workertoken")
        .Loc(Delete("spr_controlroom_controlpanel_token"))
        .Zz(Delete("gfx_controlpanel_workertoken"));

    // If the cable goes in first, use_spinhandle is not yet done and the gate stays off; the
    // handle's own check then finds use_cablescrew done and enables it. With the handle first, the
    // check below does it instead. Both checks are needed, since either part may come last.
    Use("use_cablescrew", panel)
        .Play(Sfx("aud_use_cablescrew_controlroom"), Hide("anm_controlroom_xx"),
              Show("anm_controlroom_use_cablescrew"), Clip("anm_controlroom_use_cablescrew", "wire1"))
        .Loc(Show("spr_controlroom_controlpanel_wire", "spr_controlroom_controlpanel_included"),
             PanelReadyOnceDone("use_spinhandle"))
        .Zz(Delete("anm_controlroom_xx", "obj_controlpanel_use_cablescrew", "anm_controlroom_add"),
            Show("anm_controlroom_use_cablescrew"), Pose("anm_controlroom_use_cablescrew", 550))
        .Refusal("bbt_controlpanel_use_cablescrew", "aud_xx_cable1", Clip("anm_controlroom_xx", "xx"));

    // The handle is given by the message scene at the display, so in play the panel cannot be
    // completed before the cassette has run.
    Use("use_spinhandle", panel)
        .Play(Sfx("aud_use_spinhandle_controlroom"), Hide("anm_controlroom_xx2"),
              Show("anm_controlroom_use_spinhandle"), Clip("anm_controlroom_use_spinhandle", "toggle_switch"))
        .Loc(PanelReadyOnceDone("use_cablescrew"))
        .Zz(Delete("anm_controlroom_xx2", "obj_controlpanel_use_spinhandle"),
            Show("anm_controlroom_use_spinhandle"), Pose("anm_controlroom_use_spinhandle", 550))
        .Refusal("bbt_controlpanel_use_spinhandle", "aud_xx_metal_glow", Clip("anm_controlroom_xx2", "xx2"));

    // The sky film is not started from here. The win is noticed by on_open, which performs see_sky
    // when the room opens again.
    PlayGate("win_controlpanel", "mg_controlpanel");

    // As the film shows: the panel's screens die and the beam in the window goes out.
    StoryScene("see_sky")
        .Play(CutScene("vid_controlroom_sky",
                       {"aud_controlroom_sky", "common/audio/level2/voc/aud_controlroom_sky_voc"}))
        .Loc(Hide("spr_controlroom_controlpanel_included", "anm_controlroom_beam"))
        .Then(Remark("bbt_controlroom_see_sky"), Ambience({"aud_controlroom_env"}), Brightness(name(), 1),
              Cue("common/audio/aud_tention1_mus"), KeyTaskNext("opn_controlroom", "see_sky"));
  }

  void DescribeDisplay() {
    Spot& display = AddCloseUp("zz_display", {"get_spinhandle", "get_fuse12", "use_cassette", "clk_display"});
    // This is the other half of the recovery in on_open: with the cassette used and the message
    // unseen, the room sends the player to zz_display, and opening that view starts the message.
    display.Open = {IfDone({"use_cassette"}, {Perform("see_agent_message")})};
    // Piece numbers run across the rooms: 12 is in the post office, 13 and 16 are in the mineral
    // factory, 14 is here and 15 is in the cabinet below. A new piece needs a number of its own.
    PuzzlePiece(14, display);

    // The rattle animation anm_display_xx_1 is left alone by this end look. The message scene
    // still has it on screen and swaps it for the explosion, then deletes it in its own end look.
    Use("use_cassette", display)
        .Play(Sfx("aud_use_cassette_controlroom"), Show("anm_display_use_cassette"),
              Clip("anm_display_use_cassette", "application"))
        .Zz(Show("anm_display_use_cassette"), Pose("anm_display_use_cassette", 600),
            Delete("obj_display_use_cassette"))
        .Then(Perform("see_agent_message"))
        .Refusal("bbt_display_use_cassette", "aud_xx_plastic_knob", Clip("anm_display_xx_1", "xx_hendl"));

    // The message plays over the music, with the smoking set's own loop; the set blows up at its end.
    StoryScene("see_agent_message")
        .Play(StartLoop("aud_smoking_tv_env"),
              CutSceneOverMusic("vid_controlroom_agent_message",
                                {"aud_controlroom_agentsmessage",
                                 "common/audio/level2/voc/aud_controlroom_agentmessage_voc"}),
              Remark("bbt_controlroom_see_agent_message"), StopLoop("aud_smoking_tv_env"),
              Brightness(name(), 1), Cue("common/audio/aud_danger2_mus"),
              Locked({Show("spr_display_spinhandle"), Hide("anm_display_xx_1"), Show("anm_display_boom"),
                      Sfx("aud_tv_explode"), Clip("anm_display_boom", "explosion")}))
        .Loc(Enable("spr_display_spinhandle"), Show("anm_display_boom"), Pose("anm_display_boom", 700),
             InputOn("obj_display_clk_cap"),
             Show("anm_display_smoke", "anm_display_xx_2", "anm_controlroom_smoke"),
             Delete("anm_display_xx_1"))
        .Then(Perform("get_spinhandle"));

    // The message scene enables this sprite and then performs the take itself. It also leaves
    // anm_display_boom standing at frame 700, which is cleared away here together with the handle.
    Take("get_spinhandle", display, "spr_display_spinhandle")
        .Loc(Delete("spr_controlroom_display_handle"))
        .Zz(Delete("gfx_display_spinhandle", "anm_display_boom"));

    // The cap takes no press until the message scene turns on its input and shows
    // anm_display_xx_2, the animation played here. The fuse behind it is enabled last, and the
    // press area goes, so the cap opens once.
    Click("clk_display", display, "obj_display_clk_cap")
        .Play(Sfx("aud_clk_plastic_panel"), Clip("anm_display_xx_2", "xx_cap"))
        .Loc(Delete("spr_controlroom_display_cap"))
        .Zz(Enable("spr_display_fuse12"), Pose("anm_display_xx_2", 600), Delete("obj_display_clk_cap"));

    // This fuse shares the inventory item inv_fuse22 with its partner. Having one is not enough:
    // use_fuse22 waits for get_fuse12 and get_fuse22 alike.
    Take("get_fuse12", display, "spr_display_fuse12")
        .PieceOf("inv_fuse22")
        .Loc(Delete("spr_controlroom_display_fuse"))
        .Zz(Delete("gfx_display_fuse12"));
  }

  void DescribeElectricCabinet() {
    Spot& box = AddCloseUp("zz_electriccabinet", {"clk_fuse", "get_spinner", "get_spring", "get_screwgunhead",
                                                  "use_fuse22", "use_lightningsign"});

    // Nothing in this room has to enable the spring, unlike the spinner and the screwgun head,
    // which wait for the door. It is used in the other cabinet by use_spring.
    Take("get_spring", box, "spr_electriccabinet_spring")
        .Loc(Delete("spr_controlroom_electriccabinet_spring"))
        .Zz(Delete("gfx_electriccabinet_spring"));

    // The opened door is shown before the amulet and the shut door are hidden, so one picture of
    // the door is on screen throughout. The end look also switches on the old fuse, which cannot
    // be pressed while the door is shut.
    Use("use_lightningsign", box)
        .Play(Sfx("aud_use_lightningsign_controlroom"), Show("anm_electriccabinet_use_amulet"),
              Clip("anm_electriccabinet_use_amulet", "amulet"), Show("anm_electriccabinet_open"),
              Hide("anm_electriccabinet_use_amulet", "anm_electriccabinet_xx"),
              Clip("anm_electriccabinet_open", "open_door"))
        .Loc(Show("spr_controlroom_electriccabinet_open"), Delete("spr_controlroom_electriccabinet_close"))
        .Zz(Enable("spr_electriccabinet_spinner", "spr_electriccabinet_screwgunhead"),
            Delete("obj_electriccabinet_use_lightningsign", "anm_electriccabinet_xx",
                   "anm_electriccabinet_use_amulet"),
            Show("anm_electriccabinet_open"), Pose("anm_electriccabinet_open", 600),
            InputOn("obj_electriccabinet_clk_fuse"))
        .Refusal("bbt_electriccabinet_use_lightningsign", "aud_xx_metal_panel1",
                 Clip("anm_electriccabinet_xx", "xx_door"));

    Take("get_spinner", box, "spr_electriccabinet_spinner").Zz(Delete("gfx_electriccabinet_spinner"));
    // The factory's storage hands out inv_screwgun with dragging off; finding the head puts a
    // badge on it, as the last bolt does for the broken generator.
    Take("get_screwgunhead", box, "spr_electriccabinet_screwgunhead")
        .Inv(Badge("inv_screwgun", true))
        .Zz(Delete("gfx_electriccabinet_screwgunhead"));

    // Pressing out the old fuse is what creates a target for the new pair:
    // obj_electriccabinet_use_fuse22 is enabled here, and clk_fuse is also among the needs of
    // use_fuse22.
    Click("clk_fuse", box, "obj_electriccabinet_clk_fuse")
        .Play(Sfx("aud_clk_fuse"), Clip("anm_electriccabinet_clk_fuse", "fuse"))
        .Loc(Delete("spr_controlroom_electriccabinet_fuse_1"))
        .Zz(Enable("obj_electriccabinet_use_fuse22"),
            Delete("anm_electriccabinet_clk_fuse", "obj_electriccabinet_clk_fuse"));

    // Both fuses go in at once, and only into an empty holder.
    Use("use_fuse22", box)
        .Needs({"get_fuse12", "get_fuse22", "clk_fuse"})
        .Play(Sfx("aud_use_fuse22_controlroom"), Show("anm_electriccabinet_use_fuse"),
              Clip("anm_electriccabinet_use_fuse", "fuse_new"), Clip("anm_electriccabinet_pen", "pen_op"))
        .Loc(Show("spr_controlroom_electriccabinet_fuse_2", "spr_controlroom_electriccabinet_light",
                  "spr_controlroom_electriccabinet_on"),
             Delete("spr_controlroom_electriccabinet_off"))
        .Zz(Show("anm_electriccabinet_use_fuse"), Pose("anm_electriccabinet_use_fuse", 500),
            Pose("anm_electriccabinet_pen", 500), Delete("obj_electriccabinet_use_fuse22"));
  }

  void DescribeWindow() {
    // Three separate animations stand for the same window: the dirt at rest, the wipe, and the
    // rattle of a refusal. One should be visible at a time, so every change shows one and hides
    // another.
    constexpr Name kGrime = "anm_controlroom_az";
    constexpr Name kWipe = "anm_controlroom_az_mop";
    constexpr Name kRattle = "anm_controlroom_az_xx";
    // The window belongs to the room itself, so its end look is in Loc and there is no Zz. A
    // refusal must end by hiding kRattle and showing kGrime again, or the window would be left on
    // the rattle.
    Use("use_windowmop", here)
        .Play(Sfx("aud_use_windowmop_controlroom"), Show(kWipe), Hide(kGrime), Clip(kWipe, "az_mop"))
        .Loc(Enable("spr_controlroom_lightningsign"), Delete("obj_controlroom_use_windowmop", kGrime),
             Show(kWipe), Pose(kWipe, 700))
        .Then(Perform("get_lightningsign"))
        .Refusal("bbt_controlroom_use_windowmop", "aud_xx_wire_distant", Show(kRattle), Hide(kGrime),
                 Clip(kRattle, "az_xx"), Hide(kRattle), Show(kGrime));

    // The wipe enables this sprite and then performs the take. The sign is what use_lightningsign
    // needs at the electric cabinet.
    Take("get_lightningsign", here, "spr_controlroom_lightningsign")
        .Loc(Delete("gfx_controlroom_lightningsign"));
  }

  void DescribeCabinet() {
    // Two independent locks share this view: the handle frees the chain and the acid, and the
    // springs free the solvent and the ammonia. The name win_springs is listed here although its
    // row is made by SpringsPuzzle.
    Spot& cabinet = AddCloseUp(
        "zz_cabinet",
        {"get_solvent", "get_ammonia", "get_chain", "get_acid", "use_spring", "use_handle2", "win_springs"},
        {.frame = FrameKind::under_frame});
    LiftCloseButton(cabinet);
    PuzzlePiece(15, cabinet);

    // Both lid animations are deleted in the end look, the open one too, so the compartment is
    // simply left without its lid. The chain and the acid cannot be taken before that.
    Use("use_handle2", cabinet)
        .Play(Sfx("aud_use_handle2_controlroom"), Show("anm_cabinet_use_handle"),
              Clip("anm_cabinet_use_handle", "handle"), Show("anm_cabinet_cap_open"),
              Hide("anm_cabinet_use_handle", "anm_cabinet_cap_xx"),
              Clip("anm_cabinet_cap_open", "cap_op_box"))
        .Loc(Delete("spr_controlroom_cabinet_cap"))
        .Zz(Enable("spr_cabinet_chain", "spr_cabinet_acid"),
            Delete("obj_cabinet_use_handle2", "anm_cabinet_use_handle", "anm_cabinet_cap_open",
                   "anm_cabinet_cap_xx"))
        .Refusal("bbt_cabinet_use_handle2", "aud_xx_wood_box1", Clip("anm_cabinet_cap_xx", "cap_xx_box"));
    Take("get_chain", cabinet, "spr_cabinet_chain").Zz(Delete("gfx_cabinet_chain"));
    Take("get_acid", cabinet, "spr_cabinet_acid")
        .Loc(Delete("spr_controlroom_cabinet_acid"))
        .Zz(Delete("gfx_cabinet_acid"));

    // The close-up must exist first, because the constructor adds its restoring step to
    // cabinet.PreOpen. The reference is used below to open the view and to complete the win row.
    SpringsPuzzle& springs = level.Add<SpringsPuzzle>(*this, cabinet);
    // With the view shut, the spring is pointed at what opens it; a drop there opens it, and the spring
    // stays.
    Use("use_spring", cabinet)
        .HintAt("obj_cabinet_clk_open")
        .Play(Sfx("aud_use_spring_controlroom"), Show("anm_cabinet_mmg_spring_use"),
              Clip("anm_cabinet_mmg_spring_use", "spring_use"))
        .Zz(Delete("obj_cabinet_use_spring", "anm_cabinet_mmg_spring_use"), Show("anm_cabinet_mmg_spring_2"),
            InputOn("obj_cabinet_mmg_springs"));
    // OpenMmg runs nothing at this point; it builds a step whose flag change and fade happen on a
    // drop. That step holds a pointer to the puzzle, so the puzzle has to live as long as the
    // decoy.
    Decoy("inv_spring", "obj_cabinet_clk_open", {springs.OpenMmg()});
    // The puzzle's constructor has already given this row its hint target and the look of the
    // close-up, so what remains is how the cabinet looks from the room.
    springs.win.Loc(Show("spr_controlroom_cabinet_open"), Delete("spr_controlroom_cabinet_close"));

    // The sprites of the solvent and the ammonia are enabled by the puzzle's win row, not in this
    // file. The solvent is then used on the factory's storage door.
    Take("get_solvent", cabinet, "spr_cabinet_solvent")
        .Loc(Delete("spr_controlroom_cabinet_solnvent"))
        .Zz(Delete("gfx_cabinet_solvent"));
    Take("get_ammonia", cabinet, "spr_cabinet_ammonia")
        .Loc(Delete("spr_controlroom_cabinet_ammonia"))
        .Zz(Delete("gfx_cabinet_ammonia"));
  }
};

}  // namespace

// ControlRoom cannot be named outside this file, so the level gets one through this function,
// which passes ownership on as a Place.
std::unique_ptr<Place> MakeControlRoom(Level& level) { return std::make_unique<ControlRoom>(level); }

}  // namespace qm
