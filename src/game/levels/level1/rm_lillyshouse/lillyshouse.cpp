// Vuviv's garden, where the lamp base is made: the greenhouse, the fence and the overgrown tool chest.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/common/story_room.h"
#include "game/levels/level1/places.h"
#include "game/levels/level1/rm_lillyshouse/chest_lock.h"
#include "game/levels/level1/rm_lillyshouse/greenhouse_puzzle.h"
#include "game/rules/gate_glow.h"
#include "game/rules/hints.h"
#include "game/rules/map_state.h"

namespace qm {
namespace {

using namespace steps;

// Both crates carry this picture, because each is a piece of the one item inv_crate22.
constexpr Name kCratePicture = "assets/levels/level1/rm_lillyshouse/zz_fence/inv/inv_crate_1";

// She says two lines, and hands something over with the third.
Step Conversation(Name name, const Steps& once_held_out = {}) {
  const std::string figure = Cat("anm_lillyshouse_", name);
  // Builds one spoken line. For "vuviv1" and 2 it names the video vid_lillyshouse_vuviv1_2 and the
  // clip anm_lillyshouse_vuviv1_talk. It is called only while the list below is built, so its
  // references to name and figure do not outlive them.
  const auto talk = [&](int line) {
    return Line{"talk", {LipSync(Cat("vid_lillyshouse_", name, "_", line), figure + "_talk")}};
  };
  return Sequence(
      {HandsOver(figure + "_item", "obj1", once_held_out),
       Dialogue(name, Speakers::kOneAtATime,
                {talk(1), talk(2), {"item", {Sfx("common/audio/common/aud_get_to_us")}}}, figure)});
}

// Describe declares the room's events, which then unlock each other through the nodes they enable
// or delete. Play lists hold the timed show of an event, while Loc and Zz lists hold what it
// leaves changed in the room and in the close-up. The crates tie the close-ups together: one comes
// from the fence, the other from the chest, and the greenhouse needs both.
class LillysHouse : public StoryRoom {
 public:
  explicit LillysHouse(Level& level) : StoryRoom(level, "rm_lillyshouse") {}

 private:
  void Describe() override {
    DescribeStory();
    DescribeWorkbench();
    DescribeGreenhouse();
    DescribeFence();
    DescribeChest();
    CollectItem("get_collect_item_1_3");
    MorphItem("get_collect_morph_item_1_7");
  }

  // The scenes form a chain. see_neighbor turns on the press object of see_vuviv1, which makes the
  // figure for the second conversation visible, and use_object performs see_vuviv2 directly.
  void DescribeStory() {
    // A game may have been closed during the second conversation, which no press starts.
    on_open = {Perform("see_neighbor"), IfDone({"use_object"}, {Perform("see_vuviv2")}),
               Ambience({"aud_lillyshouse_env"})};

    StoryScene("see_neighbor")
        .Play(ScriptedScene({"aud_creepy_neighbour", "aud_creepy_neighbour_voc"},
                            {"sub_lillyshouse_neighbor_1", 0.8},
                            {Show("anm_lillyshouse_neighbor"), Clip("anm_lillyshouse_neighbor", "DoAnim")}),
              Remark("bbt_lillyshouse_see_neighbor"))
        .Loc(Delete("anm_lillyshouse_neighbor"), InputOn("obj_lillyshouse_clk_dlg_vuviv1"))
        .Then(Cue("common/audio/aud_danger1_mus"));

    StoryScene("see_vuviv1", "obj_lillyshouse_clk_dlg_vuviv1")
        .Play(Conversation("vuviv1"))
        .Inv(Give("inv_ironflower", "spr_lillyshouse_ironflower"),
             Give("inv_recipeplus", "spr_lillyshouse_recipeplus"),
             Set("inv_recipeplus", {prop::drag = false}))
        .Loc(Set("anm_lillyshouse_vuviv2", {prop::visible = true}),
             Delete("obj_lillyshouse_clk_dlg_vuviv1", "anm_lillyshouse_vuviv1"))
        .Then(Remark("bbt_lillyshouse_see_vuviv1"), Cue("common/audio/aud_danger1_mus"),
              KeyTaskNext("see_lillyshouse", "see_vuviv1"));

    Use("use_object", here)
        .Loc(Delete("obj_lillyshouse_use_object"))
        .Then(Perform("see_vuviv2"), Sfx("aud_use_object_lillyshouse"));

    // All of it is instant, since the map and the street must change without a visit here.
    StoryScene("see_vuviv2")
        .HintAt("obj_lillyshouse_clk_dlg_vuviv2")
        .Play(Conversation(
            "vuviv2", {Set("spr_lillyshouse_chemical", {prop::visible = true, prop::anim_tag = "chemical"})}))
        .Inv(Give("inv_chemical", "spr_lillyshouse_chemical"),
             Set("anm_lillyshouse_vuviv3", {prop::visible = true}),
             Delete("obj_lillyshouse_clk_dlg_vuviv2", "anm_lillyshouse_vuviv2"), [this] { CloseTheYard(); })
        .Then(Cue("common/audio/aud_tention2_mus"), Remark("bbt_lillyshouse_see_vuviv2"),
              KeyTaskNext("see_vuviv1", "see_vuviv2"));
  }

  // Runs as the last Inv step of see_vuviv2. The gate's glow is put out before the street's gate
  // itself is destroyed.
  void CloseTheYard() {
    for (const Name room : {"mastershouse", "yard"}) map_state().LockMapRoom(room, true);
    gate_glow().GrmEventLightOff("grm_street_yard_focus");
    scene.DestroySceneNode("grm_street_yard");
  }

  // Its gate outlasts the win, until the lamp base has been taken.
  void DescribeWorkbench() {
    const std::string gate = "gmg_lillyshouse_makingshininglampbase";
    // The hint is filed by hand under the win's name. It shares the gate string with the deletion
    // below, so the two cannot drift apart.
    hints().hint["win_makingshininglampbase"] = {
        .type = HintType::win, .room = name(), .zz = "mg_makingshininglampbase", .zz_gate = gate};
    When("get_object", here).Loc(Delete(gate));
  }

  void DescribeGreenhouse() {
    Spot& greenhouse = AddCloseUp("zz_greenhouse", {"get_hose", "get_fruit", "win_greenhouse", "use_crate"});
    auto& puzzle = AddPuzzle<GreenhousePuzzle>(greenhouse);

    Take("get_hose", greenhouse, "spr_greenhouse_hose").Zz(Delete("gfx_greenhouse_hose"));

    // The crates are found in different close-ups, and the event waits for both. Input on the
    // fruit is turned on here, and ShowHeap comes after that, so the top fruit is lit when it can
    // be dragged. The lambda runs after this method has returned and refers to the puzzle itself,
    // which must still exist then.
    Use("use_crate", greenhouse)
        .Item("inv_crate22")
        .Needs({"get_crate_1", "get_crate_2"})
        .GateNeeds({"get_crate_1", "get_crate_2"})
        .Play(Sfx("aud_use_crate_1_lillyshouse"), Meanwhile(FadeIn("spr_greenhouse_box_2", 0.3)),
              FadeIn("spr_greenhouse_box_1", 0.3))
        .Loc(Show("spr_lillyshouse_greenhouse_crates"))
        .Zz(Show("spr_greenhouse_box_1", "spr_greenhouse_box_2"), Delete("obj_greenhouse_use_crate"),
            InputOn("obj_greenhouse_fruit", "obj_greenhouse_use_fruit_1", "obj_greenhouse_use_fruit_2"),
            [&puzzle] { puzzle.ShowHeap(); })
        .Then(puzzle.Begin());
    // Adds to the puzzle's win what changes outside the close-up: the heap gives way to the sorted
    // crates and to the fruit that get_fruit later removes.
    puzzle.win.Loc(Delete("spr_lillyshouse_greenhouse_heap"),
                   Show("spr_lillyshouse_greenhouse_sorted", "spr_lillyshouse_greenhouse_fruit"));

    Take("get_fruit", greenhouse, "spr_greenhouse_fruit")
        .Inv(Badge("inv_recipeplus", true))
        .Loc(Delete("spr_lillyshouse_greenhouse_fruit"))
        .Zz(Delete("gfx_greenhouse_fruit"));
  }

  void DescribeFence() {
    Spot& fence =
        AddCloseUp("zz_fence", {"get_wateringpot", "get_leaf", "get_crate_1", "use_plant", "clk_leaf"});
    PuzzlePiece(8, fence);

    // Taking the can is what enables spr_fence_crate_1, so get_crate_1 has to wait for
    // get_wateringpot.
    Take("get_wateringpot", fence, "spr_fence_wateringpot")
        .Loc(Delete("spr_lillyshouse_fence_can"))
        .Zz(Delete("gfx_fence_wateringpot", "spr_fence_wateringpot_sh"), Enable("spr_fence_crate_1"));

    Take("get_crate_1", fence, "spr_fence_crate_1")
        .PieceOf("inv_crate22")
        .Picture(kCratePicture)
        .Loc(Delete("spr_lillyshouse_fence_box"))
        .Zz(Delete("gfx_fence_crate_1"));

    // First link of three: use_plant turns on obj_fence_clk_leaf, clk_leaf enables the leaf's
    // sprite, and get_leaf takes it.
    Use("use_plant", fence)
        .Refusal("bbt_fence_use_plant", "aud_xx_plant", Clip("anm_fence_xx", "xx"))
        .Play(Sfx("aud_use_plant_lillyshouse"), Show("anm_fence_put"), Clip("anm_fence_put", "put"))
        .Loc(Show("spr_lillyshouse_fence_base_up", "spr_lillyshouse_fence_bucket"),
             Delete("spr_lillyshouse_fence_base_down"))
        .Zz(InputOn("obj_fence_clk_leaf"), Show("anm_fence_leaf"),
            Delete("obj_fence_use_plant", "anm_fence_put"));

    // The leaf is taken in the same go. Its sprite is enabled in the Zz list first, and get_leaf
    // is then performed without a second press.
    Click("clk_leaf", fence, "obj_fence_clk_leaf")
        .Play(Sfx("aud_get_flower"), Clip("anm_fence_leaf", "leaf"))
        .Zz(Delete("obj_fence_clk_leaf"), InputOn("anm_fence_leaf"), Pose("anm_fence_leaf", 600),
            Enable("spr_fence_leaf"))
        .Then(Perform("get_leaf"));

    Take("get_leaf", fence, "spr_fence_leaf")
        .Inv(Badge("inv_recipeplus", true))
        .Zz(Delete("gfx_fence_leaf", "spr_fence_leaf_sh"));
  }

  void DescribeChest() {
    Spot& chest = AddCloseUp(
        "zz_chest",
        {"get_shovel", "get_crate_2", "get_nippers", "use_wateringpotwithfuel", "clk_trimmer", "win_chest"},
        {.frame = FrameKind::under_frame});
    // The lock needs the close-up that was just added, so it cannot be built along with the room
    // and lock_ stays empty until here.
    lock_.emplace(*this, chest);

    Take("get_crate_2", chest, "spr_chest_crate_2")
        .PieceOf("inv_crate22")
        .Picture(kCratePicture)
        .Loc(Delete("spr_lillyshouse_chest_box"))
        .Zz(Delete("gfx_chest_crate_2"));

    // When the use is refused, the looping grass is swapped for anm_chest_grass_xx and swapped
    // back at the end, so the close-up looks as it did before. Meanwhile lets the trimmer's movie
    // run alongside the grass clip. In Play the oil movie is shown before the other trimmer is
    // hidden, which leaves no gap between the two.
    Use("use_wateringpotwithfuel", chest)
        .Refusal("bbt_chest_use_wateringpotwithfuel", "aud_xx_bush1", Show("anm_chest_grass_xx"),
                 Hide("anm_chest_grass_loop"), Meanwhile(Movie("vid_chest_trimmer_xx")),
                 Clip("anm_chest_grass_xx", "anm_grass_hh"), Hide("anm_chest_grass_xx"),
                 Show("anm_chest_grass_loop"))
        .Play(Sfx("aud_use_wateringpotwithfuel_lillyshouse"), Show("vid_chest_trimmer_use_oil"),
              Hide("vid_chest_trimmer_xx"), Movie("vid_chest_trimmer_use_oil"))
        .Loc(Delete("spr_lillyshouse_chest_trimmer_cap"))
        .Zz(Delete("obj_chest_use_wateringpotwithfuel", "vid_chest_trimmer_xx"),
            Pose("vid_chest_trimmer_use_oil", 110), InputOn("obj_chest_clk_trimmer"));

    // Clearing the grass turns on obj_chest_clk_chest. The nodes of the refusal above can be
    // deleted here, since the object it belongs to went with use_wateringpotwithfuel.
    Click("clk_trimmer", chest, "obj_chest_clk_trimmer")
        .Play(Sfx("aud_clk_chainsaw"), Show("vid_chest_trimmer_clk"),
              Hide("vid_chest_trimmer_use_oil", "anm_chest_grass_loop"), Movie("vid_chest_trimmer_clk"))
        .Loc(Delete("spr_lillyshouse_chest_trimmer", "spr_lillyshouse_chest_grass_2"))
        .Zz(InputOn("obj_chest_clk_chest"), Delete("obj_chest_clk_trimmer", "anm_chest_grass_loop",
                                                   "anm_chest_grass_xx", "vid_chest_trimmer_use_oil"));

    Take("get_shovel", chest, "spr_chest_shovel").Zz(Delete("gfx_chest_shovel"));
    Take("get_nippers", chest, "spr_chest_nippers").Zz(Delete("gfx_chest_nippers"));
  }

  std::optional<ChestLock> lock_;
};

}  // namespace

// The class stays in the unnamed namespace, so callers get the room only as a Place.
std::unique_ptr<Place> MakeLillysHouse(Level& level) { return std::make_unique<LillysHouse>(level); }

}  // namespace qm
