// Ruzazo's house a year on, snowed in past the edge of town: the old well with its winch, the cellar under
// the porch, the frozen pond, and the fallen tree where the mine road used to cross the ditch.
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/levels/levelext/rm_ruzazohouseext/well_puzzle.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_ruzazohouseext";

// Declares the room's actions rather than running them: a Click, Use or Take ties an event name to
// lists of steps. In those lists Play holds the animation and sound, Loc the changes to the room's
// own sprites, Zz those to the close-up's, and Then what follows. Loc and Zz set the end state
// that Play leads up to and delete spent sprites, so a change to Play often needs a matching
// change there.
class RuzazoHouse : public StoryRoom {
 public:
  explicit RuzazoHouse(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger_moment1_mus")};
    each_entry = {Ambience({"aud_ruzazohouse_env"})};
    DescribeWell();
    DescribeCellar();
    DescribePond();
    DescribeYard();
    MorphItem("get_collect_morph_item_4_4");
  }

  // The well is one chain of events: clk_oldchain enables the object for use_chainext, that step
  // turns on input for use_bucketwishholesext, the bucket starts the puzzle, and the win reveals
  // the fish. The room's view keeps pace with sprites of its own: chain1 goes when the old chain
  // snaps, chain3 comes with the new one, chain2 replaces it while the bucket is down, and the win
  // brings chain3 back.
  void DescribeWell() {
    // Six of these seven names come back below as a Click, Use or Take. The seventh, win_wellext,
    // has none, because the winning steps are described in WellPuzzle.
    Spot& well = AddCloseUp("zz_wellext",
                            {"win_wellext", "clk_oldchain", "get_fishext", "get_planrpiece_4_1ext",
                             "get_hammerext", "use_chainext", "use_bucketwishholesext"},
                            {.frame = FrameKind::under_frame});
    Note(well, "spr_wellext_note", {Remark("bbt_wellext_note")});

    // The rusted chain snaps at a touch and drops into the dark.
    Click("clk_oldchain", well, "obj_wellext_clk_oldchain")
        .Play(Sfx("aud_clk_old_chain"), Clip("anm_wellext_chain_old", "chain_old"))
        .Loc(Delete("spr_ruzazohouseext_wellext_chain1"))
        .Zz(Delete("obj_wellext_clk_oldchain", "anm_wellext_chain_old"), Show("anm_wellext_xx"),
            Enable("obj_wellext_use_chainext"))
        // Said as it snaps, so that the chain's going is not taken for a turn of the winch.
        .Then(Remark("bbt_wellext_use_chainext"));

    // The refusal plays anm_wellext_xx, which the click on the old chain has put on screen. This
    // step deletes it and shows anm_wellext_xx2 in its place, the clip that the bucket's refusal
    // uses, so each of the two must last until its own step is done.
    Use("use_chainext", well)
        .Needs({"clk_oldchain"})
        .Play(Sfx("aud_use_chain_ruzazohouse"), Hide("anm_wellext_mmg_right2", "anm_wellext_xx"),
              Show("anm_wellext_chain"), Clip("anm_wellext_chain", "chain"))
        .Loc(Show("spr_ruzazohouseext_wellext_chain3"))
        .Zz(InputOn("obj_wellext_use_bucketwishholesext"),
            Delete("obj_wellext_use_chainext", "anm_wellext_chain", "anm_wellext_xx"),
            Show("anm_wellext_xx2"))
        // Hung, the new chain says what it waits for, in the place of the remark on the old one.
        .Then(Remark("bbt_wellext_use_bucketwishholesext"))
        .Refusal("bbt_wellext_use_chainext", "aud_xx_met_wheel", Clip("anm_wellext_xx", "xx"));

    // The puzzle is added before the bucket's step because that step calls puzzle.Begin() in its
    // Then. The bucket hides spr_ruzazohouseext_wellext_chain3 instead of deleting it, since the
    // puzzle's win shows that sprite again. Its Zz sets obj_wellext_mmg_int to full alp with input
    // on, which is where the fade in Play is heading.
    auto& puzzle = AddPuzzle<WellPuzzle>(well);
    // The bucket goes down on the new chain, and the winch's arrows come up.
    Use("use_bucketwishholesext", well)
        .Needs({"use_chainext"})
        .GateNeeds({"use_chainext"})
        .Play(Sfx("aud_use_bucketwishholes_ruzazohouse"), Show("anm_wellext_bucket"),
              Hide("anm_wellext_mmg_right2", "anm_wellext_xx2"), Clip("anm_wellext_bucket", "bucket"),
              Hide("anm_wellext_bucket"), Show("anm_wellext_bucket_down"),
              Clip("anm_wellext_bucket_down", "bucket_down"), FadeIn("obj_wellext_mmg_int", 0.3))
        .Loc(Hide("spr_ruzazohouseext_wellext_chain3"), Show("spr_ruzazohouseext_wellext_chain2"))
        .Zz(Delete("obj_wellext_use_bucketwishholesext", "anm_wellext_xx2", "anm_wellext_bucket",
                   "anm_wellext_bucket_down"),
            Show("anm_wellext_mmg_right2", "anm_wellext_mmg_right1"),
            Set("obj_wellext_mmg_int", {prop::alp = 1, prop::input = true}))
        .Then(puzzle.Begin())
        .Refusal("bbt_wellext_use_bucketwishholesext", "aud_xx_met_wheel", Clip("anm_wellext_xx2", "xx2"));

    // The bucket stays in the room's view after the fish is gone, so its sprite is given another
    // picture here, while the plank and the tool below are deleted outright.
    Take("get_fishext", well, "spr_wellext_fishext")
        .Loc(Set("spr_ruzazohouseext_wellext_bucket",
                 {prop::res = "assets/levels/levelext/rm_ruzazohouseext/rz_bucket_holes"}))
        .Zz(Delete("gfx_wellext_fishext"));
    // The badge on inv_shortplankext depends on the order of finds. Taken before
    // get_planrpiece_4_2ext, this piece raises none; taken after it, the badge goes up here.
    Take("get_planrpiece_4_1ext", well, "spr_wellext_planrpiece_4_1ext")
        .PieceOf("inv_planrpiece_4_1ext")
        .Inv(IfDone({"get_planrpiece_4_2ext"}, {Badge("inv_shortplankext", true)}))
        .Loc(Delete("spr_ruzazohouseext_wellext_plank"))
        .Zz(Delete("gfx_wellext_planrpiece_4_1ext"));
    // The hammer raises the same badge as the plank piece, but only once use_nailsext is done.
    // Found earlier, it goes into the inventory without one.
    Take("get_hammerext", well, "spr_wellext_hammerext")
        .Inv(IfDone({"use_nailsext"}, {Badge("inv_shortplankext", true)}))
        .Loc(Delete("spr_ruzazohouseext_wellext_tool"))
        .Zz(Delete("gfx_wellext_hammerext"));
  }

  // The doors come first: use_cellarsignext enables the objects for the scissors, the tin opener
  // and the climber's halves, and those steps also name it in Needs. The hairdryer is enabled by
  // the doors themselves, while the nails, boots and wheel each wait for a further step to reveal
  // them.
  void DescribeCellar() {
    Spot& cellar = AddCloseUp("zz_cellarext",
                              {"get_hairdryerext", "get_nailsext", "get_spikedbootsext", "get_wheelext",
                               "use_cellarsignext", "use_tinopenerext", "use_alpinistfigurinepiece_4_1ext",
                               "use_alpinistfigurinepiece_4_2ext", "use_scissorsext"});
    PuzzlePiece(28, cellar);

    // The sign's amulet fits the hollow in the doors, and they swing open.
    Use("use_cellarsignext", cellar)
        .Play(Sfx("aud_use_cellarsign_ruzazohouse"), Clip("anm_cellarext_amulet_house", "amulet_house"),
              Hide("anm_cellarext_xx_door", "anm_cellarext_amulet_house"), Show("anm_cellarext_open_doors"),
              Clip("anm_cellarext_open_doors", "open_doors"))
        .Loc(Delete("spr_ruzazohouseext_cellarext_close"), Show("spr_ruzazohouseext_cellarext_open"))
        .Zz(Enable("spr_cellarext_hairdryerext"),
            Delete("obj_cellarext_use_cellarsignext", "anm_cellarext_amulet_house", "anm_cellarext_xx_door"),
            Show("anm_cellarext_open_doors"), Pose("anm_cellarext_open_doors", 600),
            Enable("obj_cellarext_use_scissorsext", "obj_cellarext_use_tinopenerext",
                   "obj_cellarext_use_alpinistfigurinepiece_4"))
        .Refusal("bbt_cellarext_use_cellarsignext", "aud_xx_cellar",
                 Clip("anm_cellarext_xx_door", "xx_door"));

    // Play hides the closed can's refusal clip and runs the opening one; Zz then deletes the first
    // for good and leaves the second posed, so the open can stays in view without its motion being
    // played again.
    Use("use_tinopenerext", cellar)
        .Needs({"use_cellarsignext"})
        .Play(Sfx("aud_use_tinopener_ruzazohouse"), Show("anm_cellarext_bank_open"),
              Hide("anm_cellarext_xx_bank"), Clip("anm_cellarext_bank_open", "bank_open"))
        .Zz(Reveal("spr_cellarext_nailsext"),
            Delete("obj_cellarext_use_tinopenerext", "anm_cellarext_xx_bank"),
            Show("anm_cellarext_bank_open"), Pose("anm_cellarext_bank_open", 700))
        .Refusal("bbt_cellarext_use_tinopenerext", "aud_xx_can", Clip("anm_cellarext_xx_bank", "xx_bank"));

    // The two halves of the climber go into the box's lid; the second opens it, whichever it is.
    for (const int half : {1, 2}) {
      // For half 1 the names end in 4_1ext for this event, 4_2ext for the other and amulet_1 for
      // the clip; for half 2 they change places, as 3 - 2 gives 1.
      const std::string event = Cat("use_alpinistfigurinepiece_4_", half, "ext");
      const std::string other = Cat("use_alpinistfigurinepiece_4_", 3 - half, "ext");
      const std::string amulet = Cat("anm_cellarext_amulet_", half);
      // The test is a function, so it is made when the step runs and not while the room is being
      // described. It holds its own copy of the other half's name, because the string itself is
      // gone once this pass of the loop ends. With half 2 already in, placing half 1 finds
      // use_alpinistfigurinepiece_4_2ext done and opens the lid; with neither in, the test fails
      // and the lid stays shut.
      const Step open_box = If([other](const Module& m) { return m.IsEventDone(other); },
                               {Hide(amulet), Show("anm_cellarext_open_cap"), Hide("anm_cellarext_xx_cap"),
                                Sfx("aud_xx_open_wood_box"), Clip("anm_cellarext_open_cap", "open_cap")});
      // Both halves act on one object. The first must leave that object and the closed lid's clip
      // in place for the second, so their deletion sits inside the same test that reveals the
      // boots.
      Use(event, cellar)
          .On("obj_cellarext_use_alpinistfigurinepiece_4")
          .Needs({"use_cellarsignext"})
          .Play(Sfx("aud_use_alpinistfigurinepiece_4_1_ruzazohouse"), Clip(amulet, Cat("a_", half)), open_box)
          .Zz(Delete(amulet), Show(Cat("spr_cellarext_amulet_", half)),
              If([other](const Module& m) { return m.IsEventDone(other); },
                 {Reveal("spr_cellarext_spikedbootsext"),
                  Delete("obj_cellarext_use_alpinistfigurinepiece_4", "anm_cellarext_xx_cap"),
                  Show("anm_cellarext_open_cap"), Pose("anm_cellarext_open_cap", 700)}));
    }
    // Given once after the loop and not as a Refusal on each half, because the two events share
    // this object. The remark is therefore the same one whichever half is still to come.
    Refuse("obj_cellarext_use_alpinistfigurinepiece_4", "bbt_cellarext_use_alpinistfigurinepiece_4_1ext",
           "aud_xx_wood_box2", {Clip("anm_cellarext_xx_cap", "xx_cap")});

    // Cutting only reveals the wheel in the close-up. The room's own sprite for it,
    // spr_ruzazohouseext_cellarext_rule, stays until get_wheelext takes the wheel.
    Use("use_scissorsext", cellar)
        .Needs({"use_cellarsignext"})
        .Play(Sfx("aud_use_scissors_ruzazohouse"), Hide("anm_cellarext_xx_helm"),
              Show("anm_cellarext_scissors"), Clip("anm_cellarext_scissors", "scissors"))
        .Zz(Reveal("spr_cellarext_wheelext"),
            Delete("obj_cellarext_use_scissorsext", "anm_cellarext_xx_helm"), Show("anm_cellarext_scissors"),
            Pose("anm_cellarext_scissors", 700))
        .Refusal("bbt_cellarext_use_scissorsext", "aud_xx_wheel", Clip("anm_cellarext_xx_helm", "xx_helm"));

    // This badge goes up without a condition, unlike the one for the nails.
    Take("get_hairdryerext", cellar, "spr_cellarext_hairdryerext")
        .Inv(Badge("inv_hairdryermanualext", true))
        .Zz(Delete("gfx_cellarext_hairdryerext"));
    // Nails raise the plank's badge once use_planrpiece_4_1ext is done, and the hammer does so
    // once the nails are used, so the badge follows the order of the work and not the order of the
    // finds.
    Take("get_nailsext", cellar, "spr_cellarext_nailsext")
        .Inv(IfDone({"use_planrpiece_4_1ext"}, {Badge("inv_shortplankext", true)}))
        .Zz(Delete("gfx_cellarext_nailsext"));
    Take("get_spikedbootsext", cellar, "spr_cellarext_spikedbootsext")
        .Zz(Delete("gfx_cellarext_spikedbootsext"));
    // The shadow is a separate sprite and has to be deleted along with the wheel, or it would be
    // left lying there alone.
    Take("get_wheelext", cellar, "spr_cellarext_wheelext")
        .Loc(Delete("spr_ruzazohouseext_cellarext_rule"))
        .Zz(Delete("gfx_cellarext_wheelext", "spr_cellarext_wheelext_shadow"));
  }

  // The crow links three finds here. The megaphone brings it down and enables the object for
  // use_crackerext, and the cracker drives it off and performs get_fridgehandleext. Neither step
  // names the other in Needs; the order rests on that Enable. The awl and its hairpin stand apart
  // from this chain.
  void DescribePond() {
    Spot& pond = AddCloseUp("zz_frozenpondext",
                            {"get_metalflowerext", "get_snowext", "get_twigs23ext", "get_fridgehandleext",
                             "get_hairpinext", "use_megaphoneext", "use_crackerext", "use_awlext"});
    PuzzlePiece(29, pond);

    Take("get_metalflowerext", pond, "spr_frozenpondext_metalflowerext")
        .Zz(Delete("gfx_frozenpondext_metalflowerext"));
    // The condition names the other two bundles, get_twigs13ext and get_twigs33ext, so the badge
    // on inv_thinbroomext can go up here only when this bundle is found last.
    Take("get_twigs23ext", pond, "spr_frozenpondext_twigs23ext")
        .PieceOf("inv_twigs33ext")
        .Inv(IfDone({"get_twigs13ext", "get_twigs33ext"}, {Badge("inv_thinbroomext", true)}))
        .Loc(Delete("spr_ruzazohouseext_frozenpondext_itm"))
        .Zz(Delete("gfx_frozenpondext_twigs23ext"));

    // The megaphone's blare brings the crow down from the roof; it kicks the snow off the branch and stays.
    // The snow drops into the bag while the crow settles, without a sound of its own, and counts as taken
    // once the crow has.
    Use("use_megaphoneext", pond)
        .Play(
            Sfx("aud_use_megaphone_ruzazohouse"), Clip("anm_frozenpondext_mouthpiece", "mouthpiece"),
            Show("vid_frozenpondext_fly"), Sfx("aud_crow_comes"), [this] { CallEventHandler("get_snowext"); },
            Movie("vid_frozenpondext_fly"))
        .Loc(Show("vid_ruzazohouseext_frozenpondext"))
        .Zz(Enable("spr_frozenpondext_snowext"), Delete("obj_frozenpondext_use_megaphoneext"),
            Show("spr_frozenpondext_bird"), Delete("anm_frozenpondext_mouthpiece", "vid_frozenpondext_fly"),
            Set("vid_frozenpondext_static", {prop::alp = 1, prop::playing = true}),
            Enable("obj_frozenpondext_use_crackerext"))
        .Then([this] { SetEventDone("get_snowext"); });
    // The megaphone's step calls this handler in the middle of its Play and marks the event done
    // in its Then, after the crow's movie. The two calls belong together: without the second, the
    // snow would be handled but not counted as taken there.
    Take("get_snowext", pond, "spr_frozenpondext_snowext").Zz(Delete("gfx_frozenpondext_snowext"));

    // The cracker's bang scares the crow off the fridge door, and the handle comes loose of its ice.
    Use("use_crackerext", pond)
        .Play(Sfx("aud_use_cracker_ruzazohouse"), Show("vid_frozenpondext_boom"),
              Hide("vid_frozenpondext_static", "spr_frozenpondext_handle_ice"),
              Movie("vid_frozenpondext_boom"))
        .Loc(Delete("vid_ruzazohouseext_frozenpondext"))
        .Zz(Enable("spr_frozenpondext_fridgehandleext"),
            Delete("obj_frozenpondext_use_crackerext", "vid_frozenpondext_static", "vid_frozenpondext_xx",
                   "vid_frozenpondext_boom", "spr_frozenpondext_handle_ice"))
        .Then(Perform("get_fridgehandleext"))
        .Refusal("bbt_frozenpondext_use_crackerext", "aud_xx_crow", Show("vid_frozenpondext_xx"),
                 Set("vid_frozenpondext_static", {prop::alp = 0, prop::playing = false, prop::frame = 0}),
                 Movie("vid_frozenpondext_xx"), Hide("vid_frozenpondext_xx"),
                 Set("vid_frozenpondext_static", {prop::alp = 1, prop::playing = true}));
    // Performed from the cracker's Then, after that step's Zz has enabled the sprite.
    Take("get_fridgehandleext", pond, "spr_frozenpondext_fridgehandleext")
        .Zz(Delete("gfx_frozenpondext_fridgehandleext"));

    // The hairpin's shadow is shown beside it here, and get_hairpinext deletes the two together.
    Use("use_awlext", pond)
        .Play(Sfx("aud_use_awl_ruzazohouse"), Show("anm_frozenpondext_awl"), Hide("anm_frozenpondext_xx"),
              Clip("anm_frozenpondext_awl", "awl"))
        .Zz(Reveal("spr_frozenpondext_hairpinext"), Show("spr_frozenpondext_hairpinext_shadow"),
            Delete("obj_frozenpondext_use_awlext", "anm_frozenpondext_xx"), Show("anm_frozenpondext_awl"),
            Pose("anm_frozenpondext_awl", 600))
        .Refusal("bbt_frozenpondext_use_awlext", "aud_xx_ice", Clip("anm_frozenpondext_xx", "xx"));
    Take("get_hairpinext", pond, "spr_frozenpondext_hairpinext")
        .Zz(Delete("gfx_frozenpondext_hairpinext", "spr_frozenpondext_hairpinext_shadow"));
  }

  // These actions belong to the room itself and not to a close-up, so they are tied to here and
  // put their lasting changes in Loc, with no Zz. The pliers are taken by the crutch's own Then
  // once Loc has revealed them. The plank's Loc opens the exit and leaves the laid logs posed in
  // view.
  void DescribeYard() {
    // The crutch knocks the pliers down from the branch they hang on.
    Use("use_crutchext", here)
        .Play(Sfx("aud_use_crutch_ruzazohouse"),
              Hide("spr_ruzazohouseext_nippers", "spr_ruzazohouseext_nippers_sh"),
              Show("anm_ruzazohouseext_az_tree"), Clip("anm_ruzazohouseext_az_tree", "az_tree"))
        .Loc(
            Reveal("spr_ruzazohouseext_pliersext"),
            Delete("obj_ruzazohouseext_use_crutchext", "spr_ruzazohouseext_nippers",
                   "spr_ruzazohouseext_nippers_sh", "anm_ruzazohouseext_az_tree", "anm_ruzazohouseext_az_xx"))
        .Then(Perform("get_pliersext"))
        .Refusal("bbt_ruzazohouseext_use_crutchext", "aud_xx_pliers", Show("anm_ruzazohouseext_az_xx"),
                 Hide("spr_ruzazohouseext_nippers", "spr_ruzazohouseext_nippers_sh"),
                 Clip("anm_ruzazohouseext_az_xx", "az_xx"), Hide("anm_ruzazohouseext_az_xx"),
                 Show("spr_ruzazohouseext_nippers", "spr_ruzazohouseext_nippers_sh"));
    Take("get_pliersext", here, "spr_ruzazohouseext_pliersext").Loc(Delete("gfx_ruzazohouseext_pliersext"));

    // Laid over the ditch, the plank is the way on to the mine.
    Use("use_plankext", here)
        .Play(Sfx("aud_use_plank_ruzazohouse"), Show("anm_ruzazohouseext_az_logs"),
              Clip("anm_ruzazohouseext_az_logs", "az_logs"))
        .Loc(Delete("obj_ruzazohouseext_use_plankext"), OpenExit("grm_ruzazohouseext_bythemineentranceext"),
             Show("anm_ruzazohouseext_az_logs"), Pose("anm_ruzazohouseext_az_logs", 600));
  }
};

}  // namespace

// RuzazoHouse sits in an unnamed namespace, so code elsewhere gets the room through this function
// and holds it as a Place.
std::unique_ptr<Place> MakeRuzazoHouse(Level& level) { return std::make_unique<RuzazoHouse>(level); }

}  // namespace qm
