// The crater, where the story begins: the wrecked plane, the lake, the skeleton and the way down.
#include "game/levels/common/story_room.h"
#include "game/levels/level1/places.h"

namespace qm {
namespace {

using namespace steps;

// Shared by the two fountain pieces found here, the lake's and the skeleton's, since both count
// towards the one item inv_pieceoffountain33.
constexpr Name kFountainPiece = "assets/levels/level1/rm_crater/zz_lake/inv/inv_pieceoffountain33";

// The way out runs through the skeleton and the entrance: the note is read, sandpaper frees the
// clasp, the bag gives up the pass, the pass opens the gate and the flashlight lights the shaft.
// That enables the climb, and winning it opens the exit to the main street. Plane, lake and
// backpack yield further items on the side.
class Crater : public StoryRoom {
 public:
  explicit Crater(Level& level) : StoryRoom(level, "rm_crater") {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeBackpack();
    DescribePlane();
    DescribeLake();
    DescribeSkeleton();
    DescribeEntrance();
    MorphItem("get_collect_morph_item_1_1");
  }

  void DescribeStory() {
    map_part = "part1";
    // Marks the chapter as begun on the first entry, before any scene of the room is described as
    // played.
    first_entry = {[this] { SetEventDone("beg_level1"); }};
    // The chapter begins in the dark, with the HUD away, until its film fades the HUD in.
    each_entry = {Unless({"see_intro"}, {Brightness("rm_crater", 0), HudVisible(false, 0)})};
    // The first tip comes after the first key task's dialog; a game closed before it was answered asks again.
    on_open = {Perform("see_intro"), IfDone({"use_flachlight"}, {Perform("see_passage")}),
               IfDone({"see_help"}, {Ambience({"aud_crater_env"}), Tip(1)}),
               Unless({"get_toolboxplus"}, {TipAfter(1, 2)}), IfDone({"win_inplane"}, {TipAfter(10, 11)})};

    // The scene's own animation is switched off for the length of the film and on again right
    // after it; the two Set steps belong together. Loc then lets the call for help be pressed.
    StoryScene("see_intro")
        .Play(Set("obj_crater_anim", {prop::active = false}),
              CutScene("vid_crater_intro", {"aud_crater_intro", "aud_crater_intro_voc"}),
              Set("obj_crater_anim", {prop::active = true}), HudVisible(true, 0.6))
        .Loc(InputOn("obj_crater_clk_help"))
        .Then(Remark("bbt_crater_see_intro"), Ambience({"aud_crater_env"}), Brightness("rm_crater", 1));

    // Loc deletes the area that starts this scene, so it cannot be pressed a second time.
    StoryScene("see_help", "obj_crater_clk_help")
        .Play(ScriptedScene({"aud_help", "aud_help_voc"}, {"sub_crater_help", 0.6},
                            {Show("anm_crater_help"), Clip("anm_crater_help", "DoAnim")}),
              Remark("bbt_crater_see_help"))
        .Loc(Delete("obj_crater_clk_help", "anm_crater_help"))
        .Then(Cue("common/audio/aud_danger3_mus"), KeyTaskAdd("see_help"), Tip(1));

    // The first way down the shaft is a cut-scene; the mini-game brightens the room again.
    StoryScene("see_passage")
        .HintAt("gmg_crater_climbdown")
        .Play(CutScene("vid_crater_passage", {"aud_crater_passage", "aud_crater_passage_voc"}))
        .Then([this] { RunLocked(*this, {Wait(0.35)}, [this] { GotoRoom("mg_climbdown"); }); });
    // The first press darkens the room and performs see_passage, which waits 0.35 after its film
    // and then goes to the mini-game itself. Once the event is done, a press goes there directly,
    // without film or darkening.
    OnPress("gmg_crater_climbdown", [this] {
      RunSteps(*this, {IfDone({"see_passage"}, {GoTo("mg_climbdown")},
                              {Brightness("rm_crater", 0), Perform("see_passage")})});
    });

    PlayGate("win_inplane", "ho_inplane");
    PlayGate("win_climbdown", "mg_climbdown").Loc(OpenExit("grm_crater_mainstreet"));
  }

  void DescribeBackpack() {
    // The backpack needs no press of its own: alongside the cutting clip a second branch waits
    // 3.48 and then performs get_backpackplus. A wrong item swaps the hanging backpack for its
    // shaking double, plays that and swaps back.
    Use("use_shard", here)
        .Play(Sfx("aud_use_shard_crater"), Meanwhile(Wait(3.48), Perform("get_backpackplus")),
              Hide("anm_crater_az"), Show("anm_crater_az_glass"), Clip("anm_crater_az_glass", "az_glass"))
        .Loc(Delete("anm_crater_az_xx", "anm_crater_az_glass", "obj_crater_use_shard", "anm_crater_az"),
             Enable("spr_crater_backpackplus"), Show("anm_crater_az2"))
        .Refusal("bbt_crater_use_shard", "aud_xx_rope_bag", Hide("anm_crater_az"), Show("anm_crater_az_xx"),
                 Clip("anm_crater_az_xx", "az_xx"), Show("anm_crater_az"), Hide("anm_crater_az_xx"));

    // Performed by use_shard. The picture is named separately, so the item does not have to look
    // like the sprite in the room.
    Take("get_backpackplus", here, "spr_crater_backpackplus")
        .Picture("assets/levels/level1/rm_crater/inv/inv_backpackplus")
        .Loc(Delete("gfx_crater_backpackplus"));
  }

  void DescribePlane() {
    Spot& plane = AddCloseUp("zz_plane", {"get_elf", "get_toolboxplus", "use_spreader"});
    // The tips are bound to progress, so this one no longer comes up on opening once the toolbox
    // has been taken.
    plane.Open = {Unless({"get_toolboxplus"}, {TipAfter(2, 3)})};
    // The tip on the toolbox's plus asks for it to be opened: once it is unlocked that is done with, and the
    // tip would only push aside the one on the search, which is asked for first.
    plane.Close = {IfDone({"use_spreader"}, {Tip(8)}),
                   IfDone({"get_toolboxplus"}, {Unless({"use_flatkey"}, {TipAfter(4, 5)})})};

    Take("get_elf", plane, "vid_plane_elf").Loc(Delete("vid_crater_plane_elf")).Zz(Delete("gfx_plane_elf"));

    // Tip 4 appears at once on taking the toolbox; the close-up's Close above asks for the same
    // tip with TipAfter as long as use_flatkey is not done.
    Take("get_toolboxplus", plane, "spr_plane_toolboxplus")
        .Picture("assets/levels/level1/rm_crater/zz_plane/inv/inv_toolboxplus")
        .Loc(Delete("spr_crater_plane_box"))
        .Zz(Delete("gfx_plane_toolboxplus"))
        .Then(Tip(4));

    // Besides opening the door in the close-up, this enables gho_crater_inplane in the room, the
    // way to the search that win_inplane stands for. The room has its own drawing of the door,
    // which is swapped in Loc.
    Use("use_spreader", plane)
        .Play(Sfx("aud_use_spreader_crater"), Show("anm_plane_open"), Hide("anm_plane_xx_door"),
              Clip("anm_plane_open", "open"))
        .Loc(Enable("gho_crater_inplane"), Delete("spr_crater_plane_close"), Show("spr_crater_plane_open"))
        .Zz(Delete("obj_plane_use_spreader", "anm_plane_xx_door"), Pose("anm_plane_open", 800))
        .Refusal("bbt_plane_use_spreader", "aud_xx_metal_door_large", Clip("anm_plane_xx_door", "xx_door"));
  }

  void DescribeLake() {
    Spot& lake = AddCloseUp(
        "zz_lake", {"get_mineral13", "get_flatkey", "get_pieceoffountain33", "use_elf_1_1", "use_scoopnet"},
        {.frame = FrameKind::under_frame});
    // Shown just between getting the elf and its first use at the lake: without the elf the tip
    // could not be followed, and afterwards it is stale.
    lake.Open = {IfDone({"get_elf"}, {Unless({"use_elf_1_1"}, {Tip(6)})})};

    // Counts as one piece of inv_mineral33 instead of an item by itself, and so takes its picture
    // from the folder where that item lives.
    Take("get_mineral13", lake, "spr_lake_mineral13")
        .PieceOf("inv_mineral33")
        .Picture("assets/levels/level1/rm_mastershouse/zz_secretary/inv/inv_mineral33")
        .Loc(Delete("spr_crater_lake_mineral_1_3"))
        .Zz(Delete("gfx_lake_mineral13", "spr_lake_mineral13_over"));

    // The elf is lent, not spent: Play removes it, Then gives it back from the shore. Zz reveals
    // the key before Then performs get_flatkey, which takes that very sprite. The old key drawing
    // fades in a branch of its own, started ahead of the film so that it runs during it.
    Use("use_elf_1_1", lake)
        .KeepsItem()
        .Play(Sfx("aud_use_elf_crater"), Remove("inv_elf"), Show("vid_lake_elf"),
              Meanwhile(Wait(3.9), FadeOut("anm_lake_flatkey_xx", 0.3)), Movie("vid_lake_elf"))
        .Zz(Delete("anm_lake_flatkey_xx", "obj_lake_use_elf", "vid_lake_elf"), Reveal("spr_lake_flatkey"))
        .Then(Show("spr_lake_elf"), Give("inv_elf", "spr_lake_elf"), Perform("get_flatkey"))
        .Refusal("bbt_lake_use_elf", "aud_xx_key", Clip("anm_lake_flatkey_xx", "anm_key_hh"));

    // Having the key also sets a badge on the toolbox in the inventory, where the key is of use.
    Take("get_flatkey", lake, "spr_lake_flatkey")
        .Inv(Badge("inv_toolboxplus", true))
        .Loc(Delete("spr_crater_lake_key"))
        .Zz(Delete("gfx_lake_flatkey"));

    // The branch with the crab must stand before the net's film: steps run in order, so behind it
    // the crab would flee only after the net was done. Zz also deletes the area for pressing the
    // crab, since there is no crab left to answer.
    Use("use_scoopnet", lake)
        .Play(Sfx("aud_use_scoopnet_crater"), Hide("anm_lake_fountainpart_xx"), Show("vid_lake_use_net"),
              Meanwhile(Wait(1), Hide("vid_lake_crab"), Show("vid_lake_crab_go"), Movie("vid_lake_crab_go")),
              Movie("vid_lake_use_net"))
        .Loc(Delete("spr_crater_lake_crab"))
        .Zz(Reveal("spr_lake_pieceoffountain33"),
            Delete("obj_lake_use_scoopnet", "spr_lake_net", "anm_lake_fountainpart_xx", "vid_lake_use_net",
                   "vid_lake_crab", "vid_lake_crab_xx", "obj_lake_clk_crabxx", "vid_lake_crab_go"))
        .Then(Perform("get_pieceoffountain33"))
        .Refusal("bbt_lake_use_scoopnet", "aud_xx_water",
                 Clip("anm_lake_fountainpart_xx", "anm_hh_fountainpart"));

    // At the end the resting crab is shown before its angry double is hidden, so that there is no
    // moment without a crab.
    Refuse("obj_lake_clk_crabxx", "bbt_lake_crab", "aud_xx_crab",
           {Hide("vid_lake_crab"), Show("vid_lake_crab_xx"), Movie("vid_lake_crab_xx"), Show("vid_lake_crab"),
            Hide("vid_lake_crab_xx")});

    Take("get_pieceoffountain33", lake, "spr_lake_pieceoffountain33")
        .PieceOf("inv_pieceoffountain33")
        .Picture(kFountainPiece)
        .Loc(Delete("spr_crater_lake_fountainpart"))
        .Zz(Delete("gfx_lake_pieceoffountain33"));
  }

  void DescribeSkeleton() {
    // Most steps here wait for the note to be dealt with: both the sandpaper and the awl need
    // clk_skeleton_note_2, which is the click that puts the note away.
    Spot& skeleton = AddCloseUp(
        "zz_skeleton",
        {"get_pen", "get_pass", "get_pieceoffountain13", "get_kiosklockpart", "use_sandpaper",
         "clk_openskeleton", "use_awl_1_1", "clk_skeleton_note_1", "clk_skeleton_note_2", "clk_pass"},
        {.frame = FrameKind::under_frame});
    PuzzlePiece(1, skeleton);

    // Zz writes the end of what Play shows: the zoom runs from 0 to 1 and Zz sets the scale to 1.
    // It also turns on the big note's input, which the second click needs.
    Click("clk_skeleton_note_1", skeleton, "spr_skeleton_note")
        .HoverCursor(CURSOR_LOUPE)
        .Play(Sfx("aud_clk_note2"), Remark("bbt_skeleton_note"),
              Meanwhile(Zoom("spr_skeleton_note_big", 0, 1, 0.3)), Clip("anm_skeleton_note", "anm_paper"))
        .Zz(Delete("spr_skeleton_note"), Set("anm_skeleton_note", {prop::frame = 600}),
            Set("spr_skeleton_note_big", {prop::scale_x = 1, prop::scale_y = 1, prop::input = true}));

    // Closing shrinks the note in 0.3 and then deletes it, so it can be read once; from then on
    // the tools can be used.
    Click("clk_skeleton_note_2", skeleton, "spr_skeleton_note_big")
        .HoverCursor(CURSOR_LOUPE)
        .Play(Sfx("common/audio/aud_paper_close"), Zoom("anm_skeleton_note", 1, 0, 0.3))
        .Zz(Delete("spr_skeleton_note_big", "anm_skeleton_note"));

    Take("get_pen", skeleton, "spr_skeleton_pen")
        .Loc(Delete("spr_crater_skeleton_pen"))
        .Zz(Delete("gfx_skeleton_pen", "spr_skeleton_pen_over"));

    // Sandpaper only frees the clasp. The bag stays shut until the click area that Zz turns on
    // here is pressed.
    Use("use_sandpaper", skeleton)
        .Needs({"clk_skeleton_note_2"})
        .Play(Sfx("aud_use_sandpaper_crater"), Hide("anm_skeleton_xx_cap"),
              Show("anm_skeleton_emery", "anm_skeleton_open"), Clip("anm_skeleton_emery", "emery"))
        .Loc(Delete("spr_crater_skeleton_rust"))
        .Zz(Delete("anm_skeleton_xx_cap", "anm_skeleton_emery", "obj_skeleton_use_sandpaper"),
            InputOn("obj_skeleton_clk_openskeleton"), Show("anm_skeleton_open"))
        .Then(Remark("bbt_skeleton_use_sandpaper_done"))  // Over the clasp's "rusted solid".
        .Refusal("bbt_skeleton_use_sandpaper", "aud_xx_bag", Clip("anm_skeleton_xx_cap", "xx_cap"));

    // The fountain piece and the pass lie in the bag and are enabled here, so neither can be taken
    // while it is closed.
    Click("clk_openskeleton", skeleton, "obj_skeleton_clk_openskeleton")
        .Play(Sfx("aud_open_bag"), Clip("anm_skeleton_open", "open"))
        .Loc(Delete("spr_crater_skeleton_close"), Show("spr_crater_skeleton_open"))
        .Zz(Pose("anm_skeleton_open", 500), InputOn("anm_skeleton_open"),
            Enable("spr_skeleton_pieceoffountain13", "spr_skeleton_pass"),
            Delete("obj_skeleton_clk_openskeleton"));

    // The pass grows while its small picture fades, both in 0.3. Only the zoom is a side branch;
    // the fade is waited for, so the two end together before Zz deletes the small one. What
    // get_pass then takes is the big picture.
    Click("clk_pass", skeleton, "spr_skeleton_pass")
        .Play(Remark("bbt_skeleton_clk_pass"), Sfx("common/audio/aud_paper_close"),
              Meanwhile(Zoom("spr_skeleton_pass_big", 0, 1, 0.3)), FadeOut("spr_skeleton_pass", 0.3))
        .Zz(Set("spr_skeleton_pass_big", {prop::scale_x = 1, prop::scale_y = 1, prop::input = true}),
            Set("gfx_skeleton_pass", {prop::visible = true}),
            Delete("spr_skeleton_pass_part", "spr_skeleton_pass"));

    Take("get_pass", skeleton, "spr_skeleton_pass_big")
        .Loc(Delete("spr_crater_skeleton_pass"))
        .Zz(Delete("gfx_skeleton_pass", "spr_skeleton_pass_part"));

    Take("get_pieceoffountain13", skeleton, "spr_skeleton_pieceoffountain13")
        .PieceOf("inv_pieceoffountain33")
        .Picture(kFountainPiece)
        .Loc(Delete("spr_crater_skeleton_detail"))
        .Zz(Delete("gfx_skeleton_pieceoffountain13", "spr_skeleton_pieceoffountain13_part"));

    // The awl stays in the inventory. As with the elf at the lake, the part is revealed in Zz
    // first and then taken by Then, with no further press.
    Use("use_awl_1_1", skeleton)
        .KeepsItem()
        .Needs({"clk_skeleton_note_2"})
        .Play(Sfx("aud_use_awl_crater"), Hide("spr_skeleton_detail_kiosk", "spr_skeleton_detail_kiosk_sh"),
              Show("anm_skeleton_awl"), Clip("anm_skeleton_awl", "awl"))
        .Zz(Reveal("spr_skeleton_kiosklockpart"),
            Delete("obj_skeleton_use_awl", "anm_skeleton_awl", "spr_skeleton_detail_kiosk",
                   "spr_skeleton_detail_kiosk_sh"))
        .Then(Perform("get_kiosklockpart"))
        .Refusal("bbt_skeleton_use_awl", "aud_xx_wood_rattle",
                 Clip("anm_skeleton_xx_bracelet", "xx_bracelet"));

    Take("get_kiosklockpart", skeleton, "spr_skeleton_kiosklockpart")
        .Zz(Delete("gfx_skeleton_kiosklockpart"));
  }

  void DescribeEntrance() {
    // Its close button stands on the frame's top edge, as high as every other close-up's, where the remark
    // bar cannot hide it.
    Spot& entrance = AddCloseUp("zz_entrance", {"use_flachlight", "use_pass"},
                                {.frame = FrameKind::under_frame, .button = Point{-170, -272}});
    // The tip concerns the way down, which is out in the room, so it waits for the close-up to
    // close and for the flashlight to be in place.
    entrance.Close = {IfDone({"use_flachlight"}, {Tip(12)})};
    LiftCloseButton(entrance);

    // Opening the gate turns on the flashlight's area; before that the shaft takes no lamp. The
    // room's own picture of the entrance changes from red to green in Loc.
    Use("use_pass", entrance)
        .Play(Sfx("aud_use_pass_crater"), Hide("anm_entrance_xx"), Show("anm_entrance_open"),
              Clip("anm_entrance_open", "open"))
        .Loc(Show("spr_crater_entrance_axe_1", "spr_crater_entrance_green"),
             Delete("spr_crater_entrance_axe", "spr_crater_entrance_red"))
        .Zz(Pose("anm_entrance_open", 600), InputOn("obj_entrance_use_flachlight"),
            Delete("obj_entrance_use_pass", "anm_entrance_xx"))
        // Over the skeleton's "it ought to fit the reader", which the open gate has made stale.
        .Then(Cue("common/audio/aud_tention4_mus"), Remark("bbt_entrance_pass_done"))
        .Refusal("bbt_entrance_use_pass", "aud_xx_metal_creak", Clip("anm_entrance_xx", "xx"));

    // Enables the area whose press leads down the shaft. Closing the close-up is left to the
    // player.
    Use("use_flachlight", entrance)
        .Needs({"use_pass"})
        .GateNeeds({"use_pass"})
        .Play(Sfx("aud_use_flachlight_crater"), Show("anm_entrance_lamp"), Clip("anm_entrance_lamp", "lamp"))
        .Loc(Enable("gmg_crater_climbdown"))
        .Zz(Delete("obj_entrance_use_flachlight"), Pose("anm_entrance_lamp", 600));
  }
};

}  // namespace

std::unique_ptr<Place> MakeCrater(Level& level) { return std::make_unique<Crater>(level); }

}  // namespace qm
