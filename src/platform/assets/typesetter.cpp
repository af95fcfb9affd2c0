/*
 * Lays styled words out with Pango and either measures the layout or draws it into a bitmap.
 * Measure and Rasterise share LayOut, so a measured size belongs to the same line breaks as the
 * picture. Sizes are remembered under SizeKey; Key extends that with what only affects the
 * drawing. The figure rule has to be in force before the font map is first used, which the
 * constructor sees to.
 */
#include "platform/assets/typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/assets/asset_files.h"
#include "platform/assets/canvas.h"

namespace qm {
namespace {

constexpr const char* kFontFamily = "Vollkorn,serif";
// The font's default figures are old-style, and in counters and codes its 1 reads as a capital I. The rule
// gives it lining figures wherever it is laid out, also in the texts of pictures, since librsvg passes no
// font features of its own to the font.
constexpr const char* kLiningFigures = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="family"><string>Vollkorn</string></test>
    <edit name="fontfeatures" mode="append"><string>lnum</string></edit>
  </match>
</fontconfig>)";
constexpr double kMaxFontSize = 1000;
constexpr double kMaxWrapWidth = 100'000;
constexpr std::size_t kMaxRememberedSizes = 4096;

using Layout = Owned<PangoLayout, g_object_unref>;

// Pango counts in 1024ths: a width of 2048 becomes 2.0.
Rect ToRect(PangoRectangle r) {
  return {pango_units_to_double(r.x), pango_units_to_double(r.y), pango_units_to_double(r.width),
          pango_units_to_double(r.height)};
}

// A text node's `res` is a key: only the words in its last part count.
void SetFont(PangoLayout* layout, const NodeProps& look) {
  const Owned<char, g_free> lowered(g_ascii_strdown(look.res.c_str(), -1));
  // The words are found anywhere in the part and in any ASCII case: "HandBold" gives bold italic.
  const auto names = [key = LeafOf(lowered.get())](std::string_view word) {
    return key.find(word) != std::string_view::npos;
  };
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  // Pango keeps this pointer without copying, which suits a constant that lives as long as the
  // program.
  pango_font_description_set_family_static(font.get(), kFontFamily);
  pango_font_description_set_weight(
      font.get(), names("bold") || names("title") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_style(
      font.get(), names("italic") || names("hand") ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size does not depend on the screen's resolution, as one in points would. A size of
  // 20 becomes 20480 units, and 0 is raised to 1.
  pango_font_description_set_absolute_size(font.get(),
                                           std::clamp(look.fontsize, 1.0, kMaxFontSize) * PANGO_SCALE);
  // The layout copies the description, so this one may be freed on return.
  pango_layout_set_font_description(layout, font.get());
}

void SetAttributes(PangoLayout* layout, const StyledText& words) {
  // Pango's channels run from 0 to 65535; 0.5 gives 32767. The clamp keeps the conversion within
  // 16 bits.
  const auto channel = [](double value) {
    return static_cast<guint16>(std::clamp(value, 0.0, 1.0) * 0xffff);
  };
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  for (const auto& [begin, end, color] : words.colored) {
    PangoAttribute* attribute =
        pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
    // Pango also counts in bytes of the UTF-8 text, so the stretches need no conversion.
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    // The list takes ownership of the attribute, which is why no Owned holds it.
    pango_attr_list_insert(attributes.get(), attribute);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

// Appends the raw bytes, so numbers are compared exactly and without formatting. As each takes the
// same space, they need no separators.
void AppendToKey(std::string& key, std::initializer_list<double> numbers) {
  key.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(double));
}

// All that the size depends on. Neither text can hold a zero byte.
std::string SizeKey(const StyledText& words, const NodeProps& look) {
  // Without the zero bytes, the text "ab" with `res` "c" and the text "a" with `res` "bc" would
  // share a key.
  std::string key = words.text + '\0' + look.res + '\0';
  AppendToKey(key, {look.fontsize, look.maxwidth, look.linespacing});
  return key;
}

// Before the first font is looked up: the font map keeps what it found.
void UseLiningFigures() {
  // Being static, this runs once in the process, however many typesetters are made.
  static const bool loaded = [] {
    // A fresh configuration with the system's own rules and fonts, to which the figure rule is
    // added.
    FcConfig* const config = FcInitLoadConfigAndFonts();
    const bool parsed = FcConfigParseAndLoadFromMemory(
                            config, reinterpret_cast<const FcChar8*>(kLiningFigures), FcTrue) == FcTrue;
    // If the rule does not parse, the default configuration stays in use and text can still be
    // laid out.
    if (parsed) FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return parsed;
  }();
  static_cast<void>(loaded);
}

}  // namespace

struct Typesetter::Parts {
  Parts() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Nothing is fitted to the pixel grid, so lines break and measure alike in a window of any size.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Pango otherwise rounds positions to whole units, and those errors would grow with the scale
    // at which the text is drawn.
    pango_context_set_round_glyph_positions(context.get(), false);
  }

  // Works in unscaled units; the scale enters only through cairo's transformation in Rasterise.
  Layout LayOut(const StyledText& words, const NodeProps& look) const {
    Layout layout(pango_layout_new(context.get()));
    SetFont(layout.get(), look);
    SetAttributes(layout.get(), words);
    pango_layout_set_text(layout.get(), words.text.c_str(), -1);
    // `align` counts left, centre, right, as Pango does.
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(std::clamp(look.align, 0, 2)));
    if (look.linespacing != 1)
      pango_layout_set_line_spacing(layout.get(), static_cast<float>(look.linespacing));
    // Without a positive width, lines break only where the text itself breaks them.
    if (look.maxwidth > 0) {
      // The cap keeps the product with 1024 within an int: 100000 becomes 102.4 million.
      pango_layout_set_width(layout.get(), pango_units_from_double(std::min(look.maxwidth, kMaxWrapWidth)));
      // A word is broken inside only when it does not fit on a line of its own.
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return layout;
  }

  Owned<PangoContext, g_object_unref> context;
  std::unordered_map<std::string, Size> sizes;
};

// The comma operator runs the font setup before Parts asks for the font map.
Typesetter::Typesetter() : parts_((UseLiningFigures(), std::make_unique<Parts>())) {}
// Defined here, where Parts is complete, as unique_ptr needs that to delete it.
Typesetter::~Typesetter() = default;

Size Typesetter::Measure(const StyledText& words, const NodeProps& look) {
  if (words.text.empty()) return {};
  // Forgets everything at once when full, and before the insertion, so that `entry` stays valid.
  if (parts_->sizes.size() >= kMaxRememberedSizes) parts_->sizes.clear();
  const auto [entry, is_new] = parts_->sizes.try_emplace(SizeKey(words, look));
  if (is_new) {
    PangoRectangle logical;
    // The logical box includes the line's full height, whatever letters it holds, so "a" and "A"
    // measure equally high.
    pango_layout_get_extents(parts_->LayOut(words, look).get(), nullptr, &logical);
    entry->second = {ToRect(logical).w, ToRect(logical).h};
  }
  return entry->second;
}

// Gives the bitmap and the pixel in it where the logical box's upper left corner falls. As ink may
// reach beyond that box or start inside it, the bitmap is sized by the ink instead.
Assets::TextBitmap Typesetter::Rasterise(const StyledText& words, const NodeProps& look, double scale) {
  if (words.text.empty()) return {};
  const Layout layout = parts_->LayOut(words, look);
  PangoRectangle ink_units, logical_units;
  pango_layout_get_extents(layout.get(), &ink_units, &logical_units);
  const Rect ink = ToRect(ink_units);
  const Rect logical = ToRect(logical_units);
  const double outline = look.display_outline ? std::max(look.outline_size, 0.0) : 0;
  // At scale 2 an outline of 1.5 needs 3 pixels, so the margin is 5.
  const double margin = std::ceil(outline * scale) + 2;  // Pixels.
  // Whole pixels, so that the caller can place the bitmap without blurring it. With logical.x = 0,
  // ink.x = -1, scale 2 and margin 5, x is 7 and the ink starts at pixel 5.
  const Point origin{std::ceil((logical.x - ink.x) * scale + margin),
                     std::ceil((logical.y - ink.y) * scale + margin)};

  // The extra pixel makes room for the rounding up of the origin.
  const Canvas canvas(ink.w * scale + 2 * margin + 1, ink.h * scale + 2 * margin + 1);
  cairo_t* const cairo = canvas.context();
  // Cairo applies these in reverse: the logical corner moves to zero, then the scale acts, then
  // the corner moves to the origin.
  cairo_translate(cairo, origin.x, origin.y);
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -logical.x, -logical.y);
  if (outline > 0) {
    pango_cairo_layout_path(cairo, layout.get());
    cairo_set_source_rgba(cairo, look.outline_color_r, look.outline_color_g, look.outline_color_b,
                          look.outline_alpha);
    // A stroke is centred on the glyph's edge, so twice the width leaves the wanted outline
    // outside. The letters are drawn afterwards and cover the inner half.
    cairo_set_line_width(cairo, 2 * outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  // The colour for words outside the coloured stretches, whose attributes override it.
  cairo_set_source_rgb(cairo, look.fontcolor_r, look.fontcolor_g, look.fontcolor_b);
  pango_cairo_show_layout(cairo, layout.get());
  return {canvas.ToBitmap(), origin};
}

// The scale is not part of the key, so whoever keeps bitmaps must tell scales apart separately.
std::string Typesetter::Key(const StyledText& words, const NodeProps& look) {
  std::string key = SizeKey(words, look);
  AppendToKey(key, {static_cast<double>(look.align), look.fontcolor_r, look.fontcolor_g, look.fontcolor_b,
                    look.display_outline ? look.outline_size : 0, look.outline_alpha, look.outline_color_r,
                    look.outline_color_g, look.outline_color_b});
  // The numbers before are fixed in count and each stretch adds five, so lists of different length
  // cannot give the same key.
  for (const auto& [begin, end, color] : words.colored) {
    AppendToKey(key, {static_cast<double>(begin), static_cast<double>(end), color.r, color.g, color.b});
  }
  return key;
}

}  // namespace qm
