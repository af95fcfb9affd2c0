// Finds the picture that a `res` path names, and turns it into pixels.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/bitmap.h"
#include "platform/assets/id_index.h"
#include "platform/base/geometry.h"
#include "platform/base/workers.h"

namespace qm {

class Canvas;
class PictureJob;

class Pictures {
 public:
  Pictures(AssetFiles& files, Diagnostics& diagnostics);

  bool Has(const std::string& res) { return Find(res) != nullptr; }
  // A missing picture gives nothing. It is a content fault the first time, at the place that names it.
  std::optional<Rect> Bounds(const std::string& res, const XmlPlace* named_at = nullptr);
  // Empty when the picture is missing or cannot be drawn.
  Bitmap Rasterise(const std::string& res, int width, int height);
  // The same for each, side by side on several threads, in the same order.
  std::vector<Bitmap> Rasterise(const std::vector<PictureSize>& wanted);

  // The same in the background. Faults are reported when the bitmap is taken.
  std::shared_ptr<PictureJob> RasteriseLater(const PictureSize& wanted);
  void Hurry(const std::shared_ptr<PictureJob>& job);
  bool IsDone(const std::shared_ptr<PictureJob>& job);
  // Waits for the job if need be, or runs it here if it has not begun.
  Bitmap Take(const std::shared_ptr<PictureJob>& job);

  std::vector<Point> OpaquePoints(const std::string& res);
  // How many have been rasterised so far, for the tests and the benchmarks.
  int RasterisedCount() const { return rasterised_; }

 private:
  friend class PictureJob;

  struct Picture {
    Rect bounds;
    const IdIndex::Entry* symbol = nullptr;
    std::string file;  // A PNG or SVG file, which is drawn in place of the symbol.
  };

  struct Source;

  const Picture* Find(const std::string& res);
  std::optional<Picture> Locate(const std::string& path);
  Rect FileBounds(const std::string& file);
  Source SourceOf(const Picture& picture);

  AssetFiles& files_;
  Diagnostics& diagnostics_;
  IdIndex sheets_;
  std::unordered_map<std::string, std::optional<Picture>> found_;
  std::unordered_set<std::string> reported_;
  std::atomic<int> rasterised_ = 0;
  Workers workers_;
};

}  // namespace qm
