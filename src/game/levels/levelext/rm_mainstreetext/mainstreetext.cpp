// The main street after the story: Quillmark's square under ice and snow again. The bonus chapter opens and
// ends here: the shade over the old gift stall, the fallen statue, the gift shop, the ice across the lane
// and the town hall's door.
#include "game/levels/common/cut_scene.h"
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/rules/bonus_rooms.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_mainstreetext";
constexpr Name kShadeGate = "gzz_mainstreetext_shadeext";
constexpr Name kShard = "anm_shadeext_shard";
// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;
constexpr Name kDetectorLoop = "aud_detector_zz_env";

// A keyframe of the same value on both axes.
Keyframe Both(double time, double value) { return {time, kLinear, value, value}; }

class MainStreetExt : public StoryRoom {
 public:
  explicit MainStreetExt(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    DescribeOpening();
    DescribeShade();
    DescribeFallenStatue();
    DescribeGiftShop();
    DescribeIceObstruction();
    DescribeTownHall();
    PlayGate("win_inthetownhallext", "ho_inthetownhallext");
    // Once the crystal's trail has been traced, the last of the ice is gone from the lane.
    PlayGate("win_tracingext", "mg_tracingext")
        .Loc(OpenExit("grm_mainstreetext_streetext"),
             Delete("spr_mainstreetext_iceobstructionext_ice", "spr_mainstreetext_iceobstructionext_thaw"));
    DescribeZoomOnStreet();
    CollectItem("get_collect_item_4_1");
    MorphItem("get_collect_morph_item_4_1");
  }

  // The chapter begins in the dark, with the HUD away, until its film has been seen.
  void DescribeOpening() {
    first_entry = {Perform("beg_levelext")};
    each_entry = {
        Ambience({"aud_mainstreet_env"}),
        Unless({"see_intro4"}, {Brightness(kRoom, 0), HudVisible(false, 0)}),
        // The memory-loss scene leaves the quarters dark behind it.
        IfDone({"see_memoryloss"},
               {IfExists("rm_temporarydtquartersext", {Brightness("rm_temporarydtquartersext", 1)})}),
        IfDone({"get_adjusteddetectorext"},
               {Unless({"use_adjusteddetectorext"}, {IfExists(kTunedDetector, {Show(kTunedDetector)})})}),
        RestEmptyShade()};
    on_close = {
        IfDone({"get_adjusteddetectorext"},
               {Unless({"use_adjusteddetectorext"}, {IfExists(kTunedDetector, {Hide(kTunedDetector)})})})};
    // A game closed during the ending, or during the credits that follow it, comes back to the ending.
    on_open = {Perform("see_intro4"),
               IfDone({"see_outro4"}, {EnterCredits()},
                      {IfDone({"use_adjusteddeviceext"}, {Perform("see_outro4")})}),
               IfDone({"win_tracingext"}, {Perform("see_zoom_on_street")})};

    StoryScene("beg_levelext");
    StoryScene("see_intro4")
        .Play(
            Set("obj_mainstreetext_anim", {prop::active = false}),
            CutScene("vid_mainstreetext_intro4", {"aud_mainstreet_intro4", "voc/aud_mainstreet_intro4_voc"}),
            Set("obj_mainstreetext_anim", {prop::active = true}), HudVisible(true, 0.6))
        .Then(Remark("bbt_mainstreetext_see_intro4"), Brightness(kRoom, 1),
              Cue("common/audio/aud_danger1_mus"), KeyTaskAdd("see_intro4"));
    StoryScene("see_outro4")
        .Play(CutScene("vid_mainstreetext_outro4", {"aud_mainstreet_outro", "voc/aud_mainstreet_outro_voc"}))
        .Then(Ambience({"common/audio/level2/aud_minerlane_env"}), EnterCredits());

    // Until the map has been found, the map button stays hidden, whatever room the player comes from.
    AddSubscriber("opn_mainstreetext", [this] {
      if (IsEventDone("get_mapext")) return;
      scene.SetSceneProps("int_button_map_impl", {prop::input = false, prop::active = false});
      scene.SetSceneProps("obj_int_button_map_button", {prop::input = false, prop::alp = 0});
    });
  }

  // Once the detector and the map are out of it, the stall holds nothing until the tuned device is brought:
  // its gate rests meanwhile, so that it does not sparkle over an empty close-up.
  static Step RestEmptyShade() {
    return IfDone({"get_detectorext", "get_mapext"},
                  {Unless({"get_adjusteddeviceext"}, {IfExists(kShadeGate, {Disable(kShadeGate)})})});
  }

  Step EnterCredits() {
    return [this] { bonus_rooms().EnterBonusRm("rm_credits"); };
  }

  void DescribeShade() {
    Spot& shade = AddCloseUp("zz_shadeext",
                             {"clk_detectorext", "get_detectorext", "use_shawlext", "use_adjusteddeviceext",
                              "get_mapext", "clk_mapext"},
                             {.frame = FrameKind::under_frame});
    // Something hums under the stall once the draught is kept off it, until it has been dug out.
    const Step detector_waits =
        IfDone({"use_shawlext"}, {Unless({"get_detectorext"}, {StartLoop(kDetectorLoop)})});
    shade.PreOpen = {detector_waits,
                     IfDone({"get_villaincrystalext", "use_shawlext"}, {Show("anm_shadeext_detector_xx")}),
                     // The shard that the tuned device is brought for glows where the device is to be set.
                     IfDone({"get_adjusteddeviceext"},
                            {Unless({"use_adjusteddeviceext"}, {IfExists(kShard, {Show(kShard)})})})};
    shade.Close = {IfDone({"use_adjusteddeviceext"}, {Perform("see_outro4")}),
                   IfDone({"use_shawlext"}, {Unless({"get_detectorext"}, {StopLoop(kDetectorLoop)})}),
                   RestEmptyShade()};
    // The tuned device, wherever it is put together, wakes the stall's gate for the chapter's last step: at
    // once, also when it is put together here in the square. A load rests the gate only without it.
    AddSubscriber(
        "get_adjusteddeviceext",
        [this] {
          if (!scene.Exists(kShadeGate)) return;
          scene.SetSceneProps(kShadeGate, {prop::input = true, prop::active = true});
        },
        kInstant);

    Use("use_shawlext", shade)
        .Play(Sfx("aud_use_shawl_mainstreet"), Clip("anm_shadeext_plaid", "plaid"))
        .Loc(Show("spr_shadeext_plaid"))
        .Zz(Delete("obj_shadeext_use_shawlext", "anm_shadeext_draught"),
            Pose("anm_shadeext_plaid", kLastFrame), Show("anm_shadeext_detector_xx"),
            InputOn("obj_shadeext_clk_detectorext"))
        // The hum is heard only once the wind is kept out; the remark says so for a player without sound.
        .Then(StartLoop(kDetectorLoop), Remark("bbt_shadeext_use_shawlext"));

    Click("clk_detectorext", shade, "obj_shadeext_clk_detectorext")
        .Play(
            Meanwhile(Tween("anm_shadeext_detector_xx", Channel::alp, {{0, kLinear, 1}, {0.5, kLinear, 0}})),
            Tween("spr_shadeext_detectorext", Channel::alp, {{0, kLinear, 0}, {0.5, kLinear, 1}}))
        .Zz(Reveal("spr_shadeext_detectorext"),
            Delete("anm_shadeext_detector_xx", "obj_shadeext_clk_detectorext"),
            Set("gfx_shadeext_detectorext", {prop::visible = true}))
        .Then(Remark("bbt_shadeext_get_detectorext"));
    Take("get_detectorext", shade, "spr_shadeext_detectorext")
        .Play(StopLoop(kDetectorLoop))
        .Inv(Set("inv_detectorext", {prop::drag = false}))
        .Zz(Delete("gfx_shadeext_detectorext", "anm_shadeext_detector_xx"),
            Enable("obj_shadeext_use_adjusteddeviceext"));

    Click("clk_mapext", shade, "spr_shadeext_tablet")
        .Play(Meanwhile(Tween("spr_shadeext_tablet", Channel::alp, {{0, kLinear, 1}, {0.3, kLinear, 0}})),
              Tween("spr_shadeext_tablet_big", Channel::alp,
                    {{0, kLinear, 0}, {0.3, kLinear, 1}, {0.8, kLinear, 1}}))
        .Zz(Reveal("spr_shadeext_tablet_big"), Delete("spr_shadeext_tablet"))
        // Held up, the map waits for a press to be taken: the remark says so.
        .Then(Remark("bbt_shadeext_clk_mapext"));
    // The tablet is the town's map: it goes onto the map button, not into the bar.
    Click("get_mapext", shade, "spr_shadeext_tablet_big")
        .Play(Sfx("common/audio/aud_get_inv_sfx"), Sfx("common/audio/aud_get_map"),
              InputOff("spr_shadeext_tablet_big"), FlyToMapButton("spr_shadeext_tablet_big"))
        .Inv(Set("obj_int_button_map_button", {prop::input = false, prop::alp = 0}),
             Set("obj_int_button_map_2_button", {prop::alp = 1, prop::input = true}),
             Enable("int_button_map_impl"))
        .Zz(Delete("gfx_shadeext_tablet", "spr_shadeext_tablet_big"));

    // The last thing of the chapter: closing the close-up afterwards plays the ending.
    Use("use_adjusteddeviceext", shade)
        .Play(Sfx("aud_use_adjusteddevice_mainstreet"), Clip("anm_shadeext_device", "device"))
        .Zz(Delete("obj_shadeext_use_adjusteddeviceext", kShard));
  }

  // Flies `object` from where it lies onto the map button, where it shrinks away.
  Step FlyToMapButton(Name object) {
    return Step(Step::Body([object = std::string(object)](const Module& m, const Callback& next) {
      const Point from = m.scene.GetNodePosition(object, FlightLayer);
      m.scene.SetNodeParent(object, FlightLayer);
      m.scene.SetSceneProps(object, {prop::pos_x = from.x, prop::pos_y = from.y});
      const Point to = m.scene.GetNodePosition("spr_int_button_map_button", FlightLayer);
      m.scene.TweenProperty(object, Channel::pos_xy,
                            {{0, kEaseIn, from.x, from.y}, {1.0, kEaseIn, to.x, to.y}});
      m.scene.TweenProperty(object, Channel::scale_xy, {Both(0, 1), Both(0.7, 1), Both(1.0, 0)}, next);
    }));
  }

  void DescribeFallenStatue() {
    Spot& statue = AddCloseUp("zz_fallenstatueext", {"get_propext", "get_metalhookext", "get_screwext",
                                                     "get_megaphoneext", "use_fileext", "use_crossdiverext"});

    Take("get_propext", statue, "spr_fallenstatueext_propext").Zz(Delete("gfx_fallenstatueext_propext"));

    // The file cuts the rusted band round the statue's arm, and the hook and its screw drop free.
    Use("use_fileext", statue)
        .Play(Sfx("aud_use_file_mainstreet"), Show("anm_fallenstatueext_file"),
              Hide("anm_fallenstatueext_xx"), Clip("anm_fallenstatueext_file", "file"))
        .Loc(Delete("spr_mainstreetext_fallenstatueext_hook"))
        .Zz(Enable("spr_fallenstatueext_metalhookext", "spr_fallenstatueext_screwext"),
            Delete("obj_fallenstatueext_use_fileext", "anm_fallenstatueext_xx"),
            Pose("anm_fallenstatueext_file", kLastFrame))
        .Then(Perform("get_screwext"), Perform("get_metalhookext"))
        .Refusal("bbt_fallenstatueext_use_fileext", "aud_xx_hook", Clip("anm_fallenstatueext_xx", "xx"));
    Take("get_metalhookext", statue, "spr_fallenstatueext_metalhookext")
        .Inv(Badge("inv_lianaext", true))
        .Zz(Delete("gfx_fallenstatueext_metalhookext"));
    Take("get_screwext", statue, "spr_fallenstatueext_screwext")
        .Inv(Badge("inv_brokenprunersext", true))
        .Zz(Delete("gfx_fallenstatueext_screwext"));

    // The screwdriver opens the statue's base, where a megaphone has been shut in.
    Use("use_crossdiverext", statue)
        .Play(Sfx("aud_use_crossdiver_mainstreet"), Show("vid_fallenstatueext_use_screw"),
              Hide("anm_fallenstatueext_xx2"), Movie("vid_fallenstatueext_use_screw"))
        .Loc(Delete("spr_mainstreetext_fallenstatueext_megaphone"))
        .Zz(Enable("spr_fallenstatueext_megaphoneext"),
            Delete("obj_fallenstatueext_use_crossdiverext", "anm_fallenstatueext_xx2"))
        .Then(Perform("get_megaphoneext"))
        .Refusal("bbt_fallenstatueext_use_crossdiverext", "aud_xx_speaker",
                 Clip("anm_fallenstatueext_xx2", "xx2"));
    Take("get_megaphoneext", statue, "spr_fallenstatueext_megaphoneext")
        .From("vid_fallenstatueext_use_screw")
        .Zz(Delete("gfx_fallenstatueext_megaphoneext"));
  }

  void DescribeGiftShop() {
    Spot& shop =
        AddCloseUp("zz_giftshopext",
                   {"get_shawlext", "get_lighterext", "get_hairsprayext", "get_buttonext", "get_coinext",
                    "get_cellarsignext", "use_gearkeyext", "use_gramophonehornext", "use_registerkeyext"});
    PuzzlePiece(25, shop);

    Take("get_lighterext", shop, "spr_giftshopext_lighterext")
        .Loc(Delete("spr_mainstreetext_giftshopext_lighter"))
        .Zz(Delete("gfx_giftshopext_lighterext"));

    Use("use_gearkeyext", shop)
        .Play(Sfx("aud_use_gearkey_mainstreet"), Show("anm_giftshopext_key_doors"),
              Hide("anm_giftshopext_door_xx"), Clip("anm_giftshopext_key_doors", "key_doors"),
              Hide("anm_giftshopext_key_doors"), Show("anm_giftshopext_door_op"),
              Clip("anm_giftshopext_door_op", "door_op"))
        .Loc(Delete("spr_mainstreetext_giftshopext_close"), Show("spr_mainstreetext_giftshopext_open"))
        .Zz(Enable("spr_giftshopext_shawlext", "spr_giftshopext_hairsprayext"),
            Delete("obj_giftshopext_use_gearkeyext", "anm_giftshopext_key_doors", "anm_giftshopext_door_xx"),
            Pose("anm_giftshopext_door_op", kLastFrame),
            Enable("obj_giftshopext_use_registerkeyext", "obj_giftshopext_use_gramophonehornext"))
        .Refusal("bbt_giftshopext_use_gearkeyext", "common/audio/level1/aud_xx_window",
                 Clip("anm_giftshopext_door_xx", "door_xx"));
    Take("get_shawlext", shop, "spr_giftshopext_shawlext")
        .Loc(Delete("spr_mainstreetext_giftshopext_plaid"))
        .Zz(Delete("gfx_giftshopext_shawlext"));
    Take("get_hairsprayext", shop, "spr_giftshopext_hairsprayext")
        .Loc(Delete("spr_mainstreetext_giftshopext_hairspray"))
        .Zz(Delete("gfx_giftshopext_hairsprayext"));

    // The horn back on the gramophone: the tune springs the drawer under it, with a button inside.
    Use("use_gramophonehornext", shop)
        .Needs({"use_gearkeyext"})
        .Play(Sfx("aud_use_gramophonehorn_mainstreet"),
              Clip("anm_giftshopext_pen_gramophone", "pen_gramophone"),
              Hide("anm_giftshopext_pen_gramophone"), Show("anm_giftshopext_op_gramophone"),
              Clip("anm_giftshopext_op_gramophone", "op_gramophone"),
              Clip("anm_giftshopext_button", "button"))
        // The button lies in the drawer that the tune springs open.
        .Zz(Reveal("spr_giftshopext_buttonext"),
            Delete("obj_giftshopext_use_gramophonehornext", "anm_giftshopext_pen_gramophone"),
            Pose("anm_giftshopext_button", kLastFrame), Pose("anm_giftshopext_op_gramophone", kLastFrame))
        .Refusal("bbt_giftshopext_use_gramophonehornext", kMetalKnock,
                 Clip("anm_giftshopext_xx_gramophone", "xx_gramophone"));
    // What the gramophone's drawer gave is named for where it goes.
    Take("get_buttonext", shop, "spr_giftshopext_buttonext")
        .Zz(Delete("gfx_giftshopext_buttonext"))
        .Then(Remark("bbt_giftshopext_get_buttonext"));

    Use("use_registerkeyext", shop)
        .Play(Sfx("aud_use_registerkey_mainstreet"),
              Show("anm_giftshopext_key_cash_machine", "anm_giftshopext_pen_red_op"),
              Hide("anm_giftshopext_xx_doorcash_machine"),
              Clip("anm_giftshopext_key_cash_machine", "key_cash_machine"),
              Hide("anm_giftshopext_pen_red_xx_on", "anm_giftshopext_pen_red_op",
                   "anm_giftshopext_key_cash_machine"),
              Show("anm_giftshopext_cash_machine_open"), Sfx("aud_cashbox_open"),
              Clip("anm_giftshopext_cash_machine_open", "cash_machine_open"))
        .Loc(Show("spr_mainstreetext_giftshopext_op_box"))
        .Zz(Delete("obj_giftshopext_use_registerkeyext"),
            Enable("spr_giftshopext_coinext", "spr_giftshopext_cellarsignext"),
            Delete("anm_giftshopext_xx_doorcash_machine", "anm_giftshopext_key_cash_machine"),
            Pose("anm_giftshopext_cash_machine_open", kLastFrame))
        .Refusal("bbt_giftshopext_use_registerkeyext", kMetalKnock,
                 Meanwhile(Clip("anm_giftshopext_pen_red_xx_on", "pen_red_xx_on")),
                 Clip("anm_giftshopext_xx_doorcash_machine", "xx_doorcash_machine"),
                 Set("anm_giftshopext_xx_doorcash_machine", {prop::frame = 0}));
    Take("get_coinext", shop, "spr_giftshopext_coinext").Zz(Delete("gfx_giftshopext_coinext"));
    Take("get_cellarsignext", shop, "spr_giftshopext_cellarsignext")
        .Zz(Delete("gfx_giftshopext_cellarsignext"));
  }

  // The ice across the lane: melted a little, sprayed, melted through, and the crystal's path read.
  void DescribeIceObstruction() {
    Spot& ice =
        AddCloseUp("zz_iceobstructionext", {"get_villaincrystalext", "use_lighterext_1", "use_lighterext_2",
                                            "use_hairsprayext", "use_adjusteddetectorext"});
    ice.Close = {IfDone({"use_adjusteddetectorext"}, {GoTo("mg_tracingext")})};

    Use("use_lighterext_1", ice)
        .KeepsItem()
        .On("obj_iceobstructionext_use_lighterext_1")
        .Play(Sfx("aud_use_lighter_mainstreet"), Meanwhile(Movie("vid_iceobstructionext_use_lighter_add")),
              Show("anm_iceobstructionext_static"), Hide("anm_iceobstructionext_xx"),
              Movie("vid_iceobstructionext_use_lighter"))
        // The room's pillar shows the pit the crystal leaves, as the close-up does.
        .Loc(Delete("spr_mainstreetext_iceobstructionext_crystal"),
             Show("spr_mainstreetext_iceobstructionext_pit"))
        .Zz(Reveal("spr_iceobstructionext_villaincrystalext"),
            Delete("obj_iceobstructionext_use_lighterext_1", "anm_iceobstructionext_xx"),
            Show("anm_iceobstructionext_static"),
            Delete("vid_iceobstructionext_use_lighter", "vid_iceobstructionext_use_lighter_add"),
            Enable("obj_iceobstructionext_use_hairsprayext"))
        .Then(Perform("get_villaincrystalext"))
        .Refusal("bbt_iceobstructionext_use_lighterext_1", "aud_xx_chain_smal",
                 Clip("anm_iceobstructionext_xx", "xx"));
    // Once the crystal is out, what is left of the ice wants a bigger fire than the lighter's.
    Take("get_villaincrystalext", ice, "spr_iceobstructionext_villaincrystalext")
        .Inv(Badge("inv_detectorext", true))
        .Zz(Delete("gfx_iceobstructionext_villaincrystalext"))
        .Then(Remark("bbt_iceobstructionext_get_villaincrystalext"));

    Use("use_hairsprayext", ice)
        .Needs({"use_lighterext_1"})
        .GateNeeds({"use_lighterext_1"})
        .Play(Show("vid_iceobstructionext_use_spray"),
              Meanwhile(Movie("vid_iceobstructionext_use_spray_add")),
              Movie("vid_iceobstructionext_use_spray"))
        .Loc(Delete("spr_mainstreetext_iceobstructionext_over_ice"))
        .Zz(InputOn("obj_iceobstructionext_use_lighterext_2"),
            Delete("obj_iceobstructionext_use_hairsprayext"), Pose("vid_iceobstructionext_use_spray", 24));

    // The sprayed ice takes the flame; the lighter burns itself out on it.
    const Step shine = Tween("anm_iceobstructionext_shine", Channel::alp,
                             {{0, kLinear, 0}, {0.35, kLinear, 1}, {0.5, kLinear, 1}, {1.2, kLinear, 0}});
    Use("use_lighterext_2", ice)
        .On("obj_iceobstructionext_use_lighterext_2")
        .Needs({"use_hairsprayext"})
        .GateNeeds({"use_hairsprayext"})
        .Play(Sfx("aud_use_lighterext_2"), Show("vid_iceobstructionext_use_lighter_2"),
              Hide("vid_iceobstructionext_use_spray", "anm_iceobstructionext_static"), Meanwhile(shine),
              Sfx("aud_use_hairspray_mainstreet"),
              Meanwhile(Movie("vid_iceobstructionext_use_lighter_2_add")),
              Movie("vid_iceobstructionext_use_lighter_2"))
        // The room's ice shows the hollow melted through it, as the close-up does, the pit gone with it.
        .Loc(Show("spr_mainstreetext_iceobstructionext_thaw"),
             Delete("spr_mainstreetext_iceobstructionext_pit"))
        .InvEnd(Give("inv_brokenlighterext"), Set("inv_brokenlighterext", {prop::drag = false}))
        .Zz(Delete("obj_iceobstructionext_use_lighterext_2", "anm_iceobstructionext_shine",
                   "anm_iceobstructionext_static", "vid_iceobstructionext_use_spray",
                   "vid_iceobstructionext_use_lighter_2", "vid_iceobstructionext_use_lighter_2_add"),
            Show("spr_iceobstructionext_thaw"), Enable("obj_iceobstructionext_use_adjusteddetectorext"))
        // The hollow is not yet a way through: its last sheet of ice is what the detector reads.
        .Then(Remark("bbt_iceobstructionext_use_lighterext_2"));

    // The tuned detector finds the crystal's trail under the thawed ice; closing the close-up follows it.
    Use("use_adjusteddetectorext", ice)
        .Needs({"use_lighterext_2"})
        .GateNeeds({"use_lighterext_2"})
        .Play(Sfx("aud_use_adjusteddetector_mainstreet"), Clip("anm_iceobstructionext_detector", "detector"))
        .Loc(Enable("gmg_mainstreetext_tracingext"))
        .Zz(Delete("obj_iceobstructionext_use_adjusteddetectorext"));
  }

  void DescribeTownHall() {
    Spot& townhall = AddCloseUp("zz_townhallext", {"use_propext"});
    // The prop holds the frozen door open. It stays open after a reload too.
    Use("use_propext", townhall)
        .Play(Sfx("aud_use_prop_mainstreet"), Show("anm_townhallext_open_door"),
              Hide("anm_townhallext_xx_door"), Clip("anm_townhallext_open_door", "open_door"))
        .Loc(Enable("gho_mainstreetext_inthetownhallext"), Delete("spr_mainstreetext_townhallext_close"),
             Show("spr_mainstreetext_townhallext_open"))
        .Zz(Delete("obj_townhallext_use_propext", "anm_townhallext_xx_door"),
            Pose("anm_townhallext_open_door", kLastFrame))
        .Refusal("bbt_townhallext_use_propext", "aud_xx_door", Clip("anm_townhallext_xx_door", "xx_door"));
  }

  // Back from the tracing, the street leans in on the way that has opened.
  void DescribeZoomOnStreet() {
    StoryScene("see_zoom_on_street")
        .Play(Locked(
            {Remark("bbt_mainstreetext_zoom_on_street"),
             Meanwhile(Tween(kRoom, Channel::pos_xy, {{0, kLinear, 0, 0}, {0.4, kLinear, -200, -200}})),
             Tween(kRoom, Channel::scale_xy, {Both(0, 1), Both(0.4, 1.4)}),
             Meanwhile(Tween(kRoom, Channel::pos_xy,
                             {{0, kLinear, -200, -200}, {1.5, kLinear, -200, -200}, {1.9, kLinear, 0, 0}})),
             Tween(kRoom, Channel::scale_xy, {Both(0, 1.4), Both(1.5, 1.4), Both(1.9, 1)})}));
  }

  static constexpr Name kTunedDetector = "anm_adjusteddetectorext";
  static constexpr Name kMetalKnock = "common/audio/level2/aud_xx_metal_glow_short";
};

}  // namespace

std::unique_ptr<Place> MakeMainStreetExt(Level& level) { return std::make_unique<MainStreetExt>(level); }

}  // namespace qm
