/*
 * Checks how pictures and effects are found, drawn and reported, on small sheets that each test
 * writes into its own temporary folder. A resource path is looked up through the sheets, drawn to
 * a bitmap, and compared pixel by pixel or through its opaque points. Bad content does not stop a
 * test: it yields an empty or missing result and a fault with file and line, so most tests end by
 * checking the list of faults. Since those messages carry line numbers, the line breaks inside the
 * sheets' texts matter.
 */
#include "platform/assets/assets_fixture.h"

#include <fmt/format.h>

#include "platform/assets/symbol_document.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kRounding = 2;  // Levels of a channel, by which a layer and a paint's own opacity may differ.

// Each test has its own AssetsFixture, whose destructor removes the folder, so neither files nor
// faults pass from one test to another.
struct Picture : testing::Test, AssetsFixture {};

// A gradient with a single stop paints one flat colour. The id is the same in every sheet, so the
// colour that is drawn tells which sheet the reference was resolved in.
std::string Paint(const std::string& colour) {
  return "<linearGradient id='coat'><stop stop-color='" + colour + "'/></linearGradient>";
}

TEST_F(Picture, EachReferenceIsLookedUpFromTheSheetThatMakesIt) {
  // Blue in the library, green in the town and red in the room, all under the id coat. If
  // references were resolved from the sheet that is drawn, all three shapes would come out red.
  WriteSheet("library/test.art.svg", Paint("#00f") + R"x(
      <symbol id="tile" viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10" fill="url(#coat)"/></symbol>)x");
  WriteSheet("town/art.svg",
             Paint("#0f0") + R"x(<rect id="slab" x="110" width="10" height="10" fill="url(#coat)"/>)x");
  WriteSheet("town/room/art.svg", Paint("#f00") + R"x(<symbol id="floor" viewBox="100 0 30 10">
      <rect x="100" width="10" height="10" style="fill:url(#coat)"/><use href="#slab"/>
      <use href="#tile" transform="translate(125 5)" width="1"/></symbol>)x");
  // The view is 30 units wide, so each of the three pixels covers ten: the room's own rectangle
  // from 100, the slab from 110, and the tile, centred on 125, from 120.
  const Bitmap floor = assets.RasterisePicture("assets/town/room/floor", 3, 1);
  EXPECT_THAT(floor.pixels, ElementsAre(0xffff0000, 0xff00ff00, 0xff0000ff));
  // The lookup goes outwards from the folder that is asked: the room finds the library's tile, but
  // the town does not find the room's floor.
  EXPECT_TRUE(assets.HasPicture("assets/town/room/tile"));
  EXPECT_FALSE(assets.HasPicture("assets/town/floor"));
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(Picture, AnExportedFileReplacesASymbolAndKeepsItsBounds) {
  WriteSheet("room/art.svg", R"(<symbol id="old" viewBox="7 7 40 20"/>
      <symbol id="new" viewBox="0 0 4 2"><rect width="2" height="2" fill="#f00" opacity=".5"/></symbol>)");
  // Writes old.png beside the sheet that holds the symbol old. From then on the file gives the
  // pixels, while the symbol's viewBox still gives the bounds.
  ASSERT_TRUE(assets.ExportPicture("assets/room/new", root / "assets/room/old.png", 2));
  EXPECT_EQ(assets.PictureBounds("assets/room/old"), (Rect{7, 7, 40, 20}));
  const Bitmap bitmap = assets.RasterisePicture("assets/room/old", 8, 4);
  // Half opacity gives alpha 0x80 with red still at full ff; with premultiplied alpha, red would
  // be halved too.
  EXPECT_EQ(PixelAt(bitmap, 0, 0), 0x80ff0000) << "alpha is straight";
  // The rectangle fills 2 of 4 units, so columns 0 to 3 of 8, and column 4 is the first clear one.
  // It keeps the red at alpha 0.
  EXPECT_EQ(PixelAt(bitmap, 4, 0), 0x00ff0000)
      << "the edge's colour runs on, so that it filters without a fringe";
  // Opening this Linux device works but writing to it fails as on a full disk, so a failed write
  // must be reported too.
  EXPECT_FALSE(assets.ExportPicture("assets/room/new", "/dev/full"));
}

// A shape's opacity goes into its fill's or its stroke's where that looks the same, so that librsvg needs
// no layer for it.
TEST_F(Picture, AnOpacityIsFoldedOnlyWhereItLooksTheSame) {
  // A lone fill or stroke can take the opacity: .8 and .5 become .4. With both, the stroke covers
  // the fill's edge, and fading each by itself would let the fill show through, also when the
  // stroke is inherited from a group or a use. An inherited fill-opacity stops the fold as well,
  // since a value set on the shape would replace the inherited one instead of multiplying it.
  const struct {
    std::string body;
    bool folds;
  } cases[] = {
      {R"(<rect width="8" height="8" fill="#f00" fill-opacity=".8" opacity=".5"/>)", true},
      {R"x(<path d="M0 4H8" fill="none" stroke="url(#coat)" stroke-width="4" opacity=".5"/>)x", true},
      {R"(<rect width="8" height="8" fill="#f00" stroke="#00f" stroke-width="4" opacity=".5"/>)", false},
      {R"(<g stroke="#00f" stroke-width="4"><rect width="8" height="8" fill="#f00" opacity=".5"/></g>)",
       false},
      {R"(<g fill-opacity=".5"><rect width="8" height="8" fill="#f00" opacity=".5"/></g>)", false},
      {R"(<use href="#square" stroke="#00f" stroke-width="4"/>)", false},
  };
  // An empty style keeps an opacity where it is, on a layer of its own.
  const auto layered = [](std::string body) {
    // The style and the opacity's name are 9 characters each, so a step of 20 passes both; a
    // shorter one would find the same opacity again and never end. The leading space keeps
    // fill-opacity from matching.
    for (std::size_t at = 0; (at = body.find(" opacity=", at)) != std::string::npos; at += 20)
      body.insert(at, R"( style="")");
    return body;
  };
  std::string sheet = Paint("#0f0") + R"(<symbol id="square" viewBox="0 0 8 8">
      <rect width="8" height="8" fill="#f00" opacity=".5"/></symbol>)";
  // Each case becomes two symbols that should look the same, one open to folding and one kept on
  // its layer.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    sheet += fmt::format(R"(<symbol id="folded{0}" viewBox="0 0 8 8">{1}</symbol>
        <symbol id="layered{0}" viewBox="0 0 8 8">{2}</symbol>)",
                         i, cases[i].body, layered(cases[i].body));
  }
  WriteSheet("room/art.svg", sheet);

  // The document is built directly here, since pixels alone cannot tell whether a layer was used.
  AssetFiles files({root});
  IdIndex sheets(files, diagnostics, "art.svg", "svg");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string document = SymbolDocument(
        sheets, *sheets.Find("assets/room", fmt::format("folded{}", i)), {0, 0, 8, 8}, diagnostics);
    EXPECT_EQ(document.find(" opacity=") == std::string::npos, cases[i].folds) << document;

    const Bitmap folded = assets.RasterisePicture(fmt::format("assets/room/folded{}", i), 8, 8);
    const Bitmap expected = assets.RasterisePicture(fmt::format("assets/room/layered{}", i), 8, 8);
    // The loop below indexes both bitmaps by the size of the first, so a difference in size has to
    // end the test here.
    ASSERT_EQ(folded.pixels.size(), expected.pixels.size());
    for (std::size_t pixel = 0; pixel < folded.pixels.size(); ++pixel) {
      for (int shift = 0; shift < 32; shift += 8) {
        // Each byte of the pixel is one channel. Both are made signed before the subtraction,
        // which would otherwise wrap round for a negative difference.
        const int difference = static_cast<int>(folded.pixels[pixel] >> shift & 255) -
                               static_cast<int>(expected.pixels[pixel] >> shift & 255);
        ASSERT_LE(std::abs(difference), kRounding) << cases[i].body << " at pixel " << pixel;
      }
    }
  }
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(Picture, SeveralAreRasterisedSideBySideAsEachAlone) {
  WriteSheet("room/art.svg", Paint("#0f0") + R"x(
      <symbol id="wide" viewBox="0 0 4 1"><rect width="2" height="1" fill="url(#coat)" opacity=".5"/></symbol>
      <symbol id="tall" viewBox="0 0 1 4"><circle cx=".5" cy="2" r=".5" fill="#f00"/></symbol>
      <symbol id="broken" viewBox="0 0 1 1"><use href="#broken"/></symbol>)x");
  // Mixes two pictures that fail with good ones, and asks for wide and tall in two sizes, so that
  // results put in the wrong order or shared between sizes would show.
  const std::vector<PictureSize> wanted{{"assets/room/tall", 3, 12},  {"assets/room/broken", 9, 9},
                                        {"assets/room/wide", 40, 10}, {"assets/room/gone", 5, 5},
                                        {"assets/room/wide", 8, 2},   {"assets/room/tall", 30, 120}};
  const std::vector<Bitmap> together = assets.RasterisePictures(wanted);
  ASSERT_EQ(together.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Bitmap alone = assets.RasterisePicture(wanted[i].res, wanted[i].width, wanted[i].height);
    EXPECT_EQ(together[i].width, alone.width) << i;
    EXPECT_EQ(together[i].pixels, alone.pixels) << i;
  }
  // A picture that fails leaves an empty bitmap in its place, so the others keep their positions.
  EXPECT_TRUE(together[1].empty());
  // Both bad pictures were asked for twice, together and alone, yet each is reported once.
  EXPECT_THAT(Faults(), UnorderedElementsAre(HasSubstr("room/art.svg:4: it refers to itself"),
                                             HasSubstr("missing picture: assets/room/gone")));
}

// A particle emitter asks for them as its first particle is born: a picture that has been rasterised at any
// size answers at once, as does one asked for before, and they are the same either way.
TEST_F(Picture, OpaquePointsAreMeasuredFromTheCentreAndComeWithTheFirstBitmap) {
  Write(
      "room/flag.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="50" height="50"/></svg>)");
  const std::string flag = "assets/room/flag";
  std::vector<std::vector<Point>> answers;
  // 0 stands for a picture that has not been drawn before; 400 and 30 draw it larger and smaller
  // than the grid of points first.
  for (const int shown_width : {0, 400, 30}) {
    Diagnostics diagnostics;
    // A new Assets for each width, so that no bitmap from the round before can answer.
    Assets fresh{{root}, diagnostics};
    if (shown_width > 0) fresh.RasterisePicture(flag, shown_width, shown_width / 2);
    const int rasterised = fresh.RasterisedPictureCount();
    answers.push_back(fresh.OpaquePoints(flag));
    // Drawn before, the picture must not be drawn again for its points; otherwise exactly one
    // drawing is made for them.
    EXPECT_EQ(fresh.RasterisedPictureCount(), shown_width > 0 ? rasterised : 1) << shown_width;
    EXPECT_EQ(fresh.OpaquePoints(flag), answers.back());
    EXPECT_EQ(fresh.RasterisedPictureCount(), shown_width > 0 ? rasterised : 1) << shown_width;
  }
  // 64 cells along the longer side, of which a quarter across and half down are covered.
  EXPECT_EQ(answers[0].size(), 16U * 16U);
  // The centre of the 200 by 100 picture is the origin, so its upper left corner, where the square
  // lies, is at -100, -50.
  for (const Point point : answers[0]) EXPECT_TRUE((Rect{-100, -50, 50, 50}.Contains(point)));
  EXPECT_EQ(answers[1], answers[0]);
  // A bitmap smaller than the grid is as exact as its pixels: 200 / 30 units each.
  EXPECT_GE(answers[2].size(), answers[0].size());
  // A pixel is about 6.7 units wide here, and one that is partly covered may count as a whole, so
  // the square's 50 units are given one pixel more: 57.
  for (const Point point : answers[2]) EXPECT_TRUE((Rect{-100, -50, 57, 57}.Contains(point)));
  EXPECT_TRUE(assets.OpaquePoints("assets/room/none").empty());
}

TEST_F(Picture, BadOnesAreFaultsAndNoPathLeavesTheAssets) {
  WriteSheet("room/art.svg", R"(
      <symbol id="loop" viewBox="0 0 1 1"><use href="#loop"/></symbol>
      <symbol id="holed" viewBox="0 0 1 1"><use href="#gone"/></symbol>
      <symbol id="shapeless"/>)");
  Write("room/torn.art.svg", "<svg>\n<symbol");
  Write("room/noise.png", "no picture");
  // Lands beside the assets folder, not in it. The file exists and is well formed, so it can be
  // reported missing only because the path leads outside, whether by dots or as an absolute path.
  Write("../secret.svg", R"(<svg viewBox="0 0 1 1"/>)");
  const std::pair<std::string, const char*> cases[] = {
      {"assets/room/loop", "room/art.svg:2: it refers to itself"},
      {"assets/room/holed", "room/art.svg:3: gone"},
      {"assets/room/shapeless", "room/art.svg:4: viewBox"},
      {"assets/room/torn", "room/torn.art.svg:2:"},
      {"assets/room/noise", "not a PNG"},
      {"assets/../secret", "missing picture: assets/../secret"},
      {root / "secret", "missing picture: /"},
  };
  for (const auto& [res, message] : cases) {
    assets.RasterisePicture(res, 1, 1);
    // Faults add up over the loop, so each message is looked for among all those so far.
    EXPECT_THAT(Faults(), Contains(HasSubstr(message)));
  }
}

TEST_F(Picture, EffectsAreLookedUpLikeSymbols) {
  Write("room/effects.xml",
        "<effects><effect id='smoke' res='fx_puff' life='2 3' speed='5'/>\n"
        "<effect id='flood' rate='1e9'/></effects>");
  const Effect* smoke = assets.FindEffect("assets/room/smoke");
  ASSERT_TRUE(smoke);
  // A pair such as "2 3" gives a range from low to high, and a lone number such as 5 sets the high
  // end too.
  EXPECT_EQ(smoke->life.high, 3);
  EXPECT_EQ(smoke->speed.high, 5);
  // Asked for from a folder without effects of its own, these come from the game's assets. The
  // picture that each one names must be found as well.
  for (const std::string name : {"sparks", "smoke", "steam", "dust", "embers", "fireflies", "bubbles",
                                 "splash", "sparkle_effect", "sparkle_empty"}) {
    const Effect* effect = assets.FindEffect("assets/elsewhere/" + name);
    EXPECT_TRUE(effect && assets.HasPicture(effect->res)) << name;
  }
  // A rate out of range drops the whole effect and leaves one fault; smoke, in the same file,
  // stays usable.
  EXPECT_FALSE(assets.FindEffect("assets/room/flood"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("room/effects.xml:2: rate")));
}

}  // namespace
}  // namespace qm
