// Master Fenn's tree house above the iron zoo: the spyglass turned on his house, the brass lizard's cage, the
// shelf with his photographs and diary, and the desk that the socket's lamp lights.
#include "game/levels/common/cut_scene.h"
#include "game/levels/common/story_room.h"
#include "game/levels/level3/places.h"
#include "game/rules/hints.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_treehouse";
constexpr Name kDiaryEvent = "clk_bookdiary";
constexpr Name kPutAwayEvent = "clk_bookdiary_close";
constexpr Name kSmallDiary = "spr_shelf3_book";
constexpr Name kBigDiary = "spr_shelf3_book_big";
constexpr Name kPageTurn = "obj_shelf3_clk_bookdiary";
constexpr Name kPutAway = "obj_shelf3_clk_bookdiary_close";
constexpr Name kDiaryShelf = "spr_shelf3_book2";
// Spreads are numbered 1 to 4, so there are kSpreads - 1 = 3 page turns. The turn flags, the page
// clips and the check for the last turn all count from this.
constexpr int kSpreads = 4;
// The two halves of each diary movement share this length, so the book stops moving just as it
// stops scaling. The pages of the little book on the desk fade with it too.
constexpr double kZoomSeconds = 0.3;

// The number is joined straight onto the stem: Spread(2) is anm_shelf3_diary2.
std::string Spread(int spread) { return Cat("anm_shelf3_diary", spread); }

// Most of the room is declared as events with steps, and one event opens the way to the next
// through Needs, Enable, InputOn and Perform. The diary is the exception: its presses run the
// class's own methods, which move the nodes themselves, keep the reading progress in the fields of
// the kDiaryEvent entry and finish that event by hand after the third turn. Describe must have run
// before those methods do, as it sets diary_ and registers the presses that call them.
class TreeHouse : public StoryRoom {
 public:
  explicit TreeHouse(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger_moment1_mus")};
    each_entry = {Ambience({"aud_treehouse_env"})};
    // A film broken off by closing the game plays again.
    on_open = {IfDone({"clk_spyglass"}, {Perform("see_zoom_mastershouse")})};

    DescribeCage();
    DescribeShelf();
    DescribeDesk();
    DescribeSpyglass();
    DescribeLamp();
    MorphItem("get_collect_morph_item_3_4");
  }

  // The brass lizard sits on the emergency sign and moves off it only when it has had both its meals.
  void DescribeCage() {
    // The ruler comes first, then the two meals in either order, and the second meal uncovers the
    // emergency sign. The dial does not wait for the ruler.
    Spot& cage = AddCloseUp("zz_cage",
                            {"get_emergencysign", "get_pliers", "get_ironfeather44", "get_socketdial",
                             "use_goldplating", "use_ruler3", "use_coloredshards"},
                            {.frame = FrameKind::under_frame});
    PuzzlePiece(22, cage);
    Note(cage, "spr_cage_note", {Remark("bbt_cage_note")});
    constexpr Name kEating = "aud_eating_animal_env";
    const Names both_meals = {"use_goldplating", "use_coloredshards"};
    // The eating loop belongs to the close-up: it starts on opening if both meals are done, and
    // stops on closing. The step is pushed onto Close rather than assigned, so whatever Close
    // already holds is kept. The second meal starts the loop itself, as the close-up is already
    // open by then.
    cage.Open = {IfDone(both_meals, {StartLoop(kEating)})};
    cage.Close.push_back(IfDone(both_meals, {StopLoop(kEating)}));

    Take("get_socketdial", cage, "spr_cage_socketdial").Zz(Delete("gfx_cage_socketdial"));

    // Opening the cage brings everything inside within reach: the pliers and the feather are
    // enabled, and the note and both feeding places begin to take input. The two meals also name
    // this event in their Needs.
    Use("use_ruler3", cage)
        .Play(Sfx("aud_use_ruler3_treehouse"), Show("anm_cage_open"), Hide("anm_cage_xx"),
              Clip("anm_cage_open", "open"))
        .Loc(Delete("spr_treehouse_cage_close"), Show("spr_treehouse_cage_open"))
        .Zz(Enable("spr_cage_pliers", "spr_cage_ironfeather44"),
            InputOn("spr_cage_note", "obj_cage_use_goldplating", "obj_cage_use_coloredshards"),
            Show("anm_cage_open"), Pose("anm_cage_open", 600), Delete("obj_cage_use_ruler3", "anm_cage_xx"))
        .Refusal("bbt_cage_use_ruler3", "aud_xx_cage", Clip("anm_cage_xx", "xx"));
    Take("get_pliers", cage, "spr_cage_pliers")
        .Loc(Delete("spr_treehouse_cage_pliers"))
        .Zz(Delete("gfx_cage_pliers"));
    Take("get_ironfeather44", cage, "spr_cage_ironfeather44")
        .PieceOf("inv_ironfeather44")
        .Loc(Delete("spr_treehouse_cage_pero"))
        .Zz(Delete("gfx_cage_ironfeather44"));

    // Steps for the second meal only: the resting lizard is swapped for the one that walks off to
    // eat.
    const Steps meal = {Show("anm_cage_lizard_feed"), Hide("anm_cage_lizard"), Sfx("aud_animal_go_eating"),
                        Clip("anm_cage_lizard_feed", "lizard_feed")};
    // The state after both meals. The three earlier lizard pictures go, the feeding one takes
    // their place, and the sign is revealed together with its gfx node, which get_emergencysign
    // deletes later.
    const Steps fed = {Delete("anm_cage_lizard", "anm_cage_lizard_xx", "anm_cage_lizard_feed"),
                       Show("anm_cage_lizard_feed1"), Reveal("spr_cage_emergencysign"),
                       Show("gfx_cage_emergencysign")};
    // The refusing lizard is a separate node, so the resting one is hidden while it plays and is
    // put back at its first frame afterwards.
    const Steps refusal = {
        Show("anm_cage_lizard_xx"), Hide("anm_cage_lizard"), Clip("anm_cage_lizard_xx", "lizard_xx"),
        Hide("anm_cage_lizard_xx"), Show("anm_cage_lizard"), Pose("anm_cage_lizard", 0)};
    // Both meals share this recipe, and each names the other one. Whichever comes second finds the
    // other done and adds the lizard's part. With the plating given first, use_coloredshards is
    // not done, so just the dish plays; when the shards follow, use_goldplating is done, so the
    // lizard walks off, the sign appears and the eating loop starts. The order is therefore free,
    // and a change to meal or fed affects both orders.
    const auto food = [&](Name event, Name other, Name sound, Name dish, Name clip, Steps loc) {
      Use(event, cage)
          .Needs({"use_ruler3"})
          .Play(Sfx(sound), Clip(dish, clip), IfDone({other}, meal))
          .Loc(Sequence(std::move(loc)),
               IfDone({other}, {Delete("spr_treehouse_cage_lizard"), Show("spr_treehouse_cage_lizard_fed")}))
          .Zz(Pose(dish, 600), Delete(Cat("obj_cage_", event)), IfDone({other}, fed))
          .Then(IfDone({other}, {StartLoop(kEating)}))
          .Refusal("bbt_cage_use_coloredshards", "aud_xx_animal", Sequence(refusal));
    };
    food("use_goldplating", "use_coloredshards", "aud_use_goldplating_treehouse", "anm_cage_feed1", "feed1",
         {});
    food("use_coloredshards", "use_goldplating", "aud_use_coloredshards_treehouse", "anm_cage_feed", "feed",
         {Show("spr_treehouse_cage_food")});
    Take("get_emergencysign", cage, "spr_cage_emergencysign")
        .Loc(Delete("spr_treehouse_cage_simbol"))
        .Zz(Delete("gfx_cage_emergencysign"));
  }

  void DescribeShelf() {
    // The shelf is a chain: the geometrical key lets the small diary take input, three turns
    // finish the diary event, that turns on the put-away spot, and putting the diary away enables
    // the battery and the laser cutter. The kaleidoscope and the photographs stand outside the
    // chain.
    Spot& shelf = AddCloseUp("zz_shelf3", {"get_kaleidoscope", "get_oldlasercutter", "get_battery12",
                                           "use_geometricalkey", kDiaryEvent, kPutAwayEvent});
    PuzzlePiece(23, shelf);
    for (int photo = 1; photo <= 3; ++photo) {
      // Picture and remark are paired by number: spr_shelf3_photo2 answers with bbt_shelf3_photo2.
      Note(shelf, Cat("spr_shelf3_photo", photo), {Remark(Cat("bbt_shelf3_photo", photo))});
    }
    // The diary shows the spread where it was left.
    shelf.Open = {[this] { ShowSavedSpread(); }};

    Take("get_kaleidoscope", shelf, "spr_shelf3_invkaleidoscope")
        .Inv(Set("inv_kaleidoscope", {prop::drag = false}))
        .Loc(Delete("spr_treehouse_shelf3_caleidoscope"))
        .Zz(Delete("gfx_shelf3_invkaleidoscope"));

    Use("use_geometricalkey", shelf)
        .Play(Sfx("aud_use_geometricalkey_treehouse"), Hide("anm_shelf3_xx"), Show("anm_shelf3_cap"),
              Clip("anm_shelf3_cap", "cap"))
        .Loc(Delete("spr_treehouse_shelf3_close"), Show("spr_treehouse_shelf3_open"))
        .Zz(Delete("anm_shelf3_xx", "obj_shelf3_use_geometricalkey"), Show("anm_shelf3_cap"),
            Pose("anm_shelf3_cap", 600), InputOn(kSmallDiary))
        .Refusal("bbt_shelf3_use_geometricalkey", "aud_xx_wood_panel", Clip("anm_shelf3_xx", "xx"));

    DescribeDiary(shelf);

    // The badge is set here only if get_battery22 is already done. Taken first, this battery
    // leaves the detector's badge alone.
    Take("get_battery12", shelf, "spr_shelf3_battery12")
        .PieceOf("inv_battery22")
        .Inv(IfDone({"get_battery22"}, {Badge("inv_brokenmetaldetector", true)}))
        .Loc(Delete("spr_treehouse_shelf3_battery"))
        .Zz(Delete("gfx_shelf3_battery12"));
    Take("get_oldlasercutter", shelf, "spr_shelf3_oldlasercutter")
        .Loc(Delete("spr_treehouse_shelf3_laser"))
        .Zz(Delete("gfx_shelf3_oldlasercutter"));
  }

  // Fenn's diary zooms up from the shelf, is read over three turns of its pages, and is put away on the
  // shelf, which uncovers what lay under it.
  void DescribeDiary(Spot& shelf) {
    // Both hints start at the small diary because the book starts shut; PointHintsAtDiary moves
    // them whenever it opens or closes.
    hints().hint[std::string(kDiaryEvent)] = DiaryHint(kSmallDiary);
    hints().hint[std::string(kPutAwayEvent)] = DiaryHint(kSmallDiary);
    OnPress(kSmallDiary, [this] {
      ZoomDiary(true);
      ShowBbt("bbt_shelf3_book");
    });
    OnPress(kBigDiary, [this] { ZoomDiary(false); });
    OnPress(kPageTurn, [this] { TurnPage(); });
    HoverCursor(kSmallDiary, CURSOR_LOUPE);

    // The last turn leaves the last spread open.
    diary_ = &When(kDiaryEvent, shelf)
                  .Zz(Delete(kPageTurn), InputOn(kPutAway), Show(Spread(kSpreads - 1)),
                      Pose(Spread(kSpreads - 1), 9999), Show(Spread(kSpreads)));
    // Input on the big diary goes off first, so that a press during the movement cannot start
    // ZoomDiary(false) as well. The copy on the shelf fades in over the same 0.3 seconds in which
    // the big one shrinks towards it. The custom step ends when PutDiaryAway calls next, and the
    // battery and the cutter are enabled after that.
    Click(kPutAwayEvent, shelf, kPutAway)
        .HintAt({})
        .Play(InputOff(kBigDiary),
              Meanwhile(Tween(kDiaryShelf, Channel::alp, {{0, kLinear, 0}, {kZoomSeconds, kLinear, 1}})),
              Step(Step::Body([this](const Module&, const Callback& next) { PutDiaryAway(next); })))
        .Loc(Delete("spr_treehouse_shelf3_diary"), Show("spr_treehouse_shelf3_diary_up"))
        .Zz(Delete(kPutAway, kSmallDiary, kBigDiary), Show(kDiaryShelf),
            Enable("spr_shelf3_battery12", "spr_shelf3_oldlasercutter"));
  }

  HintRecord DiaryHint(Name object) const {
    return {.type = HintType::click,
            .room = name(),
            .zz = "zz_shelf3",
            .zz_gate = "gzz_treehouse_shelf3",
            .use_place = std::string(object)};
  }

  // Two fields hold the progress: current, the open spread from 1 to 4, and click, three flags for
  // the turns made. After the first turn they are 2 and {true, false, false}.
  Fields& Diary() const { return Entry(kDiaryEvent).fields; }
  int CurrentSpread() const { return Diary().Int("current", 1, kSpreads).value_or(1); }

  void ShowSavedSpread() {
    // Without a readable set of three flags the whole record starts afresh, current included, so
    // the two fields cannot begin out of step.
    if (!Diary().Flags("click", kSpreads - 1)) {
      Diary().Set("current", 1);
      Diary().Set("click", std::vector<bool>(kSpreads - 1, false));
    }
    // Once the event is done, its own steps decide what shows. The loop below would set spread 3
    // to alp 0, although the finished event shows it with spread 4.
    if (IsEventDone(kDiaryEvent)) return;
    // Exactly one spread is left visible: with current at 2, the alps become 0, 1, 0, 0. Spreads
    // that are not in the scene are passed over.
    for (int spread = 1; spread <= kSpreads; ++spread) {
      if (scene.Exists(Spread(spread)))
        scene.SetSceneProps(Spread(spread), {prop::alp = spread == CurrentSpread() ? 1.0 : 0.0});
    }
  }

  // While the diary is open, the hints point at its pages; once it is shut, at the diary on the shelf.
  void PointHintsAtDiary(bool zoomed) {
    hints().hint[std::string(kDiaryEvent)] = DiaryHint(zoomed ? kPageTurn : kSmallDiary);
    hints().hint[std::string(kPutAwayEvent)] = DiaryHint(zoomed ? kPutAway : kSmallDiary);
  }

  // One method runs both ways, with start and end swapped. Input is locked until the scale tween
  // ends, and that tween alone carries the callback, so it must not finish before the position
  // tween.
  void ZoomDiary(bool open) {
    const NodeProps& big = scene.Props(kBigDiary);
    // Copied before any tween starts, because the tween changes the node's position. It holds the
    // resting place only while the book is not moving.
    const Point home{big.pos_x, big.pos_y};
    // The small diary's place is asked for in the space of the big one's parent, since that is the
    // space pos_x and pos_y are tweened in. It is kept in lying_ so that closing returns to the
    // same spot.
    if (open) lying_ = scene.GetNodePosition(kSmallDiary, scene.GetNodeFamily(kBigDiary).parent);
    const Point from = open ? lying_ : home;
    const Point to = open ? home : lying_;
    Lock(true);
    PlaySfx(open ? "common/audio/level1/aud_take_bottle" : "common/audio/aud_paper_close");
    if (open) scene.SetSceneProps(kBigDiary, {prop::alp = 1, prop::active = true, prop::input = true});
    Fade(kSmallDiary, open ? 1 : 0, open ? 0 : 1, kZoomSeconds);
    scene.TweenProperty(kBigDiary, Channel::pos_xy,
                        {{0, kEaseBoth, from.x, from.y}, {kZoomSeconds, kEaseBoth, to.x, to.y}});
    scene.TweenProperty(kBigDiary, Channel::scale_xy,
                        {{0, kEaseBoth, open ? 0.0 : 1.0, open ? 0.0 : 1.0},
                         {kZoomSeconds, kEaseBoth, open ? 1.0 : 0.0, open ? 1.0 : 0.0}},
                        [this, open, home] {
                          Lock(false);
                          scene.SetSceneProps(kSmallDiary, {prop::input = !open});
                          if (!open) {
                            // After shrinking, the big diary still lies at the shelf spot. It is
                            // moved back home while hidden, because the next opening reads home
                            // from the node; otherwise the book would zoom from the shelf to the
                            // shelf.
                            scene.SetSceneProps(kBigDiary,
                                                {prop::input = false, prop::active = false, prop::alp = 0,
                                                 prop::pos_x = home.x, prop::pos_y = home.y});
                          }
                          PointHintsAtDiary(open);
                        });
  }

  void TurnPage() {
    const int spread = CurrentSpread();
    // Spread 4 has no page left to turn. Leaving here also keeps spread - 1 within the three
    // flags, indexes 0 to 2.
    if (spread >= kSpreads) return;
    // The page clip plays with input locked, and progress is written only after it, so a turn cut
    // short is not counted.
    RunLocked(*this, {Sfx("common/audio/level1/aud_turn_page"), Clip(Spread(spread), Cat("diary", spread))},
              [this, spread] {
                scene.SetSceneProps(Spread(spread), {prop::alp = 0});
                std::vector<bool> turned =
                    Diary().Flags("click", kSpreads - 1).value_or(std::vector<bool>(kSpreads - 1));
                turned.at(spread - 1) = true;
                Diary().Set("click", turned);
                Diary().Set("current", spread + 1);
                scene.SetSceneProps(Spread(spread + 1), {prop::alp = 1});
                // Turning spread 1 gives 2 < 4 and stops here. Turning spread 3 gives 4, which
                // falls through and finishes the diary event. The book stays zoomed up, so the
                // hints go on pointing at the open diary.
                if (spread + 1 < kSpreads) return;
                diary_->Finish();
                ShowBbt("bbt_shelf3_book_close");
                PointHintsAtDiary(true);
              });
  }

  void PutDiaryAway(const Callback& next) {
    // As in ZoomDiary, the target is converted to the space of the big diary's parent.
    const Point shelf = scene.GetNodePosition(kDiaryShelf, scene.GetNodeFamily(kBigDiary).parent);
    const NodeProps& big = scene.Props(kBigDiary);
    scene.TweenProperty(kBigDiary, Channel::pos_xy,
                        {{0, kEaseBoth, big.pos_x, big.pos_y}, {kZoomSeconds, kEaseBoth, shelf.x, shelf.y}});
    // Only this tween passes next on, so the step is completed once. Without that call the steps
    // after it in the event would not run.
    scene.TweenProperty(kBigDiary, Channel::scale_xy, {{0, kEaseBoth, 1, 1}, {kZoomSeconds, kEaseBoth, 0, 0}},
                        next);
  }

  void DescribeDesk() {
    Spot& desk = AddCloseUp("zz_desk3",
                            {"get_letterm", "get_ruler3", "get_glasstube", "get_plate", "get_cloth3",
                             "get_pieceofcanvas", "use_ruzazobracelet", "use_ruzazosignet", "clk_book"},
                            {.frame = FrameKind::under_frame});

    Take("get_ruler3", desk, "spr_desk3_ruler3")
        .Loc(Delete("spr_treehouse_desk3_ruler"))
        .Zz(Delete("gfx_desk3_ruler3"));
    // The kaleidoscope's badge waits for both lenses to be used; with one or none in place, taking
    // the tube leaves it unchanged.
    Take("get_glasstube", desk, "spr_desk3_glasstube")
        .Inv(IfDone({"use_lens_3_1", "use_lens_3_2"}, {Badge("inv_kaleidoscope", true)}))
        .Loc(Delete("spr_treehouse_desk3_glass"))
        .Zz(Delete("gfx_desk3_glasstube"));

    // The bracelet's shape opens the drawer.
    Use("use_ruzazobracelet", desk)
        .Play(Sfx("aud_use_ruzazobracelet_treehouse"), Hide("anm_desk3_door_xx"), Show("anm_desk3_door_open"),
              Clip("anm_desk3_door_open", "anm_door_open"))
        .Loc(Delete("spr_treehouse_desk3_cap"))
        .Zz(Enable("spr_desk3_plate", "spr_desk3_cloth3", "spr_desk3_pieceofcanvas"),
            Delete("obj_desk3_use_ruzazobracelet", "anm_desk3_door_xx"), Show("anm_desk3_door_open"),
            Pose("anm_desk3_door_open", 1000))
        .Refusal("bbt_desk3_use_ruzazobracelet", "aud_xx_casket", Clip("anm_desk3_door_xx", "anm_door_xx"));
    // The plate, the cloth and the canvas are enabled together by the bracelet.
    Take("get_plate", desk, "spr_desk3_plate")
        .Inv(Badge("inv_devisebase", true))
        .Loc(Delete("spr_treehouse_desk3_radio"))
        .Zz(Delete("gfx_desk3_plate"));
    Take("get_cloth3", desk, "spr_desk3_cloth3")
        .Loc(Delete("spr_treehouse_desk3_rag"))
        .Zz(Delete("gfx_desk3_cloth3"));
    Take("get_pieceofcanvas", desk, "spr_desk3_pieceofcanvas")
        .Loc(Delete("spr_treehouse_desk3_part"))
        .Zz(Delete("gfx_desk3_pieceofcanvas"));

    // The signet unlocks the little book; opened, it holds the letter M.
    constexpr Name kBookOpen = "anm_desk3_book_open";
    constexpr Name kBookPages = "anm_desk3_book_clk";
    // The shut book, clasp and all, gives way to the one whose cover opens.
    constexpr Name kBookShut = "anm_desk3_book_small_xx";
    Use("use_ruzazosignet", desk)
        .Play(Sfx("aud_use_ruzazosignet_treehouse"), Show(kBookOpen), Hide(kBookShut),
              Clip(kBookOpen, "anm_book_open"))
        .Zz(InputOn("obj_desk3_clk_book"), Delete("obj_desk3_use_ruzazosignet", kBookShut), Show(kBookOpen),
            Pose(kBookOpen, 600))
        .Refusal("bbt_desk3_use_ruzazosignet", "common/audio/level2/aud_xx_metal_glow_short",
                 Clip(kBookShut, "book_small_xx"));
    Click("clk_book", desk, "obj_desk3_clk_book")
        .Play(Sfx("aud_open_diary"), Show(kBookPages), Hide(kBookOpen), Clip(kBookPages, "anm_book_open1"))
        .Zz(Show(kBookPages), Pose(kBookPages, 600), Reveal("spr_desk3_letterm"),
            Delete("obj_desk3_clk_book", kBookOpen));
    // The pages stand at the end of their opening clip, so they fade out, jump to the first frame
    // unseen and fade in again, 0.3 seconds each way. Zz sets the same final pose without the
    // fades.
    Take("get_letterm", desk, "spr_desk3_letterm")
        .Play(FadeOut(kBookPages, kZoomSeconds), Pose(kBookPages, 0), FadeIn(kBookPages, kZoomSeconds))
        .Loc(Delete("spr_treehouse_desk3_book"))
        .Zz(Delete("gfx_desk3_letterm"), Show(kBookPages), Pose(kBookPages, 0));
  }

  // Through the spyglass, the master's house across the town; turning it loosens its lens.
  void DescribeSpyglass() {
    // The press removes its own hotspot and hands over to the film as a separate event. That split
    // lets on_open tell that the spyglass was pressed and perform the film again.
    Click("clk_spyglass", here, "obj_treehouse_clk_spyglass")
        .Loc(Delete("obj_treehouse_clk_spyglass"))
        .Then(Perform("see_zoom_mastershouse"));
    // The lens is revealed in Loc before Then performs get_lens_3_2, which takes it from that very
    // node. Ambience, brightness and music are set after the film, when the room is in view again.
    StoryScene("see_zoom_mastershouse")
        .Play(CutScene("vid_treehouse_zoom_mastershouse", {"aud_treehouse_mastershousezoom", ""}),
              Clip("anm_treehouse_az_telescope", "az_telescope"))
        .Loc(Delete("spr_treehouse_spyglass_lens"), Reveal("spr_treehouse_lens_3_2"),
             Show("gfx_treehouse_lens_3_2"))
        .Then(Perform("get_lens_3_2"), Remark("bbt_controlroom_see_zoom_mastershouse"),
              Ambience({"aud_treehouse_env"}), Brightness(name(), 1), Cue("common/audio/aud_danger1_mus"));
    Take("get_lens_3_2", here, "spr_treehouse_lens_3_2")
        .Item("inv_lens_3_2")
        .Inv(Badge("inv_kaleidoscope", true))
        .Loc(Delete("gfx_treehouse_lens_3_2"));
  }

  // The socket's mini-game, won, leaves its third dial in the socket and lights the lamp over the desk.
  void DescribeLamp() {
    // Winning also enables the desk's gate, so the whole chain of the drawer and the little book
    // follows this mini-game. The two lamp nodes stay and only change their picture.
    PlayGate("win_socketandplug", "mg_socketandplug")
        .Loc(Show("spr_treehouse_desk3_back", "obj_treehouse_desk3", "spr_treehouse_lamp_shine",
                  "spr_treehouse_lamplight", "spr_treehouse_socket_dial"),
             Enable("gzz_treehouse_desk3"),
             Set("spr_treehouse_lamp_over",
                 {prop::res = "assets/levels/level3/rm_treehouse/layers/zz_desk/over_png_lamp_light"}),
             Set("spr_treehouse_lamp_light",
                 {prop::res = "assets/levels/level3/rm_treehouse/layers/zz_desk/_lamp_light"}));
  }

  // Not owned: it points at the event row made in DescribeDiary and is null until then. TurnPage
  // uses it unchecked, which holds because its press is registered in that same method.
  Row* diary_ = nullptr;
  // Where the small diary lies, in the space of the big one's parent. It is written on each
  // opening and read on closing, so it has no meaning before the first opening.
  Point lying_{};
};

}  // namespace

std::unique_ptr<Place> MakeTreeHouse(Level& level) { return std::make_unique<TreeHouse>(level); }

}  // namespace qm
