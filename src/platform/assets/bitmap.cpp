// Cairo keeps colours multiplied by their alpha, which SDL's software renderer cannot blend. Bitmaps
// therefore have straight alpha, and this file converts between the two.
#include "platform/assets/bitmap.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/assets/canvas.h"

namespace qm {
namespace {

using Pixel = std::uint32_t;

constexpr Pixel kRgbMask = 0x00ffffff;
// With alpha in the top byte, a plain comparison of whole pixels tests it: from here up alpha is
// 255, and from kFirstVisible up it is at least 1.
constexpr Pixel kFirstOpaque = 0xff000000;
constexpr Pixel kFirstVisible = 0x01000000;

// Needs an alpha above 0, which it divides by, and channels no greater than alpha, as
// premultiplied ones are; the products then stay below 2^24 and cannot spill into the next
// channel.
Pixel Straightened(Pixel pixel) {
  // The 1 makes up for the division's rounding down. At alpha 7 a full channel of 7 gives 255;
  // without it, 254.
  const Pixel factor = (255U << 16) / (pixel >> 24) + 1;  // 16.16 fixed point.
  return (pixel & ~kRgbMask) | ((pixel >> 16 & 255) * factor & 0xff0000) |
         ((pixel >> 8 & 255) * factor >> 8 & 0xff00) | ((pixel & 255) * factor >> 16 & 0xff);
}

// Adding 127 rounds to the nearest: a channel of 127 at alpha 128 gives (16256 + 127) / 255 = 64,
// which Straightened turns back into 127.
Pixel Premultiplied(Pixel pixel) {
  const auto channel = [&](int shift) {
    return ((pixel >> shift & 255) * (pixel >> 24) + 127) / 255 << shift;
  };
  return (pixel & ~kRgbMask) | channel(16) | channel(8) | channel(0);
}

// Gives each transparent pixel at the edge of a shape the shape's colour. Left black, it would show as a
// dark fringe wherever the picture is scaled or turned.
void BleedEdges(Bitmap& bitmap) {
  const int width = bitmap.width;
  Pixel* pixel = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < width; ++x, ++pixel) {
      if (*pixel < kFirstVisible) continue;
      const Pixel colour = *pixel & kRgbMask;
      // Only pixels that are wholly 0 are filled, and their alpha stays 0. They therefore fail the
      // visibility test when the loop reaches them, and the colour spreads one pixel and no
      // further.
      if (x > 0 && pixel[-1] == 0) pixel[-1] = colour;
      if (x + 1 < width && pixel[1] == 0) pixel[1] = colour;
      if (y > 0 && pixel[-width] == 0) pixel[-width] = colour;
      if (y + 1 < bitmap.height && pixel[width] == 0) pixel[width] = colour;
    }
  }
}

// The mean of four pixels, in which each one's colour counts as much as it shows.
Pixel Mean(const Pixel (&pixels)[4]) {
  Pixel alpha = 0, red = 0, green = 0, blue = 0;
  for (const Pixel pixel : pixels) {
    const Pixel weight = pixel >> 24;
    alpha += weight;
    red += (pixel >> 16 & 255) * weight;
    green += (pixel >> 8 & 255) * weight;
    blue += (pixel & 255) * weight;
  }
  // Colours are divided by the summed alpha, not by 4: one opaque red pixel and three transparent
  // ones give alpha 63 and still a red of 255. The sums reach 4 * 255 * 255 at most, well within
  // 32 bits.
  return alpha == 0 ? 0 : alpha / 4 << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
}

int Side(double pixels) {
  // The limit is applied before the cast, so a huge size cannot overflow the int. Zero, negative
  // sizes and NaN fail the comparison and give 1.
  return pixels > 1 ? static_cast<int>(std::min<double>(std::ceil(pixels), kMaxBitmapSide)) : 1;
}

}  // namespace

Canvas::Canvas(double width, double height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side(width), Side(height))),
      context_(cairo_create(surface_.get())) {}

Bitmap Canvas::ToBitmap() const {
  // Cairo may still hold back drawing; the pixels can be read directly only after a flush.
  cairo_surface_flush(surface_.get());
  // Rows of 32-bit pixels have no padding.
  const auto* const first = reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(surface_.get()));
  if (!first) return {};
  Bitmap bitmap{width(), height(), {first, first + std::ptrdiff_t{width()} * height()}, true};
  for (Pixel *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; ++pixel) {
    if (*pixel >= kFirstOpaque) continue;
    bitmap.opaque = false;
    // Pixels with alpha 0 are left out, since Straightened would divide by zero.
    if (*pixel >= kFirstVisible) *pixel = Straightened(*pixel);
  }
  if (!bitmap.opaque) BleedEdges(bitmap);
  return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, {}, bitmap.opaque};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  Pixel* out = half.pixels.data();
  for (int y = 0; y < bitmap.height; y += 2) {
    const Pixel* const upper = bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width;
    // An odd last row is paired with itself, as is an odd last column below: a width of 5 gives 3,
    // the third from column 4 taken twice.
    const Pixel* const lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
    for (int left = 0; left < bitmap.width; left += 2) {
      const int right = left + 1 < bitmap.width ? left + 1 : left;
      *out++ = Mean({upper[left], upper[right], lower[left], lower[right]});
    }
  }
  // Mean gives plain 0 where all four pixels are transparent, which drops any colour bled there
  // before, so the edges are filled anew.
  if (!half.opaque) BleedEdges(half);
  return half;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.empty()) return false;
  // Cairo works on this copy without owning it, so it must outlive the surface.
  std::vector<Pixel> pixels = bitmap.pixels;
  if (!bitmap.opaque) std::ranges::transform(pixels, pixels.begin(), Premultiplied);
  // RGB24 ignores the alpha byte, so opaque pixels need no conversion.
  const CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()),
      bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.pitch()));
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, const unsigned char* data, unsigned length) {
    return static_cast<std::ofstream*>(stream)->write(reinterpret_cast<const char*>(data), length)
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
  };
  // The last bytes may still be in the stream's buffer; without the flush a full disk could go
  // unnoticed.
  return cairo_surface_write_to_png_stream(surface.get(), write, &out) == CAIRO_STATUS_SUCCESS && out.flush();
}

}  // namespace qm
