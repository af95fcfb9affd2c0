// The squad's temporary quarters past the mine: a prefab hut with a laptop that only its owner's finger
// wakes, the squad's case under a chip lock, a wardrobe, a safe in the wall and the sealed door to the
// sickroom. Here Ruzazo is found, and here the Blank takes the heroine's memory.
#include <vector>

#include "game/levels/common/dialogue_steps.h"
#include "game/levels/common/small_search.h"
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_temporarydtquartersext";
// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;
constexpr Name kSafeGate = "gmg_temporarydtquartersext_openingsafeext";
constexpr Name kIcon = "spr_temporarydtquartersext_ruzazo_icon_dialog";
constexpr int kRuzazoLines = 7;

class TemporaryQuarters : public StoryRoom {
 public:
  explicit TemporaryQuarters(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_tention4_mus"),
                   KeyTaskNext("opn_survivalscampext", "opn_temporarydtquartersext")};
    each_entry = {Ambience({"aud_temporarydtquarters_env"})};
    DescribeLaptop();
    DescribeCase();
    DescribeWardrobe();
    DescribeDoor();
    DescribeSafe();
    DescribeStory();
    MorphItem("get_collect_morph_item_4_7");
  }

  void DescribeLaptop() {
    Spot& laptop = AddCloseUp(
        "zz_laptopext", {"get_idcardext", "win_laptopext", "use_fingerprintext", "get_comaroompasswordext"},
        {.frame = FrameKind::under_frame});
    LiftCloseButton(laptop);
    PuzzlePiece(32, laptop);

    Take("get_idcardext", laptop, "spr_laptopext_idcardext")
        .Loc(Delete("spr_temporarydtquartersext_laptopext_card"))
        .Zz(Delete("gfx_laptopext_idcardext"));

    // Once all six are found, the screen gives up the door's code, and it is copied out by hand.
    SmallSearch& search =
        level.Add<SmallSearch>(*this, laptop, 6,
                               Steps{Zoom(kObjects, 1, 0, 0.3), Show("spr_laptopext_screen3"),
                                     Zoom("spr_laptopext_screen2", 1, 0, 0.3), Sfx("aud_pencil_write"),
                                     Show("anm_laptopext_paper"), Clip("anm_laptopext_paper", "anm_paper")});
    // Within the frame, left of the laptop's screen: beside the frame, the narrow screen would cut it.
    search.PanelAt({-302, -40});
    search.win
        .Zz(Delete(kObjects, "spr_laptopext_screen2"),
            Show("spr_laptopext_screen3", "spr_laptopext_screen4", "anm_laptopext_paper",
                 "spr_laptopext_digits"),
            Pose("anm_laptopext_paper", kLastFrame), Reveal("spr_laptopext_comaroompasswordext"))
        .Then(Cue("common/audio/aud_tention3_mus"), Perform("get_comaroompasswordext"));

    // The laptop knows its owner's fingerprint, lifted from the wallet.
    Use("use_fingerprintext", laptop)
        .Play(Sfx("aud_use_fingerprint_temporarydtquarters"), Show("anm_laptopext_print"),
              Clip("anm_laptopext_print", "anm_print"), Zoom(kObjects, 0, 1, 0.3))
        .Loc(Show("spr_temporarydtquartersext_laptopext_light"))
        .Zz(Set(kObjects, {prop::input = true, prop::scale_x = 1, prop::scale_y = 1}),
            Show("anm_laptopext_print"), Pose("anm_laptopext_print", kLastFrame),
            Delete("obj_laptopext_use_fingerprintext", "spr_laptopext_screen1"),
            Show("spr_laptopext_screen2"))
        .Then(search.Begin());

    Take("get_comaroompasswordext", laptop, "spr_laptopext_comaroompasswordext")
        .Loc(Delete("spr_temporarydtquartersext_laptopext_paper"))
        .Zz(Delete("gfx_laptopext_comaroompasswordext"));
  }

  void DescribeCase() {
    Spot& box = AddCloseUp("zz_dtcaseext",
                           {"get_boxcutterext", "get_starext", "get_eyeamuletext", "get_powderext",
                            "get_walletext", "get_deviceext", "use_totemsymbolext", "use_casechip_4_2ext"},
                           {.frame = FrameKind::under_frame});
    PuzzlePiece(33, box);
    // A note zoomed open is shut before the frame's close button is taken away with the close-up.
    Note(box, "spr_dtcaseext_note", {Remark("bbt_dtcaseext_note")});
    LiftCloseButton(box);

    // The star and the amulet lie on the lid; the chip's slot is pressed into it under the star.
    Take("get_starext", box, "spr_dtcaseext_starext")
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_star"))
        .Zz(Delete("gfx_dtcaseext_starext"));
    Take("get_eyeamuletext", box, "spr_dtcaseext_eyeamuletext")
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_eye"))
        .Zz(Delete("gfx_dtcaseext_eyeamuletext"));

    // Both halves of the chip, and the lid opens.
    Use("use_casechip_4_2ext", box)
        .Item("inv_casechip22ext")
        .Needs({"get_casechip_4_1ext", "get_casechip_4_2ext", "get_starext"})
        .Play(Sfx("aud_use_casechip_4_1_temporarydtquarters"), Hide("anm_dtcaseext_door_xx"),
              Show("anm_dtcaseext_door_open"), Clip("anm_dtcaseext_door_open", "anm_door_open"))
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_close",
                    "obj_temporarydtquartersext_dtcaseext_button_before"),
             Show("spr_temporarydtquartersext_dtcaseext_open",
                  "obj_temporarydtquartersext_dtcaseext_button_after"))
        .Zz(Delete("anm_dtcaseext_door_xx", "obj_dtcaseext_use_casechip_4_2ext"),
            Show("anm_dtcaseext_door_open"), Pose("anm_dtcaseext_door_open", kLastFrame),
            Enable("spr_dtcaseext_powderext", "spr_dtcaseext_walletext"),
            InputOn("obj_dtcaseext_use_totemsymbolext"))
        .Refusal("bbt_dtcaseext_use_casechip_4_2ext", "aud_xx_case",
                 Clip("anm_dtcaseext_door_xx", "anm_door_hh"));
    Take("get_powderext", box, "spr_dtcaseext_powderext")
        .Inv(Badge("inv_walletext", true))
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_power"))
        .Zz(Delete("gfx_dtcaseext_powderext"));
    Take("get_walletext", box, "spr_dtcaseext_walletext")
        .Inv(Set("inv_walletext", {prop::drag = false}))
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_wallet"))
        .Zz(Delete("gfx_dtcaseext_walletext"));

    // The inner compartment is carved with the survivalists' totem sign.
    Use("use_totemsymbolext", box)
        .Needs({"use_casechip_4_2ext"})
        .GateNeeds({"use_casechip_4_2ext"})
        .Play(Sfx("aud_use_totemsymbol_temporarydtquarters"), Hide("anm_dtcaseext_door_small_xx"),
              Show("anm_dtcaseext_door_small_open"),
              Clip("anm_dtcaseext_door_small_open", "anm_door_small_open"))
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_small_close"),
             Show("spr_temporarydtquartersext_dtcaseext_small_open"))
        .Zz(Delete("anm_dtcaseext_door_small_xx", "obj_dtcaseext_use_totemsymbolext"),
            Show("anm_dtcaseext_door_small_open"), Pose("anm_dtcaseext_door_small_open", kLastFrame),
            Enable("spr_dtcaseext_deviceext", "spr_dtcaseext_boxcutterext"), InputOn("spr_dtcaseext_note"))
        .Refusal("bbt_dtcaseext_use_totemsymbolext", "aud_xx_casket",
                 Clip("anm_dtcaseext_door_small_xx", "anm_door_small_hh"));
    Take("get_deviceext", box, "spr_dtcaseext_deviceext")
        .Inv(Set("inv_deviceext", {prop::drag = false}))
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_device"))
        .Zz(Delete("gfx_dtcaseext_deviceext"));
    Take("get_boxcutterext", box, "spr_dtcaseext_boxcutterext")
        .Loc(Delete("spr_temporarydtquartersext_dtcaseext_knife"))
        .Zz(Delete("gfx_dtcaseext_boxcutterext"));
  }

  void DescribeWardrobe() {
    Spot& wardrobe =
        AddCloseUp("zz_wardrobeext", {"get_casechip_4_2ext", "get_totempart23ext", "get_brokenhangerext",
                                      "get_dtmonogramext", "use_pliersext", "clk_wardrobeext"});

    Click("clk_wardrobeext", wardrobe, "obj_wardrobeext_clk_wardrobeext")
        .Play(Sfx("aud_open_wardrobe"), Clip("anm_wardrobeext_doors", "anm_doors"))
        .Loc(Delete("spr_temporarydtquartersext_wardrobeext_close"),
             Show("spr_temporarydtquartersext_wardrobeext_open"))
        .Zz(InputOn("obj_wardrobeext_use_pliersext"),
            Enable("spr_wardrobeext_totempart23ext", "spr_wardrobeext_casechip_4_2ext"),
            Pose("anm_wardrobeext_doors", kLastFrame), Delete("obj_wardrobeext_clk_wardrobeext"));
    // The other half of the case's chip, left in a coat pocket.
    Take("get_casechip_4_2ext", wardrobe, "spr_wardrobeext_casechip_4_2ext")
        .PieceOf("inv_casechip22ext")
        .Loc(Delete("spr_temporarydtquartersext_wardrobeext_casepart"))
        .Zz(Delete("gfx_wardrobeext_casechip_4_2ext"));
    Take("get_totempart23ext", wardrobe, "spr_wardrobeext_totempart23ext")
        .Zz(Delete("gfx_wardrobeext_totempart23ext"));

    // A hanger wired shut holds the squad's monogram; the pliers cut it loose, and both come away.
    Use("use_pliersext", wardrobe)
        .Needs({"clk_wardrobeext"})
        .GateNeeds({"clk_wardrobeext"})
        .Play(Sfx("aud_use_pliers_temporarydtquarters"), Hide("anm_wardrobeext_hanger_xx"),
              Show("anm_wardrobeext_nippers"), Clip("anm_wardrobeext_nippers", "anm_nippers1"))
        .Zz(Delete("anm_wardrobeext_hanger_xx", "obj_wardrobeext_use_pliersext"),
            Show("anm_wardrobeext_nippers"), Pose("anm_wardrobeext_nippers", kLastFrame),
            Enable("spr_wardrobeext_brokenhangerext", "spr_wardrobeext_dtmonogramext"))
        .Then(Perform("get_dtmonogramext"), Perform("get_brokenhangerext"))
        .Refusal("bbt_wardrobeext_use_pliersext", "aud_xx_hanger",
                 Clip("anm_wardrobeext_hanger_xx", "anm_hanger_hh"));
    Take("get_dtmonogramext", wardrobe, "spr_wardrobeext_dtmonogramext")
        .Zz(Delete("gfx_wardrobeext_dtmonogramext"));
    Take("get_brokenhangerext", wardrobe, "spr_wardrobeext_brokenhangerext")
        .Loc(Delete("spr_temporarydtquartersext_wardrobeext_hanger"))
        .Zz(Delete("gfx_wardrobeext_brokenhangerext"));
  }

  void DescribeDoor() {
    Spot& door = AddCloseUp("zz_comaroomdoorext", {"use_idcardext", "use_comaroompasswordext"});

    // The reader takes the card, and then the keypad wants the code.
    Use("use_idcardext", door)
        .Play(Sfx("aud_use_idcard_temporarydtquarters"), Show("anm_comaroomdoorext_card"),
              Clip("anm_comaroomdoorext_card", "anm_card"))
        .Zz(Show("anm_comaroomdoorext_card"), Pose("anm_comaroomdoorext_card", kLastFrame),
            Delete("obj_comaroomdoorext_use_idcardext"))
        .Refusal("bbt_comaroomdoorext_use_idcardext", "aud_xx_door_metal",
                 Clip("anm_comaroomdoorext_door_xx", "anm_door_hh"));
    // The code goes in only after the card, so its use opens the door.
    Use("use_comaroompasswordext", door)
        .Needs({"use_idcardext"})
        .Play(Sfx("aud_use_comaroompassword_temporarydtquarters"), FadeIn("spr_comaroomdoorext_paper", 0.3),
              Show("anm_comaroomdoorext_button"), Clip("anm_comaroomdoorext_button", "anm_door_code"),
              Hide("anm_comaroomdoorext_card", "anm_comaroomdoorext_door_xx"),
              Show("anm_comaroomdoorext_door_open"), Clip("anm_comaroomdoorext_door_open", "anm_door_open1"))
        .Loc(Delete("spr_temporarydtquartersext_comaroomdoorext_close"),
             Show("obj_temporarydtquartersext_comaroomdoorext_open"),
             OpenExit("grm_temporarydtquartersext_comaroomext"))
        .Zz(Delete("obj_comaroomdoorext_use_comaroompasswordext", "anm_comaroomdoorext_card",
                   "anm_comaroomdoorext_door_xx"),
            Show("spr_comaroomdoorext_paper", "anm_comaroomdoorext_door_open"),
            Pose("anm_comaroomdoorext_door_open", kLastFrame))
        .Refusal("bbt_comaroomdoorext_use_comaroompasswordext", "aud_xx_door_metal",
                 Clip("anm_comaroomdoorext_door_xx", "anm_door_hh"));
  }

  // The safe is a mini-game of its own; the room shows from outside how far it has come.
  void DescribeSafe() {
    When("use_safedialext", here).Loc(Show("spr_temporarydtquartersext_safe_runner"));
    When("win_openingsafeext", here)
        .Loc(Delete("spr_temporarydtquartersext_safe_door_closed"),
             Show("spr_temporarydtquartersext_safe_door_opened"));
    When("get_punchcardext", here).Loc(Delete("spr_temporarydtquartersext_safe_book_small", kSafeGate));
  }

  // Back from the safe with the punch card: the Blank comes for the heroine, Ruzazo tells her what he is, and
  // the heroine forgets. Each part begins the next, and an entry resumes the first that is not done.
  void DescribeStory() {
    on_open = {IfDone({"get_punchcardext"}, {Perform("see_appearance_villain")}),
               IfDone({"see_appearance_villain"}, {Perform("see_ruzazo")}),
               IfDone({"see_ruzazo"}, {Perform("see_memoryloss")})};

    StoryScene("see_appearance_villain")
        .HintAt("vid_temporarydtquartersext_appearance_villain")
        .Play(CutScene(
            "vid_temporarydtquartersext_appearance_villain",
            {"aud_temporarydtquarters_villainappear", "voc/aud_temporarydtquarters_villainappear_voc"}))
        .Then(Ambience({"common/audio/level2/aud_minerlane_env"}), Brightness(kRoom, 1),
              Perform("see_ruzazo"));

    std::vector<Line> lines;
    for (int n = 1; n <= kRuzazoLines; ++n)
      lines.push_back({"talk", {LipSync(Cat("vid_temporarydtquartersext_ruzazo_", n), kTalk)}});
    StoryScene("see_ruzazo")
        .HintAt("obj_temporarydtquartersext_ruzazo_characters")
        .Play(MoveUnder(kIcon, "int_dialog_character_impl"), Dialogue("ruzazo", Speakers::kOneAtATime, lines))
        .Loc(Delete(kIcon))
        .Then(Perform("see_memoryloss"));

    StoryScene("see_memoryloss")
        .HintAt("vid_temporarydtquartersext_memoryloss")
        // The room goes dark behind the film, and stays so until the main street lights it again.
        .Play(Brightness(kRoom, 0),
              CutScene("vid_temporarydtquartersext_memoryloss",
                       {"aud_temporarydtquarters_memoryloss", "voc/aud_temporarydtquarters_memoryloss_voc"}))
        .Then(Remark("bbt_temporarydtquartersext_see_memoryloss"),
              Ambience({"common/audio/level2/aud_minerlane_env"}), GoTo("rm_mainstreetext"),
              Cue("common/audio/aud_danger1_mus"),
              KeyTaskNext("opn_temporarydtquartersext", "see_memoryloss"));
  }

  static constexpr Name kObjects = "obj_laptopext_ho_objects";
  static constexpr Name kTalk = "anm_temporarydtquartersext_ruzazo_talk";
};

}  // namespace

std::unique_ptr<Place> MakeTemporaryQuarters(Level& level) {
  return std::make_unique<TemporaryQuarters>(level);
}

}  // namespace qm
