// The master's house: his desk, the fireplace and the turtle's tank.
#include "game/levels/level1/places.h"
#include "game/levels/level1/rm_mastershouse/aquarium_puzzle.h"

namespace qm {
namespace {

using namespace steps;

// Describes the room as rows, one for each event, and runs little code itself. In a row, Play
// holds the animation, Loc the change to the room's picture, Zz the change to the close-up, and
// Refusal the answer to a wrong try. Rows are chained through their nodes: one row's Zz enables a
// picture that another row's Take picks up, so a node's name must match in both.
class MastersHouse : public StoryRoom {
 public:
  explicit MastersHouse(Level& level) : StoryRoom(level, "rm_mastershouse") {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger_moment1_mus")};
    // The second loop is the fireplace heard from the room; the fireplace close-up swaps it for a
    // nearer one.
    on_open = {Ambience({"aud_mastershouse_env", "aud_fireplace_rm_env"})};
    DescribeSecretary();
    DescribeFireplace();
    DescribeAquarium();
    MorphItem("get_collect_morph_item_1_6");
  }

  void DescribeSecretary() {
    // The list names the events of this close-up, and each has its row below. A new row here needs
    // its event in the list too.
    Spot& secretary = AddCloseUp(
        "zz_secretary", {"get_album", "get_glue", "get_mineral33", "get_photofragment13", "use_zozaveslocket",
                         "use_dororuslocket", "clk_secretary1", "clk_secretary2"});
    PuzzlePiece(5, secretary);

    Take("get_glue", secretary, "spr_secretary_glue")
        .Inv(Badge("inv_dororuscasketplus", true))
        .Loc(Delete("spr_mastershouse_secretary_glue"))
        .Zz(Delete("gfx_secretary_glue"));
    // One of the three pieces the aquarium puzzle asks for. No row has to enable its picture,
    // unlike the album's, so it does not wait for the doors. That matters: the tank gives up
    // Dororus's locket only after this piece is used, and the doors need that locket.
    Take("get_mineral33", secretary, "spr_secretary_mineral33")
        .PieceOf("inv_mineral33")
        .Picture("assets/levels/level1/rm_mastershouse/zz_secretary/inv/inv_mineral33")
        .Zz(Delete("gfx_secretary_mineral33"));

    // The two calls mirror each other, each naming the other's locket, so the lockets can be
    // placed in either order.
    DescribeLocket(secretary, "zozaveslocket", "dororuslocket", "amulet_wood",
                   "spr_mastershouse_secretary_amulet_2");
    DescribeLocket(secretary, "dororuslocket", "zozaveslocket", "amulet_bird",
                   "spr_mastershouse_secretary_amulet_1");
    // The room has no second picture for the moved papers: the same one is shifted, flattened to
    // about half its height and slightly turned. The item named here is the picture that get_album
    // takes.
    DescribePapers(secretary, "clk_secretary1", "aud_clk_mail", "anm_secretary_album", "spr_secretary_album",
                   Set("spr_mastershouse_secretary_letters",
                       {prop::pos_x = -102, prop::pos_y = 144, prop::scale_x = 0.92, prop::scale_y = 0.52,
                        prop::ang = 0.1}));
    DescribePapers(secretary, "clk_secretary2", "aud_clk_note", "anm_secretary_photo1_3",
                   "spr_secretary_photofragment13",
                   Set("spr_mastershouse_secretary_drawing",
                       {prop::pos_x = 114, prop::pos_y = 142, prop::scale_x = 0.8, prop::scale_y = 0.36}));

    Take("get_album", secretary, "spr_secretary_album").Zz(Delete("gfx_secretary_album"));
    // Back in the yard, Zozave is now waiting for it.
    AddSubscriber(
        "get_album",
        [this] {
          // These steps act on the yard's nodes and not on this room's, which is why the
          // subscription names rm_yard.
          RunSteps(*this, {InputOn("obj_yard_use_album"), Delete("obj_yard_zozave_bbt")});
        },
        "rm_yard");

    // The badge is added only if the other two fragments are already taken, so this row stays
    // quiet when this fragment comes first or second.
    Take("get_photofragment13", secretary, "spr_secretary_photofragment13")
        .PieceOf("inv_photofragment33")
        .Inv(IfDone({"get_photofragment23", "get_photofragment33"}, {Badge("inv_emptyframeplus", true)}))
        .Zz(Delete("gfx_secretary_photofragment13"));
  }

  // Whichever locket comes second opens the doors, and the pictures of both go with the shut ones.
  void DescribeLocket(const Spot& secretary, Name locket, Name other_locket, Name amulet, Name in_room) {
    // For zozaveslocket these become use_dororuslocket, the event to ask about, and
    // anm_secretary_amulet_wood, the clip to play.
    const std::string other = Cat("use_", other_locket);
    const std::string placing = Cat("anm_secretary_", amulet);
    // Each IfDone asks whether the other locket is already in. If not, this one just leaves its
    // amulet showing in the room and on the close-up. If so, the shut doors are deleted, the open
    // ones are posed, and the two places for the papers start to take input. Play shows the change
    // happening and Zz sets how it is left, so a change to one usually needs the same in the
    // other.
    Use(Cat("use_", locket), secretary)
        .Play(Sfx(Cat("aud_use_", locket, "_mastershouse")), Show(placing), Clip(placing, amulet),
              IfDone({other}, {Sfx("aud_open_drawer"), Hide(placing, "anm_secretary_xx_door"),
                               Show("anm_secretary_open"), Clip("anm_secretary_open", "open")}))
        .Loc(IfDone({other},
                    {Delete("spr_mastershouse_secretary_door"), Show("spr_mastershouse_secretary_open")},
                    {Show(in_room)}))
        .Zz(Delete(Cat("obj_secretary_use_", locket), placing),
            IfDone({other},
                   {Delete("anm_secretary_xx_door"), Pose("anm_secretary_open", 550),
                    InputOn("anm_secretary_open", "obj_secretary_clk_secretary1",
                            "obj_secretary_clk_secretary2")},
                   {Show(Cat("spr_secretary_", amulet))}))
        .Refusal(Cat("bbt_secretary_use_", locket), "aud_xx_cabinet",
                 Clip("anm_secretary_xx_door", "xx_door"));
  }

  // Papers that are pushed aside to uncover an item; the desk in the room shows them pushed aside too.
  void DescribePapers(const Spot& secretary, Name event, Name sound, Name papers, Name item,
                      const Step& in_room) {
    // For clk_secretary1 this is obj_secretary_clk_secretary1, one of the places DescribeLocket
    // turns on with the second locket. Until then the papers cannot be pressed.
    const std::string place = Cat("obj_secretary_", event);
    Click(event, secretary, place)
        .Play(Sfx(sound), Clip(papers, "DoAnim"))
        .Loc(in_room)
        .Zz(Delete(place), InputOn(papers), Pose(papers, 500), Enable(item));
  }

  void DescribeFireplace() {
    Spot& fireplace =
        AddCloseUp("zz_fireplace", {"get_columntop", "get_emptyframeplus", "get_trinketwithnumbers",
                                    "get_patch", "use_caduceus", "use_carvedlever", "use_bottle"});
    // Open and Close must stay exact opposites. If one loop were left out of either, the near and
    // far fire would sound together or not at all after a visit.
    fireplace.Open = {StartLoop("aud_fireplace_zz_env"), StopLoop("aud_fireplace_rm_env")};
    fireplace.Close = {StopLoop("aud_fireplace_zz_env"), StartLoop("aud_fireplace_rm_env")};
    PuzzlePiece(6, fireplace);

    // The frame cannot be dragged once it is in the inventory; the casket from the tank is treated
    // the same way.
    Take("get_emptyframeplus", fireplace, "spr_fireplace_emptyframeplus")
        .Picture("assets/levels/level1/rm_mastershouse/zz_fireplace/inv/inv_emptyframeplus")
        .Inv(Set("inv_emptyframeplus", {prop::drag = false}))
        .Loc(Delete("spr_mastershouse_fireplace_frame"))
        .Zz(Delete("gfx_fireplace_emptyframeplus"));

    // The amulet clip plays on the shut box first. The open box is then shown before the shut
    // pictures are hidden, so there is no moment without a box. Zz enables the patch for the Take
    // that follows and deletes the place, so the caduceus is used once.
    Use("use_caduceus", fireplace)
        .Play(Sfx("aud_use_caduceus_mastershouse"), Clip("anm_fireplace_box_amulet", "box_amulet"),
              Show("anm_fireplace_box_open"), Hide("anm_fireplace_xx_box", "anm_fireplace_box_amulet"),
              Clip("anm_fireplace_box_open", "box_open"))
        .Loc(Delete("spr_mastershouse_fireplace_box_cap", "spr_mastershouse_fireplace_box_hollow"),
             Show("spr_mastershouse_fireplace_box_open", "spr_mastershouse_fireplace_box_caduceus"))
        .Zz(Enable("spr_fireplace_patch"),
            Delete("obj_fireplace_use_caduceus", "anm_fireplace_box_amulet", "anm_fireplace_xx_box"),
            Pose("anm_fireplace_box_open", 600))
        .Refusal("bbt_fireplace_use_caduceus", "aud_xx_wood_box", Clip("anm_fireplace_xx_box", "xx_box"));
    Take("get_patch", fireplace, "spr_fireplace_patch").Zz(Delete("gfx_fireplace_patch"));

    // Works like the box above, with the column top behind the door. The open door is also set
    // back to depth -2.
    Use("use_carvedlever", fireplace)
        .Play(Sfx("aud_use_carvedlever_mastershouse"), Show("anm_fireplace_open_door"),
              Hide("anm_fireplace_xx_door"), Clip("anm_fireplace_open_door", "open_door"))
        .Loc(Delete("spr_mastershouse_fireplace_door_close"), Show("spr_mastershouse_fireplace_door_open"))
        .Zz(Enable("spr_fireplace_columntop"),
            Delete("obj_fireplace_use_carvedlever", "anm_fireplace_xx_door"),
            Pose("anm_fireplace_open_door", 600), Set("anm_fireplace_open_door", {prop::pos_z = -2}))
        .Refusal("bbt_fireplace_use_carvedlever", "aud_xx_hide_met1",
                 Clip("anm_fireplace_xx_door", "xx_door"));
    Take("get_columntop", fireplace, "spr_fireplace_columntop")
        .Loc(Delete("spr_mastershouse_fireplace_lamp"))
        .Zz(Delete("gfx_fireplace_columntop"));

    // The trinket is taken without another press: Then performs its event once the bottle's row is
    // done. Zz has enabled the picture by that point, so the Take has something to pick up.
    Use("use_bottle", fireplace)
        .Play(Sfx("aud_use_bottle_mastershouse"), Movie("vid_fireplace_use_bottle"))
        .Loc(Delete("anm_mastershouse_zz_fireplace"))
        .Zz(Enable("spr_fireplace_trinketwithnumbers"),
            Delete("obj_fireplace_use_bottle", "vid_fireplace_use_bottle"))
        .Then(Perform("get_trinketwithnumbers"));
    Take("get_trinketwithnumbers", fireplace, "spr_fireplace_trinketwithnumbers")
        .Zz(Delete("gfx_fireplace_trinketwithnumbers"));
  }

  void DescribeAquarium() {
    // Two of these events have no row below: AquariumPuzzle describes use_mineral33 and
    // win_aquarium.
    Spot& aquarium = AddCloseUp("zz_aquarium",
                                {"get_grain", "get_dororuslocket", "get_carvedlever", "get_dororuscasketplus",
                                 "use_mineral33", "use_drawerknobpiece", "win_aquarium"},
                                {.frame = FrameKind::under_frame});
    Note(aquarium, "spr_aquarium_note", {Remark("bbt_aquarium_note")});
    Take("get_grain", aquarium, "spr_aquarium_grain")
        .Loc(Delete("spr_mastershouse_aquarium_feed"))
        .Zz(Delete("gfx_aquarium_grain"));

    // The idle movie is stopped while the refusing one plays and is started again after it. Each
    // swap shows the new node before, or right beside, hiding the old one. The puzzle's win
    // deletes the pressed object together with both movies, so this cannot run on them afterwards.
    Refuse("obj_aquarium_clk_turtle", "bbt_aquarium_turtle", "aud_xx_turtle",
           {Show("vid_aquarium_turtle_xx"), Hide("vid_aquarium_turtle_start"),
            [this] { scene.StopMovie("vid_aquarium_turtle_start"); }, Movie("vid_aquarium_turtle_xx"),
            Hide("vid_aquarium_turtle_xx"), Show("vid_aquarium_turtle_start"),
            [this] { scene.PlayMovie("vid_aquarium_turtle_start"); }});
    // Building the puzzle also adds its rows to this spot, so the spot has to exist first.
    AddPuzzle<AquariumPuzzle>(aquarium);
    // The locket's picture is made live by the puzzle's win, and the locket then goes to the
    // secretary's doors.
    Take("get_dororuslocket", aquarium, "spr_aquarium_dororuslocket")
        .Zz(Delete("gfx_aquarium_dororuslocket"));

    // One opening enables two items, the lever and the casket, and each has its own Take below.
    Use("use_drawerknobpiece", aquarium)
        .Play(Sfx("aud_use_drawerknobpiece_mastershouse"), Show("anm_aquarium_door_open"),
              Hide("anm_aquarium_door_xx"), Clip("anm_aquarium_door_open", "anm_door_open"))
        .Loc(Show("spr_mastershouse_aquarium_open"))
        .Zz(Enable("spr_aquarium_carvedlever", "spr_aquarium_dororuscasketplus"),
            Delete("obj_aquarium_use_drawerknobpiece", "anm_aquarium_door_xx"),
            Pose("anm_aquarium_door_open", 600))
        .Refusal("bbt_aquarium_use_drawerknobpiece", "aud_xx_drawer",
                 Clip("anm_aquarium_door_xx", "anm_door_hh"));
    // This lever is what opens the fireplace door, so that door waits for the drawer knob here.
    Take("get_carvedlever", aquarium, "spr_aquarium_carvedlever").Zz(Delete("gfx_aquarium_carvedlever"));
    Take("get_dororuscasketplus", aquarium, "spr_aquarium_dororuscasketplus")
        .Picture("assets/levels/level1/rm_mastershouse/zz_aquarium/inv/inv_dororuscasketplus")
        .Inv(Set("inv_dororuscasketplus", {prop::drag = false}))
        .Loc(Delete("spr_mastershouse_aquarium_casket"))
        .Zz(Delete("gfx_aquarium_dororuscasketplus"));
  }
};

}  // namespace

// The class is local to this file, so the rest of the level gets the room only as a Place.
std::unique_ptr<Place> MakeMastersHouse(Level& level) { return std::make_unique<MastersHouse>(level); }

}  // namespace qm
