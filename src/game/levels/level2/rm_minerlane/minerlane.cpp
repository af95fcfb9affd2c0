// The miners' lane, the hub of the mine side: the bench with its book, the fallen drone, the checkpoint, the
// phone booth with its dial and the balcony with its small search; and the masked rider who takes Dororu.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/common/small_search.h"
#include "game/levels/level2/places.h"
#include "game/levels/level2/rm_minerlane/phone_dial.h"
#include "game/rules/progress.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_minerlane";
// Both films in DescribeStory switch this node off before they start, and after_film switches it
// on again; a new film needs the same pair, or the room's animations stay off after it.
constexpr Name kRoomAnimations = "obj_minerlane_anim";
// Every piece of the bolts flies in as the whole set.
constexpr Name kBoltsPicture = "assets/levels/level2/rm_minerlane/inv_bolts55";
// The length of one fade of the bench book. The opening and closing fades share it, so the two
// pictures they cross stay in step.
constexpr double kPageFadeSeconds = 0.2;
// An angle in radians: 1.45 is about 83 degrees, a little short of a right angle.
constexpr double kBarrierUp = 1.45;  // The checkpoint's barrier, let up, stands nearly upright.

// What a close-up brings out shows in the room too, unless it has been taken since.
Step ShowIfThere(Name node) { return IfExists(node, {Show(node)}); }

// Two linear keys on the node's alpha: `from` at 0 and `to` at kPageFadeSeconds. PageFade(node, 1,
// 0) passes 0.5 at 0.1 s and ends at 0 at 0.2 s. The first key sets the starting value outright,
// so a node that stood at another alpha jumps to `from` first.
Step PageFade(Name node, double from, double to) {
  return Tween(node, Channel::alp, {{0, kLinear, from}, {kPageFadeSeconds, kLinear, to}});
}

// Each Describe method sets up rows for one part of the lane, and the rows find each other by
// event name alone: in a close-up's list, in Needs and GateNeeds, in IfDone and Perform. Renaming
// an event therefore means changing each string that holds it, here and wherever else it is named.
// In a row, Play holds what is seen once, Loc changes nodes of the room, and Zz changes nodes of
// the close-up.
class MinerLane : public StoryRoom {
 public:
  explicit MinerLane(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeBench();
    DescribeDrone();
    DescribeCheckpoint();
    DescribePhoneBooth();
    DescribeBalcony();
    MorphItem("get_collect_morph_item_2_2");
  }

  // The spot is captured by reference, and its name and piece are read when the step runs, not
  // when it is built. Pass a spot that lives on after Describe, such as one AddCloseUp returns,
  // and not a local copy.
  Step CheckZz(const Spot& spot) {
    return [this, &spot] { progress().CheckZz(name(), spot.name, spot.piece); };
  }

  // The lane goes dark with the factory's beam, until the rider has come and gone.
  void DescribeStory() {
    // Dark only between two events: with see_sky done and see_abduction not, each entry sets the
    // brightness to 0. Once see_abduction is done the inner condition fails and entering no longer
    // darkens the room.
    each_entry = {IfDone({"see_sky"}, {Unless({"see_abduction"}, {Brightness(kRoom, 0)})})};
    // The order follows the story: the drone, the abduction once win_controlpanel is done, then
    // the squad. see_squad2 is asked for here as well as after the abduction film, so a player who
    // comes back with the film seen still gets to the dialogue. The ambience waits for
    // see_fallendrone, because on the first visit the film has its own sound and after_film starts
    // the ambience.
    on_open = {Perform("see_fallendrone"), IfDone({"win_controlpanel"}, {Perform("see_abduction")}),
               IfDone({"see_abduction"}, {Perform("see_squad2")}),
               IfDone({"see_fallendrone"}, {Ambience({"aud_minerlane_env"})})};

    // The common ending of both films: it undoes the pause of the room's animations, speaks the
    // remark and starts the ambience. The brightness matters after the abduction, since the room
    // may have been darkened on entry and each_entry does not run again until the next one.
    const auto after_film = [](Name remark) {
      return Steps{Set(kRoomAnimations, {prop::active = true}), Remark(remark),
                   Ambience({"aud_minerlane_env"}), Brightness(kRoom, 1)};
    };
    StoryScene("see_fallendrone")
        .HintAt("")
        .Play(Set(kRoomAnimations, {prop::active = false}),
              CutScene("vid_minerlane_fallendrone",
                       {"aud_minerlane_fallendrone", "aud_minerlane_fallendrone_voc"}))
        .Then(Sequence(after_film("bbt_minerlane_see_fallendrone")), Cue("common/audio/aud_danger2_mus"));

    // The film itself changes nothing in the room. Loc swaps the shut gate for the open one,
    // brings in the people whom see_squad2 then uses, and opens the way to the backyard.
    StoryScene("see_abduction")
        .HintAt("obj_minerlane_clk_abduction")
        .Play(Set(kRoomAnimations, {prop::active = false}),
              CutScene("vid_minerlane_abduction",
                       {"aud_minerlane_kidnapping", "common/audio/level2/voc/aud_minerlane_kidnapping_voc"}))
        .Loc(Delete("spr_minerlane_gate_close"), Show("spr_minerlane_gate_open", "anm_minerlane_people"),
             OpenExit("grm_minerlane_backyard"))
        .Then(Sequence(after_film("bbt_minerlane_see_abduction")), Perform("see_squad2"),
              Cue("common/audio/aud_danger3_mus"));

    // Hesper has picked up Dororu's pendant where the rider took her.
    constexpr Name kHesper = "anm_minerlane_squad2_item";
    // Both calls to this scene come after see_abduction, whose Loc shows the anm_minerlane_people
    // that the dialogue is given. At the "item" line one picture of the speaker replaces the
    // other; alpha and active change together, so the hidden one does not go on running. The
    // pendant's sprite is made visible during the handover because Give then starts from it.
    StoryScene("see_squad2")
        .HintAt("obj_minerlane_clk_dlg_squad2")
        .Play(HandsOver(
                  kHesper, "vuviv2",
                  {Set("spr_minerlane_pendantdororu", {prop::visible = true, prop::anim_tag = "amulet"})}),
              Dialogue("squad2", Speakers::kOneAtATime,
                       {{"zozave1", {}},
                        {"vuviv1", {}},
                        {"item",
                         {Sfx("aud_give_us"),
                          Set("obj_minerlane_squad2_vuviv1", {prop::alp = 0, prop::active = false}),
                          Set("obj_minerlane_squad2_item", {prop::alp = 1, prop::active = true})}}},
                       "anm_minerlane_people"))
        .Loc(Delete("obj_minerlane_clk_dlg_squad2"))
        .Inv(Give("inv_pendantdororu", "spr_minerlane_pendantdororu"))
        .Then(Remark("bbt_minerlane_see_squad2"), KeyTaskNext("see_sky", "see_squad2"));
  }

  // The bench, and the book on it, which opens as a close-up of its own.
  void DescribeBench() {
    // The book's events are listed here too, though their rows are built on the book: clk_page,
    // use_bookmark, get_phonetoken and get_phonenumber. A new event in the book needs its name in
    // this list as well.
    Spot& bench = AddCloseUp(
        "zz_bench", {"use_brokenlever", "use_bookmark", "clk_page", "use_plasterpiece", "get_geometricpart2",
                     "get_button23", "get_phonetoken", "get_phonenumber", "get_gold23", "get_desksign"});
    PuzzlePiece(10, bench);
    Spot& book = AddInnerCloseUp(bench, "zz_bench_book", "obj_bench_clk_open",
                                 {.frame = FrameKind::not_frame, .button = Point{326, -200}});
    // Meanwhile lets the two fades overlap, so the closed book goes out as page 4 comes in, both
    // within 0.2 s. PreClose is the exact reverse; change one and the other has to follow, or the
    // book closes on the wrong picture.
    book.PreOpen = {Meanwhile(PageFade("anm_bench_book_close", 1, 0)),
                    Meanwhile(PageFade("anm_bench_book_page_4", 0, 1))};
    book.PreClose = {Meanwhile(PageFade("anm_bench_book_close", 0, 1)),
                     Meanwhile(PageFade("anm_bench_book_page_4", 1, 0))};

    // One of three button pieces; use_button33 in the phone booth waits for all of them. The glow
    // and the shadows are nodes of their own and would stay on the bench if they were not deleted
    // with the piece.
    Take("get_button23", bench, "spr_bench_button23")
        .PieceOf("inv_button33")
        .Zz(Delete("gfx_bench_button23", "spr_bench_button23_shadow",
                   "spr_bench_button23_shadow_geometricpart", "spr_bench_button23_geometricpart"));

    // The closed book is hidden while the lever turns, and Zz has to show it again. The room's
    // detail goes through ShowIfThere because get_geometricpart2 deletes that sprite, and a plain
    // Show would then name a node that is gone. ShowLever stands in both Play and Zz: first for
    // the clip, then for the lever left at rest in its socket.
    Use("use_brokenlever", bench)
        .Play(Sfx("aud_use_brokenlever_minerlane"), Hide("anm_bench_book_close"), ShowLever(),
              Clip("anm_bench_use_lever", "detail"))
        .Loc(ShowIfThere("spr_minerlane_bench_detail"),
             Show("spr_minerlane_bench_drawer", "spr_minerlane_bench_lever"))
        .Zz(Enable("spr_bench_geometricpart2"), Delete("obj_bench_use_brokenlever", "anm_bench_xx_1"),
            Pose("anm_bench_use_lever", 700), Show("anm_bench_book_close"), ShowLever())
        .Refusal("bbt_bench_use_brokenlever", "aud_xx_metal_glow", Clip("anm_bench_xx_1", "detail_xx"));

    Take("get_geometricpart2", bench, "spr_bench_geometricpart2")
        .Loc(Delete("spr_minerlane_bench_detail"))
        .Zz(Delete("gfx_bench_geometricpart2", "spr_bench_geometricpart2_shadow"));

    // The first link of the book's chain: taking the token turns on the page, turning the page
    // turns on the bookmark's place, and the bookmark uncovers the phone number.
    Take("get_phonetoken", book, "spr_bench_phonetoken")
        .Zz(Delete("gfx_bench_phonetoken", "spr_bench_phonetoken_shadow"), InputOn("obj_bench_clk_page"));

    // Page 1 is only hidden while page 2 turns; Zz then deletes it for good, together with the
    // click area, so the page turns once.
    Click("clk_page", book, "obj_bench_clk_page")
        .Play(Sfx("aud_turn_page"), Hide("anm_bench_book_page_1"), Show("anm_bench_book_page_2"),
              Clip("anm_bench_book_page_2", "book_2"))
        .Zz(Delete("anm_bench_book_page_1", "obj_bench_clk_page"), Pose("anm_bench_book_page_2", 900),
            InputOn("obj_bench_use_bookmark"));

    // Dropped on the closed book once the page is turned, the bookmark opens it; the bench's gate opens
    // the bench whenever.
    Use("use_bookmark", book)
        .On("obj_bench_use_bookmark")
        .Needs({"clk_page"})
        .GateNeeds(book, {"clk_page"})
        .Play(Sfx("aud_use_bookmark_minerlane"), Show("anm_bench_book_page_3"),
              Clip("anm_bench_book_page_3", "book_3"), Clip("anm_bench_book_page_4", "book_4"))
        .Zz(Reveal("spr_bench_phonenumber"), Delete("obj_bench_use_bookmark"))
        .Then(Perform("get_phonenumber"));

    // Deleting obj_bench_clk_open removes what opens the book, so this is its last visit. The
    // token cannot be left behind inside, because the number is reached only through the bookmark
    // and the page, and the page gets its input from taking the token. Keep that chain whole if
    // the book's steps change.
    Take("get_phonenumber", book, "spr_bench_phonenumber")
        .Zz(Delete("gfx_bench_phonenumber", "obj_bench_book_big", "obj_bench_clk_open"))
        .Then([this] { subroom().CloseSubRoom(); });

    // The flower uncovers two things at once, the sign and the gold piece. Each has a sprite in
    // the room that its own Take deletes, hence ShowIfThere for both.
    Use("use_plasterpiece", bench)
        .Play(Sfx("aud_use_plasterpiece_minerlane"), Hide("anm_bench_xx_2"), Show("anm_bench_use_flower"),
              Clip("anm_bench_use_flower", "detail_bench"))
        .Loc(Delete("spr_minerlane_bench_cap"), ShowIfThere("spr_minerlane_bench_gold"),
             ShowIfThere("spr_minerlane_bench_item"))
        .Zz(Enable("spr_bench_desksign", "spr_bench_gold23"),
            Delete("obj_bench_use_plasterpiece", "anm_bench_xx_2"), Show("anm_bench_use_flower"),
            Pose("anm_bench_use_flower", 700))
        .Refusal("bbt_bench_use_plasterpiece", "aud_xx_stone_hide",
                 Clip("anm_bench_xx_2", "detail_bench_xx"));

    Take("get_gold23", bench, "spr_bench_gold23")
        .PieceOf("inv_gold33")
        .Loc(Delete("spr_minerlane_bench_gold"))
        .Zz(Delete("gfx_bench_gold23"));
    Take("get_desksign", bench, "spr_bench_desksign")
        .Loc(Delete("spr_minerlane_bench_item"))
        .Zz(Delete("gfx_bench_desksign"));
  }

  // The lever's parts, all but the geometric part under it: shown as it turns, and kept standing in the
  // socket once it has, as the room shows it.
  Step ShowLever() {
    // The children are looked up when the step runs, so parts added to the lever in the scene are
    // picked up without a change here. The test is for a substring: any child with
    // "geometricpart2" in its name, its glow included, keeps the alpha it has.
    return [this] {
      for (const std::string& part : scene.GetNodeFamily("anm_bench_use_lever").children) {
        if (!Contains(part, "geometricpart2")) scene.SetSceneProps(part, {prop::alp = 1});
      }
    };
  }

  // A piece of the generator's bolts, which lights the generator's "+" when it is the last.
  Row& TakeBolts(Name event, Spot& spot, Names others) {
    // The node's name is built from the spot and the event, each without its prefix:
    // zz_brokendrone and get_bolts25 give spr_brokendrone_bolts25, and the glow deleted below is
    // gfx_brokendrone_bolts25. The scene's nodes must keep to this pattern.
    const std::string object = Cat("spr_", GetObjectName(spot.name), "_", GetObjectName(event));
    // `others` must hold the remaining four pieces and not this one. With bolts15, 35, 45 and 55
    // done, taking bolts25 sets the badge; if a name were left out of the list, the badge would
    // come a piece too early.
    return Take(event, spot, object)
        .PieceOf("inv_bolts55")
        .Picture(kBoltsPicture)
        .Inv(IfDone(others, {Badge("inv_brokengenerator", true)}))
        .Zz(Delete(Cat("gfx_", GetObjectName(object))));
  }

  void DescribeDrone() {
    Spot& drone =
        AddCloseUp("zz_brokendrone",
                   {"get_bolts25", "get_fuse22", "get_cablescrew", "use_functioningscrewgun", "use_spinner"},
                   {.frame = FrameKind::under_frame});
    PuzzlePiece(11, drone);
    TakeBolts("get_bolts25", drone, {"get_bolts15", "get_bolts35", "get_bolts45", "get_bolts55"});

    // Opening the cap frees two things: the fuse can be taken and the spinner's place takes input.
    // Zz clears the movie and the cap's clip that Play has shown, and leaves the gap as the
    // lasting picture.
    Use("use_functioningscrewgun", drone)
        .Play(Sfx("aud_use_functioningscrewgun_minerlane"), Show("vid_brokendrone_use_screwgun"),
              Movie("vid_brokendrone_use_screwgun"), Delete("anm_brokendrone_xx"),
              Show("anm_brokendrone_cap_open"), Clip("anm_brokendrone_cap_open", "cap_open"))
        .Loc(Delete("spr_minerlane_brokendrone_cap"))
        .Zz(Enable("spr_brokendrone_fuse22"), InputOn("obj_brokendrone_use_spinner"),
            Show("spr_brokendrone_spinner_gap"),
            Delete("obj_brokendrone_use_functioningscrewgun", "anm_brokendrone_xx",
                   "anm_brokendrone_cap_open", "vid_brokendrone_use_screwgun"))
        .Refusal("bbt_brokendrone_use_functioningscrewgun", "aud_xx_window",
                 Clip("anm_brokendrone_xx", "xx"));

    Take("get_fuse22", drone, "spr_brokendrone_fuse22")
        .PieceOf("inv_fuse22")
        .Loc(Delete("spr_minerlane_brokendrone_fuse"))
        .Zz(Delete("gfx_brokendrone_fuse22"));

    // Two clips in turn, the first hidden before the second shows, so that they never lie over
    // each other. What remains afterwards is obj_brokendrone_spinner_on; the clips are deleted. Zz
    // enables the cable screw before Then goes straight on to get_cablescrew.
    Use("use_spinner", drone)
        .Play(Sfx("aud_use_spinner_minerlane"), Hide("anm_brokendrone_xx1", "spr_brokendrone_spinner_gap"),
              Show("anm_brokendrone_use_spinner_1"), Clip("anm_brokendrone_use_spinner_1", "spinner_1"),
              Hide("anm_brokendrone_use_spinner_1"), Show("anm_brokendrone_use_spinner_2"),
              Clip("anm_brokendrone_use_spinner_2", "spinners"))
        .Loc(Show("spr_minerlane_brokendrone_spinner"))
        .Zz(Enable("spr_brokendrone_cablescrew"), Show("obj_brokendrone_spinner_on"),
            Delete("obj_brokendrone_use_spinner", "anm_brokendrone_use_spinner_2",
                   "anm_brokendrone_use_spinner_1", "anm_brokendrone_xx1", "spr_brokendrone_spinner_gap"))
        .Then(Perform("get_cablescrew"))
        .Refusal("bbt_brokendrone_use_spinner", "aud_xx_plastic", Clip("anm_brokendrone_xx1", "xx1"));

    Take("get_cablescrew", drone, "spr_brokendrone_cablescrew")
        .Loc(Delete("spr_minerlane_brokendrone_cable"))
        .Zz(Delete("gfx_brokendrone_cablescrew"));
  }

  void DescribeCheckpoint() {
    Spot& checkpoint =
        AddCloseUp("zz_checkpoint",
                   {"get_tape", "get_file", "use_elf_2_2", "use_filehandle", "use_functioningglasscutter"},
                   {.frame = FrameKind::under_frame});

    // The badge has no condition, unlike that of the bolts: the tape alone is enough for it.
    Take("get_tape", checkpoint, "spr_checkpoint_tape")
        .Inv(Badge("inv_brokenumbrella", true))
        .Zz(Delete("gfx_checkpoint_tape"));

    // The file is revealed in Zz before Then performs get_file, so it is there to be taken.
    Use("use_filehandle", checkpoint)
        .Play(Sfx("aud_use_filehandle_minerlane"), Show("anm_checkpoint_use_handle"),
              Clip("anm_checkpoint_use_handle", "anm_file_hh1"))
        .Zz(Reveal("spr_checkpoint_file"), Delete("obj_checkpoint_use_filehandle", "anm_checkpoint_xx_file"),
            Hide("anm_checkpoint_use_handle"), Pose("anm_checkpoint_use_handle", 700))
        .Then(Perform("get_file"))
        .Refusal("bbt_checkpoint_use_filehandle", "aud_xx_file",
                 Clip("anm_checkpoint_xx_file", "anm_file_hh"));

    Take("get_file", checkpoint, "spr_checkpoint_file").Zz(Delete("gfx_checkpoint_file"));

    // The hole makes Nib's place usable. The node is made active as well as given input, since
    // input alone does nothing for a node that stands inactive.
    Use("use_functioningglasscutter", checkpoint)
        .Play(Sfx("aud_use_functioningglasscutter_minerlane"), Clip("anm_checkpoint_glass", "anm_glass"))
        .Loc(Show("spr_minerlane_checkpoint_hole"))
        .Zz(InputOn("obj_checkpoint_use_elf2"), Set("obj_checkpoint_use_elf2", {prop::active = true}),
            Delete("obj_checkpoint_use_functioningglasscutter"), Pose("anm_checkpoint_glass", 700))
        .Then(Remark("bbt_checkpoint_hole"));

    // Nib squeezes through the hole in the glass and lets the shutter up; it comes back to the bar.
    Use("use_elf_2_2", checkpoint)
        .Item("inv_elf2")
        .KeepsItem()
        .On("obj_checkpoint_use_elf2")
        .Needs({"use_functioningglasscutter"})
        .GateNeeds({"use_functioningglasscutter"})
        .Play(Remove("inv_elf2"), Sfx("aud_use_elf2_minerlane"),
              Meanwhile(Movie("vid_checkpoint_use_elf_add")), Show("vid_checkpoint_use_elf"),
              Movie("vid_checkpoint_use_elf"))
        .Loc(OpenExit("grm_minerlane_mineralfactory"), Set("spr_minerlane_barrier", {prop::ang = kBarrierUp}))
        .Zz(Delete("obj_checkpoint_use_elf2", "vid_checkpoint_use_elf"),
            Pose("vid_checkpoint_use_elf_add", 72))
        .Then(Give("inv_elf2"));
  }

  void DescribePhoneBooth() {
    Spot& booth = AddCloseUp(
        "zz_phonebooth", {"get_bolts35", "get_qksign2", "use_phonetoken", "use_phonenumber", "use_button33"},
        {.frame = FrameKind::not_frame, .button = Point{180, -220}});
    // The token, the number and the button may come in any order, and the last of them turns the
    // dial on. With the token and the button in, the number's Zz finds all three done. The list
    // includes the event whose Zz runs it, so it relies on that event counting as done by then.
    const Step dial_when_ready =
        IfDone({"use_phonetoken", "use_phonenumber", "use_button33"}, {InputOn("obj_phonebooth_mmg")});

    TakeBolts("get_bolts35", booth, {"get_bolts15", "get_bolts25", "get_bolts45", "get_bolts55"});

    // The token has a check of its own in place of dial_when_ready: it names only the other two
    // events and, besides turning on the dial's input, sets its pos_z to 3.
    Use("use_phonetoken", booth)
        .Play(Sfx("aud_use_phonetoken_minerlane"), Clip("anm_phonebooth_telephone_use_token", "token"))
        .Zz(Delete("obj_phonebooth_use_phonetoken", "anm_phonebooth_telephone_xx_token"),
            Pose("anm_phonebooth_telephone_use_token", 600), Show("spr_phonebooth_display_lit"),
            IfDone({"use_button33", "use_phonenumber"},
                   {Set("obj_phonebooth_mmg", {prop::input = true, prop::pos_z = 3})}))
        .Refusal("bbt_phonebooth_use_phonetoken", "aud_xx_metal_glow_short",
                 Clip("anm_phonebooth_telephone_xx_token", "token_slot_xx"));

    // Zz leaves the second receiver picture in place of the first. The refusal below swaps the
    // same two pictures and ends by showing the first again, but it hangs on
    // obj_phonebooth_use_phonenumber, which is deleted here, so it cannot undo this.
    Use("use_phonenumber", booth)
        .Play(Sfx("aud_use_phonenumber_minerlane"), Clip("anm_phonebooth_telephone_use_num", "number"))
        .Zz(Delete("obj_phonebooth_use_phonenumber", "anm_phonebooth_telephone_receiver",
                   "spr_phonebooth_card_empty"),
            Pose("anm_phonebooth_telephone_use_num", 700), Show("anm_phonebooth_telephone_receiver_xx"),
            dial_when_ready);
    // Lifting the receiver without a number to ring gets only the tone.
    Refuse("obj_phonebooth_use_phonenumber", "bbt_phonebooth_use_phonenumber", "aud_xx_phone",
           {Show("anm_phonebooth_telephone_receiver_xx"), Hide("anm_phonebooth_telephone_receiver"),
            Clip("anm_phonebooth_telephone_receiver_xx", "telephone_receiver_xx"),
            Hide("anm_phonebooth_telephone_receiver_xx"), Show("anm_phonebooth_telephone_receiver"),
            Pose("anm_phonebooth_telephone_receiver", 0)});

    // The same list serves the row and its gate, so that the two cannot drift apart. Only
    // get_button23 is taken in this room.
    const Names kButtons = {"get_button13", "get_button23", "get_button33"};
    Use("use_button33", booth)
        .Needs(kButtons)
        .GateNeeds(kButtons)
        .Play(Sfx("aud_use_button33_minerlane"), Show("anm_phonebooth_telephone_use_button"),
              Hide("anm_phonebooth_telephone_button_xx"),
              Clip("anm_phonebooth_telephone_use_button", "button"))
        .Zz(Delete("obj_phonebooth_use_button33", "anm_phonebooth_telephone_use_button",
                   "anm_phonebooth_telephone_button_xx"),
            Show("anm_phonebooth_telephone_clk_bell", "anm_phonebooth_mmg_2", "anm_phonebooth_mmg_7"),
            dial_when_ready)
        .Refusal("bbt_phonebooth_use_button33", "aud_xx_wire",
                 Clip("anm_phonebooth_telephone_button_xx", "xx_for_button"));

    // No win of the dial stands in the booth's list of events, as win_balcony does in the
    // balcony's, so the win has the booth checked through a step of its own.
    level.Add<PhoneDial>(*this, booth).win.Loc(CheckZz(booth));

    // The capsule's badge needs both signs: with get_qksign1 done, taking this one sets it;
    // without it, nothing is marked here.
    Take("get_qksign2", booth, "spr_phonebooth_qksign2")
        .PieceOf("inv_qksign2")
        .Inv(IfDone({"get_qksign1"}, {Badge("inv_ironcapsule2", true)}))
        .Zz(Delete("gfx_phonebooth_qksign2", "spr_phonebooth_qksign2_shadow"));
  }

  void DescribeBalcony() {
    // Played in the room itself and not in a close-up, so the opened look is kept by Loc, with the
    // clip posed at its end. Loc also enables the gate to the balcony, whose window asks for
    // use_umbrella too.
    Use("use_umbrella", here)
        .Play(Sfx("aud_use_umbrella_minerlane"), Show("anm_minerlane_az"), Hide("anm_minerlane_az_xx"),
              Clip("anm_minerlane_az", "az"))
        .Loc(Enable("gzz_minerlane_balcony"), Delete("obj_minerlane_use_umbrella", "anm_minerlane_az_xx"),
             Show("anm_minerlane_az"), Pose("anm_minerlane_az", 800))
        .Refusal("bbt_minerlane_use_umbrella", "aud_xx_metal_slide", Clip("anm_minerlane_az_xx", "az_xx"));

    Spot& balcony = AddCloseUp("zz_balcony", {"get_blanket", "win_balcony", "use_file"});
    // Made before the rows below, because get_blanket takes its Begin step and the reward is hung
    // on its win.
    SmallSearch& search = level.Add<SmallSearch>(*this, balcony, 6);
    // Inside the frame, over the railing's bare end, in either layout.
    search.PanelAt({300, -40});
    // The hooks are looked up by the balcony's name, so this has to come after AddCloseUp. The
    // music starts when the search is complete, not when the room is described.
    subroom().FindHooks(balcony.name)->MiniHoComplete = [this] {
      RunSteps(*this, {Cue("common/audio/aud_tention2_mus")});
    };

    // The blanket lies over the search: taking it first turns on the input of the hidden objects,
    // and then the search begins.
    Take("get_blanket", balcony, "spr_balcony_blanket")
        .Loc(Delete("spr_minerlane_balcony_close"))
        .Zz(Delete("gfx_balcony_blanket"), InputOn("obj_balcony_ho_obj"))
        .Then(search.Begin());
    search.win.Inv(Give("inv_geometricpart1", "spr_balcony_win"));

    // The way to the mail room opens with the window. The shut window's picture is hidden before
    // the opening clip is shown, or both would be seen at once; Zz then deletes it and leaves the
    // clip at its last pose.
    Use("use_file", balcony)
        .Needs({"use_umbrella"})
        .GateNeeds({"use_umbrella"})
        .Play(Sfx("aud_use_file_minerlane"), Hide("anm_balcony_window_xx"), Show("anm_balcony_window_open"),
              Clip("anm_balcony_window_open", "anm_window_open"))
        .Loc(Show("spr_minerlane_balcony_open"), OpenExit("grm_minerlane_mail"))
        .Zz(Delete("obj_balcony_use_file", "anm_balcony_window_xx"), Show("anm_balcony_window_open"),
            Pose("anm_balcony_window_open", 700))
        .Refusal("bbt_balcony_use_file", "aud_xx_window1", Clip("anm_balcony_window_xx", "anm_window_hh"));
  }
};

}  // namespace

// MinerLane is in an unnamed namespace, so other files can make the room only through this
// function. The caller owns the result.
std::unique_ptr<Place> MakeMinerLane(Level& level) { return std::make_unique<MinerLane>(level); }

}  // namespace qm
