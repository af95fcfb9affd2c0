// The cellar under the town hall: the trap, Dororu in her cell, and the way out.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/common/story_room.h"
#include "game/levels/level1/places.h"

namespace qm {
namespace {

using namespace steps;

// The events form a chain in which each opens the way to the next: get_picklocks turns on input
// for the mop, use_mop for the flint, use_flint for the stuck bone, clk_takeoutstuckbone for the
// door's lock. After use_picklocks_1 and use_picklocks_2 comes see_lattice, then see_dororumg,
// which enables the escape game, and winning that opens the exit to the yard. Removing one InputOn
// or Enable therefore stops the chapter here.
class Cellar : public StoryRoom {
 public:
  explicit Cellar(Level& level) : StoryRoom(level, "rm_cellar") {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeDororu();
    DescribeFlint();
    DescribeDoor();
    DescribeLock();
    MorphItem("get_collect_morph_item_1_4");
  }

  void DescribeStory() {
    map_part = "part2";
    // The room stays dark on entry as long as the trap's film has not been seen; see_trap sets the
    // brightness back to 1 once it is over.
    each_entry = {Unless({"see_trap"}, {Brightness("rm_cellar", 0)})};
    // see_lattice is asked for here as well as on closing the lock's close-up, so a game left
    // between the two still reaches it. The torch is heard only once the flint has lit it.
    on_open = {Perform("see_trap"), IfDone({"use_picklocks_2"}, {Perform("see_lattice")}),
               Ambience({"aud_cellar_env"}), IfDone({"use_flint"}, {StartLoop("aud_torch_env")})};
    // The torch loop can have been started by on_open or by use_flint, and this one step ends it
    // in both cases.
    on_close = {StopLoop("aud_torch_env")};

    // The room is hidden before it fades in, so that it comes up from nothing after the film
    // instead of standing there at full strength first.
    StoryScene("see_trap")
        .Play(CutScene("vid_cellar_trap", {"aud_mainstreet_trap", "aud_mainstreet_trap_voc"}))
        .Loc(InputOn("obj_cellar_clk_dlg_dororu_hint"))
        .Then(Cue("common/audio/aud_danger3_mus"), Brightness("rm_cellar", 1),
              Locked({Hide("rm_cellar"), FadeIn("rm_cellar", 1)}), KeyTaskNext("see_automaton", "see_trap"),
              Remark("bbt_cellar_see_trap"));

    // Play runs the two clips one after the other; Loc then fixes the lattice at frame 300 and the
    // walking figure at 500, and deletes the standing figure that Play only hid.
    StoryScene("see_lattice")
        .Play(Locked({Clip("anm_cellar_lattice", "lattice"), Hide("anm_cellar_dororu"),
                      Show("anm_cellar_dororu_go"), Clip("anm_cellar_dororu_go", "girl1_go")}))
        .Loc(Set("anm_cellar_lattice", {prop::frame = 300}), Pose("anm_cellar_dororu_go", 500),
             Delete("anm_cellar_dororu"), InputOn("obj_cellar_clk_dlg_dororumg"));

    PlayGate("win_escape", "mg_escape").Loc(OpenExit("grm_cellar_yard"));
  }

  void DescribeDororu() {
    // Shared by Play and Loc below, so that the scene as played and the state it leaves behind
    // agree on how she stands.
    const Step stands_up =
        Sequence({Delete("obj_cellar_clk_dlg_dororu", "anm_cellar_dororu_sit"), Show("anm_cellar_dororu")});
    // The elf leaves the inventory here and comes back only with get_picklocks, so in between it
    // cannot be used on anything else.
    StoryScene("see_dororu", "obj_cellar_clk_dlg_dororu")
        .Play(Locked({Remove("inv_elf"), Sfx("aud_use_elf_cellar"), Show("vid_cellar_use_elf_1"),
                      Movie("vid_cellar_use_elf_1")}),
              AfterOwnClip("anm_cellar_dororu_item", {Clip("anm_cellar_dororu_item", "girle")}),
              Dialogue("dororu", Speakers::kOneAtATime,
                       {{"talk", {LipSync("vid_cellar_dororu_1", "anm_cellar_dororu_talk")}},
                        {"talk", {LipSync("vid_cellar_dororu_2", "anm_cellar_dororu_talk")}},
                        {"item", {}}}),
              Locked({Sfx("aud_elf_comes_back"), stands_up, Hide("vid_cellar_use_elf_1"),
                      Show("vid_cellar_use_elf_2"), Movie("vid_cellar_use_elf_2")}))
        .Inv(Remove("inv_elf"))
        .Loc(stands_up, Delete("vid_cellar_use_elf_1", "vid_cellar_use_elf_2"), Show("vid_cellar_use_elf_3"),
             InputOn("obj_cellar_get_picklocks"));

    // The elf is given back from its place in the scene together with the picklocks, which makes
    // up for the Remove in see_dororu.
    Take("get_picklocks", here, "obj_cellar_get_picklocks")
        .From("spr_cellar_picklocks")
        .TakeSound("aud_take_keys")
        .Play(Hide("vid_cellar_use_elf_3"), Show("spr_cellar_picklocks", "spr_cellar_elf"))
        .Inv(Give("inv_elf", "spr_cellar_elf"))
        .Loc(Delete("gfx_cellar_wateringpot", "obj_cellar_get_picklocks", "vid_cellar_use_elf_3"),
             InputOn("obj_cellar_clk_mop"));

    StoryScene("see_dororumg", "obj_cellar_clk_dlg_dororumg")
        .HintAt("obj_cellar_clk_dlg_dororumg_hint")
        .Play(Hide("anm_cellar_dororu_go"),
              Dialogue("dororumg", Speakers::kOneAtATime,
                       {{"talk", {LipSync("vid_cellar_dororumg_1", "anm_cellar_dororumg_talk", "head")}}}))
        .Loc(Delete("obj_cellar_clk_dlg_dororumg"), Enable("gmg_cellar_escape"), Show("anm_cellar_dororu_go"),
             InputOn("obj_cellar_dororu_bbt"))
        .Then(Remark("bbt_cellar_dororu_bbt"));
    // Works once see_dororumg has turned on this area's input, and repeats the remark that the
    // scene ended with.
    OnPress("obj_cellar_dororu_bbt", [this] { ShowBbt("bbt_cellar_dororu_bbt"); });
  }

  // The flint never enters the inventory: it is dragged from where the mop has left it.
  void DescribeFlint() {
    // The door's drawing is hidden just for the mop's clip. Loc does not delete it and Then shows
    // it again, because clk_takeoutstuckbone still has to play it.
    Click("use_mop", here, "obj_cellar_clk_mop")
        .Play(Sfx("aud_take_flint"),
              Hide("anm_cellar_clkdoor", "spr_cellar_mop", "spr_cellar_flint_1", "anm_cellar_door_xx"),
              Show("anm_cellar_use_mop"), Clip("anm_cellar_use_mop", "mop"))
        .Loc(Delete("spr_cellar_mop", "anm_cellar_use_mop", "spr_cellar_flint_1", "obj_cellar_clk_mop"),
             InputOn("spr_cellar_flint"), Show("spr_cellar_flint"))
        .Then(Show("anm_cellar_clkdoor"));

    // As the flint is an object of the scene, Loc deletes its sprite along with the place it was
    // used on. Then starts the torch's sound for the current visit; on_open does so for later
    // ones.
    Use("use_flint", here)
        .Item("spr_cellar_flint")
        .KeepsItem()
        .Needs({"use_mop"})
        .Play(Sfx("aud_use_flint"), Hide("spr_cellar_flint"), Show("anm_cellar_use_flint"),
              Clip("anm_cellar_use_flint", "flint"))
        .Loc(Delete("obj_cellar_use_flint", "spr_cellar_flint", "anm_cellar_use_flint"),
             Set("anm_cellar_fire", {prop::alp = 1, prop::playing = true}),
             InputOn("obj_cellar_clk_takeoutstuckbone"))
        .Then(StartLoop("aud_torch_env"));
    LooseItem("spr_cellar_flint", "obj_cellar_objecttop", "aud_take_keys");
    // Taken up, it says where it goes: unlike what sparkles elsewhere it rides in her hand, not in the bar,
    // and a press anywhere but on the torch puts it down again.
    const Callback lift = scene.Props("spr_cellar_flint").event_startdrag;
    // Setting event_startdrag replaces the handler the sprite already has, so that one is copied
    // into lift first and called from the new one. Without the copy its work at the start of a
    // drag would be lost. The test covers a sprite that had no handler.
    scene.SetSceneProps("spr_cellar_flint", {prop::event_startdrag = [this, lift] {
                          if (lift) lift();
                          ShowBbt("bbt_cellar_flint");
                        }});
  }

  void DescribeDoor() {
    // From here on anm_cellar_door_xx draws the door, and the animation with the bone is gone for
    // good; the two Unless steps of the rattle below depend on this.
    Click("clk_takeoutstuckbone", here, "obj_cellar_clk_takeoutstuckbone")
        .Play(Sfx("aud_clk_takeoutstuckbone_cellar"), Hide("anm_cellar_door_xx"), Show("anm_cellar_clkdoor"),
              Clip("anm_cellar_clkdoor", "door"))
        .Loc(Delete("obj_cellar_clk_takeoutstuckbone", "anm_cellar_clkdoor", "spr_cellar_bone",
                    "spr_cellar_bone_1"),
             Show("anm_cellar_door_xx"), InputOn("obj_cellar_use_picklocks"));

    // While the bone is stuck in it, the door is drawn by the bone's animation.
    const Step rattle = Sequence(
        {Unless({"clk_takeoutstuckbone"}, {Show("anm_cellar_door_xx"), Hide("anm_cellar_clkdoor")}),
         Clip("anm_cellar_door_xx", "door_xx"),
         Unless({"clk_takeoutstuckbone"}, {Hide("anm_cellar_door_xx"), Show("anm_cellar_clkdoor")})});
    // The same rattle answers here and when the picklocks are refused. Before the bone is out it
    // swaps the door's drawing, plays the clip and swaps back; afterwards both swaps are skipped
    // and just the clip plays.
    Refuse("obj_cellar_use_mop", "bbt_cellar_use_mop", "aud_xx_lattice", {rattle});

    // KeepsItem because use_picklocks_2 needs the same picklocks again: Play takes them out of the
    // inventory for the clip, and Then gives them back.
    Use("use_picklocks_1", here)
        .KeepsItem()
        .Needs({"clk_takeoutstuckbone"})
        .Play(Remove("inv_picklocks"), Sfx("aud_use_keys"), Hide("anm_cellar_door_xx"),
              Show("anm_cellar_open_door"), Clip("anm_cellar_open_door", "open_door"))
        .Loc(Delete("obj_cellar_use_picklocks", "anm_cellar_door_xx"), Pose("anm_cellar_open_door", 500),
             Enable("gzz_cellar_dororuscelllock"))
        // They are seen taken back out of the lock, so that their gap in the bar does not read as used up.
        .Then(Sfx("common/audio/aud_get_inv_sfx"), Show("spr_cellar_picklocks_back"),
              Give("inv_picklocks", "spr_cellar_picklocks_back"))
        .Refusal("bbt_cellar_use_picklocks", "aud_xx_lattice", rattle);
  }

  void DescribeLock() {
    Spot& lock = AddCloseUp("zz_dororuscelllock", {"use_picklocks_2"},
                            {.frame = FrameKind::not_frame, .button = Point{185, -225}});
    // The lattice opens in the room, behind the close-up, so its scene waits until the close-up is
    // closed. Closing it with the lock still shut starts nothing.
    lock.Close = {IfDone({"use_picklocks_2"}, {Perform("see_lattice")})};

    // This is the second and last use of the picklocks, so there is no KeepsItem. Loc changes the
    // lock as drawn in the room, Zz the lock as drawn in the close-up; both have to show it open.
    Use("use_picklocks_2", lock)
        .Needs({"use_picklocks_1"})
        .GateNeeds({"use_picklocks_1"})
        .Play(Sfx("aud_use_picklocks_cellar"), Show("anm_dororuscelllock_open"),
              Hide("anm_dororuscelllock_xx"), Clip("anm_dororuscelllock_open", "open"))
        .Loc(Delete("spr_cellar_winch_bolt"),
             Show("spr_cellar_winch_bolt_open", "spr_cellar_winch_picklocks"))
        .Zz(Delete("obj_dororuscelllock_use_picklocks", "anm_dororuscelllock_xx"),
            Pose("anm_dororuscelllock_open", 400))
        .Refusal("bbt_dororuscelllock_use_picklocks", "aud_xx_lattice1",
                 Clip("anm_dororuscelllock_xx", "xx"));
  }
};

}  // namespace

std::unique_ptr<Place> MakeCellar(Level& level) { return std::make_unique<Cellar>(level); }

}  // namespace qm
