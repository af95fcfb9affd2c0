// The frame loop in a real window, worked from outside by xdotool. CTest gives it a screen with xvfb-run.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <regex>

#include "platform/assets/assets.h"
#include "platform/desktop/frame_loop.h"
#include "platform/messages.h"
#include "playtest/player.h"
#include "playtest/scene_viewer.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr Duration kPatience = 60s;

// The test scene, which runs `each_tick` and gives up when the test takes too long.
class WatchedScene : public SceneViewer {
 public:
  WatchedScene(Host& host, Callback each_tick)
      : SceneViewer(host, {.folder = "assets/playtest", .node = "rm_playtest"}),
        host_(host),
        each_tick_(std::move(each_tick)) {}

  void Tick(Duration step) override {
    SceneViewer::Tick(step);
    each_tick_();
    elapsed_ += step;
    if (elapsed_ > kPatience) host_.ExitApplication(EXIT_FAILURE);
  }

 private:
  Host& host_;
  Callback each_tick_;
  Duration elapsed_{};
};

class WindowTest : public testing::Test {
 protected:
  // `prepare` gets the scene before the first frame.
  int Run(const std::function<void(Scene&)>& prepare, const Callback& each_tick) {
    return RunWindow(host, [&](Host&) {
      auto application = std::make_unique<WatchedScene>(host, each_tick);
      prepare(application->CurrentScene());
      return application;
    });
  }

  TempDir dir;
  Host host{MakeHostOptions({}, dir)};
};

TEST_F(WindowTest, ShowsTheSceneAndTakesADragAndTyping) {
  // At this size a pixel is half a unit, and the picture lies between bars of 108 pixels.
  const auto pointer_to = [](Point field) {
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} sleep 0.2", (field.x + 171) / 2,
                       field.y / 2 + 108);
  };
  const std::string hands = fmt::format(
      "xdotool search --sync --name Quillmark windowsize --sync %1 683 600 windowfocus --sync %1 sleep 1 "
      "{} mousedown 1 {} {} mouseup 1 && xdotool key N i b x BackSpace Return",
      pointer_to({200, 480}), pointer_to({500, 400}), pointer_to({800, 480}));
  std::future<int> hands_done;
  std::string typed;
  Point dropped_at;

  const Subscription on_saved = host.bus.BusSubscribe<ScreenshotSavedEvent>([&] { host.ExitApplication(); });
  const auto prepare = [&](Scene& scene) {
    scene.SetSceneProps(
        "spr_ball", {prop::event_dragdrop = [&] {
          dropped_at = scene.GetNodePosition("spr_ball");
          scene.SetSceneProps("spr_ball", {prop::pos_x = dropped_at.x, prop::pos_y = dropped_at.y});
        }});
    scene.SetSceneProps("txt_entry", {prop::trg_enter = [&] {
                          typed = scene.Props("txt_entry").text;
                          host.bus.BusSend(TakeScreenshotCommand{});
                        }});
    hands_done = std::async(std::launch::async, [&] { return std::system(hands.c_str()); });
  };
  ASSERT_EQ(Run(prepare, [] {}), EXIT_SUCCESS);
  EXPECT_EQ(hands_done.get(), 0);

  EXPECT_NEAR(dropped_at.x, 800, 3);
  EXPECT_NEAR(dropped_at.y, 480, 3);
  EXPECT_EQ(typed, "Nib");
  EXPECT_THAT(host.diagnostics.ContentFaults(), testing::IsEmpty());

  // The screenshot is read back as an asset.
  const std::filesystem::path screenshot = *std::filesystem::directory_iterator(dir / "documents/Quillmark");
  std::filesystem::create_directory(dir / "assets");
  std::filesystem::copy_file(screenshot, dir / "assets/screen.png");
  const Bitmap screen = Assets({dir.path()}, host.diagnostics).RasterisePicture("assets/screen", 683, 600);
  ASSERT_FALSE(screen.empty());
  const auto colour = [&](int x, int y) { return screen.pixels[y * screen.width + x] & 0xFFFFFF; };
  EXPECT_EQ(colour(340, 50), 0x000000) << "the bar";
  EXPECT_EQ(colour(185, 348), 0x203050) << "where the ball was";
  EXPECT_EQ(colour(485, 348), 0xFF0000) << "where the ball is";
}

// The start-up's figures, which the log gives, and the flag that makes them measurable from outside.
TEST(WindowTimesTest, LogsTheFirstFrameAndALevelAskedForAndCanQuitAfterIt) {
  const auto test_began = std::chrono::steady_clock::now();
  std::vector<std::string> log;
  TempDir dir;
  Host host(MakeHostOptions({.config = {{"display.quit_after_first_frame", "1"}},
                             .log = [&](std::string_view line) { log.emplace_back(line); }},
                            dir));
  int ticks = 0;
  const int status = RunWindow(host, [&](Host&) {
    return std::make_unique<WatchedScene>(host, [&] {
      if (++ticks == 1) host.bus.BusSend(LoadingScreenCommand{.visible = true});
    });
  });
  EXPECT_EQ(status, EXIT_SUCCESS);
  // The first frames are put off until their pictures are rasterised, and the first drawn whole ends it.
  EXPECT_GE(ticks, 1);

  const auto seconds_in = [&](std::string_view pattern) {
    for (const std::string& line : log) {
      if (std::smatch match; std::regex_match(line, match, std::regex(std::string(pattern))))
        return std::stod(match[1]);
    }
    ADD_FAILURE() << "No line like " << pattern;
    return -1.0;
  };
  // The process began before the test did, and not long before; the kernel counts its start in hundredths.
  const std::chrono::duration<double> test_time = std::chrono::steady_clock::now() - test_began;
  const double since_start = seconds_in(R"(First frame shown (\d+\.\d\d) s after the start)");
  EXPECT_GE(since_start, test_time.count() - 0.02);
  EXPECT_LT(since_start, std::chrono::duration<double>(kPatience).count());
  EXPECT_LT(seconds_in(R"(Level shown (\d+\.\d\d) s after it was asked for)"), test_time.count() + 0.01);
}

// While the vane turns, the frames come at the refresh rate (60 Hz under Xvfb), and no faster. Once nothing
// moves, the loop sleeps until the next timer is due, and wakes for it on time.
TEST_F(WindowTest, PacesToTheRefreshRateAndSleepsOnAStillScreen) {
  using WallClock = std::chrono::steady_clock;
  constexpr auto kTurning = 2s;
  constexpr auto kStill = 1500ms;
  std::optional<WallClock::time_point> first_tick;
  std::optional<WallClock::time_point> stilled;
  int turning_ticks = 0;
  int still_ticks = 0;
  std::chrono::duration<double> late{};
  Scene* shown = nullptr;
  const auto prepare = [&](Scene& scene) {
    shown = &scene;
    scene.CreateSceneNode("tmr_still", NodeKind::timer);
    scene.SetNodeParent("tmr_still", LevelContentRoot);
    scene.SetSceneProps("tmr_still", {prop::endtrig = [&] {
                          late = WallClock::now() - (*stilled + kStill);
                          host.ExitApplication();
                        }});
  };
  const auto each_tick = [&] {
    const WallClock::time_point now = WallClock::now();
    if (stilled) return void(++still_ticks);
    if (now - first_tick.value_or(now) < kTurning) {
      if (!first_tick) first_tick = now;
      return void(++turning_ticks);
    }
    shown->SetSceneProps("rm_playtest", {prop::visible = false});
    shown->SetSceneProps("tmr_still",
                         {prop::time = std::chrono::duration<double>(kStill).count(), prop::playing = true});
    stilled = now;
  };
  ASSERT_EQ(Run(prepare, each_tick), EXIT_SUCCESS);
  EXPECT_LE(turning_ticks, 121);
  EXPECT_GE(turning_ticks, 60) << "less than half the refresh rate";
  EXPECT_LE(still_ticks, 3);
  EXPECT_GE(late.count(), 0);
  EXPECT_LT(late.count(), 0.05);
}

class SignalTest : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(SignalTest, ClosesTheApplicationInGoodOrder) {
  std::signal(GetParam(), SIG_DFL);  // A shell's background job is born ignoring SIGINT.
  int closings = 0;
  const Subscription on_closing = host.bus.BusSubscribe<AppClosingEvent>([&] { ++closings; });
  EXPECT_EQ(Run([](Scene&) {}, [&] { kill(getpid(), GetParam()); }), EXIT_SUCCESS);
  EXPECT_EQ(closings, 1);
}

INSTANTIATE_TEST_SUITE_P(Window, SignalTest, testing::Values(SIGTERM, SIGINT));

}  // namespace
}  // namespace qm
