// Vuviv's workbench: the shining lamp base is brewed by her recipe, and a wrong pour blows the mortar up.
#include "game/levels/common/steps.h"
#include "game/levels/level1/mg_makingshininglampbase/recipe.h"
#include "game/levels/level1/puzzles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/rules/notes.h"
#include "game/rules/remarks.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kLampSet = "inv_shininglampset";
constexpr Name kHouse = "rm_lillyshouse";

constexpr double kCarriedZ = 5;
constexpr double kLastPlateFrame = 900;
constexpr double kGrassTopY = -165;
constexpr double kGrassBottomY = -65;
constexpr double kGrassFallSeconds = 0.8;
constexpr double kSmokeSeconds = 4;
constexpr double kMortarBackSeconds = 0.3;

// The sounds are the first chapter's, in a replay too.
Step Sound(Name sound) { return Sfx(Cat("common/audio/level1/", sound)); }

// Drags and presses play their steps first; Perform then sets one flag in recipe_ and Update saves
// the recipe and lays out the table from it. A wrong pour goes to Reset instead, and pouring out
// the mixed mortar wins. In the story the table opens only after the lamp set has been used on it,
// which use_shininglampset handles.
class LampBase : public MiniGameScene {
 public:
  LampBase(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "makingshininglampbase",
                       .room = "lillyshouse",
                       .opens_with = "use_shininglampset",
                       .win_cue = "common/audio/aud_danger_moment2_mus",
                       .replay_counts_win = true}) {}

  void Skip(Name /*event*/) override { Win(); }

 private:
  void BindHandlers() override {
    BindNote();
    // Root and fruit are dropped on the cutting board, while grass goes straight to the mortar.
    // The three can be added in any order.
    BindIngredient("root", "use_cutting", &Recipe::use_root, Cutting("root"));
    BindIngredient("fruit", "use_cutting", &Recipe::use_fruit, Cutting("fruit"));
    BindIngredient("grass", "use_mortar", &Recipe::use_grass, GrassFalling());
    // Every jar can be dragged to the mortar at any stage before the right pour; PourJar works out
    // what comes of it.
    for (int jar = 1; jar <= Recipe::kJars; ++jar)
      BindDrag(Jar(jar), Node("obj", "use_mortar"), [this, jar] { PourJar(jar); });
    BindDrag(Node("anm", "mortar"), Node("obj", "use_transfusion"), [this] { PourMortar(); });

    // Pressing the board itself only gives a remark and leaves the recipe as it is.
    OnPress(Node("obj", "use_cutting"), [this] {
      RunLocked(*this, {Sound("aud_xx_knife"), Remark("bbt_makingshininglampbase_use_cutting"),
                        Clip(Node("anm", "board_xx"), "board_xx")});
    });
    OnPress(Node("obj", "clk_mortar"), [this] {
      Perform({Sound("aud_mixing"), Clip(Node("anm", "clk_mortar"), "clk_mortar")}, &Recipe::clk_mortar);
    });
    HoverCursor(Node("obj", "clk_mortar"), CURSOR_HAND);
    // A replay lays out the plate and the note at once, without waiting for the lamp set to be
    // used.
    if (IsReplay()) ShowLampSet();
  }

  void BindNote() {
    OnPress(note_, [this] {
      notes().NoteScale(Notes::kOpen, note_);
      ShowBbt("bbt_makingshininglampbase_note");
    });
    OnPress(Node("spr", "note_big"), [this] { notes().NoteScale(Notes::kClose, note_); });
    for (const Name paper : {"note", "note_big"}) HoverCursor(Node("spr", paper), CURSOR_LOUPE);
  }

  void BindIngredient(Name ingredient, Name place, bool Recipe::*step, const Step& show) {
    const std::string object = Node("spr", ingredient);
    // The drop has already sent the object home, so it is hidden here before the clip starts.
    // Update keeps it hidden afterwards, because its step is then done.
    BindDrag(object, Node("obj", place), [=, this] { Perform({Hide(object), show}, step); });
  }

  // The object goes home after every drop; `accepted` hides it for as long as a clip stands in for it.
  void BindDrag(const std::string& object, const std::string& place, const Callback& accepted) {
    // Read while binding, before a lift can move the object under "attach"; read later, it could
    // name the wrong parent.
    const std::string home = scene.GetNodeFamily(object).parent;
    const std::string shadow = object + "_sh";
    const Callback lift = [=, this] {
      RunSteps(*this, {Sfx("common/audio/aud_get"), Set(object, {prop::pos_z = kCarriedZ}),
                       MoveUnder(object, Node("obj", "attach")), Hide(shadow)});
    };
    const Callback drop = [=, this] {
      // The hit is tested while the object still lies where it was dropped, before the next line
      // sends it home. A drop with the note open does not count, even on the right place.
      const bool counts = notes().NoteIsClose() && scene.DropHitTest(object, place);
      RunSteps(*this, {Set(object, {prop::pos_z = 0}), MoveUnder(object, home)});
      // The shadow stays hidden here. What follows settles it: Update for an ingredient, PourJar
      // for a jar that is put back.
      if (counts) return accepted();
      remarks().WrongApply();
      RunSteps(*this, {Show(shadow)});
    };
    scene.SetSceneProps(object, {prop::event_startdrag = lift, prop::event_dragdrop = drop});
    HoverCursor(object, CURSOR_HAND);
  }

  void InitStoryRole() override {
    const std::string take_place = Node("obj", "get_object");
    hints().hint["get_object"] = {.type = HintType::get, .room = name(), .get_obj = take_place};
    hints().hint["use_shininglampset"] = {
        .type = HintType::use, .room = name(), .inv_obj = std::string(kLampSet), .use_place = set_place_};
    item_use().AddUse(kLampSet, [this] { return use_shininglampset(); });
    for (const std::string& node : {take_place, Node("spr", "object")}) {
      OnPress(node, [this] { TakeLampBase(); });
      HoverCursor(node, CURSOR_HAND);
    }

    // The steps are copied into the handler, because the lists passed below are gone once each
    // call ends.
    const auto when = [this](Name event, Name place, const Steps& steps) {
      AddSubscriber(
          event, [this, steps] { RunSteps(*this, steps); }, place);
    };
    const Step table = [this] { ShowLampSet(); };
    const Step house = Show("spr_lillyshouse_mg_note");
    when("get_object", kInstant,
         {Give("inv_object", Node("anm", "object")), Delete("spr_lillyshouse_mg_bank")});
    when("get_object", name(), {Delete(take_place)});
    when("use_shininglampset", name(), {table});
    when("use_shininglampset", kHouse, {house});
    when("use_shininglampset", kInstant, {Remove(kLampSet)});
    when("use_shininglampset_inv", kInstant, {Remove(kLampSet)});
    when("use_shininglampset_loc", name(), {table});
    when("use_shininglampset_loc2", name(), {house});
  }

  // Returns false, with nothing changed here, if the set was not applied to its place. Otherwise
  // the set leaves the inventory first and the clips play; only then is the event marked done, the
  // table laid out and play begun.
  bool use_shininglampset() {
    if (!subroom().ApplyObj(kLampSet, set_place_, DropContext::kRoom)) return false;
    CallEventHandler("use_shininglampset_inv");
    RunLocked(*this,
              {Sound("aud_use_shininglampset_lillyshouse"), Meanwhile(Clip(Node("anm", "note"), "note")),
               Clip(Node("anm", "plate"), "plate")},
              [this] {
                SetEventDone("use_shininglampset");
                CallEventHandler("use_shininglampset_loc");
                CallEventHandler("use_shininglampset_loc2");
                // Sets the draggable things and the inputs from the saved recipe before play
                // begins.
                Restore(Saved());
                Begin();
              });
    return true;
  }

  void ShowLampSet() const {
    const std::string plate = Node("anm", "plate");
    // Poses the plate at its last frame, so that a table laid out without the opening clip looks
    // the same as after it.
    RunSteps(*this, {Reveal(Node("obj", "note"), plate), InputOn(note_), Pose(plate, kLastPlateFrame),
                     Delete(Node("spr", "note_1"), set_place_)});
  }

  void TakeLampBase() {
    // Both the place and the object lead here, so a second press must not give the lamp base
    // again.
    if (IsEventDone("get_object")) return;
    PlaySfx("common/audio/aud_get_inv_sfx");
    SetEventDone("get_object");
    CallEventHandler("get_object");
    GotoRoom(kHouse);
  }

  void OnLeave() override { notes().NoteScaleClose(note_); }

  std::string Jar(int jar) const { return Node("anm", "bank", jar); }

  // An animation that is seen only while it plays, and is named after its clip.
  Step Act(const std::string& clip) const {
    // The pose goes back to frame 0 before hiding, so the next showing does not begin with the
    // last frame.
    const std::string animation = Node("anm", clip);
    return Sequence({Show(animation), Clip(animation, clip), Pose(animation, 0), Hide(animation)});
  }

  Step Cutting(Name ingredient) const {
    const std::string board = Node("anm", "board_xx");
    // The still board is hidden while the cutting clip stands in for it.
    return Sequence({Sound("aud_cut_by_knife"), Hide(board), Act(Cat(ingredient, "_cutting")), Show(board)});
  }

  Step GrassFalling() const {
    const std::string grass = Node("spr", "grass_tag");
    // The fall and the fade run side by side: the grass drops 100 units in 0.8 seconds, is fully
    // seen from 0.3 to 0.5, and has faded out as it lands.
    return Sequence(
        {Sound("aud_mg_grass"),
         Meanwhile(Tween(grass, Channel::pos_y,
                         {{0, kLinear, kGrassTopY}, {kGrassFallSeconds, kLinear, kGrassBottomY}})),
         Tween(grass, Channel::alp,
               {{0, kLinear, 0}, {0.3, kLinear, 1}, {0.5, kLinear, 1}, {kGrassFallSeconds, kLinear, 0}})});
  }

  // The flag is set only after the show has ended, so the save never runs ahead of what the player
  // has seen.
  void Perform(const Steps& show, bool Recipe::*step) {
    RunLocked(*this, show, [this, step] {
      recipe_.*step = true;
      Update();
    });
  }

  void PourJar(int jar) {
    // The sound goes by the jar alone: jar 1 poured too early sounds right and still explodes.
    const Step pour = Sequence({Sound(jar == Recipe::kRightJar ? "aud_pour_yelow" : "aud_pour_failed"),
                                Hide(Jar(jar)), Act(Cat("use_bank", jar)), Show(Jar(jar), Jar(jar) + "_sh")});
    // Jar 1 with root, fruit and grass in the mortar goes on to the mixing. Jar 1 without the
    // grass explodes, and so does jar 2 at any time.
    if (!recipe_.Explodes(jar)) return Perform({pour}, &Recipe::use_bank);
    const std::string mortar = Node("anm", "clk_mortar");
    RunLocked(*this,
              {pour, Hide(mortar), [this] { ShowContents({}); },
               Meanwhile(Wait(kSmokeSeconds), FadeIn(mortar, kMortarBackSeconds)), Act("explosion")},
              [this] { Reset(win_event()); });
  }

  void PourMortar() {
    RunLocked(*this, {Sound("aud_pour_to_bank"), Hide(Node("anm", "mortar")), Act("use_mortar")},
              [this] { Win(); });
  }

  void Restore(const Fields& saved) override {
    recipe_ = Recipe::Load(saved);
    Update();
  }

  // Saves the recipe, and lays the table out to match it.
  void Update() {
    recipe_.Store(Saved());
    ShowDraggable(Node("spr", "root"), !recipe_.use_root);
    ShowDraggable(Node("spr", "fruit"), !recipe_.use_fruit);
    ShowDraggable(Node("spr", "grass"), !recipe_.use_grass);
    ShowDraggable(Node("anm", "mortar"), recipe_.clk_mortar);
    // The inputs follow the order of the recipe. Once the right jar is poured, that jar and the
    // drop place are off and the mortar can be pressed; once it is mixed, the pressing ends and
    // the mortar can be dragged.
    SetInput(Jar(Recipe::kRightJar), !recipe_.use_bank);
    SetInput(Node("obj", "use_mortar"), !recipe_.use_bank);
    SetInput(Node("obj", "clk_mortar"), recipe_.use_bank && !recipe_.clk_mortar);
    // The mortar for mixing and the one for dragging are two nodes, and only one of them is
    // visible at a time.
    scene.SetSceneProps(Node("anm", "clk_mortar"), {prop::alp = recipe_.clk_mortar ? 0 : 1, prop::frame = 0});
    ShowContents(recipe_);
  }

  void ShowDraggable(const std::string& object, bool there) const {
    scene.SetSceneProps(object, {prop::alp = there ? 1 : 0, prop::input = there});
    scene.SetSceneProps(object + "_sh", {prop::alp = there ? 1 : 0});
  }

  // What lies in the mortar, and the scraps on the board.
  void ShowContents(const Recipe& recipe) const {
    const auto show = [this](Names pictures, bool shown) {
      for (const Name picture : pictures)
        scene.SetSceneProps(Node("spr", picture), {prop::alp = shown ? 1 : 0});
    };
    show({"root_1tag", "root_2tag", "root_1tag_ex", "root_2tag_ex"}, recipe.use_root);
    show({"fruit_tag", "fruit_tag_ex"}, recipe.use_fruit);
    show({"grass_in_mortar"}, recipe.use_grass);
    show({"brew"}, recipe.use_bank);
  }

  void ShowWon() override {
    notes().NoteScaleClose(note_);
    // A skip leaves ingredients on the plate, and a load puts them back.
    for (const Name ingredient : {"root", "fruit", "grass"}) ShowDraggable(Node("spr", ingredient), false);
    ShowContents({});
    RunSteps(*this,
             {Delete(Node("obj", "clk_mortar"), Node("anm", "use_mortar"), Node("obj", "use_cutting"),
                     Node("obj", "use_mortar"), Node("obj", "use_transfusion"), Node("anm", "explosion"),
                     Node("obj", "cutting"), Node("obj", "use_bank"), Node("anm", "mortar")),
              Show(Node("anm", "clk_mortar"), Node("anm", "object")), InputOff(Node("obj", "bank"))});
    // In a replay the lamp base is shown but cannot be taken.
    if (!IsReplay()) RunSteps(*this, {InputOn(Node("obj", "get_object"), Node("spr", "object"))});
  }

  const std::string note_ = Node("spr", "note");
  const std::string set_place_ = Node("obj", "use_shininglampset");
  Recipe recipe_;
};

}  // namespace

std::unique_ptr<Place> MakeLampBase(Level& level, Variant variant) {
  return std::make_unique<LampBase>(level, variant);
}

// The start is a recipe with all five flags false and a step count of 0.
void WriteLampBaseStart(Fields& saved) { Recipe().Store(saved); }

}  // namespace qm
