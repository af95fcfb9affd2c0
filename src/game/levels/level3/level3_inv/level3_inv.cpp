// The items of chapter 3, and the complex ones among them that open in a view of their own: four that are put
// together from parts, the kaleidoscope with its memory, the metal detector with its screen, the basket with
// its box of balls, and the base of Fenn's device.
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "game/levels/common/complex_item.h"
#include "game/levels/common/cut_scene.h"
#include "game/levels/level3/level3_inv/basket_puzzle.h"
#include "game/levels/level3/level3_inv/detector_puzzle.h"
#include "game/levels/level3/places.h"
#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kShards = 19;
constexpr double kHudFadeSeconds = 0.6;

// What a finished item leaves behind in a room: the way to a close-up where nothing is left to do, or a
// place that only now can be used.
Step DeleteGate(Name gate) { return DeleteIfExists(gate); }

// The item's own picture in the bar, as it changes with what has been put into it.
Step Picture(const ComplexItem& item, Name picture) {
  return Set(item.inv_obj, {prop::res = Cat("assets/levels/level3/level3_inv/", picture)});
}

// The device base's picture in the bar shows which of its foot, plate and switch are in, as its view does.
Step DevicePicture(const ComplexItem& base) {
  return Step([inv = base.inv_obj](const Module& m, const Callback& next) {
    std::string picture = "inv_devisebase";
    std::string parts;
    if (m.IsEventDone("use_devicebasepart3")) parts += 'f';
    if (m.IsEventDone("use_plate")) parts += 'p';
    if (m.IsEventDone("use_deviceswitch")) parts += 's';
    if (parts == "fps") {
      picture = "inv_stoppsychicdevice";
    } else if (!parts.empty()) {
      picture += "_" + parts;
    }
    Set(inv, {prop::res = Cat("assets/levels/level3/level3_inv/", picture)})(m, next);
  });
}

// Only while its view is on screen: a step that a saved game replays must not start a puzzle or a scene.
Step WhileOpen(const ComplexItem& item, Steps then) {
  return If(
      [view = "deploy_" + item.inv_obj](const Module& m) { return m.interface().GetCurrentInv() == view; },
      std::move(then));
}

class Level3Inv : public ChapterItems {
 public:
  explicit Level3Inv(Level& level) : ChapterItems(level, "level3_inv") {}

 private:
  void Describe() override {
    // The pieces of a gathered item are counted as they come; the total beside the count is only shown.
    item_views().stop_at_total = false;
    DescribeBasket();
    DescribeBurnerBase();
    DescribePickaxeHead();
    DescribeHook();
    DescribeKaleidoscope();
    DescribeDetector();
    DescribeDeviceBase();
    item_views().Skip = [this](Name event) {
      if (ItemPuzzle* puzzle = Puzzle(event)) puzzle->Skip();
    };
    item_views().Reset = [this](Name event) {
      if (ItemPuzzle* puzzle = Puzzle(event)) puzzle->Reset();
    };
  }

  // The custom mode has no switch for these sparkles, and a switch that it lacks counts as off.
  bool SparklesOn() const override { return profile_data.gamemode != GameMode::custom; }

  ItemPuzzle* Puzzle(Name event) {
    const auto found = puzzles_.find(event);
    return found == puzzles_.end() ? nullptr : found->second;
  }

  // The amulet opens the lid, and under it lies the box of balls; once ball 4 is out, the basket opens on
  // the burner's handle.
  void DescribeBasket() {
    ComplexItem& basket = AddItem("fishermanbasket");
    constexpr Name kFish = "anm_fishermanbasket_fish";
    constexpr Name kPlate = "anm_fishermanbasket_open_plate";
    constexpr Name kCap = "anm_fishermanbasket_open_cap";
    constexpr Name kShaking = "anm_fishermanbasket_xx";
    constexpr Name kBox = "obj_fishermanbasket_mmg";

    basket.Use("use_fishamulet")
        .Play(Sfx("aud_use_fishamulet_fishermanbasket"), Show(kFish), Clip(kFish, "fish"), Show(kPlate),
              Hide("spr_fishermanbasket_plat", kFish), Clip(kPlate, "open_plate"), Enable(kBox),
              Zoom(kBox, 0, 1, 0.3))
        .End(Show(kPlate), Pose(kPlate, 600), Delete(kFish, "spr_fishermanbasket_plat"),
             Picture(basket, "inv_invfishermanbasket2"),
             Set(kBox, {prop::input = true, prop::active = true, prop::scale_x = 1, prop::scale_y = 1}),
             WhileOpen(basket, {[this] { mini_games().MiniGameShow("fishermanbasket"); }}))
        .Refusal("aud_xx_basket", kShaking, "xx");

    ItemStep& win =
        basket.Puzzle("win_fishermanbasket", kBox)
            .Play(Zoom(kBox, 1, 0, 0.3), Hide(kPlate, kShaking, "spr_fishermanbasket_base"), Show(kCap),
                  Sfx("aud_open_basket"), Clip(kCap, "open_cap"), PuzzleWon("fishermanbasket"))
            .End(Reveal("spr_fishermanbasket_burnerhandle"), Delete(kBox), Show(kCap), Pose(kCap, 500),
                 Delete("spr_fishermanbasket_base", kPlate, kShaking),
                 Picture(basket, "inv_invfishermanbasket_op"));
    basket_.emplace(basket, win);
    puzzles_["win_fishermanbasket"] = &*basket_;

    basket.Result("get_burnerhandle")
        .End(Badge("inv_burnerbase", true), DeleteGate("gzz_river_fishermanbasket"));
  }

  // The burner's handle and its top go on in either order.
  void DescribeBurnerBase() {
    ComplexItem& base = AddItem("burnerbase");
    const Step ready =
        IfDone({"use_burnerhandle", "use_burnertop"},
               {Enable("spr_burnerbase_burner"), Set("gfx_burnerbase_burner", {prop::visible = true}),
                Picture(base, "inv_burner")});

    base.Use("use_burnerhandle")
        .Begin(Unless({"get_burnertop"}, {Badge(base.inv_obj, false)}))
        .Play(Sfx("aud_use_burnerhandle_burnerbase"), Clip("anm_burnerbase_handle", "handle"))
        .End(Pose("anm_burnerbase_handle", 500), Picture(base, "inv_burnerbase3"), ready)
        .Refusal("common/audio/level2/aud_xx_metal_glow_short", "anm_burnerbase_xx2", "xx_2");

    base.Use("use_burnertop")
        .Begin(Unless({"get_burnerhandle"}, {Badge(base.inv_obj, false)}))
        .Play(Sfx("aud_use_burnertop_burnerbase"), Clip("anm_burnerbase_noozle", "noozle"))
        .End(Pose("anm_burnerbase_noozle", 500), Picture(base, "inv_burnerbase2"), ready)
        .Refusal("common/audio/level2/aud_xx_metal_glow_short", "anm_burnerbase_xx1", "xx_1");

    base.Result("get_burner").End(DeleteGate("gzz_river_burnerbase"));
  }

  void DescribePickaxeHead() {
    ComplexItem& head = AddItem("pickaxehead");
    constexpr Name kPick = "anm_pickaxehead_pick";

    head.Use("use_pickaxehandle")
        .Play(Sfx("aud_use_pickaxehandle_pickaxehead"), Hide("anm_pickaxehead_xx"), Show(kPick),
              Clip(kPick, "pick"))
        .End(Delete("anm_pickaxehead_xx"), Show(kPick), Pose(kPick, 500), Enable("spr_pickaxehead_pickaxe"),
             Set("gfx_pickaxehead_pickaxe", {prop::visible = true}), Picture(head, "inv_pickaxe"))
        .Refusal("common/audio/level2/aud_xx_metal_glow_short", "anm_pickaxehead_xx", "xx");

    head.Result("get_pickaxe").End(DeleteGate("gzz_river_pickaxehead"));
  }

  void DescribeHook() {
    ComplexItem& hook = AddItem("hookofgrapplinghook");
    constexpr Name kRope = "anm_hookofgrapplinghook_rope";

    hook.Use("use_rope3")
        .Play(Sfx("aud_use_rope3_hookofgrapplinghook"), Show(kRope), Clip(kRope, "rope"))
        .End(Enable("spr_hookofgrapplinghook_grapplinghook"),
             Set("gfx_hookofgrapplinghook_grapplinghook", {prop::visible = true}), Show(kRope),
             Pose(kRope, 600), Picture(hook, "inv_grapplinghook"))
        .Refusal("aud_xx_met_creak_glow", "anm_hookofgrapplinghook_hook_xx", "hook_xx");

    hook.Result("get_grapplinghook").End(DeleteGate("gzz_ironzoo_hookofgrapplinghook"));
  }

  // Two lenses and the glass tube; once it is whole, the kaleidoscope shows what it kept, and the tube
  // breaks.
  void DescribeKaleidoscope() {
    ComplexItem& scope = AddItem("kaleidoscope");
    constexpr Name kFirst = "anm_kaleidoscope_lense";
    constexpr Name kSecond = "anm_kaleidoscope_lense2";
    constexpr Name kTube = "anm_kaleidoscope_tube";
    constexpr Name kBroken = "anm_kaleidoscope_tube_broken";
    constexpr Name kTubePlace = "obj_kaleidoscope_use_glasstube";
    constexpr Name kShaking = "anm_kaleidoscope_xx";
    constexpr Name kWrong = "common/audio/level2/aud_xx_metal_glow_short";

    // With one lens in, its still picture shows and the other lens's animation waits for it. With both in,
    // both stills show, whichever went first, so that a saved game looks the same as it was left; only then
    // does the window twinkle, since only then does it take the tube.
    const auto BothLenses = [&](const Step& one_shown, const Step& other_waiting) {
      return IfDone({"use_lens_3_1", "use_lens_3_2"},
                    {Hide(kFirst, kSecond), Show("spr_kaleidoscope_lense_one", "spr_kaleidoscope_lense_two"),
                     Enable(kTubePlace), Show("spr_kaleidoscope_star_3")},
                    {one_shown, other_waiting});
    };
    scope.Use("use_lens_3_1")
        .Begin(Unless({"get_lens_3_2"}, {Badge(scope.inv_obj, false)}))
        .Play(Sfx("aud_use_lens_3_1_kaleidoscope"), IfDone({"use_lens_3_2"}, {Show(kFirst), Hide(kSecond)}),
              Clip(kFirst, "lense"))
        .End(Delete("spr_kaleidoscope_star_1"),
             BothLenses(Show(kSecond, "spr_kaleidoscope_lense_one"), Hide(kFirst)))
        .Refusal(kWrong, kShaking, "xx");

    scope.Use("use_lens_3_2")
        .Begin(Unless({"get_lens_3_1"}, {Badge(scope.inv_obj, false)}))
        .Play(Sfx("aud_use_lens_3_2_kaleidoscope"), Unless({"use_lens_3_1"}, {Show(kSecond), Hide(kFirst)}),
              Clip(kSecond, "lense2"))
        .End(Delete("spr_kaleidoscope_star_2"),
             BothLenses(Show(kFirst, "spr_kaleidoscope_lense_two"), Hide(kSecond)))
        .Refusal(kWrong, kShaking, "xx");

    ItemStep& flashback = scope.Puzzle("see_flashback_ruzazo", {}).Unhinted();
    scope.Use("use_glasstube")
        .Needs({"use_lens_3_1", "use_lens_3_2"})
        .Play(Sfx("common/audio/aud_use_glasstube"), Show(kTube), Hide(kFirst, kSecond),
              Sfx("aud_use_glasstube_kaleidoscope"), Clip(kTube, "tube"))
        .End(Delete("spr_kaleidoscope_star_3", kFirst, kSecond), Show(kTube), Pose(kTube, 600),
             Picture(scope, "inv_kaleidoscope_all"), WhileOpen(scope, {[this] { Remember(); }}))
        .Refusal(kWrong, kShaking, "xx");

    // The memory stops the music and the room's ambience; afterwards the room's own loops come back. It plays
    // outside the step's input lock, which would hold its skip button too.
    const auto loops = std::make_shared<std::vector<std::string>>();
    const Step memory = Sequence({[this, loops] { *loops = audio().EnvLoops(); },
                                  CutScene("vid_kaleidoscope_flashback_ruzazo",
                                           {"aud_treehouse_ruzazoflashback",
                                            "common/audio/level3/voc/aud_treehouse_ruzazoflashback_voc"})});
    Remember = [this, memory, &flashback] {
      if (std::exchange(remembering_, true) || IsEventDone("see_flashback_ruzazo")) return;
      RunSteps(*this, {memory}, [&flashback] { flashback.Perform(); });
    };
    flashback
        .Play(
            Show(kBroken), Hide(kTube), Sfx("aud_glass_brake"), Meanwhile(HudVisible(true, kHudFadeSeconds)),
            Remark("bbt_kaleidoscope_see_flashback_ruzazo"),
            [this, loops] {
              audio().EnvPlay(*loops, 1);
              audio().PlayMusEnv("common/audio/aud_danger3_mus", false);
            },
            Clip(kBroken, "tube_broken"))
        .End(Reveal("spr_kaleidoscope_coloredshards"), Show(kBroken), Pose(kBroken, 600), Hide(kTube));

    Steps shards{Delete("gfx_kaleidoscope_coloredshards")};
    for (int shard = 1; shard <= kShards; ++shard)
      shards.push_back(Delete(Cat("spr_kaleidoscope_coloredshards_", shard)));
    scope.Result("get_coloredshards").AtOnce().End(Sequence(shards));

    OnPress(scope.inv_obj, [this, &scope] {
      if (!item_views().ShowDeployInv(scope.inv_obj)) return;
      // A game closed between the tube and the memory shows the memory as soon as the kaleidoscope is opened.
      if (IsEventDone("use_glasstube")) Remember();
    });
  }

  // The cover, the batteries, then the screen's figure.
  void DescribeDetector() {
    ComplexItem& detector = AddItem("brokenmetaldetector");
    constexpr Name kCover = "anm_brokenmetaldetector_cap";
    constexpr Name kSpring = "anm_brokenmetaldetector_xx";
    constexpr Name kBattery = "anm_brokenmetaldetector_battery";
    constexpr Name kScreen = "anm_brokenmetaldetector_screen_mmg";
    constexpr Name kBroken = "anm_brokenmetaldetector_screen_broken";
    constexpr Name kPanel = "obj_brokenmetaldetector_mmg";

    detector.Click("clk_cap", "obj_brokenmetaldetector_clk_cap")
        .Play(Sfx("aud_open_cover"), Clip(kCover, "cap"))
        .End(IfDone({"get_battery12", "get_battery22"}, {}, {Badge(detector.inv_obj, false)}),
             Delete("obj_brokenmetaldetector_clk_cap", kCover), Show(kSpring),
             Enable("obj_brokenmetaldetector_use_battery22"));

    detector.Use("use_battery22")
        .Needs({"get_battery12", "get_battery22", "clk_cap"})
        .Play(Sfx("aud_use_battery22_brokenmetaldetector"), Show(kBattery), Hide(kSpring),
              Clip(kBattery, "battery"), Show(kScreen), Hide(kBroken), Clip(kScreen, "screen_mmg"),
              Zoom(kPanel, 0, 1, 0.3))
        .End(Set(kPanel, {prop::input = true, prop::active = true, prop::scale_x = 1, prop::scale_y = 1}),
             Delete(kBroken, kSpring), Show(kScreen), Pose(kScreen, 600), Show(kBattery), Pose(kBattery, 600),
             WhileOpen(detector, {[this] { mini_games().MiniGameShow("brokenmetaldetector"); }}))
        .Refusal("aud_xx_spring", kSpring, "xx");

    ItemStep& win =
        detector.Puzzle("win_brokenmetaldetector", kPanel)
            .Play(Remark("bbt_inv_deploy_brokenmetaldetector_afterwin"), Zoom(kPanel, 1, 0, 0.3),
                  PuzzleWon("brokenmetaldetector"),
                  [this] { audio().PlayMusEnv("common/audio/aud_danger1_mus", false); })
            .End(Enable("spr_brokenmetaldetector_metaldetector"),
                 Set("gfx_brokenmetaldetector_metaldetector", {prop::visible = true}), Delete(kPanel));
    detector_.emplace(detector, win);
    puzzles_["win_brokenmetaldetector"] = &*detector_;

    // The river, the cemetery and the iron zoo each have a place to sweep with it.
    Steps places;
    for (const Name room : {"river", "cemetery", "ironzoo"}) {
      const std::string place = Cat("obj_", room, "_use_metaldetector");
      places.push_back(IfExists(place, {InputOn(place)}));
    }
    detector.Result("get_metaldetector")
        .End(Sequence(places), DeleteGate("gzz_abandonedhouse_brokenmetaldetector"));
  }

  // Fenn's device: its base part, the plate and the switch go in in any order.
  void DescribeDeviceBase() {
    ComplexItem& base = AddItem("devisebase");
    const auto part = [&](Name event, Name sound, Name animation, Name clip, double pose, Steps before,
                          Steps after) -> ItemStep& {
      const Names others = {"use_devicebasepart3", "use_plate", "use_deviceswitch"};
      std::vector<std::string> rest;
      for (const Name other : others) {
        if (other != event) rest.emplace_back(other);
      }
      before.push_back(Clip(animation, clip));
      after.push_back(Pose(animation, pose));
      after.push_back(DevicePicture(base));
      after.push_back(If([rest](const Module& m) { return m.IsEventDone(rest[0]) && m.IsEventDone(rest[1]); },
                         {Enable("spr_devisebase_stoppsychicdevice"),
                          Set("gfx_devisebase_stoppsychicdevice", {prop::visible = true})}));
      ItemStep& step = base.Use(event);
      step.Play(Sfx(sound), Sequence(before)).End(Sequence(after));
      return step;
    };

    part("use_devicebasepart3", "aud_use_devisebasepart3_devisebase", "anm_devisebase_base", "buttom", 600,
         {Hide("anm_devisebase_xx_1")}, {Delete("anm_devisebase_xx_1")})
        .Begin(If(
            [](const Module& m) { return !m.IsEventDone("get_plate") || !m.IsEventDone("get_deviceswitch"); },
            {Badge(base.inv_obj, false)}))
        .Refusal({Sfx("aud_xx_spring"), Remark("bbt_devisebase_use_devicebasepart"),
                  Clip("anm_devisebase_xx_1", "xx_bottom")});
    part("use_plate", "aud_use_plate_devisebase", "anm_devisebase_plate", "plate", 500,
         {Show("anm_devisebase_plate"), Hide("anm_devisebase_xx_3")},
         {Show("anm_devisebase_plate"), Delete("anm_devisebase_xx_3")})
        .Begin(IfDone({"use_devicebasepart3"}, {Unless({"get_deviceswitch"}, {Badge(base.inv_obj, false)})}))
        .Refusal("aud_xx_wires", "anm_devisebase_xx_3", "xx_plate");
    part("use_deviceswitch", "aud_use_deviceswitch_devisebase", "anm_devisebase_switch", "switch", 500,
         {Show("anm_devisebase_switch"), Hide("anm_devisebase_xx_2")},
         {Show("anm_devisebase_switch"), Delete("anm_devisebase_xx_2")})
        .Begin(IfDone({"use_devicebasepart3"}, {Unless({"get_plate"}, {Badge(base.inv_obj, false)})}))
        .Refusal("common/audio/level2/aud_xx_metal_glow_short", "anm_devisebase_xx_2", "xx_switch");

    base.Result("get_stoppsychicdevice").End(DeleteGate("gzz_river_devisebase"));
  }

  // The end of a puzzle's win: its buttons go before the win is marked, and the win counts.
  Step PuzzleWon(Name name) {
    return [this, name = std::string(name)] {
      mini_games().MiniGameHide(name);
      achievements().PassingMgWin(name);
    };
  }

  // Plays the kaleidoscope's memory, once.
  Callback Remember;
  bool remembering_ = false;
  std::optional<BasketPuzzle> basket_;
  std::optional<DetectorPuzzle> detector_;
  std::map<std::string, ItemPuzzle*, std::less<>> puzzles_;
};

}  // namespace

std::unique_ptr<Place> MakeLevel3Inv(Level& level) { return std::make_unique<Level3Inv>(level); }

}  // namespace qm
