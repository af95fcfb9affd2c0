// The items of the bonus chapter, and the complex ones among them that open in a view of their own: the
// detector that the villain's crystal tunes, the broken pruners, the liana that takes a hook, the thin broom,
// the hair dryer laid on its manual, the short plank, the empty lighter, the crossbow without its arrow, the
// wallet that gives a fingerprint, the device that reads a punch card and the detector tuned anew. The rooms
// give the items; their nodes lie in this module's scene.
#include <memory>

#include "game/levels/common/complex_item.h"
#include "game/levels/levelext/places.h"
#include "game/levels/levelext/searches.h"
#include "game/rules/item_views.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"

namespace qm {
namespace {

using namespace steps;

// An animation of several clips, resting at this frame of one of them; past its end is its last pose.
Step PoseOn(Name animation, Name clip, double frame) {
  return Set(animation, {prop::alp = 1, prop::animfunc = std::string(clip), prop::frame = frame});
}

// Only while the room is the one on screen, not when it is merely where the player is going.
Step WhileShown(Name room, Steps then) {
  return If([room = std::string(room)](const Module& m) { return m.room().GetCurrent() == room; },
            std::move(then));
}

// Only while the item's view is on screen: what a live step goes on to, and a saved game does not replay.
Step WhileOpen(const ComplexItem& item, Steps then) {
  return If(
      [view = "deploy_" + item.place](const Module& m) { return m.interface().GetCurrentInv() == view; },
      std::move(then));
}

constexpr Name kHairdryerScene = "ho_hairdryeradjustmentext";

class LevelExtInv : public ChapterItems {
 public:
  explicit LevelExtInv(Level& level) : ChapterItems(level, "levelext_inv") {}

 private:
  void Describe() override {
    DescribeDetector();
    DescribePruners();
    DescribeLiana();
    DescribeThinBroom();
    DescribeHairdryer();
    DescribeShortPlank();
    DescribeBrokenLighter();
    DescribeCrossbow();
    DescribeWallet();
    DescribeDevice();
    DescribeUntunedDetector();
  }

  // The cover snaps open on a socket that the villain's crystal fits; set in, it tunes the detector to what
  // the ice in the main street hides.
  void DescribeDetector() {
    ComplexItem& detector = AddItem("detectorext");
    constexpr Name kItem = "anm_detectorext_item";
    constexpr Name kCap = "obj_detectorext_clk_cap";
    constexpr Name kCrystalPlace = "obj_detectorext_use_villaincrystalext";

    detector.Click("clk_detectorcap", kCap)
        .Play(Sfx("aud_open_plast_cover"), Clip(kItem, "1cap_open"))
        .End(Unless({"get_villaincrystalext"}, {Badge(detector.inv_obj, false)}),
             detector.Icon("inv_detectorext/inv/inv_detectorext_op"), Delete(kCap), PoseOn(kItem, "xx", 0),
             Enable(kCrystalPlace));

    detector.Use("use_villaincrystalext")
        .Needs({"clk_detectorcap"})
        .Play(Sfx("aud_use_villaincrystal_detector"), Clip(kItem, "2crystal"))
        .End(PoseOn(kItem, "2crystal", 700), Enable("spr_detectorext_adjusteddetectorext"),
             Set("gfx_detectorext_adjusteddetectorext", {prop::visible = true}),
             detector.Icon("inv_detectorext/inv/inv_adjusteddetectorext"))
        .Refusal("aud_xx_detector", kItem, "xx");

    detector.Result("get_adjusteddetectorext")
        .End(DeleteIfExists("gzz_mainstreetext_detectorext"),
             WhileShown("rm_mainstreetext", {Set("anm_adjusteddetectorext", {prop::alp = 1})}));
  }

  // The two halves are joined first, then the screw holds them.
  void DescribePruners() {
    ComplexItem& pruners = AddItem("brokenprunersext");
    constexpr Name kHalf = "anm_brokenprunersext_part2";
    constexpr Name kJoined = "anm_brokenprunersext_xx2";
    constexpr Name kNut = "anm_brokenprunersext_nut";

    pruners.Use("use_prunershalfext")
        .Begin(Unless({"get_screwext"}, {Badge(pruners.inv_obj, false)}))
        .Play(Show(kHalf), Sfx("aud_use_prunershalf_brokenpruners"), Clip(kHalf, "part2"))
        .End(pruners.Icon("inv_brokenprunersext/inv/inv_brokenprunersext2"), Delete(kHalf), Show(kJoined),
             Enable("obj_brokenprunersext_use_screwext"))
        .Refusal("aud_xx_metal_touch1", "anm_brokenprunersext_xx", "xx");

    pruners.Use("use_screwext")
        .Needs({"use_prunershalfext"})
        .Play(Show(kNut), Hide(kJoined), Sfx("aud_use_screw_brokenpruners"), Clip(kNut, "nut"))
        .End(pruners.Icon("inv_brokenprunersext/inv/inv_prunersext"),
             InputOn("spr_brokenprunersext_prunersext"),
             Set("gfx_brokenprunersext_prunersext", {prop::active = true}), Delete(kJoined), Pose(kNut, 600))
        .Refusal("aud_xx_scissors", kJoined, "xx2");

    pruners.Result("get_prunersext").End(DeleteIfExists("gzz_streetext_brokenprunersext"));
  }

  // The metal hook is tied to the liana's end; the liana with its hook is then taken as it lies.
  void DescribeLiana() {
    ComplexItem& liana = AddItem("lianaext");
    constexpr Name kLying = "anm_lianaext_xx";
    constexpr Name kHooked = "anm_lianaext_lianawithhookext";

    liana.Use("use_metalhookext")
        .Play(Hide(kLying), Show(kHooked), Sfx("aud_use_metalhook_liana"), Clip(kHooked, "hook"))
        .End(Delete(kLying), Enable(kHooked), Pose(kHooked, 600),
             Set("gfx_lianaext_lianawithhookext", {prop::active = true}),
             liana.Icon("inv_lianaext/inv/inv_lianawithhookext"))
        .Refusal("aud_xx_rope", kLying, "xx");

    liana.Result("get_lianawithhookext", kHooked).End(DeleteIfExists("gzz_streetext_lianaext"));
  }

  // Three twigs are bound on as its brush, then the lace ties them fast.
  void DescribeThinBroom() {
    ComplexItem& broom = AddItem("thinbroomext");
    constexpr Name kBroom = "anm_thinbroomext_broom";
    constexpr Name kLacePlace = "obj_thinbroomext_use_laceext";

    // Its picture in the bar changes as soon as the part is in, before the clip.
    broom.Use("use_twigs33ext")
        .Needs({"get_twigs13ext", "get_twigs23ext", "get_twigs33ext"})
        .Begin(broom.Icon("inv_thinbroomext/inv/inv_thinbroomext2"),
               Unless({"get_laceext"}, {Badge(broom.inv_obj, false)}))
        .Play(Sfx("aud_use_twigs33_thinbroom"), Clip(kBroom, "rods"))
        .End(PoseOn(kBroom, "xx2", 0), Enable(kLacePlace), Show("spr_thinbroomext_lace_place"))
        .Refusal("aud_xx_weed", kBroom, "xx1");

    broom.Use("use_laceext")
        .Needs({"use_twigs33ext"})
        .Begin(broom.Icon("inv_thinbroomext/inv/inv_broomext"))
        .Play(Sfx("aud_use_lace_thinbroom"), Clip(kBroom, "rope"))
        .End(Enable("spr_thinbroomext_broomext"), PoseOn(kBroom, "rope", 600),
             Set("gfx_thinbroomext_broomext", {prop::visible = true}))
        .Refusal("aud_xx_weed", kBroom, "xx2");

    broom.Result("get_broomext").End(DeleteIfExists("gzz_lillyhouseext_thinbroomext"));
  }

  // The broken hair dryer is laid on the page of its manual, and the manual then leads into the scene where
  // it is mended. The scene hands the working one over and marks the result; the manual stands for the item
  // in the bar.
  void DescribeHairdryer() {
    ComplexItem& dryer = AddItem("hairdryerext", "inv_hairdryermanualext");
    constexpr Name kItems = "obj_hairdryerext_items";

    dryer.Use("use_hairdryermanualext")
        .Takes("inv_hairdryerext")
        .Begin(dryer.Icon("inv_hairdryerext/inv/inv4"))
        .Play(Sfx("aud_use_hairdryermanual_hairdryer"),
              Tween(kItems, Channel::alp, {{0, kLinear, 0}, {0.3, kLinear, 1}, {0.6, kLinear, 1}}))
        .End(Show(kItems),
             WhileOpen(dryer, {[this] { item_views().HideDeployInv(); }, [this] { EnterDryerScene(); }}));

    // The scene marks the other two steps and the result; the view has nothing to take.
    item_views().deploy_inventory.push_back(
        {dryer.place,
         {"use_hairdryermanualext", "opn_hairdryeradjustmentext", "win_hairdryeradjustmentext"},
         "get_workinghairdryerext",
         [this] { SetEventDone("get_workinghairdryerext"); }});

    // Once the dryer lies on it, the manual leads straight into the scene, from wherever the player is.
    OnPress(dryer.inv_obj, [this, &dryer] {
      if (!IsEventDone("use_hairdryermanualext")) {
        item_views().ShowDeployInv(dryer.place);
        return;
      }
      // No other item's view is left open over the scene.
      item_views().HideDeployInv();
      EnterDryerScene();
    });
  }

  // The scene shows the room that the player stands in behind the dryer.
  void EnterDryerScene() {
    SetBackHo(*this, common().GetCurrentRoom());
    GotoRoom(kHairdryerScene);
  }

  // The two pieces are laid against it, nailed, and the nails hammered home.
  void DescribeShortPlank() {
    ComplexItem& plank = AddItem("shortplankext");
    constexpr Name kPieces = "anm_shortplankext_plank2";
    constexpr Name kSecondPiece = "anm_shortplankext_plank3";
    constexpr Name kJoinLeft = "anm_shortplankext_xx2_plank";
    constexpr Name kJoinRight = "anm_shortplankext_xx3_plank";
    constexpr Name kNails = "anm_shortplankext_nail";
    constexpr Name kNailsIn = "anm_shortplankext_nail1_xx";
    constexpr Name kHammer = "anm_shortplankext_hammer";

    plank.Use("use_planrpiece_4_1ext")
        .Needs({"get_planrpiece_4_1ext", "get_planrpiece_4_2ext"})
        .Begin(Unless({"get_nailsext"}, {Badge(plank.inv_obj, false)}))
        .Play(Sfx("aud_use_planrpiece_4_1_shortplank"), Show(kPieces, kSecondPiece),
              Meanwhile(Clip(kSecondPiece, "plank3")), Clip(kPieces, "plank2"))
        .End(Delete(kPieces, kSecondPiece), Show(kJoinRight, kJoinLeft),
             InputOn("obj_shortplankext_use_nailsext"), Show("spr_shortplankext_nails_place"),
             plank.Icon("inv_shortplankext/inv/inv_shortplankext2"))
        .Refusal({Remark("bbt_shortplankext_use_planrpiece_4_1ext"), Sfx("aud_xx_board1"),
                  Show("anm_shortplankext_xx1_plank"), Clip("anm_shortplankext_xx1_plank", "xx1_plank")});

    plank.Use("use_nailsext")
        .Needs({"use_planrpiece_4_1ext"})
        .Begin(Unless({"get_hammerext"}, {Badge(plank.inv_obj, false)}))
        .Play(Sfx("aud_use_nails_shortplank"), Show(kNails), Clip(kNails, "nail"))
        .End(Delete(kNails), Show(kNailsIn), InputOn("obj_shortplankext_use_hammerext"),
             plank.Icon("inv_shortplankext/inv/inv_shortplankext3"))
        .Refusal({Remark("bbt_shortplankext_use_nailsext"), Sfx("aud_xx_nails"),
                  Meanwhile(Clip(kJoinLeft, "xx2_plank")), Clip(kJoinRight, "xx3_plank")});

    plank.Use("use_hammerext")
        .Needs({"use_nailsext"})
        .Play(Sfx("aud_use_hammer_shortplank"), Hide(kNailsIn), Show(kHammer), Clip(kHammer, "hammer"))
        // The hammered nails replace the standing ones, also when a continued game rebuilds the view.
        .End(Hide(kNailsIn), Set(kHammer, {prop::alp = 1, prop::frame = 700}),
             InputOn("spr_shortplankext_plankext"), Set("gfx_shortplankext_plankext", {prop::active = true}),
             plank.Icon("inv_shortplankext/inv/inv_plankext"))
        .Refusal(
            {Remark("bbt_shortplankext_use_hammerext"), Sfx("aud_xx_nails"), Clip(kNailsIn, "nail1_xx")});

    plank.Result("get_plankext")
        .Play(Cue("common/audio/aud_tention1_mus"))
        .End(DeleteIfExists("gzz_lillyhouseext_shortplankext"));
  }

  // The empty lighter is opened, filled from the canister, and taken with its flame.
  void DescribeBrokenLighter() {
    ComplexItem& lighter = AddItem("brokenlighterext");
    constexpr Name kOpening = "anm_brokenlighterext_open";
    constexpr Name kOpen = "anm_brokenlighterext_xx";
    constexpr Name kGas = "anm_brokenlighterext_gas";
    constexpr Name kGasPlace = "obj_brokenlighterext_use_smallgascanisterext";
    constexpr Name kFilled = "anm_brokenlighterext_filledlighterext";

    lighter.Click("clk_brokenlighterext", "obj_brokenlighterext_clk_brokenlighterext")
        .Begin(Delete("obj_brokenlighterext_clk_brokenlighterext"))
        .Play(Sfx("aud_open_lighter"), Clip(kOpening, "anm_hh"))
        .End(Delete(kOpening), Show(kOpen), InputOn(kGasPlace),
             lighter.Icon("inv_brokenlighterext/inv/inv_filledlighterext_off"),
             Unless({"get_smallgascanisterext"}, {Badge(lighter.inv_obj, false)}));

    lighter.Use("use_smallgascanisterext")
        .Needs({"clk_brokenlighterext"})
        .Play(Sfx("aud_use_smallgascanister_lighter"), Hide(kOpen), Show(kGas), Clip(kGas, "anm_gas"))
        .End(Delete(kOpen, kGas), lighter.Icon("inv_brokenlighterext/inv/inv_filledlighterext"),
             Reveal(kFilled), Set("gfx_brokenlighterext_filledlighterext", {prop::active = true}))
        .Refusal("aud_xx_lighter", kOpen, "anm_hh1");

    lighter.Result("get_filledlighterext", kFilled);
  }

  // The bowstring and the arrow go on in either order; the crossbow can be taken once both are on.
  void DescribeCrossbow() {
    ComplexItem& crossbow = AddItem("crossbowwithoutarrowext");
    constexpr Name kBoard = "anm_crossbowwithoutarrowext_board_xx";
    constexpr Name kBowstring = "anm_crossbowwithoutarrowext_bowstring";
    constexpr Name kArrow = "anm_crossbowwithoutarrowext_arrow";
    constexpr Name kCrossbow = "spr_crossbowwithoutarrowext_crossbowext";
    const auto ready_once = [&](Name other) {
      return IfDone({other}, {InputOn(kCrossbow),
                              Set("gfx_crossbowwithoutarrowext_crossbowext", {prop::active = true})});
    };
    // Either place answers with the arrow's remark: the groove is what the player looks at.
    const Steps refusal{Remark("bbt_crossbowwithoutarrowext_use_crossbowarrowext"), Sfx("aud_xx_crossbow"),
                        Clip(kBoard, "board_xx")};

    crossbow.Use("use_bowstringext")
        .Begin(Unless({"win_intentext"}, {Badge(crossbow.inv_obj, false)}))
        .Play(Sfx("aud_use_bowstring_crossbowwithoutarrow"), Hide(kBoard), Show(kBowstring),
              Clip(kBowstring, "bowstring"))
        // The string is drawn strung, also when a continued game rebuilds the view.
        .End(Hide(kBoard), Set(kBowstring, {prop::alp = 1, prop::frame = 700}),
             ready_once("use_crossbowarrowext"),
             crossbow.Icon("inv_crossbowwithoutarrowext/inv/crossbowwithoutarrowext2"))
        .Refusal(refusal);

    crossbow.Use("use_crossbowarrowext")
        .Begin(Unless({"get_bowstringext"}, {Badge(crossbow.inv_obj, false)}))
        .Play(Sfx("aud_use_crossbowarrow_crossbowwithoutarrow"), Clip(kArrow, "arrow"))
        .End(Show("spr_crossbowwithoutarrowext_arrow"), Delete(kArrow),
             Show("spr_crossbowwithoutarrowext_arrowtag"), ready_once("use_bowstringext"),
             crossbow.Icon("inv_crossbowwithoutarrowext/inv/crossbowwithoutarrowext2"))
        .Refusal(refusal);

    crossbow.Result("get_crossbowext").End(DeleteIfExists("gzz_survivalscampext_crossbowwithoutarrowext"));
  }

  // Opened, its leather is dusted with powder and the print lifted with tape; the print is handed over as
  // soon as the tape comes away.
  void DescribeWallet() {
    ComplexItem& wallet = AddItem("walletext");
    constexpr Name kItem = "anm_walletext_item";

    wallet.Click("clk_wallet", "obj_walletext_clk_wallet")
        .Play(Sfx("aud_open_wallet"), Clip(kItem, "open"))
        .End(Unless({"get_powderext"}, {Badge(wallet.inv_obj, false)}), Delete("obj_walletext_clk_wallet"),
             PoseOn(kItem, "powder", 0), Enable("obj_walletext_use_powderext"), InputOn("spr_walletext_card"),
             wallet.Icon("inv_walletext/inv/inv_walletext_op"));

    wallet.Use("use_powderext")
        .Needs({"clk_wallet"})
        .Begin(Unless({"get_ducktapeext"}, {Badge(wallet.inv_obj, false)}))
        .Play(Sfx("aud_use_powder_wallet"), Clip(kItem, "powder"))
        .End(Enable("obj_walletext_use_ducktapeext"), PoseOn(kItem, "tape", 0),
             wallet.Icon("inv_walletext/inv/inv_walletext_op2"));

    wallet.Use("use_ducktapeext")
        .Needs({"use_powderext"})
        .Play(Sfx("aud_use_ducktape_wallet"), Clip(kItem, "tape"))
        .End(Enable("spr_walletext_fingerprintext"), PoseOn(kItem, "tape", 700));

    wallet.Result("get_fingerprintext").AtOnce().End(DeleteIfExists("gzz_temporarydtquartersext_walletext"));
  }

  // Its lid opens on a card slot, and the punch card sets it.
  void DescribeDevice() {
    ComplexItem& device = AddItem("deviceext");
    constexpr Name kOpening = "anm_deviceext_open";
    constexpr Name kOpen = "anm_deviceext_xx";
    constexpr Name kCard = "anm_deviceext_card";
    constexpr Name kSlot = "obj_deviceext_use_punchcardext";

    device.Click("clk_dev", "obj_deviceext_clk_dev")
        .Play(Sfx("aud_clk_device"), Clip(kOpening, "open"))
        .End(Unless({"get_punchcardext"}, {Badge(device.inv_obj, false)}), Delete("obj_deviceext_clk_dev"),
             Show(kOpen), Delete(kOpening), Enable(kSlot), device.Icon("inv_deciveext/inv/inv_deciveext_op"));

    // A card dropped on the shut lid would leave it shut with the card read: the slot must be open first.
    device.Use("use_punchcardext")
        .Needs({"clk_dev"})
        .Begin(device.Icon("inv_deciveext/inv/inv_adjusteddeviceext"))
        .Play(Sfx("aud_use_punchcard_decive"), Show(kCard), Hide(kOpen), Clip(kCard, "card"))
        .End(Enable("spr_deviceext_adjusteddeviceext"), Delete(kOpen),
             Set(kCard, {prop::alp = 1, prop::frame = 700}),
             Set("gfx_deviceext_adjusteddeviceext", {prop::visible = true}))
        .Refusal({Remark("bbt_deviceext_use_punchcardext"),
                  Sfx("common/audio/level2/aud_xx_metal_glow_short"), Clip(kOpen, "xx")});

    device.Result("get_adjusteddeviceext").End(DeleteIfExists("gzz_temporarydtquartersext_deviceext"));
  }

  // The villain's crystal comes out again, and the micro chip from the bear's den takes its place.
  void DescribeUntunedDetector() {
    ComplexItem& detector = AddItem("untuneddetectorext");
    constexpr Name kItem = "anm_untuneddetectorext_item";

    // The crystal fades as it leaves the socket: the remark says where it has gone.
    detector.Click("clk_crystall", "obj_untuneddetectorext_clk_crystall")
        .Play(Set(kItem, {prop::frame = 0}), Sfx("aud_remove_crystal"), Clip(kItem, "4crystal_out"),
              Remark("bbt_untuneddetectorext_clk_crystall"))
        .End(Unless({"win_sleepingbearext"}, {Badge(detector.inv_obj, false)}),
             detector.Icon("inv_detectorext/inv/inv_detectorext_op"),
             Delete("obj_untuneddetectorext_clk_crystall"), PoseOn(kItem, "5chip", 0),
             Enable("obj_untuneddetectorext_use_dtmicrochipext"));

    detector.Use("use_dtmicrochipext")
        .Needs({"clk_crystall"})
        .Play(Sfx("aud_use_dtmicrochip_untuneddetecto"), Clip(kItem, "5chip"))
        // The chip is drawn set, also when a continued game rebuilds the view.
        .End(PoseOn(kItem, "5chip", 700), Enable("spr_untuneddetectorext_readjusteddetectorext"),
             Set("gfx_untuneddetectorext_readjusteddetectorext", {prop::visible = true}),
             // The chip, not the villain's crystal, is what the bar shows set in it now.
             detector.Icon("inv_detectorext/inv/inv_chipdetectorext"));

    detector.Result("get_readjusteddetectorext")
        .End(DeleteIfExists("gzz_mainstreetext_untuneddetectorext"),
             WhileShown("rm_bythemineentranceext", {Set("anm_readjusteddetectorext", {prop::alp = 1})}));
  }

  // The custom mode has no switch for these sparkles, and a switch that it lacks counts as off.
  bool SparklesOn() const override { return profile_data.gamemode != GameMode::custom; }
};

}  // namespace

std::unique_ptr<Place> MakeLevelExtInv(Level& level) { return std::make_unique<LevelExtInv>(level); }

}  // namespace qm
