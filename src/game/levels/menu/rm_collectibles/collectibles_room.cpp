// The cabinet of the clockwork menagerie. An animal that has been found can be taken down and looked at.
#include "game/levels/menu/reward_room.h"
#include "game/rules/audio.h"
#include "game/shared/interface/hover_glow.h"

namespace qm {
namespace {

// The shelves are tinted on opening by what the profile says has been found, and only found
// animals take input. Hovering one shows its name in a popup, and pressing it fades in a large
// view with its own sound. The large view's state is current_item_: it is set when the fade-in
// ends and cleared when the fade-out ends, so null means that no item is fully in view. Close
// drops the view at once, without a fade.
struct Item {
  std::string_view key;  // "<shelf>_<place on it>"
  double view_y = 0;     // Of its picture in the large view.
};

constexpr Item kItems[] = {{"1_1", 250}, {"1_2", 250}, {"1_3", 250}, {"2_1", 265},
                           {"2_2", 260}, {"2_3", 275}, {"3_1", 260}, {"3_2", 260},
                           {"3_3", 260}, {"4_1", 250}, {"4_2", 250}, {"4_3", 250}};

constexpr Name kView = "obj_collectibles_screen";
constexpr Name kBackdrop = "spr_collectibles_black_back";
constexpr Name kLargePicture = "vid_collectiles_current_item";
constexpr Name kLargeArea = "spr_collectibles_current";
constexpr double kViewFadeSeconds = 0.3;
constexpr GridLayout kGrid{.corner = {51, 25}, .mid = {8, 4}};

std::string OnShelf(const Item& item) { return Cat("vid_collectibles_collect_", item.key); }
std::string SoundOf(const Item& item) { return Cat("common/audio/aud_collect_", item.key, "_env"); }

class CollectiblesRoom : public RewardRoom {
 public:
  explicit CollectiblesRoom(Level& level) : RewardRoom(level, "rm_collectibles") {}

  void Init() override {
    RewardRoom::Init();
    const Callback hide_name = [this] { InfoHide(); };
    // The callbacks keep a reference to the item. That holds because kItems has static storage;
    // items built inside Init would be gone by the time of a press.
    for (const Item& item : kItems) {
      OnHover(
          OnShelf(item), [this, &item] { InfoShow(item, OnShelf(item)); }, hide_name);
      OnPress(OnShelf(item), [this, &item] { ShowItem(item); });
    }
    OnHover(
        kLargeArea,
        [this] {
          // While the view is still fading in there is no current item, and no name is shown.
          if (current_item_) InfoShow(*current_item_, kLargePicture);
        },
        hide_name);
    HoverCursor(kBackdrop, CURSOR_DOWN);
    // A press on the picture closes the view just as one beside it does.
    for (const Name area : {kBackdrop, kLargeArea}) OnPress(area, [this] { HideItem(); });
    OnPress("obj_collectibles_btn_close", [this] { GoBack(); });
    HoverGlow{.focus = "anm_collectibles_btn_close_focus", .cursor = CURSOR_DOWN}.Bind(
        *this, "obj_collectibles_btn_close");
  }

  void PreOpen() override {
    RewardRoom::PreOpen();
    for (const Item& item : kItems) {
      // The fourth shelf belongs to the other set: "4_2" is looked up in ext, "1_2" in std, both
      // as "get_collect_item_" and the key.
      const SetId set = item.key.starts_with('4') ? SetId::ext : SetId::std;
      const bool taken = profile_data.Set(set).IsDone(Cat("get_collect_item_", item.key));
      // An animal not yet found stays on the shelf as a dark, half transparent shape without
      // input, and its "_light" node is shown instead.
      const double shade = taken ? 1 : 0.1;
      scene.SetSceneProps(OnShelf(item),
                          {prop::input = taken, prop::alp = taken ? 1 : 0.5, prop::color_r = shade,
                           prop::color_g = shade, prop::color_b = shade});
      scene.SetSceneProps(Cat("spr_collectibles_collect_", item.key, "_light"), {prop::alp = taken ? 0 : 1});
    }
    audio().EnvPlay({"common/audio/aud_maintheme_mus"}, 0.5);
  }

  void Close() override {
    // The sound's name comes from the current item, so it has to be stopped before ClearView
    // forgets which one it was.
    if (current_item_) audio().StopAudio(AudioChannel::env, SoundOf(*current_item_));
    ClearView();
    RewardRoom::Close();
  }

 private:
  void ShowItem(const Item& item) {
    const std::string pictures = Cat("assets/levels/menu/rm_collectibles/layers/collect_", item.key);
    Lock(true);
    scene.SetScenePropsBatch(
        {{"spr_collectibles_text_current_item", {prop::res = pictures + "_text"}},
         {kLargePicture,
          {prop::res = pictures + "_big", prop::pos_x = kFieldCentre.x, prop::pos_y = item.view_y}}});
    PlaySfx("common/audio/aud_open_zz");
    Fade(kView, 0, 1, kViewFadeSeconds, [this, &item] {
      // Set only now that the fade is over, so a HideItem before this point does nothing.
      current_item_ = &item;
      Lock(false);
      audio().PlayAudio(AudioChannel::env, SoundOf(item), false, 1);
      scene.SetSceneProps(kView, {prop::input = true});
    });
  }

  void HideItem() {
    // Both closing areas lead here, and without an open item there is no sound to name and nothing
    // to fade.
    if (!current_item_) return;
    Lock(true);
    audio().StopAudio(AudioChannel::env, SoundOf(*current_item_));
    PlaySfx("common/audio/aud_close_zz");
    Fade(kView, 1, 0, kViewFadeSeconds, [this] {
      ClearView();
      Lock(false);
    });
  }

  // Ends the fade-out and also serves Close, so the room opens next time with the view shut.
  void ClearView() {
    current_item_ = nullptr;
    scene.SetSceneProps(kView, {prop::alp = 0, prop::input = false});
  }

  // The name sits on the top edge of the item's picture.
  void InfoShow(const Item& item, Name picture) {
    constexpr Name kTitle = "txt_collectibles_window_title";
    constexpr double kMargin = 25;
    scene.SetSceneProps(kTitle, {prop::text = Cat("str_collectibles_name_", item.key)});
    // Measured after the text is set. A name 180 by 30 gets a frame of 205 by 55.
    const Size size{scene.DrawSize(kTitle).w + kMargin, scene.DrawSize(kTitle).h + kMargin};
    FrameGridSet(scene, "collectibles_window", kGrid, size);
    const NodeProps& at = scene.Props(picture);
    // A picture 200 high at y 260 puts the popup's centre at y 160, before KeepOnScreen has its
    // say.
    ShowPopup(KeepOnScreen({at.pos_x, at.pos_y - scene.DrawSize(picture).h / 2}, size));
  }

  const Item* current_item_ = nullptr;  // In the large view.
};

}  // namespace

std::unique_ptr<Place> MakeCollectiblesRoom(Level& level) {
  return std::make_unique<CollectiblesRoom>(level);
}

}  // namespace qm
