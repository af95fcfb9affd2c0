// Three slides of what is to come, and the question how the player likes the game.
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/places.h"
#include "game/rules/port.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

// Shows three small slides on a shelf, enlarges the one that is pressed, and lets the arrows swap
// slides while one is enlarged. ScreenDown toggles between the shelf and the enlarged view, and
// ArrowDown changes the slide without leaving that view. Both are ignored while animating_ is set;
// they set it first and leave it to the end of one chosen tween to clear it. The other buttons
// lead back to the menu, two of them after opening the rating page or the feedback form.
constexpr Name kBackdrop = "spr_sequel_screen_black";
constexpr Name kControls = "obj_sequel_btn_screen_hub";
constexpr Name kMarkers = "spr_sequel_circles";
constexpr Name kMarker = "spr_sequel_circle";

struct Slide {
  Name node;
  Point rest;
  // The depth on the shelf, which PutBack restores after Raise has lifted the slide to kEnlargedZ.
  double z;
  double marker_x;
};

constexpr int kSlideCount = 3;
constexpr Slide kSlides[kSlideCount] = {{"spr_sequel_screen_1", {230, 640}, 3, -48},
                                        {"spr_sequel_screen_2", {230, 400}, 2, 0},
                                        {"spr_sequel_screen_3", {230, 160}, 1, 47}};
constexpr Point kCentre{512, 384};
constexpr double kRestScale = 0.3;
constexpr double kArrivalScale = 0.4;
constexpr double kEnlargedZ = 11;
constexpr double kBackdropAlpha = 0.6;
constexpr double kBackdropSeconds = 0.2;
constexpr double kZoomSeconds = 0.3;
constexpr double kLeaveDistance = 1100;
constexpr double kLeaveSeconds = 1;
constexpr double kTurnSeconds = 1.3;

class SneakPeek : public MenuRoom {
 public:
  explicit SneakPeek(Level& level) : MenuRoom(level, "rm_sequel") {}

  void Init() override {
    scene.SetSceneProps("txt_sequel_text",
                        {prop::text = Cat(host.assets.LookupString("str_sequel_text_1"), " \"",
                                          host.assets.LookupString("str_window_title"), "\"?")});
    for (int number = 1; number <= kSlideCount; ++number) {
      const Name slide = kSlides[number - 1].node;
      OnPress(slide, [this, number] { ScreenDown(number); });
      OnHover(
          slide, [this] { SelectPointerImage(CURSOR_LOUPE); },
          [this] { SelectPointerImage(CURSOR_DEFAULT); });
    }
    // ScreenDown gives the backdrop input when a slide is enlarged and takes it away on shrinking,
    // so this press closes the slide.
    OnPress(kBackdrop, [this] { ScreenDown(screen_curr_); });
    Bind("lft", [this] { ArrowDown(-1); });
    Bind("rgt", [this] { ArrowDown(1); });
    Bind("back", [this] { ClickAndGo("rm_menu"); });
    Bind("rate", [this] {
      host.phone.OpenRatingPage();
      ClickAndGo("rm_menu");
    });
    Bind("feedback", [this] {
      host.phone.OpenFeedbackForm();
      ClickAndGo("rm_menu");
    });
  }

 private:
  void Bind(Name id, Callback press) {
    BindButton(Cat("btn_sequel_", id), Cat("spr_sequel_", id, "_focus"), std::move(press));
  }

  const Slide& Current() const { return kSlides[screen_curr_ - 1]; }

  // Flips enlarged_ first, and all that follows reads the new value. Pressing slide 2 on the shelf
  // makes it current, dims the backdrop to 0.6 and shows the markers. The next call ignores its
  // number, so the slide that is up is the one that shrinks.
  void ScreenDown(int number) {
    if (animating_) return;
    animating_ = true;
    dialog().button_click_sound();
    port().TapDown();
    enlarged_ = !enlarged_;
    if (enlarged_) screen_curr_ = number;
    scene.SetSceneProps(kBackdrop, {prop::input = enlarged_});
    SetLive(kControls, enlarged_);
    FadeTo(kBackdrop, enlarged_ ? kBackdropAlpha : 0, kBackdropSeconds);
    // This fade takes as long as the slide's zoom, 0.3 seconds, so its end can release the
    // presses.
    FadeTo(kMarkers, enlarged_ ? 1 : 0, kZoomSeconds, [this] { animating_ = false; });
    enlarged_ ? Enlarge(Current()) : Shrink(Current());
  }

  void Enlarge(const Slide& slide) {
    // The controls stay invisible for 0.1 seconds and are fully shown at 0.4, shortly after the
    // zoom is done.
    scene.TweenProperty(kControls, Channel::alp, {{0, kLinear, 0}, {0.1, kLinear, 0}, {0.4, kLinear, 1}});
    scene.SetSceneProps(kMarker, {prop::pos_x = slide.marker_x});
    Raise(slide);
    Scale(slide, kRestScale, 1, kZoomSeconds);
  }

  void Shrink(const Slide& slide) {
    // The depth is restored only at the end, which keeps the slide at its raised depth while it
    // shrinks.
    Move(slide, kCentre, slide.rest, kZoomSeconds, [this, &slide] { PutBack(slide); });
    Scale(slide, 1, kRestScale, kZoomSeconds);
  }

  void ArrowDown(int way) {
    if (animating_) return;
    animating_ = true;
    dialog().button_click_sound();
    port().TapDown(kTurnSeconds);
    // Taken before screen_curr_ changes. It refers to an entry of kSlides, so the callback can
    // still put back the right slide after the turn.
    const Slide& old = Current();
    // With way 1 the slide moves from x 512 to 1612, and with -1 to -588. Once there it returns to
    // its place on the shelf.
    Move(old, kCentre, {kCentre.x + kLeaveDistance * way, kCentre.y}, kLeaveSeconds,
         [this, &old] { PutBack(old); });
    Scale(old, 1, kRestScale, kLeaveSeconds);

    screen_curr_ = TurnPage(screen_curr_, way, kSlideCount);
    // The marker moves while it is invisible: it fades out for 0.3 seconds, jumps to the new
    // slide's x and fades in for 0.7. By then Current() is already the new slide.
    Fade(kMarker, 1, 0, kZoomSeconds, [this] {
      scene.SetSceneProps(kMarker, {prop::pos_x = Current().marker_x});
      FadeTo(kMarker, 1, kLeaveSeconds - kZoomSeconds, {}, kEaseBoth);
    });
    scene.TweenProperty(kControls, Channel::alp,
                        {{0, kLinear, 1},
                         {kZoomSeconds, kLinear, 0},
                         {kLeaveSeconds, kLinear, 0},
                         {kTurnSeconds, kLinear, 1}});
    Raise(Current());
    // The new slide reaches the centre in 0.3 seconds but grows for 1.3. This is the last tween of
    // the turn to end, together with that of the controls, so it is the one that clears
    // animating_.
    Scale(Current(), kArrivalScale, 1, kTurnSeconds, [this] { animating_ = false; });
  }

  void Raise(const Slide& slide) {
    scene.SetSceneProps(slide.node, {prop::pos_z = kEnlargedZ});
    Move(slide, slide.rest, kCentre, kZoomSeconds);
  }

  // Restores position and depth but not scale, so callers run a tween to kRestScale alongside.
  void PutBack(const Slide& slide) {
    scene.SetSceneProps(slide.node,
                        {prop::pos_x = slide.rest.x, prop::pos_y = slide.rest.y, prop::pos_z = slide.z});
  }

  void Move(const Slide& slide, Point from, Point to, double seconds, Callback end = {}) {
    scene.TweenProperty(slide.node, Channel::pos_xy,
                        {{0, kEaseBoth, from.x, from.y}, {seconds, kEaseBoth, to.x, to.y}}, std::move(end));
  }

  void Scale(const Slide& slide, double from, double to, double seconds, Callback end = {}) {
    scene.TweenProperty(slide.node, Channel::scale_xy,
                        {{0, kEaseBoth, from, from}, {seconds, kEaseBoth, to, to}}, std::move(end));
  }

  // Counts from 1, as the slide numbers do. Current() subtracts one to index kSlides.
  int screen_curr_ = 1;
  bool enlarged_ = false;
  bool animating_ = false;
};

}  // namespace

std::unique_ptr<Place> MakeSneakPeek(Level& level) { return std::make_unique<SneakPeek>(level); }

}  // namespace qm
