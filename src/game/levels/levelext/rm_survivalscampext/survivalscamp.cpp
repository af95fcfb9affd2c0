// The survivalists' camp above the mine, left in a hurry: a dead campfire, a zipped tent, crates under the
// ice, a travel backpack and a totem that still keeps its symbol. Nothing here opens until the fire is lit.
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/rules/remarks.h"
#include "platform/base/random.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_survivalscampext";
constexpr Name kCampfireLoop = "aud_campfire_env";
constexpr Name kCrossbowPlace = "obj_survivalscampext_use_crossbowext";
constexpr Name kIcicles = "spr_survivalscampext_icicles";
constexpr Name kSparkOfMetal = "common/audio/level2/aud_xx_metal_glow_short";
constexpr Name kTotemOpen = "anm_totemext_open";
// The dark that lies over the camp until its fire is lit, so that it is seen to be too dim to search.
constexpr Name kDark = "anm_survivalscampext_dark";

class SurvivalsCamp : public StoryRoom {
 public:
  explicit SurvivalsCamp(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    DescribeStay();
    DescribeCampfire();
    DescribeTent();
    DescribeBackpack();
    DescribeTotem();
    DescribeCrates();
    // The remote of the car below, dropped by whoever ran from here.
    Take("get_dtcartrinketext", here, "spr_survivalscampext_dtcartrinketext")
        .Loc(Delete("gfx_survivalscampext_dtcartrinketext"));
    CollectItem("get_collect_item_4_3");
    MorphItem("get_collect_morph_item_4_6");
  }

  void DescribeStay() {
    first_entry = {Cue("common/audio/aud_danger_moment2_mus"),
                   KeyTaskNext("see_bear_asleep", "opn_survivalscampext")};
    each_entry = {Ambience({"aud_survivalscamp_env"}),
                  IfDone({"use_filledlighterext"}, {StartLoop(kCampfireLoop)})};
    on_close = {IfDone({"use_filledlighterext"}, {StopLoop(kCampfireLoop)})};
  }

  // The fire wakes the camp: a rat bolts from the ashes, and the close-ups can be looked into.
  void DescribeCampfire() {
    Use("use_filledlighterext", here)
        .Play(Sfx("aud_use_filledlighter_survivalscamp"),
              Meanwhile(Wait(1.8), Meanwhile(Clip("anm_survivalscampext_rat", "rat")),
                        Show("anm_survivalscampext_fire_static")),
              Meanwhile(Wait(0.8), Clip(kDark, "lift")), Clip("anm_survivalscampext_fire", "fire"))
        .Loc(Delete("obj_survivalscampext_use_filledlighterext", "anm_survivalscampext_fire", kDark),
             Enable("gzz_survivalscampext_tentext", "gzz_survivalscampext_cratesext",
                    "gzz_survivalscampext_travelbackpackext", "gzz_survivalscampext_totemext"),
             Show("anm_survivalscampext_fire_static"))
        // The remark says what the fire woke, for whoever missed the rat or heard nothing.
        .Then(StartLoop(kCampfireLoop), Cue("common/audio/aud_danger3_mus"),
              Remark("bbt_survivalscampext_use_filledlighterext"));
  }

  void DescribeTent() {
    Spot& tent = AddCloseUp("zz_tentext", {"use_hairpinext"});
    Use("use_hairpinext", tent)
        .Play(Sfx("aud_use_hairpin_survivalscamp"), Show("anm_tentext_hairpin"),
              Clip("anm_tentext_hairpin", "hairpin"), Hide("anm_tentext_hairpin", "anm_tentext_hairpin_xx"),
              Show("anm_tentext_open"), Clip("anm_tentext_open", "open"))
        .Loc(Enable("gho_survivalscampext_intentext"), Delete("spr_survivalscampext_tentext_close"))
        .Zz(Delete("anm_tentext_hairpin", "anm_tentext_hairpin_xx", "obj_tentext_use_hairpinext"),
            Pose("anm_tentext_open", 600))
        .Refusal("bbt_tentext_use_hairpinext", "aud_xx_zipper", Clip("anm_tentext_hairpin_xx", "hairpin_xx"));
    PlayGate("win_intentext", "ho_intentext");
  }

  void DescribeBackpack() {
    Spot& backpack =
        AddCloseUp("zz_travelbackpackext",
                   {"get_awlext", "get_crossbowwithoutarrowext", "get_totempart33ext", "use_eyeamuletext"},
                   {.frame = FrameKind::under_frame});
    PuzzlePiece(31, backpack);
    Take("get_awlext", backpack, "spr_travelbackpackext_awlext")
        .Loc(Delete("spr_survivalscampext_travelbackpackext_awl"))
        .Zz(Delete("gfx_travelbackpackext_awlext"));
    // It opens in its own view, so it is pressed in the bar rather than dragged.
    Take("get_crossbowwithoutarrowext", backpack, "spr_travelbackpackext_crossbowwithoutarrowext")
        .Inv(Set("inv_crossbowwithoutarrowext", {prop::drag = false}))
        .Loc(Delete("spr_survivalscampext_travelbackpackext_crossbow"))
        .Zz(Delete("gfx_travelbackpackext_crossbowwithoutarrowext"));
    Take("get_totempart33ext", backpack, "spr_travelbackpackext_totempart33ext")
        .Loc(Delete("spr_survivalscampext_travelbackpackext_part"))
        .Zz(Delete("gfx_travelbackpackext_totempart33ext"));
    // The cap of the side pocket carries the same eye as the amulet, and lifts for it.
    Use("use_eyeamuletext", backpack)
        .Play(Sfx("aud_use_eyeamulet_survivalscamp"), Clip("anm_travelbackpackext_cap", "cap"))
        .Loc(Delete("spr_survivalscampext_travelbackpackext_cap"))
        .Zz(Enable("spr_travelbackpackext_totempart33ext"),
            Delete("obj_travelbackpackext_use_eyeamuletext", "anm_travelbackpackext_xx"),
            Pose("anm_travelbackpackext_cap", 600))
        .Refusal("bbt_travelbackpackext_use_eyeamuletext", kSparkOfMetal,
                 Clip("anm_travelbackpackext_xx", "xx"));
  }

  // Three carved parts, in any order; the third opens the totem's chest and frees its symbol.
  void DescribeTotem() {
    Spot& totem = AddCloseUp("zz_totemext",
                             {"get_bowstringext", "get_totemsymbolext", "use_totempart33ext",
                              "use_totempart23ext", "use_totempart13ext"},
                             {.frame = FrameKind::under_frame});
    LiftCloseButton(totem);
    Take("get_bowstringext", totem, "spr_totemext_bowstringext")
        .Inv(Badge("inv_crossbowwithoutarrowext", true))
        .Loc(Delete("spr_survivalscampext_totemext_bowstring"))
        .Zz(Delete("gfx_totemext_bowstringext"));
    Take("get_totemsymbolext", totem, "spr_totemext_totemsymbolext")
        .Loc(Delete("spr_survivalscampext_totemext_amulet"))
        .Zz(Delete("gfx_totemext_totemsymbolext"));

    const Steps opens{
        Show(kTotemOpen),
        Hide("anm_totemext_static", "anm_totemext_part1", "anm_totemext_part2", "anm_totemext_part3"),
        Sfx("aud_totem_movement"), Clip(kTotemOpen, "open")};
    for (const int part : {1, 2, 3}) {
      const std::string event = Cat("use_totempart", part, "3ext");
      const std::string animation = Cat("anm_totemext_part", part);
      const std::string remark = Cat("anm_totemext_xx", part);
      const bool last_is_heavier = part == 3;
      Use(event, totem)
          .Play(Sfx(last_is_heavier ? "aud_use_totempart33_survivalscamp"
                                    : "aud_use_totempart1and2_survivalscamp"),
                Clip(animation, Cat("part", part)),
                // The part just placed is not marked yet: the totem opens when the other two are in.
                If([this, event](const Module&) { return PartsInBesides(event) == 2; }, opens))
          .Loc(Show(Cat("spr_survivalscampext_totemext_totem_part", part)),
               IfDone({"use_totempart13ext", "use_totempart23ext", "use_totempart33ext"},
                      {Show("spr_survivalscampext_totemext_open"),
                       Delete("spr_survivalscampext_totemext_arms")}))
          .Zz(Pose(animation, 500), Delete(Cat("obj_totemext_use_totempart", part, "3ext")),
              IfDone({"use_totempart13ext", "use_totempart23ext", "use_totempart33ext"},
                     {Enable("spr_totemext_totemsymbolext"), Hide("anm_totemext_static"),
                      Set(kTotemOpen, {prop::input = true}), Pose(kTotemOpen, 700),
                      Delete("anm_totemext_part1", "anm_totemext_part2", "anm_totemext_part3",
                             "anm_totemext_xx1", "anm_totemext_xx2", "anm_totemext_xx3")}))
          .Refusal(Cat("bbt_totemext_use_totempart", part, "3ext"), kSparkOfMetal,
                   Clip(remark, Cat("xx", part)));
    }
  }

  int PartsInBesides(const std::string& event) const {
    int in = 0;
    for (const Name other : {"use_totempart13ext", "use_totempart23ext", "use_totempart33ext"}) {
      if (other != event && IsEventDone(other)) ++in;
    }
    return in;
  }

  // The crossbow brings the ice down on the crates; the boards, the star's lock and the tape follow in turn.
  void DescribeCrates() {
    Spot& crates = AddCloseUp("zz_cratesext",
                              {"clk_ice", "clk_trash", "get_scissorsext", "get_totempart13ext",
                               "get_ducktapeext", "use_starext", "use_boxcutterext"},
                              {.frame = FrameKind::under_frame});

    Use("use_crossbowext", here)
        .Inv(Delete("obj_cratesext_bbt_sosulki"))
        .Play(Sfx("aud_use_crossbow_survivalscamp"), Hide(kIcicles),
              Movie("vid_survivalscampext_use_arbalet"))
        .Loc(Delete(kCrossbowPlace, kIcicles, "spr_survivalscampext_cratesext_box", "spr_cratesext_box",
                    "vid_survivalscampext_use_arbalet"),
             Show("spr_survivalscampext_cratesext_ice", "spr_survivalscampext_cratesext_damage",
                  "anm_cratesext_parts1", "spr_survivalscampext_cratesext_ice_crates_part"),
             Enable("spr_cratesext_scissorsext", "spr_cratesext_totempart13ext"),
             InputOn("obj_cratesext_clk_ice"));
    // Before the shot: the icicles hang over the crates, and there is nothing to aim at them with yet.
    OnPress(kCrossbowPlace,
            [this] { remarks().ShowBbt(Cat("bbt_survivalscampext_use_crossbowext", random.Int(1, 2))); });
    OnPress("obj_cratesext_bbt_sosulki", [this] { remarks().ShowBbt("bbt_cratesext_bbt_sosulki"); });

    Click("clk_ice", crates, "obj_cratesext_clk_ice")
        .Play(Sfx("aud_clk_ice"), Clip("anm_cratesext_parts1", "parts1"))
        .Loc(Delete("spr_survivalscampext_cratesext_ice_crates_part"))
        .Zz(Show("anm_cratesext_parts2"), InputOn("obj_cratesext_clk_trash"),
            Delete("obj_cratesext_clk_ice", "anm_cratesext_parts1"));
    Click("clk_trash", crates, "obj_cratesext_clk_trash")
        .Play(Sfx("aud_clk_boards"), Clip("anm_cratesext_parts2", "parts2"))
        .Loc(Delete("spr_survivalscampext_cratesext_damage"),
             Show("spr_survivalscampext_cratesext_scissors", "spr_survivalscampext_cratesext_part_totem"))
        .Zz(Set("anm_cratesext_star_xx", {prop::alp = 1, prop::input = true}),
            Enable("spr_cratesext_scissorsext", "spr_cratesext_totempart13ext"),
            InputOn("obj_cratesext_use_starext"),
            Delete("obj_cratesext_clk_trash", "anm_cratesext_parts2", "obj_cratesext_box_shut"));

    Take("get_scissorsext", crates, "spr_cratesext_scissorsext")
        .Loc(Delete("spr_survivalscampext_cratesext_scissors"))
        .Zz(Delete("gfx_cratesext_scissorsext"));
    Take("get_totempart13ext", crates, "spr_cratesext_totempart13ext")
        .Loc(Delete("spr_survivalscampext_cratesext_part_totem"))
        .Zz(Delete("gfx_cratesext_totempart13ext"));

    // The star opens the box's lid; whatever still lies on it is picked up first.
    Use("use_starext", crates)
        .Play(Sfx("aud_use_star_survivalscamp"), PerformWithin("get_scissorsext"),
              PerformWithin("get_totempart13ext"), Show("anm_cratesext_star"), Hide("anm_cratesext_star_xx"),
              Clip("anm_cratesext_star", "star"))
        // The camp shows the lock gone too, and the tape still over the box.
        .Loc(Delete("spr_survivalscampext_cratesext_box_shut"),
             Show("spr_survivalscampext_cratesext_box_taped"))
        .Zz(Enable("obj_cratesext_use_boxcutterext"), Delete("obj_cratesext_use_starext"),
            Show("anm_cratesext_tape_xx"), Delete("anm_cratesext_star", "anm_cratesext_star_xx"))
        .Refusal("bbt_cratesext_use_starext", kSparkOfMetal, Clip("anm_cratesext_star_xx", "star_xx"));
    Use("use_boxcutterext", crates)
        .Needs({"use_starext"})
        .Play(Sfx("aud_use_boxcutter_survivalscamp"), Show("anm_cratesext_tape"),
              Hide("anm_cratesext_tape_xx"), Clip("anm_cratesext_tape", "tape"))
        .Loc(Delete("spr_survivalscampext_cratesext_box_shut", "spr_survivalscampext_cratesext_box_taped"),
             Show("spr_survivalscampext_cratesext_box_open"))
        // The tape lies inside the box, out of sight until its front is off.
        .Zz(Reveal("spr_cratesext_ducktapeext"), Show("spr_cratesext_ducktapeext_sh"),
            Delete("obj_cratesext_use_boxcutterext"), Pose("anm_cratesext_tape", 500),
            Delete("anm_cratesext_tape_xx"))
        .Refusal("bbt_cratesext_use_boxcutterext", "aud_xx_tape", Clip("anm_cratesext_tape_xx", "tape_xx"));
    Take("get_ducktapeext", crates, "spr_cratesext_ducktapeext")
        .Inv(Badge("inv_walletext", true))
        .Zz(Delete("gfx_cratesext_ducktapeext", "spr_cratesext_ducktapeext_sh"));
  }
};

}  // namespace

std::unique_ptr<Place> MakeSurvivalsCamp(Level& level) { return std::make_unique<SurvivalsCamp>(level); }

}  // namespace qm
