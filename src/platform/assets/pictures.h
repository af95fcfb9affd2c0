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

  // The centres of the cells, on a coarse grid over the picture, that are mostly opaque, from the centre of
  // its bounds. Taken from the first bitmap of the picture that was rasterised at any size, so that it costs
  // nothing for a picture that has been shown; otherwise the picture is rasterised at the grid's size.
  std::vector<Point> OpaquePoints(const std::string& res);
  // The bounds of each picture found so far, by its res.
  std::vector<std::pair<std::string, Rect>> FoundBounds() const;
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

  // Which cells of the grid are mostly opaque, row by row.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<bool> opaque;
  };
  static Coverage GridFor(Rect bounds);
  static Coverage CoverageOf(const Bitmap& bitmap, Coverage grid);

  const Picture* Find(const std::string& res);
  // The job's bitmap, whose coverage is kept if none was.
  Bitmap Collect(PictureJob& job);
  std::optional<Picture> Locate(const std::string& path);
  Rect FileBounds(const std::string& file);
  Source SourceOf(const Picture& picture);

  AssetFiles& files_;
  Diagnostics& diagnostics_;
  IdIndex sheets_;
  std::unordered_map<std::string, std::optional<Picture>> found_;
  std::unordered_set<std::string> reported_;
  std::unordered_map<std::string, Coverage> coverage_;
  std::atomic<int> rasterised_ = 0;
  Workers workers_;
};

}  // namespace qm
