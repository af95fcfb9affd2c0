// Pixels in memory, as the rasterisers make them and the renderer takes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

inline constexpr int kMaxBitmapSide = 8192;  // Pixels.

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // Row by row; 0xAARRGGBB with straight alpha.
  bool opaque = false;                // Every alpha is 255.

  bool empty() const { return pixels.empty(); }
  int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }  // Bytes in a row.
};

// A picture as it is wanted: the `res` that names it, stretched over so many pixels.
struct PictureSize {
  std::string res;
  int width = 0;
  int height = 0;
};

// The bitmap at half its size, rounded up.
Bitmap Halved(const Bitmap& bitmap);

// False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qm
