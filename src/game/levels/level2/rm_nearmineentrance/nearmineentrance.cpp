// The mine's entrance, where chapter 2 begins: the squad's camp, the rockfall, the memory wall, the miners'
// truck and the cart tracks down to the miners' lane.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/level2/places.h"
#include "game/levels/level2/rm_nearmineentrance/memory_wall_puzzle.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;

// The room's story as chains of named events. Play holds the sounds and clips of the act itself,
// Loc changes the room's own nodes, and Zz those of the close-up. Events refer to each other by
// plain strings, in the close-up lists, Needs, IfDone and Perform, so a renamed event has to
// change in all of them.
class NearMineEntrance : public StoryRoom {
 public:
  explicit NearMineEntrance(Level& level) : StoryRoom(level, "rm_nearmineentrance") {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeSquad();
    DescribeDebris();
    DescribeMemoryWall();
    DescribeTruck();
    DescribeRails();
    CollectItem("get_collect_item_2_1");
    MorphItem("get_collect_morph_item_2_1");
  }

  // Until see_intro2 is done, each entry darkens the room and hides the HUD, and see_intro2 undoes
  // both: the HUD at the end of its Play, the brightness in its Then. A change to one side needs
  // its counterpart on the other, or the room stays dark or without its HUD.
  void DescribeStory() {
    first_entry = {Perform("beg_level2")};
    // As in chapter 1, the chapter begins in the dark with the HUD away, until its film fades the HUD in.
    each_entry = {Unless({"see_intro2"}, {Brightness("rm_nearmineentrance", 0), HudVisible(false, 0)})};
    // On the first entry the intro starts the ambience at its end.
    on_open = {Perform("see_intro2"), IfDone({"use_adjustablewrench"}, {Perform("see_cart")}),
               IfDone({"see_intro2"}, {Ambience({"aud_nearmineentrance_env"})})};

    // The cutters given here are for the truck's chain, and Nib for the debris. The capsule cannot
    // be dragged; get_qksign1 puts a badge on it once both signs are found.
    StoryScene("beg_level2")
        .Inv(Give("inv_elf2"), Give("inv_ironcapsule2"), Set("inv_ironcapsule2", {prop::drag = false}),
             Give("inv_cutters2"));

    // The room's animation is switched off for the length of the film and on again after it, so
    // the two Set steps belong together around the CutScene.
    StoryScene("see_intro2")
        .Play(Set("obj_nearmineentrance_anim", {prop::active = false}),
              CutScene(
                  "vid_nearmineentrance_intro2",
                  {"aud_nearmineentrance_intro2", "common/audio/level2/voc/aud_nearmineentrance_intro2_voc"}),
              Set("obj_nearmineentrance_anim", {prop::active = true}), HudVisible(true, 0.6))
        .Then(Remark("bbt_nearmineentrance_see_intro2"), Ambience({"aud_nearmineentrance_env"}),
              Brightness("rm_nearmineentrance", 1), Cue("common/audio/aud_danger3_mus"),
              KeyTaskAdd("see_intro2"));

    // Mended, the track carries the cart down to the miners' lane.
    StoryScene("see_cart")
        .Play(Locked({Sfx("aud_track_moves"), Clip("anm_nearmineentrance_cart", "cart")}))
        .Loc(Pose("anm_nearmineentrance_cart", 300), OpenExit("grm_nearmineentrance_minerlane"));
  }

  // Pim talks while Tamsin and Dororu listen, and then holds out the squad's lamp.
  void DescribeSquad() {
    // The third line of the talk swaps one pose for another: `vuviv1` goes to alpha 0 and inactive
    // as `item` goes to alpha 1 and active. The lamp sprite that HandsOver makes visible is the
    // one Give then takes into the inventory, where use_shininglamp at the truck needs it.
    StoryScene("see_squad1", "obj_nearmineentrance_clk_dlg_squad1")
        .Play(HandsOver("anm_nearmineentrance_squad1_item", "vuviv2",
                        {Set("spr_nearmineentrance_shininglamp",
                             {prop::visible = true, prop::anim_tag = "lamp1"})}),
              Dialogue("squad1", Speakers::kTogether,
                       {{"zozave1", {}},
                        {"dororu1", {}},
                        {"item",
                         {Set("obj_nearmineentrance_squad1_vuviv1", {prop::alp = 0, prop::active = false}),
                          Set("obj_nearmineentrance_squad1_item", {prop::alp = 1, prop::active = true}),
                          Sfx("aud_give_us")}}},
                       "anm_nearmineentrance_people"))
        .Inv(Give("inv_shininglamp", "spr_nearmineentrance_shininglamp"))
        .Loc(Delete("obj_nearmineentrance_clk_dlg_squad1", "anm_nearmineentrance_people"),
             Show("anm_nearmineentrance_people_small"))
        .Then(Remark("bbt_nearmineentrance_see_squad1"));
  }

  // Two separate finds share this close-up. Moving the stone frees the sledgehammer, while the
  // blanket lets Nib in, who brings out the file handle. The list of events in AddCloseUp is not
  // in playing order: get_sledgehammer stands before clk_debris_1, which uncovers it.
  void DescribeDebris() {
    Spot& debris = AddCloseUp(
        "zz_debris", {"get_sledgehammer", "get_filehandle", "use_blanket", "use_elf_2_1", "clk_debris_1"},
        {.frame = FrameKind::under_frame});
    LiftCloseButton(debris);

    // The hammer's sprite is enabled only here, once the stone has rolled off it. The click area
    // is deleted in the same step, so the stone moves once.
    Click("clk_debris_1", debris, "obj_debris_clk_debris_1")
        .Play(Sfx("aud_clk_rock"), Clip("anm_debris_stone", "stone"))
        .Loc(Delete("spr_nearmineentrance_debris_over_2"))
        .Zz(Enable("spr_debris_sledgehammer"), Pose("anm_debris_stone", 600),
            Delete("obj_debris_clk_debris_1"));

    // The hammer leaves the room's picture and the close-up together, glow and shadow included, so
    // that the two views agree.
    Take("get_sledgehammer", debris, "spr_debris_sledgehammer")
        .Loc(Delete("spr_nearmineentrance_debris_hammer"))
        .Zz(Delete("gfx_debris_sledgehammer", "spr_debris_sledgehammer_sh"));

    // The blanket covers the glowing shards, so that Nib can go in after the handle.
    Use("use_blanket", debris)
        .Play(Sfx("aud_use_blanket_nearmineentrance"), Show("anm_debris_plaid"),
              Clip("anm_debris_plaid", "plaid"))
        .Loc(Show("spr_nearmineentrance_debris_plaid"), Hide("anm_nearmineentrance_debris_glow"))
        .Zz(Pose("anm_debris_plaid", 550), InputOn("obj_debris_use_elf2"), Delete("obj_debris_use_blanket"))
        .Refusal("bbt_debris_use_blanket", "aud_xx_glass_glow", Clip("anm_debris_xx", "xx"));

    // Item and On are spelled out because the event's name matches neither the item, inv_elf2, nor
    // the place, obj_debris_use_elf2. Nib leaves the inventory while the film plays, and Then
    // gives him back from the sprite spr_debris_elf; without that Give he would be gone, KeepsItem
    // or not, as Remove has already taken him out.
    Use("use_elf_2_1", debris)
        .Item("inv_elf2")
        .KeepsItem()
        .On("obj_debris_use_elf2")
        .Needs({"use_blanket"})
        .GateNeeds({"use_blanket"})
        .Play(Sfx("aud_use_elf2_nearmineentrance"), Hide("anm_debris_handle_shine"), Remove("inv_elf2"),
              Show("vid_debris_elf"), Movie("vid_debris_elf"))
        .Zz(Reveal("spr_debris_filehandle"),
            Delete("obj_debris_use_elf2", "vid_debris_elf", "anm_debris_handle_shine"))
        .Then(Show("spr_debris_elf"), Give("inv_elf2", "spr_debris_elf"), Perform("get_filehandle"));

    // Nib's scene performs this event at its end, so the handle comes to the player without a
    // press of its own.
    Take("get_filehandle", debris, "spr_debris_filehandle").Zz(Delete("gfx_debris_filehandle"));
  }

  // Two doors with separate chains. The helmet of use_reward opens the first, with a sign behind
  // it. The two geometric parts bring out the tiles on the second, and solving those frees the
  // nameplate. The umbrella and the button wait on neither.
  void DescribeMemoryWall() {
    Spot& wall = AddCloseUp("zz_memorywall",
                            {"win_memorywall", "get_ipbrokenumbrella", "get_button13", "get_nameplate",
                             "get_qksign1", "use_geometricpart1", "use_geometricpart2", "use_reward"},
                            {.frame = FrameKind::under_frame});
    PuzzlePiece(9, wall);
    // The candles burn only in the close-up's own sound.
    wall.PreOpen = {StartLoop("aud_candles_env")};
    // The assignment to PreOpen above replaces the whole list, so it has to come before AddPuzzle:
    // anything the puzzle adds to that list would be lost the other way round.
    MemoryWallPuzzle& puzzle = AddPuzzle<MemoryWallPuzzle>(wall);
    // Added to the list rather than assigned, which keeps whatever PreClose already holds. It ends
    // the loop that PreOpen starts.
    wall.PreClose.push_back(StopLoop("aud_candles_env"));

    // The item is named because the event says `ipbrokenumbrella` and the inventory
    // `inv_brokenumbrella`.
    Take("get_ipbrokenumbrella", wall, "spr_memorywall_ipbrokenumbrella")
        .Item("inv_brokenumbrella")
        .Inv(Set("inv_brokenumbrella", {prop::drag = false}))
        .Loc(Delete("spr_nearmineentrance_memorywall_umbrella"))
        .Zz(Delete("gfx_memorywall_ipbrokenumbrella"));

    // The button counts as a piece of inv_button33 instead of becoming an item of its own.
    Take("get_button13", wall, "spr_memorywall_button13")
        .PieceOf("inv_button33")
        .Loc(Delete("spr_nearmineentrance_memorywall_button"))
        .Zz(Delete("gfx_memorywall_button13"));

    // Each part sits in its socket on the second door; with both in place the tiles come out.
    for (const int part : {1, 2}) {
      // 3 - 1 = 2 and 3 - 2 = 1, so each part asks after the other one.
      const int other = 3 - part;
      const std::string event = Cat("use_geometricpart", part);
      const std::string amulet = Cat("anm_memorywall_amulet_", part);
      const std::string other_done = Cat("use_geometricpart", other);
      // The parts may go in either order. If part 2 is first, use_geometricpart1 is not done and
      // both IfDone steps do nothing; part 1 then finds use_geometricpart2 done and grows the
      // tiles from 0 to full size in 0.3 seconds. Zz sets the same end, scale 1, and turns on
      // input, since the tween belongs to Play alone. Sound and refusal text carry a fixed 1 in
      // their names: both parts share them.
      Use(event, wall)
          .Play(Sfx("aud_use_geometricpart1_nearmineentrance"), Show(amulet),
                Clip(amulet, Cat("amulet_", part)),
                IfDone({other_done}, {Tween("obj_memorywall_mmg", Channel::scale_xy,
                                            {{0, kLinear, 0, 0}, {0.3, kLinear, 1, 1}})}))
          .Loc(Show(Cat("spr_nearmineentrance_memorywall_cap_2_part", part)))
          .Zz(Delete(Cat("obj_memorywall_use_geometricpart", part), amulet),
              Show(Cat("spr_memorywall_part_", part)),
              IfDone({other_done},
                     {Set("obj_memorywall_mmg", {prop::input = true, prop::scale_x = 1, prop::scale_y = 1})}))
          .Then(puzzle.Begin())
          .Refusal("bbt_memorywall_use_geometricpart1", "aud_xx_metal_hide",
                   Clip("anm_memorywall_xx_2", "xx_door_2"));
    }

    // Within reach only after the puzzle, whose win enables this sprite.
    Take("get_nameplate", wall, "spr_memorywall_nameplate")
        .Loc(Delete("spr_nearmineentrance_memorywall_plate"))
        .Zz(Delete("gfx_memorywall_nameplate"));

    // The open door is shown before the shut one is hidden, so the doorway is not bare between
    // them. The refusal rattles anm_memorywall_xx_1, the shut door, which Zz deletes once the
    // helmet has been used.
    Use("use_reward", wall)
        .Play(Sfx("aud_use_reward_nearmineentrance"), Show("anm_memorywall_helmet"),
              Clip("anm_memorywall_helmet", "helmet"), Show("anm_memorywall_open_1"),
              Hide("anm_memorywall_xx_1", "anm_memorywall_helmet"),
              Clip("anm_memorywall_open_1", "open_door1"))
        .Loc(Delete("spr_nearmineentrance_memorywall_cap_1_close"),
             Show("spr_nearmineentrance_memorywall_cap_1_open"))
        .Zz(Enable("spr_memorywall_qksign1"),
            Delete("obj_memorywall_use_reward", "anm_memorywall_helmet", "anm_memorywall_xx_1"),
            Pose("anm_memorywall_open_1", 500))
        .Refusal("bbt_memorywall_use_reward", "aud_xx_metal_hide", Clip("anm_memorywall_xx_1", "xx_door_1"));

    // One piece of inv_qksign2. The capsule gets its badge here only if get_qksign2 is done as
    // well; with this piece alone it stays unmarked.
    Take("get_qksign1", wall, "spr_memorywall_qksign1")
        .PieceOf("inv_qksign2")
        .Inv(IfDone({"get_qksign2"}, {Badge("inv_ironcapsule2", true)}))
        .Loc(Delete("spr_nearmineentrance_memorywall_qk"))
        .Zz(Delete("gfx_memorywall_qksign1"));
  }

  // One chain from the outside in: the bolt and the wrench come off, the cutters open the door,
  // the lamp lights the inside, and the hidden-object scene can then be entered.
  void DescribeTruck() {
    Spot& truck = AddCloseUp("zz_minertruck",
                             {"get_bolts15", "use_cutters2", "use_shininglamp", "get_adjustablewrench"});

    // One of five bolts that make up inv_bolts55. The generator's badge waits for the other four,
    // in whatever order they are found. The picture lies among the boiler room's assets, so its
    // path has to follow any move there.
    Take("get_bolts15", truck, "spr_minertruck_bolts15")
        .PieceOf("inv_bolts55")
        .Picture("assets/levels/level2/rm_mineralfactory/zz_boilerroom/inv/inv_bolts55")
        .Inv(IfDone({"get_bolts25", "get_bolts35", "get_bolts45", "get_bolts55"},
                    {Badge("inv_brokengenerator", true)}))
        .Loc(Delete("spr_nearmineentrance_minertruck_bolt"))
        .Zz(Delete("gfx_minertruck_bolts15"));

    // Taking the wrench serves twice: it clears the chain for use_cutters2, and it is the tool for
    // the last step at the rails.
    Take("get_adjustablewrench", truck, "spr_minertruck_adjustablewrench")
        .Loc(Delete("spr_nearmineentrance_minertruck_wrench"))
        .Zz(Delete("gfx_minertruck_adjustablewrench"));

    // The bolt and the wrench lie on the chain, in the way of the cutters.
    Use("use_cutters2", truck)
        .Needs({"get_bolts15", "get_adjustablewrench"})
        .Play(Sfx("aud_use_cutters2_nearmineentrance"), Hide("anm_minertruck_door_xx"),
              Show("anm_minertruck_nippers"), Clip("anm_minertruck_nippers", "nippers"),
              Hide("anm_minertruck_nippers"), Show("anm_minertruck_door_open"),
              Clip("anm_minertruck_door_open", "door_open"))
        .Loc(Show("spr_nearmineentrance_minertruck_open"), Delete("spr_nearmineentrance_minertruck_close"))
        .Zz(Pose("anm_minertruck_door_open", 600), InputOn("obj_minertruck_use_shininglamp"),
            Delete("obj_minertruck_use_cutters2", "anm_minertruck_door_xx", "anm_minertruck_nippers"))
        .Refusal("bbt_minertruck_use_cutters2", "aud_xx_chain", Clip("anm_minertruck_door_xx", "door_xx"));

    // The place for the lamp takes input only once use_cutters2 has opened the door. Lighting the
    // truck enables gho_nearmineentrance_intruck, the way into the search below.
    Use("use_shininglamp", truck)
        .Needs({"use_cutters2"})
        .GateNeeds({"use_cutters2"})
        .Play(Sfx("aud_use_shininglamp_nearmineentrance"), Show("anm_minertruck_bavk"),
              Clip("anm_minertruck_bavk", "bavk"))
        .Loc(Enable("gho_nearmineentrance_intruck"), Show("spr_nearmineentrance_minertruck_lit"))
        .Zz(Delete("obj_minertruck_use_shininglamp"), Pose("anm_minertruck_bavk", 600));

    // The search behind this gate is the one that AddLevel2Searches registers as "intruck".
    PlayGate("win_intruck", "ho_intruck");
  }

  // The mending runs in a fixed order, hammer, nuts, wrench. The first two each open the place for
  // the next tool in their Zz and swap the loose-rail clip, anm_railtracks_xx_1 to 2 to 3, so that
  // each refusal plays on the rail as it then looks.
  void DescribeRails() {
    Spot& rails = AddCloseUp("zz_railtracks",
                             {"get_brokenlever", "use_adjustablewrench", "use_sledgehammer", "use_nuts"});
    // The cart moves in the room, out of sight from here, so its scene waits until the close-up
    // shuts. The room's on_open asks for it under the same condition, which covers a room reopened
    // with the rail already mended.
    rails.Close = {IfDone({"use_adjustablewrench"}, {Perform("see_cart")})};

    // Free to take at once: the lever has no part in mending the track.
    Take("get_brokenlever", rails, "spr_railtracks_brokenlever")
        .Loc(Delete("spr_nearmineentrance_railtracks_lever_sh", "spr_nearmineentrance_railtracks_lever"))
        .Zz(Delete("gfx_railtracks_brokenlever", "spr_railtracks_brokenlever_sh"));

    // The hammer knocks the bent rail back into line, the nuts go onto the fishplate's bolts, and the wrench
    // tightens them.
    Use("use_sledgehammer", rails)
        .Play(Sfx("aud_use_sledgehammer_nearmineentrance"), Hide("anm_railtracks_xx_1"),
              Show("anm_railtracks_hammer"), Clip("anm_railtracks_hammer", "hammer"))
        .Loc(Delete("spr_nearmineentrance_railtracks_rail_damage"),
             Show("spr_nearmineentrance_railtracks_rail_displaced"))
        .Zz(Show("anm_railtracks_xx_2"), InputOn("obj_railtracks_use_nuts"),
            Delete("obj_railtracks_use_sledgehammer", "anm_railtracks_hammer", "anm_railtracks_xx_1"))
        .Refusal("bbt_railtracks_use_sledgehammer", "aud_xx_metal_creak",
                 Clip("anm_railtracks_xx_1", "xx_1"));

    // There is no Loc step, as the room's picture keeps the displaced rail until the wrench has
    // tightened the nuts.
    Use("use_nuts", rails)
        .Needs({"use_sledgehammer"})
        .GateNeeds({"use_sledgehammer"})
        .Play(Sfx("aud_use_nuts_nearmineentrance"), Show("anm_railtracks_nuts"),
              Clip("anm_railtracks_nuts", "nuts"))
        .Zz(Enable("obj_railtracks_use_adjustablewrench"),
            Delete("obj_railtracks_use_nuts", "anm_railtracks_nuts", "anm_railtracks_xx_2"),
            Show("anm_railtracks_xx_3"))
        .Refusal("bbt_railtracks_use_nuts", "aud_xx_metal_creak", Clip("anm_railtracks_xx_2", "xx_2"));

    // What the film of the wrench leaves is the whole look of the mended rail, so a reload shows it too.
    Use("use_adjustablewrench", rails)
        .Needs({"use_nuts"})
        .GateNeeds({"use_nuts"})
        .Play(Sfx("aud_use_adjustablewrench_nearmineentrance"),
              Show("vid_railtracks_use_wrench", "spr_railtracks_bolt_2", "spr_railtracks_bolt_1"),
              Hide("anm_railtracks_xx_3"), Movie("vid_railtracks_use_wrench"))
        .Loc(Delete("spr_nearmineentrance_railtracks_rail_displaced"),
             Show("spr_nearmineentrance_railtracks_rail_norm"))
        .Zz(Delete("obj_railtracks_use_adjustablewrench", "anm_railtracks_xx_3"),
            Pose("vid_railtracks_use_wrench", kLastFrame),
            Show("spr_railtracks_bolt_1", "spr_railtracks_bolt_2"))
        .Refusal("bbt_railtracks_use_adjustablewrench", "aud_xx_metal_creak",
                 Clip("anm_railtracks_xx_3", "xx_3"));
  }
};

}  // namespace

// The class is local to this file, so the rest of the game gets the room through this function, as
// a plain Place.
std::unique_ptr<Place> MakeNearMineEntrance(Level& level) {
  return std::make_unique<NearMineEntrance>(level);
}

}  // namespace qm
