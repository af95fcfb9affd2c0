// The replay selector. It keeps its place in the record "mysteryroom" of the replays' progress set.
#include <algorithm>
#include <span>

#include "game/levels/levelscr/replays.h"
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/level.h"

namespace qm {
namespace {

// Lets the player page through two lists of replays, puzzles and searches, and start the one
// shown. The list and the page of each are kept in the selector record, so the room has no fields
// of its own. PreOpen first reopens the replays that were won and then draws the recorded choice.
// The list buttons and arrows go through ChangeTo, which cross-fades the picture under a lock and
// records the new choice only when the fade ends. Play copies the shown replay into the replays'
// progress set and switches level.
constexpr Name kAmbience = "common/audio/aud_hall_env";
constexpr Name kScreen = "spr_mysteryroom_screen";
constexpr Name kLockedPicture = "assets/levels/menu/rm_mysteryroom/locked";
constexpr double kChangeSeconds = 0.3;

struct ReplayList {
  Name type;
  std::span<const Name> bases;
  // Points at this list's own page number in the record, so each list keeps its page while the
  // other is shown.
  int MysteryRoomRecord::Current::*current;

  int size() const { return static_cast<int>(bases.size()); }
  // Numbers run from 1 to size(), as the player sees them, so number 1 reads bases[0]. Callers
  // must stay in that range.
  Name Base(int number) const { return bases[static_cast<std::size_t>(number - 1)]; }
  std::string Replay(int number) const { return Cat(type, "_", Base(number), kReplaySuffix); }
};

constexpr ReplayList kPuzzles{"mg", kReplayMiniGames, &MysteryRoomRecord::Current::mg};
constexpr ReplayList kSearches{"ho", kReplayScenes, &MysteryRoomRecord::Current::ho};

class MysteryRoom : public MenuRoom {
 public:
  explicit MysteryRoom(Level& level) : MenuRoom(level, "rm_mysteryroom") {}

  void Init() override {
    // The handlers hold pointers to the constants themselves, because the room tells the lists
    // apart by address. A pointer to a copy would match neither.
    for (const ReplayList* list : {&kPuzzles, &kSearches})
      Bind(list->type, [this, list] { ButtonDown(*list); });
    Bind("arrow_down", [this] { ButtonArrowDown(-1); });
    Bind("arrow_up", [this] { ButtonArrowDown(1); });
    Bind("play", [this] { ButtonPlayDown(); });
    BindButton("obj_mysteryroom_button_menu", "spr_mysteryroom_add_menu_focus", [this] { ExitRoom(); });
  }

  void PreOpen() override {
    CheckForWinnings();
    SetCurrentState(Shown(), Current(Shown()));
  }

  void Open() override {
    audio().StopAllEnv();
    audio().EnvPlay({std::string(kAmbience)}, 1);
    Lock(false);
  }

  void PreClose() override {
    audio().StopAudio(AudioChannel::env, kAmbience, 0.5);
    audio().StopMusEnv();
  }

 private:
  void Bind(Name id, Callback press) {
    BindButton(Cat("obj_mysteryroom_button_", id), Cat("spr_mysteryroom_add_", id), std::move(press));
  }

  ProgressSet& Replays() const { return profile_data.Set(SetId::scr); }
  // Made at the first entry.
  MysteryRoomRecord& Selector() const {
    std::optional<MysteryRoomRecord>& record = Replays().mysteryroom;
    return record ? *record : record.emplace();
  }
  // Any recorded type other than "ho" falls back to the puzzles.
  const ReplayList& Shown() const { return Selector().type == kSearches.type ? kSearches : kPuzzles; }
  int Current(const ReplayList& list) const {
    // Brings a recorded number into the list: 0 becomes 1, and 12 in a list of ten becomes 10. The
    // list must not be empty, as clamp needs its lower bound not to exceed the upper.
    return std::clamp(Selector().current.*list.current, 1, list.size());
  }

  // Null for a replay whose chapter this build lacks: it is shown locked.
  const PlaceInfo* FindReplay(Name replay) const {
    const auto found = level.catalog.places.find(replay);
    return found == level.catalog.places.end() ? nullptr : &found->second;
  }

  void ShowPicture(Name replay) {
    const PlaceInfo* place = FindReplay(replay);
    scene.SetSceneProps(kScreen,
                        {prop::res = place ? place->folder + "/miniback" : std::string(kLockedPicture)});
  }

  // Records the choice and redraws what depends on it. A replay without a place can still be paged
  // to, but it gets the locked picture and title, and its play button is not live. The list must
  // be kPuzzles or kSearches itself, since the markers compare addresses.
  void SetCurrentState(const ReplayList& list, int number) {
    Selector().type = list.type;
    Selector().current.*list.current = number;
    const bool playable = FindReplay(list.Replay(number)) != nullptr;
    ShowPicture(list.Replay(number));
    SetLive("obj_mysteryroom_button_play", playable);
    scene.SetScenePropsBatch(
        {{"txt_mysteryroom_button_count", {prop::param0 = Cat(number), prop::param1 = Cat(list.size())}},
         {"txt_mysteryroom_name",
          {prop::text = playable ? Cat("pop_", list.Base(number)) : "str_mysteryroom_locked"}},
         {"spr_mysteryroom_mg_chosen", {prop::visible = &list == &kPuzzles}},
         {"spr_mysteryroom_ho_chosen", {prop::visible = &list == &kSearches}}});
  }

  // Makes the won replays playable again. One that was left unfinished resumes.
  void CheckForWinnings() {
    std::vector<std::string>& state = Selector().state;
    // These are copies of the lists, which will do here because the loop reads names and compares
    // no addresses.
    for (const ReplayList& list : {kPuzzles, kSearches}) {
      for (int number = 1; number <= list.size(); ++number) {
        const std::string replay = list.Replay(number);
        ProgressEntry* win = Replays().Find(Cat("win_", GetObjectName(replay)));
        if (!win || !win->done) continue;
        if (ProgressEntry* opened = Replays().Find(Cat("opn_", GetObjectName(replay)))) opened->done = false;
        // With done cleared, the next entry passes over this replay until it has been won again.
        win->done = win->start = false;
        if (const PlaceInfo* place = FindReplay(replay); place && place->reset_record)
          place->reset_record(*win);
        // A replay that is won repeatedly is still listed once.
        if (std::ranges::count(state, replay) == 0) state.push_back(replay);
      }
    }
  }

  void ButtonDown(const ReplayList& list) {
    dialog().button_click_sound();
    // A press on the list already shown clicks but starts no fade.
    if (&list != &Shown()) ChangeTo(list, Current(list));
  }

  void ButtonArrowDown(int step) {
    dialog().button_click_sound();
    ChangeTo(Shown(), TurnPage(Current(Shown()), step, Shown().size()));
  }

  // The copy keeps the old picture in view and fades out while the screen itself fades in with the
  // new one, so it must be made before ShowPicture changes the screen. The lock holds for the 0.3
  // seconds of the fade, and the record, count and title change at its end. The list is captured
  // by reference and must outlive the call, as the constants do.
  void ChangeTo(const ReplayList& list, int number) {
    Lock(true);
    const std::string copy = Cat(kScreen, "_anm");
    scene.DuplicateNode(kScreen, "_anm", false, "obj_mysteryroom_mg");
    Fade(copy, 1, 0, kChangeSeconds, [this, copy] { scene.DestroySceneNode(copy); });
    ShowPicture(list.Replay(number));
    Fade(kScreen, 0, 1, kChangeSeconds, [this, &list, number] {
      Lock(false);
      SetCurrentState(list, number);
    });
  }

  void ButtonPlayDown() {
    profile_data.currentprogress = SetId::scr;
    SetCommon& set = Replays().common;
    set.gamestart = true;
    // For page 1 of the puzzles this is "mg_", the first base and the replay suffix joined
    // together.
    set.currentroom = Shown().Replay(Current(Shown()));
    set.chapter = LevelId::levelscr;
    SelectPointerImage(CURSOR_DEFAULT);
    common().LevelSwitch(LevelId::levelscr);
  }

  // The replay chapter, which opens here when it has no room to resume, does not load the extras.
  void ExitRoom() {
    level.FindPlace("rm_extra") ? ClickAndGo("rm_extra") : common().LevelSwitch(MenuEntry::game);
  }
};

}  // namespace

std::unique_ptr<Place> MakeMysteryRoom(Level& level) { return std::make_unique<MysteryRoom>(level); }

}  // namespace qm
