#include "platform/desktop/renderer.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "platform/assets/assets_fixture.h"

namespace qm {
namespace {

struct Rendering : testing::Test, AssetsFixture {
  // Draws the nodes, and gives the frame.
  Bitmap Draw(const std::string& nodes, Renderer& renderer) {
    Show(nodes);
    return Redraw(renderer);
  }

  // Shows the nodes, drawing nothing yet.
  void Show(const std::string& nodes) {
    WriteSheet("room/art.svg", R"(
        <symbol id="grey" viewBox="-50 -50 100 100"><path d="M-50-50H50V50H-50Z" fill="#808080"/></symbol>
        <symbol id="flag" viewBox="-50 -50 100 100"><path d="M0-50H50V0H0Z" fill="#fff"/></symbol>)");
    EXPECT_TRUE(Mount("<obj name='all'>" + nodes + "</obj>"));
    scene.SetNodeParent("all", LevelContentRoot);
  }

  // Hands the scene's hints to the renderer, and waits until the view's pictures are ready.
  void ReadyHinted(Renderer& renderer, Name view) {
    renderer.PrepareHinted(scene);
    bool ready = false;
    scene.WhenPicturesReady(view, std::chrono::seconds(10), [&] { ready = true; });
    while (!ready) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      renderer.PrepareHinted(scene);
      scene.Tick(std::chrono::milliseconds(1));
    }
  }

  Bitmap Redraw(Renderer& renderer) const {
    renderer.DrawFrame(scene);
    return renderer.ReadFrame();
  }

  // A picture "slow", 800 by 600, that takes the background a second or so: noise over and over.
  void WriteSlowSheet() const {
    std::string noise;
    std::string filters;
    for (int i = 1; i <= 4; ++i) {
      noise += fmt::format(R"svg(<rect x="-400" y="-300" width="800" height="600" opacity="0.01"
                                 filter="url(#noise{})"/>)svg",
                           i);
      filters += fmt::format(R"(<filter id="noise{0}"><feTurbulence baseFrequency="0.0{0}1" numOctaves="10"/>
                                </filter>)",
                             i);
    }
    WriteSheet("room/slow.art.svg", filters + R"(<symbol id="slow" viewBox="-400 -300 800 600">
                                            <path d="M-400-300H400V300H-400Z" fill="#fff"/>)" +
                                        noise + "</symbol>");
  }
};

int RedAt(const Bitmap& frame, int x, int y) { return static_cast<int>(PixelAt(frame, x, y) >> 16 & 255); }

TEST_F(Rendering, BlendsTintsTurnsAndClips) {
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  const Bitmap frame = Draw(R"(
      <spr res="grey" pos="50 50" alp="0.5"/>
      <spr res="grey" pos="150 50" color="0.25 1 1"/>
      <spr res="grey" pos="250 50"><spr res="grey" blendmode="2" alp="0.5"/></spr>
      <spr res="flag" pos="350 50" ang="1.5708"/>
      <spr res="flag" pos="450 50" scale="1 -1"/>
      <obj pos="550 50" crop="-50 -50 50 100"><spr res="grey" crop="-50 0 100 50"/></obj>
      <obj pos="700 50" scale="2 1"><spr res="flag" ang="0.7854"/></obj>
      <spr res="grey" pos="5000 50"/>)",
                            renderer);
  const struct {
    const char* what;
    int x, y, red;
  } cases[] = {{"alpha", 50, 50, 64},         {"tint", 150, 50, 32},           {"additive", 250, 50, 192},
               {"turned to", 325, 25, 255},   {"turned from", 375, 25, 0},     {"mirrored to", 475, 75, 255},
               {"mirrored from", 475, 25, 0}, {"in both clips", 525, 75, 128}, {"outer clip", 575, 75, 0},
               {"inner clip", 525, 25, 0},    {"sheared to", 750, 15, 255},    {"sheared from", 750, 45, 0}};
  for (const auto& [what, x, y, red] : cases) EXPECT_NEAR(RedAt(frame, x, y), red, 3) << what;
  EXPECT_EQ(renderer.DrawCallCount(), 8) << "what is off the screen is not drawn";
}

TEST_F(Rendering, LetterboxesEitherLayoutAndAppliesGamma) {
  Renderer renderer(assets, 683, 500);
  const Bitmap wide = Draw(R"(<spr res="grey" pos="512 384" scale="300"/>)", renderer);
  EXPECT_EQ(RedAt(wide, 0, 57), 0);
  EXPECT_EQ(RedAt(wide, 0, 58), 128);
  EXPECT_EQ(renderer.PixelToField({0, 58}), (Point{-171, 0}));

  renderer.SetLayoutWidth(kFieldWidth);
  renderer.SetGamma(1.5);
  const Bitmap narrow = Redraw(renderer);
  EXPECT_EQ(RedAt(narrow, 7, 0), 0);
  EXPECT_NEAR(RedAt(narrow, 9, 0), 161, 2);
}

// A frame drawn over the last one where they differ must be the frame drawn whole, pixel for pixel: also
// where a picture is scaled, which the software renderer does from the clip's edge, and where it is turned.
TEST_F(Rendering, RedrawsOnlyWhatChangedAndLeavesNothingStale) {
  Renderer renderer(assets, 683, 384);
  Draw(R"(
      <spr name="moved" res="grey" pos="100 100"/>
      <spr res="flag" pos="300 300" scale="2.37 1.61"/>
      <spr name="turned" res="flag" pos="600 300" ang="0.3"/>
      <obj pos="800 500" crop="-60 -60 120 120"><spr name="cropped" res="grey" scale="1.3"/></obj>)",
       renderer);
  EXPECT_FALSE(renderer.DrawFrame(scene)) << "nothing changed";

  const std::vector<std::function<void()>> changes{
      [&] {
        scene.SetSceneProps("moved", {prop::pos_x = 310.5, prop::pos_y = 250.25});
      },
      [&] {
        scene.SetSceneProps("turned", {prop::ang = 0.9, prop::alp = 0.5});
      },
      [&] {
        scene.SetSceneProps("cropped", {prop::pos_x = 20, prop::visible = false});
      },
      [&] {
        scene.SetSceneProps("cropped", {prop::visible = true, prop::color_r = 0.3});
      },
      [&] { renderer.SetGamma(1.4); },
      [&] { renderer.SetLayoutWidth(kFieldWidth); },
      // Under a gamma the frame is kept apart from what is shown, and without one it is drawn in place.
      [&] {
        renderer.SetGamma(1);
        scene.SetSceneProps("moved", {prop::pos_x = 200});
      },
      [&] { scene.SetSceneProps("turned", {prop::ang = 35}); },
      // What moves over a part of a turned picture draws only that part of it again.
      [&] {
        scene.SetSceneProps("moved", {prop::pos_x = 640, prop::pos_y = 330});
      },
      [&] {
        scene.SetSceneProps("moved", {prop::pos_x = 585, prop::pos_y = 270});
      },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(renderer.DrawFrame(scene));
    Renderer whole(assets, 683, 384);
    whole.SetLayoutWidth(&change >= &changes[5] ? kFieldWidth : kWideLayoutWidth);
    whole.SetGamma(&change == &changes[4] || &change == &changes[5] ? 1.4 : 1);
    EXPECT_TRUE(Redraw(whole).pixels == renderer.ReadFrame().pixels)
        << "after change " << &change - changes.data();
  }
}

// A frame finds each node's picture or text where the frame before found it, and not by its name: whatever
// changes what a node shows, the strings and the window's size included, shows at once, as in a frame that
// a renderer draws for the first time.
TEST_F(Rendering, ShowsAtOnceWhatANodesPictureOrTextBecomes) {
  Write("words/a.txt", "str_sign = OPEN\n");
  Write("later/a.txt", "str_sign = SHUT FOR THE WINTER\n");
  assets.LoadStringTable("assets/words");
  Renderer renderer(assets, 683, 384);
  Draw(R"(
      <spr name="picture" res="grey" pos="150 150"/>
      <spr name="flag" res="flag" pos="150 450" visible="0"/>
      <anim loop="1" pos="400 150"><spr res="grey"><track res="0:grey 0.5:flag"/></spr></anim>
      <text name="sign" text="str_sign" pos="650 400" fontsize="60"/>)",
       renderer);
  const std::string flag = scene.Props("flag").res;

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a picture written", [&] { scene.SetSceneProps("picture", {prop::res = flag}); }},
      {"a clip's next picture", [&] { scene.Tick(std::chrono::milliseconds(600)); }},
      {"a text's colour", [&] { scene.SetSceneProps("sign", {prop::fontcolor_b = 0}); }},
      {"a text's outline", [&] { scene.SetSceneProps("sign", {prop::display_outline = true}); }},
      {"a text's words",
       [&] {
         scene.SetSceneProps("sign", {prop::text = "CLOSED", prop::pos_x = 640});
       }},
      {"a string table loaded",
       [&] {
         scene.SetSceneProps("sign", {prop::text = "str_sign"});
         renderer.DrawFrame(scene);
         assets.LoadStringTable("assets/later");
       }},
      {"the window's scale", [&] { renderer.SetLayoutWidth(kFieldWidth); }},
      {"a picture written back", [&] { scene.SetSceneProps("picture", {prop::res = "assets/room/grey"}); }},
  };
  for (const auto& [what, change] : changes) {
    // The renderer's own memos again, in place of those of the last renderer below.
    renderer.Invalidate();
    renderer.DrawFrame(scene);
    const std::vector<std::uint32_t> before = renderer.ReadFrame().pixels;
    change();
    EXPECT_TRUE(renderer.DrawFrame(scene)) << what;
    Renderer whole(assets, 683, 384);
    whole.SetLayoutWidth(what == "the window's scale" || what == "a picture written back" ? kFieldWidth
                                                                                          : kWideLayoutWidth);
    const std::vector<std::uint32_t> after = renderer.ReadFrame().pixels;
    EXPECT_TRUE(Redraw(whole).pixels == after) << what;
    EXPECT_FALSE(before == after) << what << " changes the frame";
  }
  EXPECT_THAT(Faults(), testing::IsEmpty());
}

// Under what moves, the calls that stay as they were are drawn from one picture of them, and a stretched
// picture from one stretched before: pixel for pixel the frame drawn whole, by calls alone. A change among
// the calls that stay is drawn at once, and they are baked again once they stay.
TEST_F(Rendering, DrawsWhatStaysFromOnePictureAndWhatMovesFromItsStretchWithTheSamePixels) {
  Renderer renderer(assets, 683, 384);
  Draw(R"(
      <spr name="ground" res="grey" pos="512 384" scale="14 8"/>
      <spr name="tinted" res="flag" pos="300 300" scale="2.37 1.61"/>
      <spr res="flag" pos="600 300" ang="0.3"/>
      <obj pos="800 500" crop="-60 -60 120 120"><spr res="grey" scale="1.3"/></obj>
      <spr name="still" res="grey" pos="150 600" alp="0.6"/>
      <spr name="moving" res="flag" pos="100 100" scale="1.6"/>)",
       renderer);
  int frame = 0;
  const auto next_frame = [&] {
    ++frame;
    scene.SetSceneProps("moving",
                        {prop::pos_x = 100 + 31.5 * (frame % 25), prop::pos_y = 100 + 17.25 * (frame % 25)});
    EXPECT_TRUE(renderer.DrawFrame(scene));
    Renderer whole(assets, 683, 384);
    EXPECT_TRUE(Redraw(whole).pixels == renderer.ReadFrame().pixels) << "frame " << frame;
  };
  for (int i = 0; i < 15; ++i) next_frame();
  EXPECT_EQ(renderer.BakedCallCount(), 5);

  const std::vector<std::function<void()>> changes{
      [&] { scene.SetSceneProps("tinted", {prop::color_g = 0.4}); },
      [&] { scene.SetSceneProps("still", {prop::pos_x = 420.5}); },
      [&] { scene.SetSceneProps("ground", {prop::alp = 0.7}); },
  };
  for (const auto& change : changes) {
    change();
    next_frame();
    EXPECT_EQ(renderer.BakedCallCount(), 0) << "frame " << frame;
    for (int i = 0; i < 12; ++i) next_frame();
    EXPECT_EQ(renderer.BakedCallCount(), 5) << "frame " << frame;
  }
}

// A call among those that stay that changes back and forth, as a picture does whose size rounds one way and
// then the other, drops the baked picture twice at most: the next one stops short of it, though that leaves
// it fewer calls than a picture is baked of at first.
TEST_F(Rendering, BakesShortOfACallThatFlickers) {
  Renderer renderer(assets, 683, 384);
  Draw(R"(
      <spr res="grey" pos="512 384" scale="14 8"/>
      <spr res="flag" pos="300 300" scale="2.37 1.61"/>
      <spr name="flickering" res="grey" pos="700 600"/>
      <spr res="flag" pos="600 300" ang="0.3"/>
      <spr res="grey" pos="150 600" alp="0.6"/>
      <spr res="grey" pos="900 200"/>
      <spr name="moving" res="flag" pos="100 100" scale="1.6"/>)",
       renderer);
  std::vector<int> baked;
  for (int frame = 1; frame <= 160; ++frame) {
    scene.SetSceneProps("moving", {prop::pos_x = 100 + 31.5 * (frame % 25)});
    if (frame % 20 == 0) scene.SetSceneProps("flickering", {prop::scale_y = frame % 40 == 0 ? 1 : 1.02});
    EXPECT_TRUE(renderer.DrawFrame(scene));
    baked.push_back(renderer.BakedCallCount());
  }
  Renderer whole(assets, 683, 384);
  EXPECT_TRUE(Redraw(whole).pixels == renderer.ReadFrame().pixels);
  int drops = 0;
  for (std::size_t frame = 1; frame < baked.size(); ++frame)
    drops += baked[frame - 1] > 0 && baked[frame] == 0;
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(baked.back(), 2);
}

// In software a picture is turned by steps that move its corners by less than half a pixel: one that turns
// more slowly is drawn again only as it crosses a step, and one that swings back is drawn as it was.
TEST_F(Rendering, TurnsByStepsTooSmallToSeeAndRedrawsOnlyAtEachStep) {
  Renderer renderer(assets, 683, 384);
  // 100 by 100 pixels, whose corners move by 0.31 pixels in a quarter of a degree.
  const Bitmap first = Draw(R"(<spr name="turned" res="flag" pos="300 300" scale="2" ang="0.3"/>)", renderer);
  const struct {
    const char* what;
    double angle;
    bool redrawn;
  } cases[] = {{"a tenth of a step on", 0.3 + 0.0004, false},
               {"across a step", 0.3 + 0.005, true},
               {"within that step", 0.3 + 0.0055, false},
               {"back", 0.3, true},
               {"a turn that is seen", 0.4, true}};
  for (const auto& [what, angle, redrawn] : cases) {
    scene.SetSceneProps("turned", {prop::ang = angle});
    EXPECT_EQ(renderer.DrawFrame(scene), redrawn) << what;
    Renderer whole(assets, 683, 384);
    EXPECT_TRUE(Redraw(whole).pixels == renderer.ReadFrame().pixels) << what;
  }
  scene.SetSceneProps("turned", {prop::ang = 0.3});
  renderer.DrawFrame(scene);
  EXPECT_TRUE(renderer.ReadFrame().pixels == first.pixels) << "swung back, as it was";
}

TEST_F(Rendering, StaysSharpWhenZoomedAndLeavesNoSeamsInAGrid) {
  Renderer renderer(assets, 1777, 999);
  Draw(R"(<spr res="flag" pos="200 400" scale="4"/>
          <grid name="grid" res="grey" corner="20 20" pos="700.3 400.6" alp="0.5"/>)",
       renderer);
  constexpr double kLines[] = {-101.3, -81.3, 77.7, 97.7};
  std::vector<GridPoint> points;
  points.reserve(16);
  for (int i = 0; i < 16; ++i) points.push_back({i, {kLines[i % 4], kLines[i / 4]}});
  scene.SetGridPoints("grid", points);
  const Bitmap frame = Redraw(renderer);
  const auto red_near = [&](Point field, int right, int down) {
    const Point pixel = renderer.FieldToPixel(field);
    return RedAt(frame, static_cast<int>(pixel.x) + right, static_cast<int>(pixel.y) + down);
  };
  EXPECT_LT(red_near({200, 300}, -2, 0), 5);
  EXPECT_GT(red_near({200, 300}, 2, 0), 250);
  for (int step = -125; step <= 125; ++step) ASSERT_NEAR(red_near({700, 400}, step, step), 64, 2) << step;
}

TEST_F(Rendering, AHintedSubtreeIsRasterisedOnceAheadAndAMissingOneIsHarmless) {
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  // Parked and shrunk to nothing, as a close-up is before its zoom.
  Draw(R"(<spr res="grey" pos="100 100"/></obj>
          <spr name="zz" res="flag" visible="0" scale="0"><spr res="grey" pos="200 0" scale="2"/></spr><obj>)",
       renderer);
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("no_such_node");
  scene.PreparePictures("zz", Point{400, 300});
  renderer.PrepareHinted(scene);
  // Done in the background, with no frame drawn, and the scene hears when, between frames; a lone core does
  // it when the frame needs it.
  bool ready = false;
  scene.WhenPicturesReady("zz", std::chrono::seconds(10), [&] { ready = true; });
  while (!ready) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    renderer.PrepareHinted(scene);
    scene.Tick(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2);

  scene.SetNodeParent("zz", LevelContentRoot);
  scene.SetSceneProps("zz", {prop::visible = true, prop::scale_x = 1, prop::scale_y = 1, prop::pos_x = 400,
                             prop::pos_y = 300});
  const Bitmap frame = Redraw(renderer);
  EXPECT_EQ(RedAt(frame, 425, 275), 255);
  EXPECT_EQ(RedAt(frame, 680, 300), 128);
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2) << "the frame rasterised nothing again";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// What fades or pops into a view as it is played, a glow that is clear or an item shrunk to nothing, is
// readied with it, at its full size; what is hidden is not.
TEST_F(Rendering, AHintReadiesWhatFadesOrGrowsIntoTheView) {
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  Draw(R"(<obj name="view" visible="0"><spr name="glow" res="flag" pos="300 300" scale="2" alp="0"/>
                                       <spr name="item" res="grey" pos="600 300" scale="0"/>
                                       <spr name="hidden" res="grey" pos="800 300" scale="2" visible="0"/></obj>)",
       renderer);
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("view");
  renderer.PrepareHinted(scene);
  bool ready = false;
  scene.WhenPicturesReady("view", std::chrono::seconds(10), [&] { ready = true; });
  while (!ready) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    renderer.PrepareHinted(scene);
    scene.Tick(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2) << "the glow and the item";

  scene.SetSceneProps("view", {prop::visible = true});
  scene.SetSceneProps("glow", {prop::alp = 1});
  scene.SetSceneProps("item", {prop::scale_x = 1, prop::scale_y = 1});
  const Bitmap frame = Redraw(renderer);
  EXPECT_EQ(renderer.PicturesMissed().size(), 0);
  EXPECT_EQ(RedAt(frame, 330, 270), 255);
  EXPECT_EQ(RedAt(frame, 600, 300), 128);
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2) << "the frame rasterised nothing";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// A picture hinted by itself is readied as it is stretched, as a black over the whole screen is.
TEST_F(Rendering, AHintOfAStretchedPictureReadiesItAtItsDrawnSize) {
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  Draw(R"(<spr name="black" res="grey" pos="512 384" scale="10.24 7.68" alp="0"/>)", renderer);
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("black");
  ReadyHinted(renderer, "black");
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 1);

  scene.SetSceneProps("black", {prop::alp = 1});
  const Bitmap frame = Redraw(renderer);
  EXPECT_EQ(renderer.PicturesMissed().size(), 0) << "nothing was left to the frame";
  EXPECT_EQ(RedAt(frame, 20, 20), 128);
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 1) << "the frame rasterised nothing";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// A window's first frame is drawn with what was hinted before it, at the window's size: the game's first
// view is shown whole, with nothing rasterised in the frame.
TEST_F(Rendering, AHintBeforeTheFirstFrameReadiesItsPicturesForTheWindowsSize) {
  Renderer window(assets, 683, 384);
  window.SetLayoutWidth(kFieldWidth);
  window.SetWaitsForPictures(false);
  Show(R"(<spr name="back" res="grey" pos="512 384" scale="4"/><spr res="flag" pos="200 200"/>)");
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("all");
  ReadyHinted(window, "all");
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2);

  window.DrawFrame(scene);
  EXPECT_TRUE(window.FrameIsWhole());
  EXPECT_EQ(window.PicturesMissed().size(), 0);
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2) << "the frame rasterised nothing";
  EXPECT_EQ(RedAt(window.ReadFrame(), 341, 192), 128);
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// An emitter at rest, or not started, has no particles to draw; a hint of its view readies its particle's
// picture at each size that its particles are born or die at, so that the frames that bear them rasterise
// nothing.
TEST_F(Rendering, AHintReadiesTheParticlesThatAnEmitterWillBear) {
  Write("room/effects.xml", R"(<effects><effect id="puffs" res="grey" rate="40" life="5 5" scale="0.2 1"
                                                growth="3"/></effects>)");
  Renderer window(assets, 1024, 768);
  window.SetLayoutWidth(kFieldWidth);
  window.SetWaitsForPictures(false);
  Draw(R"(<obj name="view" visible="0"><partsys name="fx" res="puffs" pos="500 400"/></obj>)", window);
  const int at_rest = assets.RasterisedPictureCount();
  scene.PreparePictures("view");
  ReadyHinted(window, "view");
  const int before = assets.RasterisedPictureCount();
  EXPECT_EQ(before - at_rest, 3) << "one for the sizes up to its own, and one for each doubling beyond it";

  scene.SetSceneProps("view", {prop::visible = true});
  scene.StartEmitter("fx");
  std::vector<std::string> missed;
  for (int frame = 0; frame < 120; ++frame) {
    scene.Tick(std::chrono::milliseconds(33));
    window.DrawFrame(scene);
    for (const PictureSize& picture : window.PicturesMissed())
      missed.push_back(fmt::format("{} {}x{}", picture.res, picture.width, picture.height));
  }
  EXPECT_THAT(missed, testing::IsEmpty());
  EXPECT_EQ(assets.RasterisedPictureCount(), before) << "the frames rasterised nothing";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// What a lasting hint shows now, such as an item flying into its slot, is kept beside the budget with the
// rest of it, and so is readied even while the background already holds more than the budget, as it does
// when it readies the places beyond a room's gates.
TEST_F(Rendering, WhatALastingHintShowsNowIsReadiedWhenTheBackgroundIsOverItsBudget) {
  std::string large;
  std::string far;
  for (int i = 0; i < 5; ++i) {
    large += fmt::format(R"(<symbol id="large{}" viewBox="-500 -500 1000 1000">
                              <path d="M-500-500H500V500H-500Z" fill="#fff"/></symbol>)",
                         i);
    far += fmt::format(R"(<spr res="large{}" scale="4"/>)", i);
  }
  WriteSheet("room/large.art.svg", large);
  Renderer window(assets, 1024, 768);
  window.SetLayoutWidth(kFieldWidth);
  window.SetWaitsForPictures(false);
  Show(R"(<obj name="far" visible="0">)" + far + R"(</obj>
          <obj name="next" visible="0"><spr res="grey" pos="100 100"/></obj>
          <obj name="bar" visible="0"><spr name="item" res="flag" pos="500 700"/></obj>)");
  scene.PreparePictures("far");
  window.PrepareHinted(scene);
  scene.PreparePictures("bar", {}, false, /*lasting=*/true);
  scene.PreparePictures("next");
  ReadyHinted(window, "bar");

  scene.SetSceneProps("bar", {prop::visible = true});
  window.DrawFrame(scene);
  EXPECT_TRUE(window.FrameIsWhole());
  EXPECT_EQ(window.PicturesMissed().size(), 0);
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// In a window a frame never waits for its larger pictures: it is put off, the last one stays, and once they
// are ready it is drawn as a frame that waited for them. A small picture costs less than a frame put off,
// and is rasterised in the frame.
TEST_F(Rendering, AFrameThatDoesNotWaitIsPutOffAndThenDrawnAsIfItHadWaited) {
  Renderer waiting(assets, 1024, 768);
  Renderer window(assets, 1024, 768);
  window.SetWaitsForPictures(false);
  const auto drawn_as_by = [&](Renderer& renderer) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !renderer.FrameIsWhole() && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      renderer.DrawFrame(scene);
    }
    EXPECT_TRUE(renderer.FrameIsWhole());
    return renderer.ReadFrame().pixels;
  };
  const std::vector<std::uint32_t> black = window.ReadFrame().pixels;

  Draw(R"(<spr res="grey" pos="300 300" scale="3"/><spr name="later" res="flag" pos="700 300" visible="0"/>)",
       waiting);
  EXPECT_FALSE(window.DrawFrame(scene));
  EXPECT_FALSE(window.FrameIsWhole());
  EXPECT_EQ(window.ReadFrame().pixels, black);
  const std::vector<std::uint32_t> first = drawn_as_by(window);
  EXPECT_EQ(first, waiting.ReadFrame().pixels);

  // A picture that comes into a frame later, at a size not drawn before, puts that frame off too.
  scene.SetSceneProps("later", {prop::visible = true, prop::scale_x = 3, prop::scale_y = 3});
  EXPECT_FALSE(window.DrawFrame(scene));
  EXPECT_FALSE(window.FrameIsWhole());
  EXPECT_EQ(window.ReadFrame().pixels, first);
  const std::vector<std::uint32_t> later = drawn_as_by(window);
  EXPECT_EQ(later, Redraw(waiting).pixels);
  EXPECT_NE(later, first);

  // But not when it is small.
  scene.SetSceneProps("later", {prop::scale_x = 0.5, prop::scale_y = 0.5});
  EXPECT_TRUE(window.DrawFrame(scene));
  EXPECT_TRUE(window.FrameIsWhole());
  EXPECT_EQ(window.ReadFrame().pixels, Redraw(waiting).pixels);
  EXPECT_NE(window.ReadFrame().pixels, later);
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// However long a picture takes, a window's frames are put off for a while at most: then the frame is drawn
// with what is ready, as if the picture were not there, and the picture comes into the first frame after
// it is ready.
TEST_F(Rendering, AFramePutOffForTooLongIsDrawnWithWhatIsReady) {
  WriteSlowSheet();
  Renderer waiting(assets, 1024, 768);
  waiting.SetLayoutWidth(kFieldWidth);
  const Bitmap without_it = Draw(R"(<spr res="grey" pos="100 100"/>
                                    <spr name="slow" res="slow" pos="600 450" visible="0"/>)",
                                 waiting);
  scene.SetSceneProps("slow", {prop::visible = true});
  Renderer window(assets, 1024, 768);
  window.SetLayoutWidth(kFieldWidth);
  window.SetWaitsForPictures(false);
  const auto ms_since = [](auto start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };

  const auto asked = std::chrono::steady_clock::now();
  bool drawn = false;
  double put_off_ms = 0;
  while (!drawn && ms_since(asked) < 10'000) {
    put_off_ms = ms_since(asked);
    drawn = window.DrawFrame(scene);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GE(put_off_ms, 50);
  ASSERT_FALSE(window.FrameIsWhole()) << "the picture was ready first";
  EXPECT_EQ(window.ReadFrame().pixels, without_it.pixels);

  while (!window.FrameIsWhole() && ms_since(asked) < 60'000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.DrawFrame(scene);
  }
  ASSERT_TRUE(window.FrameIsWhole());
  EXPECT_GT(RedAt(window.ReadFrame(), 600, 450), 200);
  EXPECT_EQ(RedAt(window.ReadFrame(), 100, 100), 128);
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// A close-up that shows a picture of its room, hinted while the room's bitmap of it is still being
// rasterised, has the steps of its zoom made from that bitmap.
TEST_F(Rendering, AGrowingHintOfAPictureAlreadyUnderWayReadiesEachStepOfTheZoom) {
  WriteSlowSheet();
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  Draw(R"(<spr name="room" res="slow" pos="512 384" visible="0"/>
          <spr name="zz" res="slow" visible="0" scale="0"/>)",
       renderer);
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("room");
  renderer.PrepareHinted(scene);
  scene.PreparePictures("zz", Point{512, 384}, true);
  renderer.PrepareHinted(scene);
  bool ready = false;
  scene.WhenPicturesReady("zz", std::chrono::seconds(60), [&] { ready = true; });
  while (!ready) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    renderer.PrepareHinted(scene);
    scene.Tick(std::chrono::milliseconds(5));
  }

  scene.SetNodeParent("zz", LevelContentRoot);
  for (const double scale : {0.1, 0.2, 0.45, 1.0}) {
    scene.SetSceneProps("zz", {prop::visible = true, prop::scale_x = scale, prop::scale_y = scale});
    Redraw(renderer);
    EXPECT_EQ(assets.RasterisedPictureCount(), before + 1) << "at scale " << scale;
  }
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// A close-up grows from nothing to its full size, through every zoom step of its pictures: those below the
// picture's own size come from one bitmap, and one drawn enlarged in the close-up passes through them too.
TEST_F(Rendering, AGrowingHintReadiesEachStepOfTheZoom) {
  Show(R"(<obj name="zz_1" visible="0" scale="0"><spr res="flag"/></obj>
          <obj name="zz_2" visible="0" scale="0"><obj scale="1.6"><spr res="flag"/></obj></obj>)");
  for (const auto& [close_up, bitmaps] : {std::pair{"zz_1", 1}, std::pair{"zz_2", 2}}) {
    Renderer renderer(assets, 1024, 768);
    renderer.SetLayoutWidth(kFieldWidth);
    Redraw(renderer);
    const int before = assets.RasterisedPictureCount();
    scene.PreparePictures(close_up, Point{400, 300}, true);
    ReadyHinted(renderer, close_up);
    EXPECT_EQ(assets.RasterisedPictureCount(), before + bitmaps) << close_up;

    scene.SetNodeParent(close_up, LevelContentRoot);
    for (const double scale : {0.05, 0.2, 0.45, 0.7, 1.0}) {
      scene.SetSceneProps(close_up, {prop::visible = true, prop::scale_x = scale, prop::scale_y = scale});
      Redraw(renderer);
      EXPECT_EQ(assets.RasterisedPictureCount(), before + bitmaps) << close_up << " at scale " << scale;
    }
    scene.SetSceneProps(close_up, {prop::visible = false});
  }
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// Pictures readied ahead take only the budget's room: they never push out what the last frame drew, only what
// has gone undrawn since. The latest hint is readied whole.
TEST_F(Rendering, PicturesReadiedAheadKeepToTheBudget) {
  std::string sheet;
  for (int i = 1; i <= 5; ++i) {
    // 11.4 MB each at this size, where the budget is 50.4 MB: four fit and five do not.
    sheet += fmt::format(R"(<symbol id="big{}" viewBox="-845 -845 1690 1690"><path d="M-845-845H845V845H-845Z"
                            fill="#808080"/></symbol>)",
                         i);
  }
  WriteSheet("room/big.art.svg", sheet);
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  Draw(R"(<obj name="shown"><spr res="big1"/><spr res="big2"/><spr res="big3"/></obj>
          <obj name="ahead" visible="0"><spr res="big4"/><spr res="big5"/></obj>
          <spr name="soon" res="grey" visible="0"/>)",
       renderer);
  const int drawn = assets.RasterisedPictureCount();
  const auto ready_ahead = [&] {
    scene.PreparePictures("ahead");
    scene.PreparePictures("soon");
    renderer.PrepareHinted(scene);
  };

  ready_ahead();
  EXPECT_EQ(renderer.PicturesReadying(), 2) << "the latest, and room for one beside the frame's three";
  Redraw(renderer);

  scene.SetSceneProps("shown", {prop::visible = false});
  Redraw(renderer);
  Redraw(renderer);
  const int before = renderer.PicturesReadying();
  ready_ahead();
  EXPECT_EQ(renderer.PicturesReadying(), before + 1) << "the undrawn ones make room for the other";

  scene.SetSceneProps("ahead", {prop::visible = true});
  scene.SetSceneProps("soon", {prop::visible = true});
  Redraw(renderer);
  EXPECT_EQ(assets.RasterisedPictureCount(), drawn + 3)
      << "each picture was rasterised once: the frame's own were kept, and what was readied was used";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// The interface is hinted once, hidden dialogs and all, and stays ready however many views go by.
TEST_F(Rendering, ALastingHintReadiesWhatIsHiddenAndKeepsItPastTheBudget) {
  std::string sheet;
  for (int i = 1; i <= 5; ++i) {
    // 11.4 MB each, against a budget of 50.4 MB.
    sheet += fmt::format(R"(<symbol id="big{}" viewBox="-845 -845 1690 1690"><path d="M-845-845H845V845H-845Z"
                            fill="#808080"/></symbol>)",
                         i);
  }
  WriteSheet("room/big.art.svg", sheet);
  Renderer renderer(assets, 1024, 768);
  renderer.SetLayoutWidth(kFieldWidth);
  std::string views;
  for (int i = 1; i <= 5; ++i) views += fmt::format(R"(<spr name="view{0}" res="big{0}" visible="0"/>)", i);
  Draw(R"(<obj name="hud"><spr name="dialog" res="grey" pos="512 384" visible="0"/>
                          <spr name="clear" res="flag" pos="512 384" alp="0"/></obj>)" +
           views,
       renderer);
  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("hud", {}, false, /*lasting=*/true);
  renderer.PrepareHinted(scene);
  // Each frame takes what is done, so that they are the longest undrawn.
  while (renderer.PicturesReadying() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Redraw(renderer);
  }

  for (int i = 1; i <= 5; ++i) {
    scene.SetSceneProps(fmt::format("view{}", i), {prop::visible = true});
    Redraw(renderer);
    scene.SetSceneProps(fmt::format("view{}", i), {prop::visible = false});
  }
  scene.SetSceneProps("dialog", {prop::visible = true});
  scene.SetSceneProps("clear", {prop::alp = 1});
  const Bitmap frame = Redraw(renderer);
  EXPECT_EQ(RedAt(frame, 530, 360), 255);
  EXPECT_EQ(RedAt(frame, 480, 400), 128);
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 2 + 5) << "the views', and the hud's once, ahead";
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

// The interface is hinted as a level starts, while its first frames are still put off for the place's
// pictures: what it shows is readied at once, and is what a wait for it waits for, so that the frame that
// shows it rasterises nothing of it; its hidden dialogs follow once a frame has been drawn whole, also one
// that waits beyond the screen's edge to slide in.
TEST_F(Rendering, ALastingHintReadiesWhatItShowsAtOnceAndWhatIsHiddenOnceAFrameIsWhole) {
  WriteSlowSheet();
  // Larger than a frame rasterises itself.
  WriteSheet("room/bar.art.svg", R"(<symbol id="bar" viewBox="-200 -150 400 300">
                                      <path d="M-200-150H200V150H-200Z" fill="#fff"/></symbol>)");
  Renderer window(assets, 1024, 768);
  window.SetLayoutWidth(kFieldWidth);
  window.SetWaitsForPictures(false);
  Draw(R"(<spr name="place" res="slow" pos="512 384"/>
          <obj name="hud" visible="0"><spr res="bar" pos="300 600"/>
                                      <spr name="dialog" res="grey" pos="800 -100" visible="0"/></obj>)",
       window);
  ASSERT_FALSE(window.FrameIsWhole()) << "the place was ready at once";
  const auto missed = [&] {
    std::vector<std::string> names;
    for (const PictureSize& picture : window.PicturesMissed()) names.push_back(picture.res);
    return names;
  };

  const int before = assets.RasterisedPictureCount();
  scene.PreparePictures("hud", {}, false, /*lasting=*/true);
  window.PrepareHinted(scene);
  bool ready = false;
  scene.WhenPicturesReady("hud", std::chrono::seconds(10), [&] { ready = true; });
  while (!ready) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    window.PrepareHinted(scene);
    scene.Tick(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(assets.RasterisedPictureCount(), before + 1)
      << "the bar, and neither the place nor the dialog yet";
  scene.SetSceneProps("hud", {prop::visible = true});
  window.DrawFrame(scene);
  EXPECT_EQ(missed(), std::vector<std::string>{"assets/room/slow"});

  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !window.FrameIsWhole() && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.DrawFrame(scene);
  }
  ASSERT_TRUE(window.FrameIsWhole());
  window.PrepareHinted(scene);
  while (window.PicturesReadying() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    window.DrawFrame(scene);
  }
  scene.SetSceneProps("dialog", {prop::visible = true, prop::pos_y = 200});
  window.DrawFrame(scene);
  EXPECT_TRUE(window.FrameIsWhole());
  EXPECT_EQ(missed(), std::vector<std::string>{});
  EXPECT_EQ(RedAt(window.ReadFrame(), 800, 200), 128);
  EXPECT_EQ(RedAt(window.ReadFrame(), 300, 600), 255);
  EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

}  // namespace
}  // namespace qm
