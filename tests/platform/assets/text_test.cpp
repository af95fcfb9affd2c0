/*
 * Checks how texts get from string tables to measured and drawn pixels, and how the guide is read.
 * The fixture loads one table folder, which the tests then look up by id, fill with parameters,
 * measure with TextSize or draw with RasteriseText. Mistakes in tables, scenes and guides are
 * gathered in Faults, so each test that compares the whole list also shows that nothing else was
 * reported.
 */
#include "platform/assets/assets_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Text : testing::Test, AssetsFixture {
  Text() {
    // The file holds a backslash and an n, which the table turns into a line break. Only the first
    // equals sign divides id from value, so 1 = 1 survives, and the carriage returns are dropped.
    Write("words/a.txt", "# A comment\r\nstr_sum = 1 = 1\\nyes\r\nstr_none =\n");
    // This file lies one folder deeper, so the table is found only if subfolders are searched.
    Write("words/more/b.txt", "str_row = [color={0},0,0]{3}[/color] [{4}]");
    assets.LoadStringTable("assets/words");
  }

  std::string RawKey(const std::string& text) const {
    return assets.TextKey({.text = text, .disprawtext = true});
  }
};

TEST_F(Text, TablesMergeAndReportTheirMistakes) {
  // Loading the same folder again is no fault, although each id is then already known.
  assets.LoadStringTable("assets/words");
  EXPECT_EQ(assets.LookupString("str_sum"), "1 = 1\nyes");
  EXPECT_EQ(assets.LookupString("str_none"), "");

  Write("extra/a.txt", "str_sum = 2\nstr_sum = 3\nno equals sign");
  assets.LoadStringTable("assets/extra");
  // A later load replaces 1 = 1 with 2, but within one file the first value stands and the repeat
  // is reported.
  EXPECT_EQ(assets.LookupString("str_sum"), "2");
  EXPECT_TRUE(assets.HasString("str_row"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("extra/a.txt:2: str_sum"), HasSubstr("extra/a.txt:3:")));
}

TEST_F(Text, OnlyAnUnknownIdIsAFault) {
  ASSERT_TRUE(Mount(R"(<text text="str_sum"/><text text="3/12"/><text text="plain"/><text text="Mr_x"/>
                       <text text="my_name" disprawtext="1"/><text text="str_lost_2"/>)"));
  EXPECT_THAT(Faults(), ElementsAre("missing string: assets/room/scene.xml:3: str_lost_2"));
}

TEST_F(Text, ParametersAreFilledInButNeverReadAsMarkup) {
  // The 1 lands inside the colour tag and makes the text red. The tag, the {4} and the <b> inside
  // param3 must come out as plain characters, so the row measures like the same characters typed
  // out, with 7 in the brackets.
  const NodeProps row{.text = "str_row", .param0 = "1", .param3 = "[/color]{4}<b>", .param4 = "7"};
  EXPECT_EQ(assets.TextSize(row), assets.TextSize({.text = "[/color]{4}<b> [7]"}));
  const Bitmap bitmap = assets.RasteriseText(row, 2).bitmap;
  // Opaque red comes from the coloured part, opaque white from the brackets after it.
  EXPECT_THAT(bitmap.pixels, Contains(0xffff0000));
  EXPECT_THAT(bitmap.pixels, Contains(0xffffffff));

  EXPECT_NE(RawKey("str_sum"), assets.TextKey({.text = "str_sum"}));
  EXPECT_EQ(RawKey("caf\xc3"), RawKey("caf")) << "a character cut in two is dropped";
}

TEST_F(Text, MeasuresFollowTheLook) {
  const std::string words = "A few words in a row";
  const Size line = assets.TextSize({.text = words});
  // At 0.7 of its width the line no longer fits, but two lines are enough, hence twice the height.
  const Size wrapped = assets.TextSize({.text = words, .maxwidth = line.w * 0.7});
  EXPECT_LE(wrapped.w, line.w * 0.7);
  EXPECT_NEAR(wrapped.h, 2 * line.h, 1);
  EXPECT_GT(assets.TextSize({.text = words, .maxwidth = line.w * 0.7, .linespacing = 1.5}).h, wrapped.h);
  // Twice the width at 44 means that the size used when none is given is 22.
  EXPECT_NEAR(assets.TextSize({.text = words, .fontsize = 44}).w, 2 * line.w, 1);
  EXPECT_GT(assets.TextSize({.res = "assets/fonts/Title", .text = words}).w, line.w);
  EXPECT_EQ(assets.TextSize({.text = "str_none"}), Size());
}

// Rows that hold some ink.
int InkHeight(const Bitmap& bitmap) {
  int rows = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    bool inked = false;
    // The top byte is the alpha; asking for more than half leaves out the faint edges of the
    // smoothing.
    for (int x = 0; x < bitmap.width; ++x) inked = inked || (PixelAt(bitmap, x, y) >> 24) > 128;
    rows += inked ? 1 : 0;
  }
  return rows;
}

// An old-style 1 is no taller than an x, and reads as a capital I in a counter.
TEST_F(Text, FiguresAreLiningInTextsAndInPictures) {
  const auto text = [this](const std::string& words) {
    return InkHeight(
        assets.RasteriseText({.res = "assets/fonts/bold", .text = words, .fontsize = 40}, 1).bitmap);
  };
  EXPECT_GT(text("1"), 1.3 * text("x"));

  std::string signs;
  for (const char* const words : {"1", "x"}) {
    signs += std::string(R"(<symbol id="sign_)") + words + R"(" viewBox="0 0 60 60"><text x="30" y="50"
        font-family="Vollkorn" font-weight="bold" font-size="40" text-anchor="middle">)" +
             words + "</text></symbol>";
  }
  // Pictures draw their text by another call than texts do, so the figures are checked there too,
  // at one pixel to a unit.
  WriteSheet("signs/art.svg", signs);
  const auto picture = [this](const std::string& words) {
    return InkHeight(assets.RasterisePicture("assets/signs/sign_" + words, 60, 60));
  };
  EXPECT_GT(picture("1"), 1.3 * picture("x"));
}

TEST_F(Text, TheGuideIsParsedAndTidied) {
  Write("torn.xml", "<guide>\n<toc></guide>");
  Write("guide.xml", R"(<guide><toc header="Contents"><chapter> The
      Crash </chapter></toc>
    <chapter header="The Crash"><page><text>Up.&amp;nl&amp;Down.</text><image src="a.png"/></page></chapter>
    <chapter header="Empty"/></guide>)");
  const std::optional<GuideDocument> guide = assets.ParseGuideDocument("assets/guide.xml");
  ASSERT_TRUE(guide);
  ASSERT_EQ(guide->chapters.size(), 2U);
  // The contents entry is broken over two lines in the file and matches the chapter's header only
  // once its white space is tidied.
  EXPECT_THAT(guide->toc.chapters, ElementsAre(guide->chapters[0].header));
  EXPECT_EQ(guide->chapters[0].pages.at(0).text, "Up.&nl&Down.");
  EXPECT_EQ(guide->chapters[0].pages.at(0).images.at(0).src, "a.png");

  // A guide that does not exist gives nothing and no fault; a torn one gives nothing and one fault
  // with its line.
  EXPECT_FALSE(assets.ParseGuideDocument("assets/guide_de.xml"));
  EXPECT_FALSE(assets.ParseGuideDocument("assets/torn.xml"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("assets/torn.xml:2:")));
}

}  // namespace
}  // namespace qm
