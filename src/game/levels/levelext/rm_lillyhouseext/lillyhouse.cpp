// Vuviv's grounds in the winter after the story: the frozen attic above the house, the greenhouse under its
// snow cap, the drift in the hole of the fence that hides the way to Ruzazo's, and the old cart.
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// The name serves twice: the constructor hands it to StoryRoom as the place's name, and the
// opening zoom tweens the scene object of the same name, so the two have to stay equal.
constexpr Name kRoom = "rm_lillyhouseext";
// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;

// The value is given once and used for both x and y, so a scale tween keeps the picture's
// proportions: Both(0.5, 1.12) is the key {0.5, kLinear, 1.12, 1.12}.
Keyframe Both(double time, double value) { return {time, kLinear, value, value}; }

// The methods describe the room as rows of events, and the rows hang together by event and object
// names alone. The chain crosses rooms: the attic's register key opens the gift shop's till in the
// main street, the coin from it frees the shovel in the greenhouse, and the shovel clears the hole
// in the fence. Renaming an event here therefore means following it through the other rooms too.
class LillyHouse : public StoryRoom {
 public:
  explicit LillyHouse(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  // One method describes each close-up of the room, together with the marks that its events leave
  // in the room's own picture.
  void Describe() override {
    DescribeStart();
    DescribeHoleInFence();
    DescribeGreenhouse();
    DescribeCart();
    // Winning this game enables the attic's gate in the room, so the rows of DescribeAttic depend
    // on it. The same row shows the win in the room's picture.
    PlayGate("win_stepsext", "mg_stepsext")
        .Loc(Enable("gzz_lillyhouseext_frozenatticext"), Show("spr_lillyhouseext_mg_win"));
    DescribeAttic();
    CollectItem("get_collect_item_4_2");
    MorphItem("get_collect_morph_item_4_3");
  }

  // The zoom is two tweens over the same 2.4 seconds: the room moves to y = -60 and grows to 1.12
  // within half a second, creeps on to 1.14 by 2.0, and is back at 0 and 1 by 2.4. The position
  // runs under Meanwhile so that the scale can run beside it.
  void DescribeStart() {
    each_entry = {Ambience({"aud_lillyhouse_env"})};
    on_open = {Perform("see_zoomcherdak")};

    // The room leans in towards the attic window, where the frost glints.
    const Steps lean_in{
        Meanwhile(Tween(kRoom, Channel::pos_y,
                        {{0, kLinear, 0}, {0.5, kLinear, -60}, {2.0, kLinear, -60}, {2.4, kLinear, 0}})),
        Tween(kRoom, Channel::scale_xy, {Both(0, 1), Both(0.5, 1.12), Both(2.0, 1.14), Both(2.4, 1)})};
    // A skip leaves the zoom where it was: it stops here, and the room stands as it did.
    const Step at_rest = [this] {
      // Both tweens are stopped before the values are set. A tween still running would go on
      // writing its own values over them.
      scene.StopTween(kRoom, Channel::scale_xy);
      scene.StopTween(kRoom, Channel::pos_y);
      // These are the values of the last keyframes in lean_in, so a zoom seen to its end does not
      // jump here. If the zoom is made to end elsewhere, these have to change with it.
      scene.SetSceneProps(kRoom, {prop::pos_y = 0, prop::scale_x = 1, prop::scale_y = 1});
    };
    // The room is put to rest before the remark, so the line is not spoken over a room left half
    // zoomed.
    StoryScene("see_zoomcherdak")
        .Play(ScriptedScene({}, {}, lean_in), at_rest, Remark("bbt_lillyhouse_zoom"))
        .Then(Brightness(kRoom, 1), Cue("common/audio/aud_danger1_mus"),
              KeyTaskNext("see_barrier", "opn_lillyhouseext"));
  }

  // The shovel's row does two things for the player: it opens the exit to Ruzazo's and enables the
  // plank in the close-up. The tongs are not tied to it and can be taken before the digging.
  void DescribeHoleInFence() {
    Spot& hole = AddCloseUp("zz_holeinfenceext", {"get_tongsext", "get_shortplankext", "use_shovelext"});

    Take("get_tongsext", hole, "spr_holeinfenceext_tongsext")
        .Loc(Delete("spr_lillyhouseext_holeinfenceext_tongs"))
        .Zz(Delete("gfx_holeinfenceext_tongsext"));

    // The drift is dug away; behind it the gap leads through to Ruzazo's, and a plank lay under the snow.
    Use("use_shovelext", hole)
        .Play(Sfx("aud_use_shovel_lillyhouse"), Show("anm_holeinfenceext_snow"),
              Hide("anm_holeinfenceext_xx"), Clip("anm_holeinfenceext_snow", "snow"))
        .Loc(OpenExit("grm_lillyhouseext_ruzazohouseext"), Delete("spr_lillyhouseext_holeinfenceext_drift"),
             Show("spr_lillyhouseext_holeinfenceext_drift_after", "spr_lillyhouseext_holeinfenceext_plank"))
        .Zz(Enable("spr_holeinfenceext_shortplankext"),
            Delete("obj_holeinfenceext_use_shovelext", "anm_holeinfenceext_snow", "anm_holeinfenceext_xx"))
        .Refusal("bbt_holeinfenceext_use_shovelext", "aud_xx_snow", Clip("anm_holeinfenceext_xx", "xx"));
    // The plank cannot be dragged from the bar. It is waiting for its other parts: the row of
    // get_planrpiece_4_2ext in the attic puts a badge on it once both pieces are there. The room's
    // plank, shown by the shovel's row, goes away here.
    Take("get_shortplankext", hole, "spr_holeinfenceext_shortplankext")
        .Inv(Set("inv_shortplankext", {prop::drag = false}))
        .Loc(Delete("spr_lillyhouseext_holeinfenceext_plank"))
        .Zz(Delete("gfx_holeinfenceext_shortplankext"));
  }

  void DescribeGreenhouse() {
    // Two separate chains share this close-up: the coin leads to the shovel and the repair symbol
    // to the solvent, in either order. In the coin's row the cap waits 3.5 seconds beside the
    // movie and fades in 0.3, so it is gone at 3.8.
    Spot& greenhouse = AddCloseUp(
        "zz_greenhouseext",
        {"get_thinbroomext", "get_shovelext", "get_solventext", "use_coinext", "use_repairsymbolext"},
        {.frame = FrameKind::under_frame});
    PuzzlePiece(27, greenhouse);

    // Like the plank, this broom stays in the bar and cannot be dragged; it gets its badge from
    // the twigs, as in the row of get_twigs13ext.
    Take("get_thinbroomext", greenhouse, "spr_greenhouseext_thinbroomext")
        .Inv(Set("inv_thinbroomext", {prop::drag = false}))
        .Zz(Delete("gfx_greenhouseext_thinbroomext"));

    // The coin starts the old heater; its warmth slides the snow cap off the shovel, which is taken at once.
    Use("use_coinext", greenhouse)
        .Play(Sfx("aud_use_coin_lillyhouse"), Hide("anm_greenhouseext_shovel_xx"),
              Show("spr_greenhouseext_shovelext"),
              Meanwhile(Wait(3.5),
                        Tween("spr_greenhouseext_cap", Channel::alp, {{0, kLinear, 1}, {0.3, kLinear, 0}})),
              Movie("vid_greenhouseext_use_coin"))
        .Zz(Enable("spr_greenhouseext_shovelext"),
            Delete("obj_greenhouseext_use_coinext", "vid_greenhouseext_use_coin", "spr_greenhouseext_cap",
                   "anm_greenhouseext_shovel_xx"))
        .Then(Perform("get_shovelext"))
        .Refusal("bbt_greenhouseext_use_coinext", "aud_xx_shovel",
                 Clip("anm_greenhouseext_shovel_xx", "anm_showel_hh"));
    // The coin's row performs this event itself, after it has enabled the sprite that is taken
    // here.
    Take("get_shovelext", greenhouse, "spr_greenhouseext_shovelext")
        .Zz(Delete("gfx_greenhouseext_shovelext"));

    // The repair symbol fits the toolbox's lock, and the solvent stands inside.
    Use("use_repairsymbolext", greenhouse)
        .Play(Sfx("aud_use_repairsymbol_lillyhouse"), Show("anm_greenhouseext_door_open"),
              Hide("anm_greenhouseext_door_hh"), Clip("anm_greenhouseext_door_open", "anm_door_open"))
        .Zz(Enable("spr_greenhouseext_solventext"),
            Delete("obj_greenhouseext_use_repairsymbolext", "anm_greenhouseext_door_hh"),
            Pose("anm_greenhouseext_door_open", kLastFrame))
        .Refusal("bbt_greenhouseext_use_repairsymbolext", "aud_xx_toolbox",
                 Clip("anm_greenhouseext_door_hh", "anm_door_hh"));
    // The sprite is enabled by the toolbox's row, which is what keeps the solvent out of reach
    // while the box is shut.
    Take("get_solventext", greenhouse, "spr_greenhouseext_solventext")
        .Zz(Delete("gfx_greenhouseext_solventext"));
  }

  void DescribeCart() {
    // The boxes open one inside the other. The destapler's row frees the saw and turns on the
    // input of the small box's spot; the symbol's row also needs use_destaplerext, and only then
    // does the leaflet become takeable. The amulet half and the twigs wait for neither.
    Spot& cart =
        AddCloseUp("zz_cartext", {"get_drawersymbol_4_1ext", "get_disksawext", "get_twigs13ext",
                                  "get_hairdryermanualext", "use_hairdryerboxsymbolext", "use_destaplerext"});

    // The half from the street joined to this one shows both.
    Take("get_drawersymbol_4_1ext", cart, "spr_cartext_drawersymbol_4_1ext")
        .PieceOf("inv_drawersymbol22ext")
        .Inv(IfDone(
            {"get_drawersymbol_4_2ext"},
            {Set("inv_drawersymbol22ext",
                 {prop::res =
                      "assets/levels/levelext/rm_lillyhouseext/zz_cartext/inv/inv_drawersymbol_4_22ext"})},
            {Set("inv_drawersymbol22ext",
                 {prop::res = "assets/levels/levelext/rm_streetext/zz_holeincobblestoneroadext/inv/"
                              "inv_drawersymbol_4_2ext"})}))
        .Loc(Delete("spr_lillyhouseext_cartext_amulet"))
        .Zz(Delete("gfx_cartext_drawersymbol_4_1ext"));
    // The broom gets its badge here only if both other bundles are already held. With one of them
    // still to be found the condition fails and this row only adds its piece.
    Take("get_twigs13ext", cart, "spr_cartext_twigs13ext")
        .PieceOf("inv_twigs33ext")
        .Inv(IfDone({"get_twigs23ext", "get_twigs33ext"}, {Badge("inv_thinbroomext", true)}))
        .Loc(Delete("spr_lillyhouseext_cartext_broom"))
        .Zz(Delete("gfx_cartext_twigs13ext"));

    // The destapler prises the lid off the cart's box.
    Use("use_destaplerext", cart)
        .Play(Sfx("aud_use_destapler_lillyhouse"), Hide("anm_cartext_xx_over"), Show("anm_cartext_open_over"),
              Clip("anm_cartext_open_over", "open_over"))
        .Loc(Delete("spr_lillyhouseext_cartext_close"), Show("spr_lillyhouseext_cartext_open"),
             Show("spr_lillyhouseext_cartext_saw"))
        .Zz(Delete("anm_cartext_xx_over", "obj_cartext_use_destaplerext"), Pose("anm_cartext_open_over", 600),
            InputOn("obj_cartext_use_hairdryerboxsymbolext"), Enable("spr_cartext_disksawext"))
        .Refusal("bbt_cartext_use_destaplerext", "aud_xx_cart", Clip("anm_cartext_xx_over", "xx_over"));
    // The saw in the room's picture was shown when the lid came off. It is deleted with the
    // taking, so the room and the close-up agree.
    Take("get_disksawext", cart, "spr_cartext_disksawext")
        .Loc(Delete("spr_lillyhouseext_cartext_saw"))
        .Zz(Delete("gfx_cartext_disksawext"));

    // The symbol opens the small box inside: a hair dryer's leaflet lies in it.
    Use("use_hairdryerboxsymbolext", cart)
        .Needs({"use_destaplerext"})
        .GateNeeds({"use_destaplerext"})
        .Play(Sfx("aud_use_hairdryerboxsymbol_lillyhouse"), Hide("anm_cartext_xx_cap"),
              Show("anm_cartext_hair"), Clip("anm_cartext_hair", "hair"), Hide("anm_cartext_hair"),
              Show("anm_cartext_open_cap"), Clip("anm_cartext_open_cap", "open_cap"))
        .Loc(Delete("spr_lillyhouseext_cartext_cap"), Show("spr_lillyhouseext_cartext_paper"))
        .Zz(Delete("anm_cartext_xx_cap", "anm_cartext_hair", "obj_cartext_use_hairdryerboxsymbolext"),
            Pose("anm_cartext_open_cap", 600), Enable("spr_cartext_hairdryermanualext"))
        .Refusal("bbt_cartext_use_hairdryerboxsymbolext", "aud_xx_wood_box1",
                 Clip("anm_cartext_xx_cap", "xx_cap"));
    // The leaflet is kept in the bar but cannot be dragged. The paper removed from the room is the
    // one that the small box's row has shown.
    Take("get_hairdryermanualext", cart, "spr_cartext_hairdryermanualext")
        .Inv(Set("inv_hairdryermanualext", {prop::drag = false}))
        .Loc(Delete("spr_lillyhouseext_cartext_paper"))
        .Zz(Delete("gfx_cartext_hairdryermanualext"));
  }

  void DescribeAttic() {
    // The list names each event of the close-up, those of DescribePotion included; a new row needs
    // its name added here. The order of play is a chain: the broom uncovers the jack's spot, the
    // jack frees the screwdriver and the bucket, and these open the way to the potion.
    Spot& attic =
        AddCloseUp("zz_frozenatticext",
                   {"get_crossdiverext", "get_registerkeyext", "get_soporificfishext", "get_laceext",
                    "get_planrpiece_4_2ext", "get_bucketwishholesext", "use_jackext",
                    "use_soporificflowerext", "use_broomext", "use_snowext", "use_fishext", "clk_mixer"});

    // The key and the lace are tied together: one pull takes both.
    Take("get_registerkeyext", attic, "spr_frozenatticext_registerkeyext")
        .Zz(Delete("gfx_frozenatticext_registerkeyext"))
        .Then(Perform("get_laceext"));
    // This row and the key's perform each other, so either one can be clicked first; the exchange
    // ends because an event already done is not played again. The empty take sound leaves the pair
    // with the key's sound alone instead of two at once.
    Take("get_laceext", attic, "spr_frozenatticext_laceext")
        .TakeSound({})
        .Zz(Delete("gfx_frozenatticext_laceext"))
        .Then(Perform("get_registerkeyext"));

    // The broom sweeps the broken glass off the floorboards.
    Use("use_broomext", attic)
        .Play(Sfx("aud_use_broom_lillyhouse"), Hide("anm_frozenatticext_garbage_xx"),
              Clip("anm_frozenatticext_broom", "broom"))
        .Loc(Delete("spr_lillyhouseext_frozenatticext_garbage"))
        .Zz(Enable("spr_frozenatticext_planrpiece_4_2ext", "obj_frozenatticext_use_jackext"),
            Delete("obj_frozenatticext_use_broomext", "anm_frozenatticext_garbage_xx",
                   "anm_frozenatticext_broom"))
        .Refusal("bbt_frozenatticext_use_broomext", "aud_xx_glass_bites",
                 Clip("anm_frozenatticext_garbage_xx", "garbage_xx"));
    // The badge goes on the short plank only when the other piece is already held. Taken first,
    // this piece leaves the plank unmarked.
    Take("get_planrpiece_4_2ext", attic, "spr_frozenatticext_planrpiece_4_2ext")
        .PieceOf("inv_planrpiece_4_1ext")
        .Inv(IfDone({"get_planrpiece_4_1ext"}, {Badge("inv_shortplankext", true)}))
        .Zz(Delete("gfx_frozenatticext_planrpiece_4_2ext"));

    // The jack lifts the fallen beam; under it lie the screwdriver and a bucket full of holes.
    Use("use_jackext", attic)
        .Needs({"use_broomext"})
        .Play(Sfx("aud_use_jack_lillyhouse"), Show("anm_frozenatticext_pump"),
              Hide("anm_frozenatticext_beam_xx"), Clip("anm_frozenatticext_pump", "pump"))
        .Loc(Delete("spr_lillyhouseext_frozenatticext_beam"), Show("spr_lillyhouseext_frozenatticext_beam_1"))
        .Zz(Enable("spr_frozenatticext_crossdiverext", "spr_frozenatticext_bucketwishholesext"),
            Delete("obj_frozenatticext_use_jackext", "anm_frozenatticext_beam_xx"),
            Pose("anm_frozenatticext_pump", 700))
        .Refusal("bbt_frozenatticext_use_jackext", "aud_xx_board",
                 Clip("anm_frozenatticext_beam_xx", "beam_xx"));
    // Screwdriver and bucket also perform each other, and the potion needs both rows: its
    // ingredients require get_crossdiverext, while their spots are enabled by the bucket's row.
    // Parting the two would leave spots that refuse, or ingredients with no spot to go to.
    Take("get_crossdiverext", attic, "spr_frozenatticext_crossdiverext")
        .Loc(Delete("spr_lillyhouseext_frozenatticext_screw"))
        .Zz(Delete("gfx_frozenatticext_crossdiverext"))
        .Then(Perform("get_bucketwishholesext"));
    // Besides giving the bucket, this row enables the spots for the flower, the snow and the fish.
    Take("get_bucketwishholesext", attic, "spr_frozenatticext_bucketwishholesext")
        .Loc(Delete("spr_lillyhouseext_frozenatticext_bucket"))
        .Zz(Delete("gfx_frozenatticext_bucketwishholesext"),
            Enable("obj_frozenatticext_use_soporificflowerext", "obj_frozenatticext_use_snowext",
                   "obj_frozenatticext_use_fishext"))
        .Then(Perform("get_crossdiverext"));

    // The potion's rows belong to the same close-up, so they are added to this spot and not to one
    // of their own.
    DescribePotion(attic);
  }

  // Vuviv's old still: snow, a fish and the sleepy flower go in, in any order, and the mixer brews a draught
  // that puts the fish to sleep. The three places wait for the screwdriver, which opens the still's valve.
  void DescribePotion(Spot& attic) {
    // Builds what the three ingredients have in common and returns the row, so that a caller can
    // add to it. The object names come from the arguments: "use_snowext" and "snow" give the spot
    // obj_frozenatticext_use_snowext, the clip's object anm_frozenatticext_snow and the refusal
    // bbt_frozenatticext_use_snowext. The last argument has to name the two other ingredients,
    // since the mixer is enabled when both are done.
    const auto ingredient = [&](Name event, Name clip, Name sound, Names others) -> Row& {
      // Built once, because the clip that plays and the frame set afterwards have to be on the
      // same object.
      const std::string anim = Cat("anm_frozenatticext_", clip);
      return Use(event, attic)
          .Needs({"get_crossdiverext"})
          .GateNeeds({"get_crossdiverext"})
          .Play(Sfx(sound), Clip(anim, clip))
          .Zz(Delete(Cat("obj_frozenatticext_", event)), Set(anim, {prop::frame = 700}),
              IfDone(others, {Enable("obj_frozenatticext_clk_mixer")}))
          .Refusal(Cat("bbt_frozenatticext_", event), "aud_xx_button",
                   Clip("anm_frozenatticext_hotspot_xx", "hotspot_xx"));
    };
    ingredient("use_snowext", "snow", "aud_use_snow_lillyhouse", {"use_fishext", "use_soporificflowerext"})
        .Loc(IfDone({"use_fishext", "use_soporificflowerext"}, {Show(kGreen)}))
        .Zz(Enable("obj_frozenatticext_use_fishext"));
    // With snow first and the flower second, neither row finds both others done and the mixer
    // stays off. The fish then finds both and enables it.
    ingredient("use_fishext", "fish", "aud_use_fish_lillyhouse", {"use_snowext", "use_soporificflowerext"});
    // Put in last, the flower also turns on the green in the room's picture, besides enabling the
    // mixer.
    ingredient("use_soporificflowerext", "flower", "aud_use_soporificflower_lillyhouse",
               {"use_snowext", "use_fishext"})
        .Loc(IfDone({"use_snowext", "use_fishext"}, {Show(kGreen)}));

    // The click has no Needs of its own: what guards it is its object, which the last ingredient
    // enables. While it plays, the used-up parts are only hidden, in step with the clips; the
    // close-up's steps then delete them, together with the mixer's object, so the draught is
    // brewed once. The syringe stays, posed after its clip.
    Click("clk_mixer", attic, "obj_frozenatticext_clk_mixer")
        .Play(Sfx("aud_making_potion"), Hide("anm_frozenatticext_flower", "anm_frozenatticext_snow"),
              Show("anm_frozenatticext_hotspot_on"), Clip("anm_frozenatticext_hotspot_on", "hotspot_on"),
              Show("anm_frozenatticext_syringe"),
              Hide("anm_frozenatticext_syringe_statics", "anm_frozenatticext_fish",
                   "anm_frozenatticext_hotspot_on"),
              Clip("anm_frozenatticext_syringe", "syringe"))
        .Loc(Show(kGreen))
        .Zz(Enable("spr_frozenatticext_soporificfishext"), Pose("anm_frozenatticext_syringe", 600),
            Delete("anm_frozenatticext_syringe_statics", "anm_frozenatticext_hotspot_on",
                   "anm_frozenatticext_fish", "anm_frozenatticext_snow", "anm_frozenatticext_flower",
                   "obj_frozenatticext_clk_mixer"));
    // The sleeping fish can be taken once the mixer's row has enabled it. Its shadow is a separate
    // sprite and has to be deleted along with it.
    Take("get_soporificfishext", attic, "spr_frozenatticext_soporificfishext")
        .Zz(Delete("gfx_frozenatticext_soporificfishext", "spr_frozenatticext_soporificfishext_shadow"))
        .Then(Cue("common/audio/aud_tention2_mus"));
  }

  // The green in the room's picture, shared by the snow's, the flower's and the mixer's rows. The
  // methods above can use it before this line because member function bodies see the whole class.
  static constexpr Name kGreen = "spr_lillyhouseext_frozenatticext_green";
};

}  // namespace

// The class is local to this source file, so other code can create the room only through this
// function, and gets it as a Place that the caller owns.
std::unique_ptr<Place> MakeLillyHouseExt(Level& level) { return std::make_unique<LillyHouse>(level); }

}  // namespace qm
