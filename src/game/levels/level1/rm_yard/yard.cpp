// The yard, where Zozave waits: the porch, the garden gate, the shed, the garden bed and the old tree.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/common/story_room.h"
#include "game/levels/level1/places.h"
#include "game/rules/game_modes.h"

namespace qm {
namespace {

using namespace steps;

// Builds the node names from its two arguments: HoldsOut("zozave1", "insectemblem_1") works on
// anm_yard_zozave1_item and shows spr_yard_insectemblem_1 with the tag inv_insectemblem_1. The
// same sprite is named in the scene's Give step, so the item named here and the one given there
// must agree.
Step HoldsOut(Name dialogue, Name item) {
  return HandsOver(Cat("anm_yard_", dialogue, "_item"), "obj_statics",
                   {Set(Cat("spr_yard_", item), {prop::visible = true, prop::anim_tag = Cat("inv_", item)})});
}

// The class has no fields of its own; progress lives in the events and the scene. Loc steps settle
// the yard's picture and Zz steps that of a close-up, while Play is just the show. Many takes name
// no Needs, because their sprite is enabled by the use that uncovers it; if such an Enable is
// moved or dropped, the item can no longer be reached.
class Yard : public StoryRoom {
 public:
  explicit Yard(Level& level) : StoryRoom(level, "rm_yard") {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeZozave();
    DescribeStash();
    DescribePorch();
    DescribeGate();
    DescribeShed();
    DescribeGardenBed();
    DescribeTree();
    CollectItem("get_collect_item_1_2");
    MorphItem("get_collect_morph_item_1_5");
    game_modes().RestOnLowEffects(name(), {"anm_yard_clouds", "anm_yard_back"});
  }

  // On entry the bird comes before the door. If see_bird is not done, the film plays as soon as
  // see_zozave1 is done, and the door is not considered at all. If it is done, the door scene is
  // performed once the screwdriver has been used. A game closed between Zozave's talk and the film
  // thus gets the film on its next entry.
  void DescribeStory() {
    map_part = "part3";
    // A game may have been closed before a scene that was due.
    on_open = {IfDone({"see_bird"}, {IfDone({"use_crossheadscrewdriver"}, {Perform("see_yarddoor")})},
                      {IfDone({"see_zozave1"}, {Perform("see_bird")})}),
               Ambience({"aud_yard_env"}),
               // The album looked through, Zozave has more to tell, which the task does not yet say.
               IfDone({"win_story"}, {Unless({"see_zozave2"}, {Remark("bbt_yard_zozave_remembers")})})};

    // The film has no words: the remark after it says whose locket went where, and what might win it back.
    StoryScene("see_bird")
        .Play(Locked({Sfx("aud_see_bird"), Show("vid_yard_bird"), Movie("vid_yard_bird")}))
        .Then(Remark("bbt_yard_see_bird"));

    // The exit to the master's house opens here and not in the porch's row. That row performs
    // nothing itself: this scene is started by closing the porch or, failing that, by the next
    // entry to the yard.
    StoryScene("see_yarddoor")
        .Play(Locked({Clip("anm_yard_open", "open")}))
        .Loc(OpenExit("grm_yard_mastershouse"), Set("anm_yard_open", {prop::frame = 300}));
  }

  // Zozave's figure changes with the story: see_zozave1 leaves anm_yard_zozave2, use_album puts
  // anm_yard_zozave_ho in its place, win_story brings back anm_yard_zozave1, and see_zozave2 ends
  // on anm_yard_zozave2 again. A figure that returns later is only hidden, while one that is
  // finished with is deleted. Keep that distinction: deleting anm_yard_zozave1 in the first scene
  // would leave win_story nothing to show.
  void DescribeZozave() {
    // The second line stops the film vid_yard_dororu2_1 as it starts Zozave's own, and puts the
    // still figure anm_yard_dororu in its place. The item's line then swaps the speaking node for
    // the one that holds out the emblem. The bird's film comes last in Then, after the music and
    // the key task; on_open repeats that step for a game closed in between.
    StoryScene("see_zozave1", "obj_yard_clk_dlg_zozave1")
        .Play(HoldsOut("zozave1", "insectemblem_1"), Hide("anm_yard_dororu_stand"),
              Dialogue("zozave1", Speakers::kTogether,
                       {{"dororu2",
                         {LipSync("vid_yard_dororu2_1", "anm_yard_dororu2_talk"),
                          Set("vid_yard_dororu2_1", {prop::playing = true})}},
                        {"zozave1",
                         {LipSync("vid_yard_zozave_1", "anm_yard_zozave1_talk"),
                          Set("vid_yard_zozave_1", {prop::playing = true}),
                          Set("vid_yard_dororu2_1", {prop::playing = false}), Show("anm_yard_dororu"),
                          Delete("obj_yard_zozave1_dororu2")}},
                        {"item",
                         {Set("obj_yard_zozave1_zozave1", {prop::alp = 0, prop::active = false}),
                          Set("obj_yard_zozave1_item", {prop::alp = 1, prop::active = true}),
                          Set("vid_yard_zozave_2",
                              {prop::anim_tag = "lips", prop::visible = true, prop::playing = true}),
                          Sfx("common/audio/common/aud_get_to_us")}}},
                       "anm_yard_zozave1"))
        .Inv(Give("inv_insectemblem_1", "spr_yard_insectemblem_1"))
        .Loc(Delete("obj_yard_clk_dlg_zozave1", "anm_yard_dororu_stand"),
             Show("anm_yard_dororu", "anm_yard_zozave2"), Hide("anm_yard_zozave1"),
             InputOn("obj_yard_zozave_bbt"))
        .Then(Cue("common/audio/aud_danger1_mus"), KeyTaskNext("see_trap", "see_zozave1"),
              Perform("see_bird"));
    // The node takes input only from the Loc of see_zozave1, so this remark cannot be called up
    // before the first talk.
    OnPress("obj_yard_zozave_bbt", [this] { ShowBbt("bbt_yard_zozave"); });

    // The album enables the gate and takes the player through it at once. The gate is enabled in
    // Loc, so a player who leaves ho_story unsolved can go back in from the yard.
    Use("use_album", here)
        .Loc(Enable("gho_yard_story"), Delete("obj_yard_use_album"), Show("anm_yard_zozave_ho"),
             Hide("anm_yard_zozave2"))
        .Then(GoTo("ho_story"), Sfx("aud_use_album_yard"));

    // Winning is what makes the second talk possible: the place obj_yard_clk_dlg_zozave2 takes
    // input from here.
    PlayGate("win_story", "ho_story")
        .Loc(InputOn("obj_yard_clk_dlg_zozave2"), Show("spr_yard_album", "anm_yard_zozave1"),
             Delete("anm_yard_zozave_ho"));

    // Two lines share the name "talk" and differ only in their film, so the lines are played by
    // their order in the list, and a name may be repeated.
    StoryScene("see_zozave2", "obj_yard_clk_dlg_zozave2")
        .Play(HoldsOut("zozave2", "drawerknobpiece"),
              Dialogue("zozave2", Speakers::kOneAtATime,
                       {{"talk", {LipSync("vid_yard_zozave2_1", "anm_yard_zozave2_talk")}},
                        {"talk", {LipSync("vid_yard_zozave2_2", "anm_yard_zozave2_talk")}},
                        {"item", {Sfx("common/audio/aud_gives_amulet")}}},
                       "anm_yard_zozave1"))
        .Inv(Give("inv_drawerknobpiece", "spr_yard_drawerknobpiece"))
        .Loc(Delete("obj_yard_clk_dlg_zozave2", "anm_yard_zozave1"), Show("anm_yard_zozave2"))
        .Then(Cue("common/audio/aud_danger2_mus"), KeyTaskNext("see_zozave1", "see_zozave2"));
  }

  void DescribeStash() {
    // The outline shows where to dig, but only until the shovel has been used. In a rebuilt game
    // with both events done, the condition keeps this row from showing it again.
    Use("use_stachcoordinates", here)
        .HeldAs("anm_stachcoordinates_big")
        .Play(Sfx("aud_use_stachcoordinates_yard"), Show("anm_yard_photo"), Clip("anm_yard_photo", "photo"))
        .Loc(InputOn("obj_yard_use_shovel"), Delete("obj_yard_use_stachcoordinates", "anm_yard_photo"),
             Unless({"use_shovel"}, {Show("spr_yard_shovel_outline")}));

    // The outline is hidden during the show and deleted in Loc. This row uncovers two things at
    // once, the capsule and the roots, which can then be taken in either order.
    Use("use_shovel", here)
        .Needs({"use_stachcoordinates"})
        .Play(Sfx("aud_use_shovel_yard"), Hide("spr_yard_shovel_outline"), Clip("anm_yard_az", "az"))
        .Loc(Enable("spr_yard_ironcapsule", "spr_yard_roots"),
             Delete("obj_yard_use_shovel", "anm_yard_az", "spr_yard_shovel_outline"));

    // The badge goes on another item, inv_recipeplus, not on the roots themselves.
    Take("get_roots", here, "spr_yard_roots")
        .Inv(Badge("inv_recipeplus", true))
        .Loc(Delete("gfx_yard_roots"));
    Take("get_ironcapsule", here, "spr_yard_ironcapsule").Loc(Delete("gfx_yard_ironcapsule"));
  }

  void DescribePorch() {
    Spot& porch = AddCloseUp("zz_porch", {"get_handsawblade", "use_crossheadscrewdriver"});
    // The door opens in the yard's own picture, which the close-up covers, so the scene waits
    // until the porch is closed. The condition keeps an early visit from setting it off.
    porch.Close = {IfDone({"use_crossheadscrewdriver"}, {Perform("see_yarddoor")})};

    Take("get_handsawblade", porch, "spr_porch_handsawblade")
        .Picture("assets/levels/level1/rm_yard/zz_porch/inv/inv_handsawbladeplus")
        .Inv(Badge("inv_handsawhandleplus", true))
        .Loc(Delete("spr_yard_porch_saw"))
        .Zz(Delete("gfx_porch_handsawbladeplus", "spr_porch_handsawblade_shadow",
                   "spr_porch_handsawblade_shadow_1"))
        // A blade alone looks like a saw in the bar: the take says what it still lacks.
        .Then(Remark("bbt_porch_handsawblade"));

    // This settles the porch and the handle seen from the yard; the way into the house is left to
    // see_yarddoor. The door node is hidden in Play and deleted in Zz, so both a live and a
    // rebuilt game end with just the open door, posed at 500.
    Use("use_crossheadscrewdriver", porch)
        .Play(Sfx("aud_use_crossheadscrewdriver_yard"), Hide("vid_porch_xx"),
              Show("vid_porch_crossheadscrew"), Movie("vid_porch_crossheadscrew"), Hide("obj_porch_door"),
              Show("anm_porch_open"), Clip("anm_porch_open", "open"))
        .Loc(Delete("spr_yard_handle_notok"), Show("spr_yard_handle_ok"))
        .Zz(Delete("obj_porch_use_crossheadscrewdriver", "obj_porch_door"), Pose("anm_porch_open", 500))
        .Refusal("bbt_porch_use_crossheadscrewdriver", "aud_xx_door_handle", Movie("vid_porch_xx"));
  }

  void DescribeGate() {
    Spot& gate =
        AddCloseUp("zz_gate", {"get_insectemblem_2", "get_windupkey", "use_columntop", "use_pincers"},
                   {.frame = FrameKind::under_frame});
    // The two lists are assigned, which replaces whatever they held. Anything that adds its own
    // hooks to this spot, as MailboxDial does with push_back for the mailbox, has to come after
    // these lines.
    gate.Open = {StartLoop("aud_flies_env")};
    gate.Close = {StopLoop("aud_flies_env")};

    Take("get_insectemblem_2", gate, "spr_gate_insectemblem_2")
        .Item("inv_insectemblem_2")
        .Loc(Delete("spr_yard_gate_item"))
        .Zz(Delete("gfx_gate_insectemblem_2"));

    // The windup key is enabled here, so it cannot be taken before the column top is in place. The
    // refusal runs two clips side by side: Meanwhile starts the one on the glow node, and the
    // lamp's own clip sets how long the refusal lasts.
    Use("use_columntop", gate)
        .Play(Sfx("aud_use_columntop_yard"), Hide("anm_gate_xx_lamp_add"), Show("anm_gate_lamp"),
              Clip("anm_gate_lamp", "lamp"), Hide("anm_gate_xx_lamp"), Show("anm_gate_open_lamp"),
              Clip("anm_gate_open_lamp", "lamp_2"))
        .Loc(Show("spr_yard_gate_lantern"), Delete("spr_yard_gate_stash"))
        .Zz(Delete("anm_gate_xx_lamp_add", "obj_gate_use_columntop", "anm_gate_xx_lamp"),
            InputOn("anm_gate_open_lamp"), Pose("anm_gate_open_lamp", 1000), Pose("anm_gate_lamp", 1000),
            Enable("spr_gate_windupkey"))
        .Refusal("bbt_gate_use_columntop", "aud_xx_bricks", Meanwhile(Clip("anm_gate_xx_lamp_add", "DoAnim")),
                 Clip("anm_gate_xx_lamp", "xx_lamp"));

    // The key belongs with the casket, so the badge appears on inv_dororuscasketplus and tells the
    // player where to look next.
    Take("get_windupkey", gate, "spr_gate_windupkey")
        .Inv(Badge("inv_dororuscasketplus", true))
        .Zz(Delete("gfx_gate_windupkey"));

    // Unlike the porch door, the gate needs no scene of its own: the exit to the street opens in
    // this row's Loc, together with the picture of the open gate.
    Use("use_pincers", gate)
        .Play(Sfx("aud_use_pincers_yard"), Show("anm_gate_door_open"), Hide("anm_gate_door_xx"),
              Clip("anm_gate_door_open", "door_open"))
        .Loc(OpenExit("grm_yard_street"), Show("spr_yard_gate_open"), Delete("spr_yard_gate_close"))
        .Zz(Delete("obj_gate_use_pincers", "anm_gate_door_xx"), Pose("anm_gate_door_open", 1000))
        .Refusal("bbt_gate_use_pincers", "aud_xx_gate", Clip("anm_gate_door_xx", "door_xx"));
  }

  void DescribeShed() {
    Spot& shed = AddCloseUp("zz_shed", {"get_crossheadscrewdriver", "get_grindstone", "get_insectspray",
                                        "use_insectemblem_1", "use_insectemblem_2", "use_branch"});
    // The two calls mirror each other, so each row knows the other's event. Both are needed: with
    // one alone, the door would open for one order of the emblems and not for the other.
    DescribeEmblem(shed, 1, 2);
    DescribeEmblem(shed, 2, 1);

    Take("get_insectspray", shed, "spr_shed_insectspray").Zz(Delete("gfx_shed_insectspray"));

    // The grindstone marks the saw's handle only if use_handsawblade is already done. Taken before
    // that, it goes into the bar without a badge, as there is nothing yet for it to work on.
    Take("get_grindstone", shed, "spr_shed_grindstone")
        .Inv(IfDone({"use_handsawblade"}, {Badge("inv_handsawhandleplus", true)}))
        .Zz(Delete("gfx_shed_grindstone"));

    // The screwdriver is taken straight after the branch is used. Zz enables its sprite first, so
    // a game closed in between still offers it in the shed.
    Use("use_branch", shed)
        .Play(Sfx("aud_use_branch_yard"), Clip("anm_shed_use_branch", "anm_root1"))
        .Zz(Enable("spr_shed_crossheadscrewdriver"), Delete("obj_shed_use_branch", "anm_shed_use_branch"))
        .Then(Perform("get_crossheadscrewdriver"));

    Take("get_crossheadscrewdriver", shed, "spr_shed_crossheadscrewdriver")
        .Zz(Delete("gfx_shed_crossheadscrewdriver"));
  }

  // The emblems go in in either order, and the second opens the door.
  void DescribeEmblem(const Spot& shed, int number, int other) {
    // With the first emblem in socket 1, use_insectemblem_2 is not done, so only the clip plays
    // and spr_shed_bug_1 stays. When the second then goes in, its row finds use_insectemblem_1
    // done and also opens the door and enables the spray. In a rebuilt game with both done, the
    // two rows settle the same open door, so the order in which they went in need not be stored.
    const std::string place = Cat("obj_shed_use_insectemblem_", number);
    const std::string amulet = Cat("anm_shed_amulet_", number);
    const std::string other_use = Cat("use_insectemblem_", other);
    Use(Cat("use_insectemblem_", number), shed)
        .Item(Cat("inv_insectemblem_", number))
        .On(place)
        // The emblem that opens the door stays in its socket, in colour, while the door swings open.
        .Play(Sfx("aud_use_insectemblem_1_yard"), Clip(amulet, Cat("anm_door_amulet_", number)),
              IfDone({other_use},
                     {Hide("anm_shed_xx_door", amulet), Show(Cat("spr_shed_bug_", number)),
                      Show("anm_shed_open"), Sfx("aud_safe_open"), Clip("anm_shed_open", "anm_door_open")}))
        .Zz(Delete(place, amulet), Show(Cat("spr_shed_bug_", number)),
            IfDone({other_use}, {Delete(Cat("anm_shed_amulet_", other), "anm_shed_xx_door"),
                                 Pose("anm_shed_open", 500), Enable("spr_shed_insectspray")}))
        .Refusal(Cat("bbt_shed_use_insectemblem_", number), "aud_xx_hide_met",
                 Clip("anm_shed_xx_door", "anm_door_hh"));
  }

  void DescribeGardenBed() {
    Spot& bed = AddCloseUp("zz_gardenbed",
                           {"get_handsawhandleplus", "get_mineral23", "get_ballerina", "get_caduceus",
                            "use_elf_1_3", "use_insectspray", "use_artificialflowers", "use_gnomecap"},
                           {.frame = FrameKind::under_frame});
    // The buzzing starts only while the bees are still there. Closing stops it without a
    // condition, which also covers a visit on which it was not started.
    bed.PreOpen = {Unless({"use_insectspray"}, {StartLoop("aud_bees_env")})};
    bed.Close = {StopLoop("aud_bees_env")};
    LiftCloseButton(bed);

    // The loop is stopped here as well, because the bees go while the close-up is still open. The
    // three other places in the bed get their input from this row. The refusal can be repeated, so
    // it has to put anm_gardenbed_static back at its end; the successful use leaves it hidden.
    Use("use_insectspray", bed)
        .Play(StopLoop("aud_bees_env"), Sfx("aud_use_insectspray_yard"), Show("anm_gardenbed_use_spray"),
              Hide("anm_gardenbed_static"), Clip("anm_gardenbed_use_spray", "anm_use_spray"))
        .Loc(Delete("anm_yard_gardenbed_bees"))
        .Zz(InputOn("obj_gardenbed_use_elf", "obj_gardenbed_use_artificialflowers",
                    "obj_gardenbed_use_gnomecap"),
            Delete("obj_gardenbed_use_insectspray", "obj_gardenbed_insects"))
        .Refusal("bbt_gardenbed_use_insectspray", "aud_xx_bees", Hide("anm_gardenbed_static"),
                 Show("anm_gardenbed_xx_bees"), Clip("anm_gardenbed_xx_bees", "anm_bees_hh"),
                 Show("anm_gardenbed_static"), Hide("anm_gardenbed_xx_bees"));

    // The return type is written out for a reason: without it the lambda would return a copy of
    // the row, and the calls chained after it would change that copy and not the row in the room.
    // Capturing by reference is fine here, as the lambda is used only within this method.
    const auto once_bees_are_gone = [&](Name event) -> Row& {
      return Use(event, bed).Needs({"use_insectspray"}).GateNeeds({"use_insectspray"});
    };

    // The elf stays in the bar after this use. The ground begins to fade 2.3 seconds into the film
    // and is gone at 2.7, while the film runs on beside it; if the film is retimed, the wait must
    // follow.
    once_bees_are_gone("use_elf_1_3")
        .KeepsItem()
        .Play(Sfx("aud_use_elf_yard"), Show("vid_gardenbed_use_elf"),
              Meanwhile(Wait(2.3), FadeOut("anm_gardenbed_ground", 0.4)), Movie("vid_gardenbed_use_elf"))
        .Loc(Delete("spr_yard_gardenbed_ground"))
        .Zz(Enable("spr_gardenbed_handsawhandleplus", "spr_gardenbed_mineral23"),
            Delete("obj_gardenbed_use_elf", "anm_gardenbed_ground", "vid_gardenbed_use_elf"))
        .Refusal("bbt_gardenbed_use_elf", "aud_xx_ground", Clip("anm_gardenbed_ground", "anm_ground_hh"));

    Take("get_handsawhandleplus", bed, "spr_gardenbed_handsawhandleplus")
        .Loc(Delete("spr_yard_gardenbed_handle"))
        .Zz(Delete("gfx_gardenbed_handsawhandleplus"));

    // The piece counts towards inv_mineral33, whose picture lies in the folder of another room, so
    // the path is given in full.
    Take("get_mineral23", bed, "spr_gardenbed_mineral23")
        .PieceOf("inv_mineral33")
        .Picture("assets/levels/level1/rm_mastershouse/zz_secretary/inv/inv_mineral33")
        .Loc(Delete("spr_yard_gardenbed_mineral"))
        .Zz(Delete("gfx_gardenbed_mineral23"));

    // The ballerina is enabled in Zz and then taken at once by Perform. The row for the take stays
    // separate, so that it can also be done by hand after a reload.
    once_bees_are_gone("use_artificialflowers")
        .Play(Sfx("aud_use_artificialflowers_yard"), Show("anm_gardenbed_use_flower"),
              Hide("anm_gardenbed_xx_2"), Clip("anm_gardenbed_use_flower", "anm_get_balerina1"))
        .Loc(Show("spr_yard_gardenbed_flower"))
        .Zz(Enable("spr_gardenbed_ballerina"),
            Delete("obj_gardenbed_use_artificialflowers", "anm_gardenbed_xx_2"),
            Pose("anm_gardenbed_use_flower", 500))
        .Then(Perform("get_ballerina"))
        .Refusal("bbt_gardenbed_use_artificialflowers", "aud_xx_gnome",
                 Clip("anm_gardenbed_xx_2", "anm_get_balerina_hh"));

    Take("get_ballerina", bed, "spr_gardenbed_ballerina")
        .Loc(Delete("spr_yard_gardenbed_ballerina"))
        .Zz(Delete("gfx_gardenbed_ballerina"));

    // Built like the flowers' row, with the caduceus as the prize. Its refusal adds a shine that
    // plays beside the gnome's own clip.
    once_bees_are_gone("use_gnomecap")
        .Play(Sfx("aud_use_gnomecap_yard"), Show("anm_gardenbed_use_hat"), Hide("anm_gardenbed_xx_1"),
              Clip("anm_gardenbed_use_hat", "anm_get_caduzey"))
        .Loc(Show("spr_yard_gardenbed_hat"))
        .Zz(Enable("spr_gardenbed_caduceus"), Delete("obj_gardenbed_use_gnomecap", "anm_gardenbed_xx_1"),
            Pose("anm_gardenbed_use_hat", 500))
        .Then(Perform("get_caduceus"))
        .Refusal("bbt_gardenbed_use_gnomecap", "aud_xx_gnome",
                 Meanwhile(Clip("anm_gardenbed_shine", "anm_shine")),
                 Clip("anm_gardenbed_xx_1", "anm_get_caduzey_hh"));

    Take("get_caduceus", bed, "spr_gardenbed_caduceus")
        .Loc(Delete("spr_yard_gardenbed_cadeceus"))
        .Zz(Delete("gfx_gardenbed_caduceus"));
  }

  void DescribeTree() {
    Spot& tree = AddCloseUp("zz_tree", {"get_branch", "get_zozaveslocket", "get_slingshotplus", "use_handsaw",
                                        "use_grain", "use_gardenglove"});
    // The bird is heard only between two events: after see_bird has brought it to the tree and
    // before use_grain has driven it off. The loop is tied to Open and Close, so it does not go on
    // in the yard.
    tree.Open = {IfDone({"see_bird"}, {Unless({"use_grain"}, {StartLoop("aud_bird_env")})})};
    tree.Close = {StopLoop("aud_bird_env")};
    PuzzlePiece(4, tree);
    // The magpie settles in the tree only once it has snatched the locket, seen there from the yard as well.
    When("see_bird", tree).Loc(Show("obj_yard_tree_magpie")).Zz(Show("vid_tree_bird"));

    // The branch is revealed and then taken by the same row. Its Take below is what clears the
    // branch from the yard's picture as well, so this row does not touch the yard.
    Use("use_handsaw", tree)
        .Play(Sfx("aud_use_handsaw_yard"), Hide("anm_tree_wood_xx"), Show("anm_tree_hacksaw"),
              Clip("anm_tree_hacksaw", "hacksaw"))
        .Zz(Reveal("spr_tree_branch"), Delete("obj_tree_use_handsaw", "anm_tree_hacksaw", "anm_tree_wood_xx"))
        .Then(Perform("get_branch"))
        .Refusal("bbt_tree_use_handsaw", "aud_xx_wood_crack", Clip("anm_tree_wood_xx", "wood_xx"));
    // This answers one particular wrong item at the place meant for the glove. It must end as it
    // began, with anm_tree_xx on show, because the player may try again and because the refusal of
    // use_gardenglove plays on that node.
    Decoy("inv_handsaw", "obj_tree_use_gardenglove",
          {Remark("bbt_tree_use_not_handsaw"), Hide("anm_tree_xx"), Show("anm_tree_lodges"),
           Clip("anm_tree_lodges", "lodges"), Hide("anm_tree_lodges"), Show("anm_tree_xx")});

    // The stick's one use lies out of sight under the shed: the take says what it is good for.
    Take("get_branch", tree, "spr_tree_branch")
        .Loc(Delete("spr_yard_tree_branch"))
        .Zz(Delete("gfx_tree_branch"))
        .Then(Remark("bbt_tree_branch"));

    // The locket is usually taken as it lands; a rebuilt game finds it lying there.
    Use("use_grain", tree)
        .Play(Sfx("aud_use_grain_yard"), Clip("anm_tree_corn", "corn"), Hide("vid_tree_bird"),
              Show("vid_tree_away"),
              Meanwhile(Clip("anm_tree_amulet", "amulet_zozave"), Reveal("spr_tree_zozaveslocket"),
                        Perform("get_zozaveslocket")),
              Movie("vid_tree_away"))
        .Loc(Delete("obj_yard_tree_magpie"))
        .Zz(InputOn("anm_tree_corn"), Pose("anm_tree_corn", 500), Pose("anm_tree_amulet", 500),
            Unless({"get_zozaveslocket"}, {Reveal("spr_tree_zozaveslocket")}),
            Delete("obj_tree_use_grain", "vid_tree_away", "vid_tree_bird"));

    // The grain's row performs this take in the middle of its Play, beside the film of the bird,
    // so the locket may be in the bar before that row has finished. That is why the grain's Zz
    // asks for this event before it reveals the locket: otherwise it would put a second one in the
    // tree.
    Take("get_zozaveslocket", tree, "spr_tree_zozaveslocket").Zz(Delete("gfx_tree_zozaveslocket"));

    // The slingshot comes within reach only through the Enable in this row, so its take names no
    // Needs.
    Use("use_gardenglove", tree)
        .Play(Sfx("aud_use_gardenglove_yard"), Hide("anm_tree_xx"), Show("anm_tree_mitten"),
              Clip("anm_tree_mitten", "mitten"))
        // From the yard, too, the brambles are seen pulled aside as the glove left them.
        .Loc(Set("spr_yard_bramble",
                 {prop::pos_x = -260, prop::pos_y = 186, prop::scale_x = 0.65, prop::scale_y = 0.85}))
        .Zz(InputOn("anm_tree_mitten"), Pose("anm_tree_mitten", 500), Enable("spr_tree_slingshotplus"),
            Delete("obj_tree_use_gardenglove", "anm_tree_xx"))
        .Refusal("bbt_tree_use_gardenglove", "aud_xx_bush", Clip("anm_tree_xx", "xx"));

    // The item taken here carries the name that the badge in the street's get_pits refers to, so
    // renaming it means changing both rooms.
    Take("get_slingshotplus", tree, "spr_tree_slingshotplus")
        .Picture("assets/levels/level1/rm_yard/zz_tree/inv/inv_slingshotplus")
        .Zz(Delete("gfx_tree_slingshotplus"));
  }
};

}  // namespace

// The caller owns the new room. Yard itself stays private to the unnamed namespace.
std::unique_ptr<Place> MakeYard(Level& level) { return std::make_unique<Yard>(level); }

}  // namespace qm
