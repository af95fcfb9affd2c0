// The complex items of chapter 1, and the photo of the stash.
#include <array>
#include <utility>

#include "game/levels/common/complex_item.h"
#include "game/levels/level1/level1_inv/frame_puzzle.h"
#include "game/levels/level1/places.h"
#include "game/rules/item_use.h"
#include "game/rules/item_views.h"
#include "game/rules/remarks.h"
#include "game/rules/tutorial.h"

namespace qm {
namespace {

using namespace steps;

// The numbers of a gathered item's three pieces, as its takes end: "get_mineral13" to "get_mineral33".
constexpr std::array<Name, 3> kPieces{"1", "2", "3"};

// Describes the chapter's items as chains of steps. Play holds what is seen while a step happens,
// and End the state it leaves, stated anew: what Play hid is often deleted there, and a clip it
// ran is posed on a set frame. Steps of one item are tied by Needs(), or by an End that brings in
// the node the next step wants.
class Level1Inv : public ChapterItems {
 public:
  explicit Level1Inv(Level& level) : ChapterItems(level, "level1_inv") {}

 private:
  void Describe() override {
    DescribeToolBox();
    DescribeBackpack();
    DescribeHandsawHandle();
    DescribeCasket();
    DescribeSlingshot();
    DescribeRecipe();
    DescribeFrame();
    AddItem("ironcapsule").Refuse("obj_ironcapsule_use_qkamulet", {}, "anm_ironcapsule_xx", "xx");
    DescribeStashPhoto();
    DescribePiecesHeld();
  }

  void DescribeToolBox() {
    ComplexItem& box = AddItem("toolboxplus");
    // Until "get_flatkey" is done, an opening neither shows the tutorial nor marks it as shown, so
    // it can still come at a later opening.
    item_views().Define(box.inv_obj).Open = [this] {
      if (!IsEventDone("get_flatkey")) return;
      tutorial().TutorialShow(7);
      tutorial().TutorialSetShown(7);
    };

    box.Use("use_flatkey")
        .Play(Sfx("aud_use_flatkey_toolbox"), Show("anm_toolboxplus_open"), Hide("anm_toolboxplus_xx"),
              Clip("anm_toolboxplus_open", "open"))
        .End(box.Icon("inv_toolbox/inv/inv_toolbox_open"),
             Enable("spr_toolboxplus_spreader", "spr_toolboxplus_sandpaper"),
             Pose("anm_toolboxplus_open", 400), Delete("anm_toolboxplus_xx"))
        .Refusal("aud_xx_toolbox", "anm_toolboxplus_xx", "xx");

    box.Result("get_spreader").HintAt("obj_toolboxplus_get_extender");
    box.Result("get_sandpaper").HintAt("obj_toolboxplus_get_sandpaper");
  }

  // The earring makes the folded note pressable, and then each press removes its own node and
  // brings the next: folded to front, front to back, back to the wrench. No click states Needs();
  // the order rests on each End bringing in what the next press wants.
  void DescribeBackpack() {
    ComplexItem& pack = AddItem("backpackplus");
    constexpr Name kFolded = "spr_backpackplus_note";
    constexpr Name kFront = "spr_backpackplus_note_big";
    constexpr Name kBack = "spr_backpackplus_note_big2";

    pack.Use("use_earring")
        .Play(Sfx("aud_use_earring_backpack"), Show("anm_backpackplus_open"), Hide("anm_backpackplus_xx"),
              Clip("anm_backpackplus_open", "open"))
        .End(pack.Icon("inv_backpack/inv/inv_backpackplus_op"), InputOn(kFolded),
             Delete("anm_backpackplus_xx"), Pose("anm_backpackplus_open", 500))
        .Refusal("aud_xx_bag1", "anm_backpackplus_xx", "xx");

    // The marker's place is read now, while the item is described, and its numbers go into the
    // tween below; moving the marker later would not change the flight.
    const NodeProps& from = scene.Props("obj_backpackplus_pos");
    // Fade, flight and zoom share the same 0.3 seconds, so the large note grows as it flies from
    // the marker to 0, 0. Without Meanwhile the zoom would wait for the flight to land.
    pack.Click("clk_notepack_1", kFolded)
        .Play(Sfx("common/audio/aud_paper_close"), Meanwhile(FadeOut(kFolded, 0.3)), Reveal(kFront),
              Meanwhile(Tween(kFront, Channel::pos_xy,
                              {{0, kEaseBoth, from.pos_x, from.pos_y}, {0.3, kEaseBoth, 0, 0}})),
              Zoom(kFront, 0, 1, 0.3))
        .End(Delete(kFolded), Reveal(kFront));

    pack.Click("clk_notepack_2", kFront)
        .Play(Sfx("common/audio/aud_paper_close"), Remark("bbt_backpackplus_clk_note"),
              Meanwhile(FadeOut(kFront, 0.3)), FadeIn(kBack, 0.3))
        .End(Delete(kFront), Reveal(kBack));

    pack.Click("clk_notepack_3", kBack)
        .Play(Sfx("common/audio/aud_paper_close"), Wait(0.3), FadeOut(kBack, 0.3))
        .End(Delete(kBack), Enable("spr_backpackplus_wrench"));

    pack.Result("get_wrench")
        .HintAt("obj_backpackplus_get_wrench")
        .End(Delete("spr_backpackplus_wrench_low"));
  }

  void DescribeHandsawHandle() {
    ComplexItem& handle = AddItem("handsawhandleplus");
    constexpr Name kBlade = "anm_handsawhandleplus_blade";

    // Begin takes the badge off the handle unless the grindstone has been taken, for then the item
    // still has a step to offer. End leaves the blade in "xx_two" at frame 0, the animation with
    // which the next step refuses; this step refuses with "xx_one".
    handle.Use("use_handsawblade")
        .Begin(Unless({"get_grindstone"}, {Badge(handle.inv_obj, false)}))
        .Play(Sfx("aud_use_handsawhandle_handsawblade"), Hide("spr_handsawhandleplus_blade_outline"),
              Clip(kBlade, "blade"))
        .End(handle.Icon("inv_handsawblade/inv/inv_handsawblade1"),
             Delete("spr_handsawhandleplus_blade_outline"), InputOn("obj_handsawhandleplus_use_grindstone"),
             Set(kBlade, {prop::animfunc = "xx_two", prop::frame = 0}))
        .Refusal("aud_xx_ratchet", kBlade, "xx_one");

    handle.Use("use_grindstone")
        .Needs({"use_handsawblade"})
        .Play(Sfx("aud_use_grindstone_handsawblade"), Clip(kBlade, "stone"))
        .End(handle.Icon("inv_handsawblade/inv/inv_handsaw"),
             Set(kBlade, {prop::animfunc = "stone", prop::frame = 500}),
             Enable("spr_handsawhandleplus_handsaw"),
             Set("gfx_handsawhandleplus_handsaw", {prop::active = true, prop::visible = true}))
        .Refusal("aud_xx_blade", kBlade, "xx_two");

    handle.Result("get_handsaw").HintAt("spr_handsawhandleplus_handsaw_hand").AtOnce();
  }

  // Glue, dancer and key go on strictly in turn, the later two naming the one before in Needs().
  // The key opens the lid, then the letter is read and closed, and that last press turns on the
  // three things inside.
  void DescribeCasket() {
    ComplexItem& casket = AddItem("dororuscasketplus");
    constexpr Name kGlue = "anm_dororuscasketplus_use_glue";
    constexpr Name kKey = "anm_dororuscasketplus_use_key";
    constexpr Name kLid = "anm_dororuscasketplus_open";
    constexpr Name kStanding = "vid_dororuscasketplus_ballerina";
    constexpr Name kDancing = "vid_dororuscasketplus_ballerina_round";
    constexpr Name kLetter = "anm_dororuscasketplus_letter";
    constexpr Name kOutline = "spr_dororuscasketplus_dancer_outline";    // Where the dancer is to stand.
    constexpr Name kGlueOutline = "spr_dororuscasketplus_glue_outline";  // The glue the stump wants first.
    constexpr Name kCover = "spr_dororuscasketplus_keyhole_cover";       // Shut until the dancer stands.

    // End shows the dancer's outline unless the dancer has been used, so an End applied again
    // later does not bring it back. The badge goes off unless the key has been taken, as the key
    // is still to be used here.
    casket.Use("use_glue")
        .Begin(Unless({"get_windupkey"}, {Badge(casket.inv_obj, false)}))
        .Play(Sfx("aud_use_glue_dororuscasket"), Hide(kGlueOutline), Clip(kGlue, "glue"))
        .End(Set(kGlue, {prop::frame = 500}), InputOn("obj_dororuscasketplus_use_ballerina"),
             Delete(kGlueOutline), Unless({"use_ballerina"}, {Show(kOutline)}))
        .Refusal("aud_xx_metal_glow", "anm_dororuscasketplus_xx", "xx");

    casket.Use("use_ballerina")
        .Needs({"use_glue"})
        .Play(Sfx("aud_use_ballerina_dororuscasket"), Hide(kOutline), Show(kStanding), Movie(kStanding),
              FadeOut(kCover, 0.3))
        .End(Show("inv_dororuscasketplus_ballerina"), InputOn("obj_dororuscasketplus_use_windupkey"),
             Pose(kStanding, 36), Hide(kOutline), Delete(kCover))
        .Refusal("aud_xx_metal_glow", "anm_dororuscasketplus_xx", "xx");

    // The dancing film is shown before the standing one is hidden, so that the dancer does not
    // vanish between the two.
    casket.Use("use_windupkey")
        .Needs({"use_ballerina"})
        .Play(Sfx("aud_use_windupkey_dororuscasket"), Show(kKey), Clip(kKey, "key"), Show(kDancing),
              Hide(kStanding), Movie(kDancing), Hide(kDancing, kGlue), Show(kLid), Clip(kLid, "open"))
        .End(Show("inv_dororuscasketplus_objects"),
             Delete("inv_dororuscasketplus_windupkey", "inv_dororuscasketplus_ballerina", kGlue, kStanding,
                    kDancing),
             casket.Icon("inv_dororuscasket/inv/inv_dororuscasket_open_base"), Pose(kKey, 500),
             Pose(kLid, 700), InputOn("obj_dororuscasketplus_clk_note"))
        .Refusal("aud_xx_metal_glow", "anm_dororuscasketplus_xx_key", "xx_key");

    // Begin deletes the pressed node before anything plays, so a second press cannot start the
    // letter again. The key's End is what made that node pressable.
    casket.Click("clk_casket_note", "obj_dororuscasketplus_clk_note")
        .Begin(Delete("obj_dororuscasketplus_clk_note"))
        .Play(Sfx("aud_clk_note1"), Remark("bbt_dororuscasketplus_letter"),
              Meanwhile(FadeOut("spr_dororuscasketplus_note", 0.3)),
              Meanwhile(FadeOut("spr_dororuscasketplus_note_shadow", 0.3)), FadeIn(kLetter, 0.3),
              Clip(kLetter, "letter"))
        .End(Delete("inv_dororuscasketplus_note", "spr_dororuscasketplus_note",
                    "spr_dororuscasketplus_note_shadow"),
             InputOn("obj_dororuscasketplus_clk_note1"), Pose(kLetter, 1000));

    casket.Click("clk_casket_note1", "obj_dororuscasketplus_clk_note1")
        .Begin(Delete("obj_dororuscasketplus_clk_note1"))
        .Play(Sfx("common/audio/aud_paper_close"), FadeOut(kLetter, 0.3))
        .End(Enable("spr_dororuscasketplus_pincers", "spr_dororuscasketplus_photofragment23",
                    "spr_dororuscasketplus_hair_binder"),
             Delete(kLetter));

    casket.Result("get_pincers")
        .End(Delete("inv_dororuscasketplus_pincers", "spr_dororuscasketplus_pincers_shadow"));
    // The condition names the other two pieces, so this take puts the badge on the frame just when
    // it completes the three. With 13 taken and 33 not, no badge is set here.
    casket.Result("get_photofragment23")
        .PieceOf("inv_photofragment33")
        .End(IfDone({"get_photofragment13", "get_photofragment33"}, {Badge("inv_emptyframeplus", true)}),
             Delete("inv_dororuscasketplus_photofragment23", "spr_dororuscasketplus_photofragment23_shadow"));
    casket.Result("get_hair_binder")
        .End(Badge("inv_slingshotplus", true),
             Delete("inv_dororuscasketplus_hair", "spr_dororuscasketplus_hair_binder_shadow"));
  }

  void DescribeSlingshot() {
    ComplexItem& sling = AddItem("slingshotplus");

    // The band's clip is deleted at the end and "anm_slingshotplus_xx" is shown instead. The next
    // step refuses with that node, so it has to be there before the pits are tried.
    sling.Use("use_hair_binder")
        .Begin(Unless({"get_pits"}, {Badge(sling.inv_obj, false)}))
        .Play(Sfx("aud_use_hair binder_slingshot"), Hide("spr_slingshotplus_band_outline"),
              Clip("anm_slingshotplus_band", "band"))
        .End(sling.Icon("inv_slingshot/inv/inv_loadedslingshot"), InputOn("obj_slingshotplus_use_pits"),
             Delete("anm_slingshotplus_band", "spr_slingshotplus_band_outline"),
             Show("anm_slingshotplus_xx"));

    // The charge clip is shown before the two earlier nodes are hidden, so the sling does not
    // blink out between them. It then stays as the loaded sling, posed at 600.
    sling.Use("use_pits")
        .Needs({"use_hair_binder"})
        .Play(Sfx("aud_use_pits_slingshot"), Show("anm_slingshotplus_ossicle"),
              Clip("anm_slingshotplus_ossicle", "ossicle"), Show("anm_slingshotplus_charge"),
              Hide("anm_slingshotplus_ossicle", "anm_slingshotplus_xx"),
              Clip("anm_slingshotplus_charge", "charge"))
        .End(InputOn("spr_slingshotplus_loadedslingshot"),
             Set("gfx_slingshotplus_loadedslingshot", {prop::visible = true, prop::active = true}),
             Pose("anm_slingshotplus_charge", 600),
             Delete("anm_slingshotplus_xx", "anm_slingshotplus_ossicle"))
        .Refusal("aud_xx_slingshot", "anm_slingshotplus_xx", "xx");

    sling.Result("get_loadedslingshot");
  }

  void DescribeRecipe() {
    ComplexItem& recipe = AddItem("recipeplus");

    recipe.Click("clk_recipeplus", "obj_recipeplus_clk_recipeplus")
        .Play(Sfx("aud_clk_flower"), Clip("anm_recipeplus_note", "note"))
        .End(Delete("obj_recipeplus_clk_recipeplus"), Set("anm_recipeplus_note", {prop::frame = 500}),
             InputOn("obj_recipeplus_use_roots", "obj_recipeplus_use_fruit", "obj_recipeplus_use_leaf"));

    // The ingredients go on in any order; `on_top` keeps a later one above an earlier one.
    const auto ingredient = [&](Name item, Name layer, Names other_takes, const Steps& on_top) {
      // `item` names the step and its sound, `layer` the animation, its clip and the picture:
      // "leaf" with "plant" gives "use_leaf", "anm_recipeplus_plant" and "inv_recipeplus_plant".
      const std::string animation = Cat("anm_recipeplus_", layer);
      // Each ingredient ends with the same test for all three uses, so whichever goes on last
      // turns on the finished set. The test includes the step's own use, which must therefore
      // count as done when End runs.
      recipe.Use(Cat("use_", item))
          .Needs({"clk_recipeplus"})
          .Begin(Unless(other_takes, {Badge(recipe.inv_obj, false)}))
          .Play(Sfx(Cat("aud_use_", item, "_recipe")), Sequence(on_top), Clip(animation, layer))
          .End(Show(Cat("inv_recipeplus_", layer)), Set(animation, {prop::frame = 500}),
               IfDone({"use_roots", "use_fruit", "use_leaf"},
                      {InputOn("spr_recipeplus_shininglampset"),
                       Set("gfx_recipeplus_shininglampset", {prop::visible = true})}));
    };
    // Just the roots and the leaf are layered against each other: roots laid after the leaf go to
    // 2, a leaf laid after the roots goes to 1. The fruit changes no layer, whenever it comes.
    ingredient("roots", "root", {"get_fruit", "get_leaf"},
               {IfDone({"use_leaf"}, {Set("anm_recipeplus_root", {prop::pos_z = 2})})});
    ingredient("fruit", "fruit", {"get_roots", "get_leaf"}, {});
    ingredient("leaf", "plant", {"get_fruit", "get_roots"},
               {IfDone({"use_roots"}, {Set("anm_recipeplus_plant", {prop::pos_z = 1})})});

    recipe.Result("get_shininglampset");
  }

  void DescribeFrame() {
    ComplexItem& frame = AddItem("emptyframeplus");

    frame.Use("use_photofragment33")
        .Needs({"get_photofragment13", "get_photofragment23", "get_photofragment33"})
        .Play(Sfx("aud_use_photofragment33_emptyframe"), Clip("anm_emptyframeplus_photo", "photo"),
              Remark("bbt_emptyframeplus_tiles"))
        .End(frame.Icon("inv_emptyframe/inv/inv_stachcoordinates"),
             Set("anm_emptyframeplus_photo", {prop::frame = 600}), Reveal("obj_emptyframeplus_frame"));

    ItemStep& win =
        frame.Puzzle("win_frame", "obj_emptyframeplus_hnt")
            .Play(Show("anm_emptyframeplus_color"), Hide("obj_emptyframeplus_frame"), Sfx("aud_red_liquid"),
                  Clip("anm_emptyframeplus_color", "color"), Remark("bbt_emptyframeplus_stash"))
            .End(Pose("anm_emptyframeplus_color", 600), InputOn("spr_emptyframeplus_stachcoordinates"),
                 Set("gfx_emptyframeplus_stachcoordinates", {prop::visible = true}),
                 Delete("obj_emptyframeplus_frame"));
    // The module keeps `win` by reference, so the step must stay where it is for as long as the
    // module lives.
    frame_puzzle_.emplace(frame, win);

    frame.Result("get_stachcoordinates");
  }

  // It is dragged as a large photo, to be held against the place that it shows.
  void DescribeStashPhoto() {
    OnPress("inv_stachcoordinates", [this] {
      RunSteps(*this, {Show("anm_stachcoordinates_big"), Hide("spr_stachcoordinates_small")});
    });
    item_use().SetUnused("inv_stachcoordinates", [this] { DropBigPhoto1(); });
  }

  // Undoes the press above on the same two nodes, so a change to one list of steps needs its
  // opposite in the other.
  void DropBigPhoto1() {
    RunSteps(*this, {Hide("anm_stachcoordinates_big"), Show("spr_stachcoordinates_small")});
    remarks().WrongApply();
  }

  // The star-stones and the photo's pieces are drawn in the bar as the pieces held: its picture is named by
  // the numbers of those taken ("held_stones_13"), and is set again as each is taken, or replayed by a
  // continued game.
  void DescribePiecesHeld() {
    for (const auto& [item, picture] : {std::pair<Name, Name>{"mineral33", "held_stones_"},
                                        std::pair<Name, Name>{"photofragment33", "held_photo_pieces_"}}) {
      // Cutting the last two digits gives the stem of the takes: "mineral33" becomes
      // "get_mineral", to which a piece's number and "3" are added.
      const std::string taken = Cat("get_", item.substr(0, item.size() - 2));
      const auto show_held = [this, taken, inv = Cat("inv_", item), picture = std::string(picture)] {
        std::string held;
        // The digits follow kPieces, not the order of taking: piece 3 and then piece 1 still give
        // "13", so one picture serves both ways.
        for (const Name piece : kPieces) {
          if (IsEventDone(Cat(taken, piece, "3"))) held += piece;
        }
        scene.SetSceneProps(inv, {prop::res = Cat("assets/levels/level1/level1_inv/", picture, held)});
      };
      // All three takes share one function that works the picture out afresh. A take has to count
      // as done before its subscribers run, or the picture would lag one piece behind.
      for (const Name piece : kPieces) AddSubscriber(Cat(taken, piece, "3"), show_held);
    }
  }

  // Empty until DescribeFrame() has the frame and its win step to build it from.
  std::optional<FramePuzzle> frame_puzzle_;
};

}  // namespace

std::unique_ptr<Place> MakeLevel1Inv(Level& level) { return std::make_unique<Level1Inv>(level); }

}  // namespace qm
