/*
 * Opens and closes the map sheet, and turns what is known of the rooms into markers, clouds and
 * the player's sign. Visits, locks and tasks are stored as flags in rooms_ when they are reported;
 * Show reads them when it hangs the sheet under the root, picks the screen of the player's room
 * and refreshes the markers. Hide fades the sheet out and then detaches it again. Handlers and
 * fields keep pointers to entries of rooms_, so the list must not change after Init.
 */
#include "game/interface/int_map.h"

#include <algorithm>
#include <utility>

#include "game/rules/bonus_rooms.h"
#include "game/rules/port.h"
#include "game/rules/timers.h"
#include "game/rules/tutorial.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "platform/base/random.h"

namespace qm {
namespace {

constexpr Name kLook = "int_map_impl";
constexpr Name kLookRoot = "obj_int_map_impl_root";
constexpr Name kContent = "obj_int_map_impl";
constexpr Name kCatcher = "int_map_input";
constexpr Name kCloseButton = "obj_map_btn_close";
constexpr Name kSurround = "obj_map_back_empty_clk";
constexpr Name kPlayerMarker = "obj_map_marker_player_here";
constexpr Name kPopup = "obj_map_popup_window";
constexpr Name kPressTimer = "tmr_map_port_click";
constexpr std::string_view kPictures = "assets/interface/resources/map/";

constexpr double kFadeSeconds = 0.3;
constexpr double kPopupInSeconds = 0.1;
constexpr double kPopupOutSeconds = 0.2;
constexpr double kPressSeconds = 2;
constexpr double kCloudDelaySeconds = 0.6;
constexpr double kBobSeconds = 3.2;
constexpr double kBobHeight = 4;
constexpr double kPopupRise = 100;
constexpr Point kPopupMin{270, 110};
constexpr int kScrollFrames = 54;
constexpr double kTranslatedLegendSize = 22;
constexpr int kMapTip = 14;
constexpr int kKeyTaskTip = 15;

constexpr int kScreens = 4;
constexpr int kParts = 3;
constexpr int kBonusScreen = 4;

// Screen number and room name go into the node names, so a pair must match the scene. The name
// lacks the rm_ prefix, which Travel adds.
constexpr std::pair<int, Name> kRooms[] = {{1, "street"},
                                           {1, "crater"},
                                           {1, "cellar"},
                                           {1, "mainstreet"},
                                           {1, "yard"},
                                           {1, "mastershouse"},
                                           {1, "lillyshouse"},
                                           {2, "mail"},
                                           {2, "nearmineentrance"},
                                           {2, "minerlane"},
                                           {2, "mineralfactory"},
                                           {2, "controlroom"},
                                           {2, "backyard"},
                                           {3, "river"},
                                           {3, "treehouse"},
                                           {3, "ironzoo"},
                                           {3, "cemetery"},
                                           {3, "abandonedhouse"},
                                           {3, "psychicslair"},
                                           {4, "mainstreetext"},
                                           {4, "streetext"},
                                           {4, "lillyhouseext"},
                                           {4, "ruzazohouseext"},
                                           {4, "bythemineentranceext"},
                                           {4, "survivalscampext"},
                                           {4, "temporarydtquartersext"},
                                           {4, "comaroomext"}};

// How the names in each screen's legend end.
constexpr Name kLegendEndings[kScreens] = {"", "2lvl", "3lvl", "_2"};

constexpr std::pair<Name, Name> kBonusButtons[] = {{"map_btn_collectibles2", "rm_collectibles2"},
                                                   {"map_btn_collectibles", "rm_collectibles"},
                                                   {"map_btn_achiev", "rm_achievements"}};

std::string ScreenNode(int screen) { return Cat("obj_map_screen_", screen); }
std::string PartNode(int screen, Name part) { return Cat(ScreenNode(screen), "_", part); }

}  // namespace

// Room mail on screen 2 with spr and _shadow gives spr_map_screen_2_mail_shadow.
std::string IntMap::Room::Node(Name kind, Name ending) const {
  return Cat(kind, "_map_screen_", screen, "_", name, ending);
}

// The _in_ sets these apart from Node's names: mail with _light gives
// spr_map_screen_2_in_mail_light.
std::string IntMap::Room::Picture(Name ending) const {
  return Cat("spr_map_screen_", screen, "_in_", name, ending);
}

void IntMap::Init() {
  // The list is filled before the handlers are bound, since they hold references to its entries
  // and a later push_back could move them.
  for (const auto& [screen, name] : kRooms) rooms_.push_back({name, screen});
  for (const Room& place : rooms_) {
    scene.SetSceneProps(place.Node("obj", "_marker"),
                        {prop::event_mdown = [this, &place] { PressMarker(place); },
                         prop::event_mup = [this, &place] { Travel(place); }});
  }
  BindButtons();

  // The sheet sways in the heroine's hands; the close button moves against it, and so holds still.
  for (const auto& [node, height] : {std::pair{kLook, kBobHeight}, {kCloseButton, -kBobHeight}}) {
    scene.TweenProperty(
        node, Channel::pos_y,
        {{0, kEaseBoth, 0}, {kBobSeconds / 2, kEaseBoth, height}, {kBobSeconds, kEaseBoth, 0}}, {},
        {.loop = true, .offset = true});
  }
  if (port().ios_lang() != "en") {
    for (const Name ending : kLegendEndings) {
      // The ending follows the row number directly, so row 1 of the second screen is
      // txt_map_legend_12lvl and that of the fourth is txt_map_legend_1_2.
      for (int row = 1; row <= 4; ++row)
        scene.SetSceneProps(Cat("txt_map_legend_", row, ending), {prop::fontsize = kTranslatedLegendSize});
    }
  }
  Subscribe<GameModeChangedMessage>([this] { UpdateGameMode(); });
  scene.ClearNodeParent(kLook);
}

void IntMap::BindButtons() {
  const auto bind = [this](Name button, Callback press) {
    OnPress(Cat("obj_", button), std::move(press));
    HoverGlow{.focus = Cat("spr_", button, "_focus"), .in = kLinear, .out = kLinear}.Bind(
        *this, Cat("obj_", button));
  };
  bind("map_btn_close", [this] { CloseByPlayer(); });
  for (const auto& [button, bonus_room] : kBonusButtons) {
    bind(button, [this, bonus_room = bonus_room] {
      bonus_rooms().EnterBonusRm(bonus_room);
      Lock(true);  // Until that room has opened.
      Hide();
    });
  }

  OnPress(kSurround, [this] { CloseByPlayer(); });
  OnHover(
      kSurround, [this] { SelectPointerImage(CURSOR_DOWN); }, [this] { SelectPointerImage(CURSOR_DEFAULT); });

  for (const auto& [arrow, part] :
       {std::pair{"spr_map_screen_3_arrow_1", 2}, {"spr_map_screen_3_arrow_2", 1}}) {
    OnPress(arrow, [this, part = part] { TurnToPart(part); });
    HoverCursor(arrow, CURSOR_HAND);
  }
}

// Both conditions must hold: hardcore shows no tasks, whatever the custom mode allows.
bool IntMap::ShowsTasks() const {
  return profile_data.gamemode != GameMode::hardcore && profile_data.Allows(&CustomMode::tasks);
}

// The legend leaves out the markers that the game mode withholds.
void IntMap::UpdateGameMode() {
  const bool tasks = ShowsTasks();
  scene.SetSceneProps("spr_map_legend_back", {prop::croprect_init = !tasks});
  for (const int row : {3, 4, 5}) {
    for (const Name kind : {"txt", "spr"})
      scene.SetSceneProps(Cat(kind, "_map_legend_", row), {prop::visible = tasks});
  }
}

// Null for a name that is not on the map; the methods that look a room up here then ignore the
// call.
IntMap::Room* IntMap::FindRoom(Name name) {
  const auto found = std::ranges::find(rooms_, name, &Room::name);
  return found == rooms_.end() ? nullptr : &*found;
}

void IntMap::VisitMapRoom(Name name) {
  Room* place = FindRoom(name);
  if (!place) return;
  place->visit = true;
  // A room that is not on the map has returned above, so the player's marker stays at the last
  // mapped room.
  pos_player_ = place;
  SetLive(place->Node("obj"), true);
  scene.SetScenePropsBatch({{place->Picture(), {prop::visible = true}},
                            {place->Node("spr", "_shadow"), {prop::visible = false}},
                            {place->Node("spr", "_unlock"), {prop::visible = true}}});
}

void IntMap::UpdateMapTime(Name part) {
  if (!pos_player_) return;
  for (int number = 1; number <= kParts; ++number) {
    const std::string variant = PartNode(pos_player_->screen, Cat("part", number));
    if (!scene.Exists(variant)) continue;
    SetLive(variant, variant.ends_with(part));
    // The variant that TurnToPart faded out is at alpha 0; this restores it for its next turn.
    scene.SetSceneProps(variant, {prop::alp = 1});
  }
  current_part_ = part;
}

// Stores the flag and no more; a map that is already open keeps its markers until the next Show.
void IntMap::LockMapRoom(Name name, bool lock) {
  if (Room* place = FindRoom(name)) place->lock = lock;
}

void IntMap::ActiveTaskRoom(Name name, bool active) {
  if (Room* place = FindRoom(name)) place->activ = active;
}

void IntMap::ActiveCollectRoom(Name name, bool active) {
  if (Room* place = FindRoom(name)) place->collect2 = active;
}

void IntMap::Show() {
  // A repeated call changes nothing, so the interface list gets one entry per opening, which Hide
  // takes off again.
  if (std::exchange(is_in_map_, true)) return;
  // A remark about the room would hang over the map's top edge, as it would over the guide.
  interface().BBTHide();
  scene.SetNodeParent(kLook, root());
  SetLive(kLookRoot, true);
  scene.SetSceneProps(kCatcher, {prop::input = true});
  interface().AddIntToList(root());
  scene.SetSceneProps(kContent, {prop::clear_bake = true, prop::bake = true, prop::input = true});
  Fade(
      root(), 0, 1, kFadeSeconds, [this] { FinishOpening(); }, kEaseBoth);

  // VisitMapRoom may move pos_player_ on while the sheet is still up. The marked room is therefore
  // remembered apart, so that MarkPlayerRoom later undoes the same room that it marked.
  marked_ = pos_player_;
  if (marked_) current_screen_ = marked_->screen;
  SelectScreen();
  RunRouteClouds();
  UpdateGameMode();
  MarkPlayerRoom(true);
  for (const Room& place : rooms_) RefreshMarker(place);

  // Kept because Hide has to wake this same room, and Travel calls GotoRoom before Hide.
  covered_room_ = room().GetCurrent();
  scene.SetSceneProps(covered_room_, {prop::active = false});

  const bool bonus = profile_data.currentprogress == SetId::ext;
  for (const Name hand : {"spr_int_map_hand_lft", "spr_int_map_hand_rgt"}) {
    scene.SetSceneProps(hand, {prop::visible = !bonus});
    scene.SetSceneProps(Cat(hand, "_ext"), {prop::visible = bonus});
  }
}

void IntMap::FinishOpening() {
  // If the map was closed during its fade-in, Hide has already set the bake and the catcher for
  // the way out, and this must not undo them.
  if (!is_in_map_) return;
  scene.SetScenePropsBatch({{kContent, {prop::bake = false}}, {kCatcher, {prop::input = false}}});
}

void IntMap::Hide() {
  if (!std::exchange(is_in_map_, false)) return;
  scene.SetSceneProps(kContent, {prop::input = false, prop::clear_bake = true, prop::bake = true});
  scene.SetSceneProps(kCatcher, {prop::input = true});
  interface().RemoveIntFromList();
  PlaySfx("common/audio/aud_map_close");
  Fade(
      root(), 1, 0, kFadeSeconds,
      [this] {
        scene.SetSceneProps(kContent, {prop::bake = false, prop::clear_bake = false});
        SetLive(kLookRoot, false);
        scene.ClearNodeParent(kLook);
        port().ReleasePictures(kLook);
        MarkPlayerRoom(false);
      },
      kEaseBoth);
  scene.SetSceneProps(covered_room_, {prop::active = true, prop::visible = true});
  timers().HoldTimer(false);
}

void IntMap::CloseByPlayer() {
  Hide();
  // Tip 15 follows tip 14 once, when the player closes the map by hand; Travel and the bonus
  // buttons call Hide directly and so pass this by.
  if (tutorial().TutorialIsShown(kMapTip) && !tutorial().TutorialIsShown(kKeyTaskTip)) {
    tutorial().TutorialShow(kKeyTaskTip);
    tutorial().TutorialSetShown(kKeyTaskTip);
  }
}

void IntMap::SelectScreen() {
  for (int screen = 1; screen <= kScreens; ++screen) {
    const bool shown = screen == current_screen_;
    SetLive(ScreenNode(screen), shown);
    // Screens count from 1 and the endings from 0: screen 2 lights obj_map_legends_parts2lvl.
    scene.SetSceneProps(Cat("obj_map_legends_parts", kLegendEndings[screen - 1]),
                        {prop::alp = shown ? 1 : 0});
  }
  const bool still = current_screen_ == kBonusScreen;
  scene.SetScenePropsBatch({{"spr_map_marker_player_here", {prop::visible = still}},
                            {"anm_map_marker_player_here", {prop::visible = !still}}});
}

// Clouds hide each room until the first time that the map opens after its visit.
void IntMap::RunRouteClouds() {
  const std::vector<QuestRow>& rows = level.game.progress_names_room;
  for (auto next = rows.rbegin(); next != rows.rend(); ++next) {
    const QuestRow& row = *next;
    if (GetObjectPrefix(row.event) != "opn") continue;
    // On screen 2 an event opn_mail would give the clip anm_map_screen_2_mail_clouds and the timer
    // tmr_map_screen_2_mail_clouds. A route with no such node on this screen is skipped.
    const std::string route = Cat("_map_screen_", current_screen_, "_", GetObjectName(row.event), "_clouds");
    const std::string clouds = "anm" + route;
    if (!scene.Exists(clouds)) continue;

    ProgressEntry& entry = Entry(row.event);
    // Three cases: an event not yet done keeps its clouds up; one done but unflagged shows them
    // once more and blows them away; one done and flagged hides them.
    const bool blown_away = entry.done && entry.fields.Flag("anm_map").value_or(false);
    scene.StopClip(clouds);
    scene.SetSceneProps(clouds, {prop::visible = !blown_away});
    if (!entry.done || blown_away) continue;

    // Set before the clip has run, so closing the map early still uses up the one showing.
    entry.fields.Set("anm_map", true);
    Lock(true);
    // The timer hangs under the root, so that the lock is released even if the map has closed by then.
    DelayFunc(
        kCloudDelaySeconds,
        [this, clouds] {
          Lock(false);
          scene.PlayClip(clouds, "DoAnim");
        },
        root(), "tmr" + route);
  }
  // Past the first chapter, the clouds of screen 1 are gone whatever the flags say.
  if (profile_data.CurrentSet().common.chapter != LevelId::level1)
    scene.SetSceneProps("obj_map_screen_1_clouds", {prop::alp = 0});
}

void IntMap::RefreshMarker(const Room& place) {
  // Without tasks the pins are hidden, but the marker node of a visited, unlocked room still takes
  // input, so travel works in hardcore mode too. With tasks, an active room shows the light pin in
  // place of the plain one. A locked room shows the blocked sign and no pin.
  const bool pins = !place.lock && ShowsTasks();
  scene.SetScenePropsBatch({{place.Node("obj", "_marker"),
                             {prop::visible = place.visit, prop::input = place.visit && !place.lock}},
                            {place.Node("spr", "_marker"), {prop::visible = pins && !place.activ}},
                            {place.Node("spr", "_marker_light"), {prop::visible = pins && place.activ}},
                            {place.Node("spr", "_marker_collect2"), {prop::visible = pins && place.collect2}},
                            {place.Node("spr", "_marker_blocked"), {prop::visible = place.lock}}});
}

void IntMap::MarkPlayerRoom(bool here) {
  if (!marked_) return;
  if (here) {
    scene.SetNodeParent(kPlayerMarker, marked_->Node("obj", "_marker"));
    scene.SetSceneProps(kPlayerMarker, {prop::visible = true});
  }
  // Screen 1 shows the player's room by the colour of its scrolls, yellow while marked and blue
  // afterwards; the other screens switch a silhouette on and off.
  if (marked_->screen != 1) {
    scene.SetSceneProps(marked_->Node("spr", "_marker_silhoette_1"), {prop::alp = here ? 1 : 0});
    return;
  }
  scene.SetSceneProps(
      marked_->Node("anm", "_scrolls"),
      {prop::res = Cat(kPictures, "anims/anm_scrolls_", here ? "yellow" : "blue"), prop::animfunc = "DoAnim",
       prop::frame = random.Int(1, kScrollFrames), prop::playing = true});
}

// From part1, the first arrow fades part2 in while part1 fades out, and UpdateMapTime then takes
// part1 down. current_part_ changes at that end, so the lock has to cover the whole fade: a second
// turn midway would fade out the wrong variant.
void IntMap::TurnToPart(int number) {
  const std::string part = Cat("part", number);
  const std::string variant = PartNode(current_screen_, part);
  Lock(true);
  scene.SetSceneProps(variant, {prop::visible = true, prop::active = true});
  Fade(PartNode(current_screen_, current_part_), 1, 0, kFadeSeconds, {}, kEaseBoth);
  Fade(
      variant, 0, 1, kFadeSeconds,
      [this, part] {
        Lock(false);
        UpdateMapTime(part);
      },
      kEaseBoth);
}

void IntMap::PressMarker(const Room& place) {
  // pressed_ remembers one room, so an earlier highlight has to be put out before it is
  // overwritten.
  ReleaseMarker();
  pressed_ = &place;
  SelectPointerImage(CURSOR_HAND);
  const Point at = scene.GetNodePosition(place.Node("obj", "_marker"), "obj_map_general");
  // The popup sits 100 above the marker, but never further left or up than 270, 110. A marker at
  // 200, 180 gives 270, 110, and one at 500, 400 gives 500, 300.
  scene.SetScenePropsBatch(
      {{kPopup,
        {prop::pos_x = std::max(at.x, kPopupMin.x), prop::pos_y = std::max(at.y - kPopupRise, kPopupMin.y)}},
       {"txt_map_popup_window_title", {prop::text = Cat("pop_", place.name)}},
       {"spr_map_popup_window_ico",
        {prop::res = Cat(kPictures, "layers/lvl", place.screen, "/rm_", place.name)}}});
  Fade(kPopup, 0, 1, kPopupInSeconds);
  Highlight(place, true);
  // A press held for 2 seconds loses its popup and light, which also clears up if no release
  // reaches the marker. Travel does not look at pressed_, so a later release on the marker still
  // travels.
  DelayFunc(
      kPressSeconds, [this] { ReleaseMarker(); }, kLook, kPressTimer);
}

void IntMap::ReleaseMarker() {
  // Travel, the timer and a new press can each come here; after the first, pressed_ is null and
  // the others do nothing.
  const Room* place = std::exchange(pressed_, nullptr);
  if (!place) return;
  SelectPointerImage(CURSOR_DEFAULT);
  FadeTo(kPopup, 0, kPopupOutSeconds);
  Highlight(*place, false);
}

void IntMap::Highlight(const Room& place, bool lit) {
  // Light and focus overlays run opposite ways: a pressed room gets its light at 1 and its marker
  // overlays at 0.
  FadeTo(place.Picture("_light"), lit ? 1 : 0, kFadeSeconds);
  for (const Name overlay : {"_marker_focus", "_marker_light_focus", "_marker_blocked_focus"})
    FadeTo(place.Node("spr", overlay), lit ? 0 : 1, kFadeSeconds);
}

void IntMap::Travel(const Room& place) {
  ReleaseMarker();
  const std::string destination = Cat("rm_", place.name);
  // Choosing the room that the player is already in just closes the map.
  if (room().GetCurrent() != destination) GotoRoom(destination);
  Hide();
}

}  // namespace qm
