// The extras: two galleries, a music player and the bonus chapter in one frame, and the doors to the reward
// rooms.
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/rules/game_modes.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/dialogs/play_windows.h"
#include "game/shared/level.h"
#include "platform/host.h"

namespace qm {
namespace {

// One frame serves five screens, and current_screen_ says which of them it shows. ChangeScreen
// switches between them, ShowScreen sets up the nodes each one needs, and ShowPage fills in the
// counter and picture. The music screen goes its own way: its pages are tracks, so turning a page
// there means playing another track through BtnMusicPlay. The remaining buttons lead to other
// rooms, save a picture, or start the bonus chapter, for which the locks and the profile decide
// what happens.
constexpr Name kLayers = "assets/levels/menu/rm_extra/layers/";
constexpr Name kAmbience = "common/audio/aud_bonus_env";
constexpr Name kPicture = "spr_extra_window_picture";
constexpr Name kCounter = "txt_extra_play";
constexpr Name kTrackLight = "spr_extra_music_choise_light";
constexpr double kPictureFadeSeconds = 0.4;
constexpr double kTrackFadeSeconds = 0.2;
constexpr double kAmbienceFadeSeconds = 0.5;

struct Screen {
  Name name;
  int MAX_COUNT = 0;  // None for a screen without pages.
  Name picture;       // That of a screen without pages.
  // Counts from 1 and is kept while another screen is shown, so coming back opens the same page.
  int current_number = 1;
};

std::string Track(int number) { return Cat("menu/rm_extra/layers/music/track_", number); }

class Extras : public MenuRoom {
 public:
  explicit Extras(Level& level) : MenuRoom(level, "rm_extra") {}

  void Init() override {
    // The callbacks and current_screen_ hold the addresses of these members, so the screens must
    // stay where they are for as long as the room lives.
    for (Screen* screen : {&wallpapers_, &conceptart_, &music_, &bonus_chapter_, &screensaver_})
      Bind(screen->name, [this, screen] { ChangeScreen(*screen); });
    for (int track = 1; track <= music_.MAX_COUNT; ++track)
      Bind(Cat("music_", track), [this, track] { BtnMusicPlay(track); });
    Bind("play", [this] { BonusChapterPlay(); });
    Bind("change_lft", [this] { ArrowClick(-1); });
    Bind("change_rgt", [this] { ArrowClick(1); });
    Bind("save", [this] { ButtonSaveClick(); });
    Bind("secretroom", [this] { SecretRoomPlay(); });
    Bind("achievements", [this] { ClickAndGo("rm_achievements"); });
    Bind("collectibles", [this] { ClickAndGo("rm_collectibles"); });
    Bind("collectibles_2", [this] { ClickAndGo("rm_collectibles2"); });
    Bind("mainmenu", [this] { ClickAndGo("rm_menu"); });
    dialog().SetMessageRow("saveart", {.left = {"yes", [this] { Save(); }},
                                       .right = {"no", [this] { dialog().CloseMessage(); }}});
    game_modes().RestOnLowEffects(name(), {"anm_extra_back"});
    // The first screen never passes through ChangeScreen, which ignores the one already chosen, so
    // it is set up here.
    ShowScreen();
  }

  void PreOpen() override {
    audio().PlayAudio(AudioChannel::env, kAmbience, /*loop=*/true);
    SetLive("btn_extra_screensaver", host.config.PlatformName() == "pc");
    scene.SetSceneProps("spr_extra_play_lock", {prop::visible = !IsBonusChapterOpen()});
    scene.SetSceneProps("spr_extra_secretroom_lock", {prop::visible = !Bonus().gamewin});
    // Close stopped the track and emptied is_playing_, so this call starts the remembered track
    // again and does not toggle it off.
    if (current_screen_ == &music_) BtnMusicPlay(music_.current_number);
  }

  void Open() override {
    // The mystery room, once open, gets ready while the extras are looked at.
    if (Bonus().gamewin) scene.PreparePictures("rm_mysteryroom");
    // ChangeScreen does this when the page is turned to. Here it covers a return to the room with
    // that page still chosen.
    if (current_screen_ == &bonus_chapter_) ReadyBonusChapter();
  }

  void Close() override {
    audio().StopAudio(AudioChannel::env, kAmbience, kAmbienceFadeSeconds);
    StopTrack();
  }

 private:
  // "save" becomes the button "btn_extra_save" with the glow "spr_extra_save_focus", so the
  // scene's nodes have to keep to this pattern.
  void Bind(Name id, Callback press) {
    BindButton(Cat("btn_extra_", id), Cat("spr_extra_", id, "_focus"), std::move(press));
  }

  void ChangeScreen(Screen& screen) {
    // Without this, a press on the music button while its screen is up would start the track again
    // from the beginning.
    if (&screen == current_screen_) return;
    StopTrack();
    // The mark is found by the old screen's name, so it goes off before current_screen_ moves on.
    scene.SetSceneProps(Cat("spr_extra_", current_screen_->name, "_chosen"), {prop::visible = false});
    current_screen_ = &screen;
    // Comes after the change of current_screen_, because BtnMusicPlay calls ShowPage, which takes
    // its page count from there.
    if (&screen == &music_) BtnMusicPlay(music_.current_number);
    if (&screen == &bonus_chapter_) ReadyBonusChapter();
    ShowScreen();
    dialog().button_click_sound();
  }

  void ShowScreen() {
    const Screen& screen = *current_screen_;
    const bool has_pages = screen.MAX_COUNT > 0;
    const bool is_music = &screen == &music_;
    scene.SetSceneProps(Cat("spr_extra_", screen.name, "_chosen"), {prop::visible = true});
    for (const Name node : {Name("btn_extra_change_lft"), Name("btn_extra_change_rgt"), kCounter})
      SetLive(node, has_pages);
    // Only the two galleries have pages with something to save. Music has pages too, but no
    // picture.
    SetLive("btn_extra_save", has_pages && !is_music);
    SetLive("btn_extra_play", &screen == &bonus_chapter_);
    SetLive("txt_extra_screensaver_help", &screen == &screensaver_);
    SetLive("obj_extra_music_list", is_music);
    SetLive(kPicture, !is_music);
    if (has_pages) {
      ShowPage(screen.current_number);
    } else {
      scene.SetSceneProps(kPicture, {prop::res = Cat(kLayers, screen.picture)});
    }
  }

  // Only shows the page; storing the number is left to the caller. For music just the counter
  // changes, such as "2/3".
  void ShowPage(int number) {
    const Screen& screen = *current_screen_;
    scene.SetSceneProps(kCounter, {prop::text = Cat(number, "/", screen.MAX_COUNT)});
    if (&screen != &music_)
      scene.SetSceneProps(kPicture, {prop::res = Cat(kLayers, screen.name, "/mini/", number)});
  }

  void ArrowClick(int step) {
    const int number = TurnPage(current_screen_->current_number, step, current_screen_->MAX_COUNT);
    // Tracks change at once, without the fade, and BtnMusicPlay stores the number itself.
    if (current_screen_ == &music_) return BtnMusicPlay(number);
    // The lock is held over both fades, 0.8 seconds in all, and the picture changes between them
    // while it is invisible. The callback writes the number into current_screen_, so that must
    // still be the screen on which the arrow was pressed.
    Lock(true);
    Fade(kPicture, 1, 0, kPictureFadeSeconds, [this, number] {
      ShowPage(number);
      current_screen_->current_number = number;
      Fade(kPicture, 0, 1, kPictureFadeSeconds, [this] { Lock(false); });
    });
  }

  // Starts the track, or stops it if it is the one that plays.
  void BtnMusicPlay(int track) {
    // The reward rooms leave the theme playing as their ambience.
    for (const AudioChannel channel : {AudioChannel::env, AudioChannel::mus})
      audio().StopAudio(channel, "common/audio/aud_maintheme_mus", kTrackFadeSeconds);
    // Has to be read before StopTrack empties is_playing_. With track 2 playing, a press on 2
    // gives false and only stops it, while a press on 3 stops 2 and starts 3. With nothing
    // playing, the empty optional differs from any number, so the track starts.
    const bool starts = is_playing_ != track;
    StopTrack();
    music_.current_number = track;
    ShowPage(track);
    if (!starts) return;
    is_playing_ = track;
    ShowTrack(track, true);
    audio().PlayAudio(AudioChannel::mus, Track(track), /*loop=*/true);
  }

  void StopTrack() {
    if (!is_playing_) return;
    audio().StopAudio(AudioChannel::mus, Track(*is_playing_), kTrackFadeSeconds);
    ShowTrack(*is_playing_, false);
    // Reset last, as the sound and the row above are both found through this number.
    is_playing_.reset();
  }

  void ShowTrack(int track, bool playing) {
    scene.SetSceneProps(Cat("spr_extra_stop_", track), {prop::alp = playing ? 1 : 0});
    scene.SetSceneProps(Cat("spr_extra_play_", track), {prop::alp = playing ? 0 : 1});
    // There is one light for the whole list, moved to the height of the track's button.
    scene.SetSceneProps(kTrackLight, {prop::alp = playing ? 1 : 0,
                                      prop::pos_y = scene.Props(Cat("btn_extra_music_", track)).pos_y});
  }

  void ButtonSaveClick() {
    dialog().button_click_sound();
    dialog().ShowMessage("saveart");
  }

  void Save() {
    const Screen& screen = *current_screen_;
    // Exports the full picture and not the preview: page 3 of the wallpapers is shown from
    // "wallpapers/mini/3" but saved from "wallpapers/wallpapers_3".
    if (host.desktop.ExportToUserFolder(
            Cat(kLayers, screen.name, "/", screen.name, "_", screen.current_number))) {
      dialog().CloseMessage();
    } else {
      dialog().ShowMessage("exportfailed");
    }
  }

  const SetCommon& Bonus() const { return profile_data.Set(SetId::ext).common; }

  // The chapter must be in this game's catalog, and then either the main story is won or the bonus
  // chapter has already been begun.
  bool IsBonusChapterOpen() const {
    return level.catalog.levels.contains(LevelId::levelext) &&
           (profile_data.Set(SetId::std).common.gamewin || Bonus().gamestart);
  }

  // The bonus chapter gets ready while its page is read, when Play would start or continue it.
  void ReadyBonusChapter() {
    // Once it is won and not begun again, Play only shows a message, so there is nothing to get
    // ready.
    if (!IsBonusChapterOpen() || (Bonus().gamewin && !Bonus().gamestart)) return;
    ReadyChapterAhead(*this, LevelId::levelext, PlaceOfPlay(Bonus()), "tmr_extra_look_ahead");
  }

  void BonusChapterPlay() {
    if (!IsBonusChapterOpen()) return dialog().ShowMessage("unlockextra");
    // Chosen before the ways on, since neither StartCurrentSet nor ShowNewGame is passed a set.
    profile_data.currentprogress = SetId::ext;
    // Asked before gamewin, so a second run through a chapter already won is continued and not
    // answered with "finishext".
    if (Bonus().gamestart) {
      SelectPointerImage(CURSOR_DEFAULT);
      dialog().StartCurrentSet();
    } else if (Bonus().gamewin) {
      dialog().ShowMessage("finishext", From::pointer);
    } else {
      dialog().ShowNewGame(From::centre);
    }
  }

  void SecretRoomPlay() {
    // The same condition takes the lock picture off this button in PreOpen.
    Bonus().gamewin ? ClickAndGo("rm_mysteryroom") : dialog().ShowMessage("unlocksecret");
  }

  Screen wallpapers_{.name = "wallpapers", .MAX_COUNT = 8};
  Screen conceptart_{.name = "conceptart", .MAX_COUNT = 8};
  Screen music_{.name = "music", .MAX_COUNT = 3};
  Screen bonus_chapter_{.name = "bonus_chapter", .picture = "bonus_level"};
  Screen screensaver_{.name = "screensaver", .picture = "screensaver_back"};
  Screen* current_screen_ = &wallpapers_;
  // The track that sounds now, empty for silence. music_.current_number is separate and outlives
  // the stop.
  std::optional<int> is_playing_;
};

}  // namespace

std::unique_ptr<Place> MakeExtras(Level& level) { return std::make_unique<Extras>(level); }

}  // namespace qm
