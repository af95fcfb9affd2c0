// Lantern Lane: the drone, the shop door, the mailbox, the scooter, Vuviv's wicket and the chapter's end.
#include "game/levels/common/small_search.h"
#include "game/levels/level1/places.h"
#include "game/levels/level1/rm_street/doorphone.h"
#include "game/levels/level1/rm_street/drone_game.h"
#include "game/levels/level1/rm_street/mailbox_dial.h"
#include "game/rules/hints.h"
#include "game/rules/notes.h"
#include "game/shared/common.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Two nodes stand for the one bottle: this is the small one lying in the scooter, and the next is
// the one held up. HoldBottleUp hides the first as it reveals the second.
constexpr Name kBottle = "spr_scooter_bottle";
constexpr Name kBigBottle = "spr_scooter_bottle_big";
constexpr double kZoomSeconds = 0.3;

Step Scale(Name node, double scale) { return Set(node, {prop::scale_x = scale, prop::scale_y = scale}); }

// Most of this class is a table of rows, one for an event. In a row, Play is the live show, Loc
// leaves the lane's own picture as it should look afterwards, Zz does the same for the close-up,
// and Then holds what follows. A change to what Play leaves on the screen usually needs the same
// change in Loc or Zz, or a rebuilt game will look different from one just played.
class Street : public StoryRoom {
 public:
  explicit Street(Level& level) : StoryRoom(level, "rm_street") {}

  // The drone game has no close-up of its own, so the room passes its own closing on to the hooks
  // in lane_. The opening side is the Sequence in each_entry.
  void PreClose() override { RunSteps(*this, lane_.PreClose); }

 private:
  void Describe() override {
    DescribeDrone();
    DescribeEnding();
    DescribeShop();
    DescribeMailbox();
    DescribeScooter();
    DescribeDoorphone();
    PlayGate("win_botanicshop", "ho_botanicshop");
    MorphItem("get_collect_morph_item_1_2");

    // This stands after DescribeDrone, which hands lane_ to its puzzle; keep that order, so that
    // the puzzle's hooks are in PreOpen when the list is read here. Between see_vuviv2 and
    // see_grab the lane is entered dark, so it is not seen before the cutscene; see_grab sets the
    // brightness back to 1.
    each_entry = {Ambience({"aud_street_env"}), Sequence(lane_.PreOpen),
                  IfDone({"see_vuviv2"}, {Unless({"see_grab"}, {Brightness("rm_street", 0)})})};
    // The outro normally follows straight from use_chemical. The condition here catches a game
    // that was closed after the chemical was used but before the outro had played. see_grab, by
    // contrast, has its regular start here, on the first entry after see_vuviv2.
    on_open = {Perform("see_finddron"), IfDone({"see_vuviv2"}, {Perform("see_grab")}),
               IfDone({"use_chemical"}, {Perform("see_outro")}),
               Unless({"win_dron"}, {StartLoop("aud_dron_env")}),
               IfDone({"see_grab"}, {StartLoop("aud_resistance_env")})};
    // Both loops are stopped without asking which one was started, so the conditions in on_open
    // need not be repeated here.
    on_close = {StopLoop("aud_dron_env"), StopLoop("aud_resistance_env")};
  }

  // A close-up whose picture lies over its frame.
  Spot& AddOverFrame(Name close_up, Names events) {
    Spot& spot = AddCloseUp(close_up, events, {.frame = FrameKind::under_frame});
    LiftCloseButton(spot);
    return spot;
  }

  void DescribeDrone() {
    // The shop is the one close-up whose hotspot is not disabled here. The player still needs it:
    // get_pits lies inside, and that take puts the badge on inv_slingshotplus. The shop is shut
    // later, by use_loadedslingshot.
    StoryScene("see_finddron")
        .Play(CutSceneOverMusic("vid_street_finddron", {"aud_street_finddron", "aud_street_finddron_voc"}))
        .Loc(Delete("anm_street_finddron"), Show("vid_street_dron_static"),
             Disable("gzz_street_mailbox", "gzz_street_scooter", "gzz_street_doorphone"))
        .Then(Remark("bbt_street_see_finddron"), Cue("common/audio/aud_danger1_mus"),
              KeyTaskNext("see_zozave2", "see_finddron"));

    // The puzzle is made before the row that starts it, because that row uses it twice. The lambda
    // captures the puzzle object itself through the reference, not the local name, so it stays
    // valid for as long as the puzzle exists, after this method has returned.
    DroneGame& game = AddPuzzle<DroneGame>(lane_);
    Use("use_loadedslingshot", here)
        .Play(Sfx("aud_use_loadedslingshot_street"), FadeIn("obj_street_mmg", 0.3))
        .Loc(Delete("obj_street_use_loadedslingshot"), Disable("gzz_street_shop"), Reveal("obj_street_mmg"))
        .Then(game.Begin(), [&game] { game.Dron_StartRuner(); });
  }

  void DescribeEnding() {
    // The place for the chemical takes input from here on, so the final use cannot come before
    // this scene. Brightness goes back to 1 in Loc and not in Play, so it belongs to the state the
    // scene leaves behind.
    StoryScene("see_grab")
        .Play(CutScene("vid_street_grab", {"aud_street_grab", "aud_street_grab_voc"}))
        .Loc(Show("vid_street_grab_loop"), InputOn("obj_street_use_chemical"), Brightness("rm_street", 1))
        .Then(StartLoop("aud_resistance_env"), KeyTaskNext("see_vuviv2", "see_destroy"));

    Use("use_chemical", here)
        .Loc(Delete("obj_street_use_chemical", "vid_street_grab_loop"))
        .Then(Perform("see_outro"), Sfx("aud_use_chemical_street"));

    StoryScene("see_outro")
        // Chapter 2 opens on the mine's entrance with no fade: it gets ready while the outro plays.
        .Play([this] { level.LookAhead("rm_nearmineentrance"); },
              CutScene("vid_street_outro",
                       {"aud_street_outroyoushallnotpass", "aud_street_outroyoushallnotpass_voc"}))
        .Then([this] {
          // The reference matters: a plain auto would change a copy and leave the profile as it
          // was. Both fields are written before LevelSwitch, so the record already names the new
          // chapter and its first room when the switch runs.
          auto& record = profile_data.CurrentSet().common;
          record.chapter = LevelId::level2;
          record.currentroom = "rm_nearmineentrance";
          common().LevelSwitch(LevelId::level2);
        });
  }

  void DescribeShop() {
    Spot& shop = AddOverFrame("zz_shop", {"get_gardenglove", "get_pits", "use_note", "use_ironflower"});

    Take("get_gardenglove", shop, "spr_shop_gardenglove")
        .Loc(Delete("spr_street_shop_glove"))
        .Zz(Delete("gfx_shop_gardenglove"));

    // The pits have no Needs of their own: what keeps get_pits after this use is that
    // spr_shop_pits is enabled here. Pose holds the clip at 550, so a rebuilt game shows the
    // result without playing the animation.
    Use("use_note", shop)
        .Play(Sfx("aud_use_note_street"), Show("anm_shop_use_note"), Clip("anm_shop_use_note", "note"),
              Hide("anm_shop_use_note", "anm_shop_ossicle_xx"), Show("anm_shop_ossicle_up"),
              Clip("anm_shop_ossicle_up", "ossicle_up"))
        .Loc(Show("spr_street_shop_ossicle_f"))
        .Zz(Pose("anm_shop_ossicle_up", 550), InputOn("anm_shop_ossicle_up"), Enable("spr_shop_pits"),
            Delete("obj_shop_use_note", "anm_shop_ossicle_xx", "anm_shop_use_note"))
        .Refusal("bbt_shop_use_note", "aud_xx_nuts", Clip("anm_shop_ossicle_xx", "ossicle_xx"));

    Take("get_pits", shop, "spr_shop_pits")
        .Inv(Badge("inv_slingshotplus", true))
        .Loc(Delete("spr_street_shop_ossicle_f"))
        .Zz(Delete("gfx_shop_pits", "spr_shop_pits_1", "spr_shop_pits_2"));

    // This row only opens the way: it enables the gate gho_street_botanicshop. The hidden-object
    // place behind it has its own event, win_botanicshop, set up in Describe.
    Use("use_ironflower", shop)
        .Play(Sfx("aud_use_ironflower_street"), Hide("anm_shop_door_xx"), Show("anm_shop_amulet_door"),
              Clip("anm_shop_amulet_door", "amulet_door"), Hide("anm_shop_amulet_door"),
              Show("anm_shop_open_door"), Clip("anm_shop_open_door", "open_dooor"))
        .Loc(Enable("gho_street_botanicshop"), Show("spr_street_shop_door_open"),
             Delete("spr_street_shop_door_close"))
        .Zz(Delete("obj_shop_use_ironflower", "anm_shop_amulet_door", "anm_shop_door_xx"),
            Pose("anm_shop_open_door", 600), InputOn("anm_shop_open_door"))
        .Refusal("bbt_shop_use_ironflower", "aud_xx_metal_large", Clip("anm_shop_door_xx", "door_xx"));
  }

  // Its gate stays to the end of the chapter.
  void DescribeMailbox() {
    // The other close-ups of the lane list the events that belong to them; the empty list here
    // goes with a gate that is to stay.
    Spot& mailbox = AddCloseUp("zz_mailbox", {});
    // One step serves both refusals below. It plays on anm_mailbox_xx, which stays until the dial
    // is won, when the win row of MailboxDial deletes it.
    const Step rattle = Clip("anm_mailbox_xx", "anm_door_hh");

    Take("get_hammer", mailbox, "spr_mailbox_hammer")
        .Loc(Delete("spr_street_mailbox_hummer"))
        .Zz(Delete("gfx_mailbox_hammer"));

    // The two Meanwhile fades run beside the last one, and all three take 0.3 seconds, so the
    // parts appear together and Play ends when they are whole. The place for the trinket takes
    // input only through this row's Zz.
    Use("use_mailboxdisc", mailbox)
        .Play(Sfx("aud_use_mailboxdisc_street"), Meanwhile(FadeIn("spr_mailbox_circle_1_sh", 0.3)),
              Meanwhile(FadeIn("spr_mailbox_circle_1_up", 0.3)), FadeIn("spr_mailbox_circle_1", 0.3))
        .Loc(Show("spr_street_mailbox_disc"))
        .Zz(Show("spr_mailbox_circle_1", "spr_mailbox_circle_1_sh", "spr_mailbox_circle_1_up"),
            InputOn("obj_mailbox_use_trinketwithnumbers"), Delete("obj_mailbox_use_mailboxdisc"))
        .Refusal("bbt_mailbox_use_mailboxdisc", "aud_xx_mailbox", rattle);

    // The row swaps the plain disc for the working dial: two of the three disc nodes are hidden,
    // spr_mailbox_circle_1_sh stays, and obj_mailbox_circle is revealed, the group whose arrows
    // MailboxDial has bound.
    Use("use_trinketwithnumbers", mailbox)
        .Needs({"use_mailboxdisc"})
        .GateNeeds({"use_mailboxdisc"})
        .Play(Sfx("aud_use_trinketwithnumbers_street"), Movie("vid_mailbox_use_trinketwithnumbers"))
        .Zz(Show("spr_mailbox_signs"), Hide("spr_mailbox_circle_1", "spr_mailbox_circle_1_up"),
            Reveal("obj_mailbox_circle"),
            Delete("vid_mailbox_use_trinketwithnumbers", "obj_mailbox_use_trinketwithnumbers"))
        .Then(Remark("bbt_mailbox_dial"))
        .Refusal("bbt_mailbox_use_trinketwithnumbers", "aud_xx_mailbox", rattle);

    // The module has already given its win row the hint and the open door. The room adds what lies
    // outside the dial: the lane's picture, the cap and letter that come within reach, and the
    // music.
    level.Add<MailboxDial>(*this, mailbox)
        .win.Loc(Show("spr_street_mailbox_open"), Delete("spr_street_mailbox_close"))
        .Zz(Enable("spr_mailbox_gnomecap"), InputOn("spr_mailbox_note"))
        .Then(Cue("common/audio/aud_danger2_mus"));

    Take("get_gnomecap", mailbox, "spr_mailbox_gnomecap")
        .Loc(Delete("spr_street_mailbox_hut"))
        .Zz(Delete("gfx_mailbox_gnomecap"));
    DescribeLetter(mailbox);
  }

  // The photo can be taken only while the letter is open; until then the hint points at the letter.
  void DescribeLetter(Spot& mailbox) {
    constexpr Name kLetter = "spr_mailbox_note";
    constexpr Name kPhoto = "spr_mailbox_photofragment33";
    // Input, active state and hint target change together, so the hint does not point at a photo
    // that cannot be pressed. The step runs long after this method has returned, so the inner
    // lambda copies `offered`; a reference to it would dangle.
    const auto offer_photo = [=, this](bool offered) -> Step {
      return [=, this] {
        scene.SetSceneProps(kPhoto, {prop::input = offered, prop::active = offered});
        hints().hint["get_photofragment33"].get_obj = offered ? kPhoto : kLetter;
      };
    };
    // Used twice: when the big letter is pressed and after the photo is taken. In the second case
    // there is no offer left to withdraw, hence the condition.
    const Steps close{[=, this] { notes().NoteScale(Notes::kClose, kLetter); },
                      Unless({"get_photofragment33"}, {offer_photo(false)})};

    Note(mailbox, kLetter, {Remark("bbt_mailbox_note"), offer_photo(true)});
    OnPress("spr_mailbox_note_big", [this, close] { RunSteps(*this, close); });
    // This covers leaving the mailbox while the letter is still open: the next visit starts with
    // the photo out of reach.
    mailbox.Close.push_back(offer_photo(false));

    // The hint starts on the letter, matching its closed state. The badge on inv_emptyframeplus
    // comes only if the other two pieces were taken before: with 13 and 23 done this piece
    // completes the photo, with just one of them nothing is marked.
    Take("get_photofragment33", mailbox, kPhoto)
        .HintAt(kLetter)
        .PieceOf("inv_photofragment33")
        .Inv(IfDone({"get_photofragment13", "get_photofragment23"}, {Badge("inv_emptyframeplus", true)}))
        .Loc(Delete("spr_street_mailbox_letter", "spr_mailbox_note_photo"))
        .Zz(Delete("gfx_mailbox_photofragment33"))
        .Then(Sequence(close));
  }

  void DescribeScooter() {
    Spot& scooter =
        AddOverFrame("zz_scooter", {"get_bottle", "win_scooter", "get_wire", "get_wateringpotwithfuel",
                                    "use_awl_1_2", "use_hammer", "use_hose", "use_wateringpot", "clk_scooter",
                                    "clk_bottle_2", "clk_bottle_3", "clk_bottle_4"});
    PuzzlePiece(7, scooter);
    Take("get_wire", scooter, "spr_scooter_wire").Zz(Delete("gfx_scooter_wire", "spr_scooter_wire_over"));

    // Made before the use_awl_1_2 row, since that row ends with the search's Begin step.
    SmallSearch& search = level.Add<SmallSearch>(*this, scooter, 7);
    search.PanelAt({445, -40});  // Wholly beside the wide frame, and still on the narrow screen.
    Use("use_awl_1_2", scooter)
        .Play(Sfx("aud_use_awl_street"), Hide("anm_scooter_door_xx"), Show("anm_scooter_werve_off"),
              Clip("anm_scooter_werve_off", "anm_door_werve_off"), Hide("anm_scooter_werve_off"),
              Show("anm_scooter_door_open"), Clip("anm_scooter_door_open", "anm_door_open"))
        .Loc(Delete("spr_street_scooter_close"), Show("spr_street_scooter_open"))
        .Zz(Delete("anm_scooter_werve_off", "anm_scooter_door_xx", "obj_scooter_use_awl"),
            Pose("anm_scooter_door_open", 600), InputOn("anm_scooter_door_open"))
        .Then(search.Begin())
        .Refusal("bbt_scooter_use_awl", "aud_xx_cardboard_box", Clip("anm_scooter_door_xx", "anm_door_hh"));
    // The disc is the prize of the search and has no Take row, so its event is set by hand.
    // Without that, a condition on get_mailboxdisc would not see that the player has it.
    search.win.Inv(Give("inv_mailboxdisc", "spr_scooter_win"), [this] { SetEventDone("get_mailboxdisc"); })
        .Zz(InputOff("anm_scooter_door_open"));

    DescribeTank(scooter);
    DescribeBottle(scooter);
  }

  void DescribeTank(Spot& scooter) {
    // First link of a chain: cap, hose, can, filled can. The Zz of one row gives input to the
    // place of the next, and the two uses also name the step before them in Needs. To insert a
    // step, change both.
    Click("clk_scooter", scooter, "obj_scooter_clk_scooter")
        .Play(Sfx("aud_clk_cap"), Hide("gfx_scooter_clk_scooter"),
              Clip("anm_scooter_gascover_off", "anm_gascover_off"))
        .Loc(Delete("spr_street_scooter_cap"))
        .Zz(Delete("obj_scooter_clk_scooter", "anm_scooter_gascover_off", "gfx_scooter_clk_scooter"),
            Show("spr_scooter_cap_off"), InputOn("obj_scooter_use_hose"))
        // The open tank waits for a hose and a can found only at Vuviv's: say what it is for.
        .Then(Remark("bbt_scooter_tank"));

    Use("use_hose", scooter)
        .Needs({"clk_scooter"})
        .GateNeeds({"clk_scooter"})
        .Play(Sfx("aud_use_hose_street"), Show("anm_scooter_use_hose"),
              Clip("anm_scooter_use_hose", "anm_get_hose"))
        .Zz(Delete("obj_scooter_use_hose"), InputOn("obj_scooter_use_wateringpot"),
            Pose("anm_scooter_use_hose", 600));

    // The filled can is taken at once by the Perform at the end. Zz still reveals it in the
    // close-up, so a game closed between the use and the take finds it there and can pick it up by
    // hand.
    Use("use_wateringpot", scooter)
        .Needs({"use_hose"})
        .GateNeeds({"use_hose"})
        .Play(Sfx("aud_use_wateringpot_street"), Show("anm_scooter_use_chalk"),
              Clip("anm_scooter_use_chalk", "anm_get_chalk"),
              Hide("anm_scooter_use_chalk", "anm_scooter_use_hose"), Show("anm_scooter_oil"),
              Clip("anm_scooter_oil", "anm_get_gas2"))
        .Zz(Delete("obj_scooter_use_wateringpot", "anm_scooter_use_hose", "anm_scooter_use_chalk",
                   "anm_scooter_oil"),
            Reveal("spr_scooter_wateringpotwithfuel"))
        .Then(Perform("get_wateringpotwithfuel"));

    Take("get_wateringpotwithfuel", scooter, "spr_scooter_wateringpotwithfuel")
        .Zz(Delete("gfx_scooter_wateringpotwithfuel"));
  }

  // The bottle is held up, and its tag unfolded, turned over and folded again, before it can be taken.
  void DescribeBottle(Spot& scooter) {
    constexpr Name kFolded = "spr_scooter_letter";
    constexpr Name kUnfolded = "anm_scooter_letter";

    Use("use_hammer", scooter)
        .Play(Sfx("aud_use_hammer_street"), Hide("anm_scooter_wood_xx"), Show("anm_scooter_hummer"),
              Clip("anm_scooter_hummer", "anm_hummer"))
        .Loc(Delete("spr_street_scooter_woods"))
        .Zz(Delete("anm_scooter_wood_xx", "obj_scooter_use_hammer"), Pose("anm_scooter_hummer", 600),
            InputOn(kBottle))
        .Refusal("bbt_scooter_use_hammer", "aud_xx_board", Clip("anm_scooter_wood_xx", "anm_wood_hh"));

    HoverCursor(kBottle, CURSOR_LOUPE);
    // Holding the bottle up is not an event and so is not recorded as one. Until clk_bottle_2 is
    // done, a rebuilt game shows the bottle lying in the scooter, to be pressed again.
    OnPress(kBottle, [this] { NoteScaleBottle(); });

    // A loaded game finds the bottle held up again once its tag has been touched.
    Click("clk_bottle_2", scooter, "obj_scooter_clk_bottle_2")
        .HintAt(kBottle)
        .Play(Sfx("common/audio/aud_paper_open"), Meanwhile(Zoom(kFolded, 1, 0, kZoomSeconds)),
              Zoom(kUnfolded, 0, 1, kZoomSeconds))
        .Zz(HoldBottleUp(), Delete("obj_scooter_clk_bottle_2"), Scale(kUnfolded, 1), Scale(kFolded, 0),
            InputOn("obj_scooter_clk_bottle_3"));

    // The three clicks on the tag name no Needs. Their order comes from the places: this one
    // deletes its own and gives input to the next, as clk_bottle_2 did for it.
    Click("clk_bottle_3", scooter, "obj_scooter_clk_bottle_3")
        .HintAt(kBottle)
        .Play(Sfx("common/audio/aud_paper_close"), Clip(kUnfolded, "letter"))
        .Zz(Delete("obj_scooter_clk_bottle_3"), Pose(kUnfolded, 500), InputOn("obj_scooter_clk_bottle_4"));

    // The zooms mirror those of clk_bottle_2, with the folded tag growing from 0 to 1 while the
    // unfolded one shrinks. Zz sets the folded tag's scale outright, because no zoom runs in a
    // rebuilt game and clk_bottle_2 left that scale at 0.
    Click("clk_bottle_4", scooter, "obj_scooter_clk_bottle_4")
        .HintAt(kBottle)
        .Play(Sfx("common/audio/aud_paper_close"), Meanwhile(Zoom(kFolded, 0, 1, kZoomSeconds)),
              Zoom(kUnfolded, 1, 0, kZoomSeconds))
        .Zz(Delete("obj_scooter_clk_bottle_4", kUnfolded), Scale(kFolded, 1),
            Set("gfx_scooter_bottle", {prop::active = true}))
        .Then(Remark("bbt_scooter_bottle"));

    // Taken, it says so over the remark that asked for it, which would read as if it still lay there.
    Take("get_bottle", scooter, kBigBottle)
        .HintAt(kBottle)
        .Loc(Delete("spr_street_scooter_oil"))
        .Zz(Delete("gfx_scooter_bottle", kBottle))
        .Then(Remark("bbt_scooter_bottle_taken"));
  }

  // The big bottle grows out of the small one's position and flies to its own resting place. Both
  // positions are read while the step list is being built, before any step has moved the big
  // bottle, so its target is still the one from the scene. The fade, the flight and the growth
  // share kZoomSeconds and end together; HoldBottleUp comes last and fixes the result.
  void NoteScaleBottle() {
    const NodeProps& from = scene.Props(kBottle);
    const NodeProps& to = scene.Props(kBigBottle);
    RunLocked(*this,
              {Sfx("aud_take_bottle"), Meanwhile(FadeOut(kBottle, kZoomSeconds)), Reveal(kBigBottle),
               Meanwhile(Tween(
                   kBigBottle, Channel::pos_xy,
                   {{0, kEaseBoth, from.pos_x, from.pos_y}, {kZoomSeconds, kEaseBoth, to.pos_x, to.pos_y}})),
               Tween(kBigBottle, Channel::scale_xy, {{0, kEaseBoth, 0, 0}, {kZoomSeconds, kEaseBoth, 1, 1}}),
               HoldBottleUp()});
  }

  // Shared by the live zoom and by the Zz of clk_bottle_2, so both ways lead to the same state.
  // The hints for the tag and the bottle point at the small bottle at first; from here on they
  // must point at the places on the big one, because the small one is hidden and takes no input.
  Step HoldBottleUp() {
    return Sequence({Hide(kBottle), InputOff(kBottle), Reveal(kBigBottle), [this] {
                       for (const char* event : {"clk_bottle_2", "clk_bottle_3", "clk_bottle_4"})
                         hints().hint[event].use_place = Cat("obj_scooter_", event);
                       hints().hint["get_bottle"].get_obj = kBigBottle;
                     }});
  }

  void DescribeDoorphone() {
    Spot& phone = AddOverFrame("zz_doorphone", {"use_patch", "use_wire", "win_tapnumbers"});

    Use("use_wire", phone)
        .Play(Sfx("aud_use_wire_street"), Hide("anm_doorphone_xx1"), Show("anm_doorphone_wire"),
              Clip("anm_doorphone_wire", "wire"))
        .Loc(Show("spr_street_doorphone_wire"))
        .Zz(Delete("obj_doorphone_use_wire", "anm_doorphone_wire", "anm_doorphone_xx1"),
            InputOn("obj_doorphone_use_patch"), Show("anm_doorphone_xx2", "anm_doorphone_bare_sparks"))
        .Refusal("bbt_doorphone_use_wire", "aud_xx_spark", Clip("anm_doorphone_xx1", "xx1"));

    // The place for the patch takes input only once the wire is in. By then anm_doorphone_xx2 has
    // replaced anm_doorphone_xx1, so this refusal plays on a node that is on the screen.
    Use("use_patch", phone)
        .Needs({"use_wire"})
        .GateNeeds({"use_wire"})
        .Play(Sfx("aud_use_patch_street"), Movie("vid_doorphone_use_patch"))
        .Zz(Delete("obj_doorphone_use_patch", "anm_doorphone_bare_sparks"),
            InputOn("obj_doorphone_clk_tapnumbers"), Pose("vid_doorphone_use_patch", 70))
        .Refusal("bbt_doorphone_use_patch", "aud_xx_wood_rattle", Clip("anm_doorphone_xx2", "xx2"));

    // As with the dial, the module owns the puzzle and the room adds the outcome: the exit to
    // Lilly's house opens through this win.
    level.Add<Doorphone>(*this, phone)
        .win.Loc(OpenExit("grm_street_lillyshouse"),
                 Delete("spr_street_doorphone_close", "spr_street_doorphone_red"),
                 Show("spr_street_doorphone_open", "spr_street_doorphone_green"));
  }

  // It has to be a member and not a local of Describe: the puzzle receives it by reference, and
  // PreClose reads it when the room closes.
  Spot lane_;  // The room itself, as the place of the drone game.
};

}  // namespace

// Street is hidden in the unnamed namespace, so this function is how other code gets one. The
// caller owns the result.
std::unique_ptr<Place> MakeStreet(Level& level) { return std::make_unique<Street>(level); }

}  // namespace qm
