#include "platform/assets/pictures.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <thread>
#include <utility>

#include "platform/assets/canvas.h"
#include "platform/assets/symbol_document.h"
#include "platform/assets/values.h"
#include "platform/base/diagnostics.h"

namespace qm {
namespace {

// Opaque points are sampled on a grid of this many cells along the picture's longer side.
constexpr double kSampleCells = 64;
constexpr unsigned kHalfOpaque = 128;
// Threads that rasterise at once: a view seldom shows more large pictures than this, and each holds two
// copies of its picture until it is done. At least one of them is not the game's own, so that pictures are
// readied behind the frames on any machine: on a lone core that thread shares it, which still beats a frame
// that stalls while it rasterises.
constexpr unsigned kMaxRasterisers = 4;

Rect ViewBox(const XmlPlace& place) {
  const Value value{place, "viewBox", place.node.attribute("viewBox").value()};
  const Rect box = value.AsRect();
  if (box.w <= 0 || box.h <= 0) value.Fail("a picture needs a width and a height");
  return box;
}

// Read from the header, so that an absurd size is refused before any memory is spent on it.
Size PngSize(std::string_view bytes, const std::string& file) {
  constexpr std::size_t kWidthOffset = 16;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kWidthOffset + 8) {
    throw ContentError(file + ": not a PNG file");
  }
  const auto side = [&](std::size_t offset) {
    double pixels = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) pixels = pixels * 256 + byte;
    if (pixels < 1 || pixels > kMaxBitmapSide) throw ContentError(file + ": the picture's size is absurd");
    return pixels;
  };
  return {side(kWidthOffset), side(kWidthOffset + 4)};
}

void DrawPng(std::string_view bytes, const std::string& file, const Canvas& canvas) {
  const Size size = PngSize(bytes, file);
  const auto read = [](void* source, unsigned char* data, unsigned length) {
    std::string_view& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  };
  const CairoSurface image(cairo_image_surface_create_from_png_stream(read, &bytes));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    throw ContentError(file + ": the PNG file is damaged");
  }
  cairo_scale(canvas.context(), canvas.width() / size.w, canvas.height() / size.h);
  cairo_set_source_surface(canvas.context(), image.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(canvas.context()), CAIRO_EXTEND_PAD);
  cairo_paint(canvas.context());
}

// The document is given no address of its own, so librsvg opens no file that it names.
void DrawSvg(const std::string& document, Rect bounds, const XmlPlace& origin, const Canvas& canvas) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  const RsvgRectangle viewport{0, 0, bounds.w, bounds.h};
  cairo_scale(canvas.context(), canvas.width() / bounds.w, canvas.height() / bounds.h);
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error)) {
    const Owned<GError, g_error_free> reason(error);
    origin.Fail(reason ? Trimmed(reason->message) : "cannot be drawn");
  }
}

}  // namespace

// What a picture is drawn from, gathered beforehand, so that drawing it touches nothing that is shared.
struct Pictures::Source {
  std::string bytes;  // An SVG document or a PNG file.
  std::string png;    // The PNG file's path, if it is one.
  Rect bounds;
  XmlPlace origin;  // Of an SVG document, to which its faults are put down.

  void Draw(const Canvas& canvas) const {
    if (png.empty()) {
      DrawSvg(bytes, bounds, origin, canvas);
    } else {
      DrawPng(bytes, png, canvas);
    }
  }
};

Pictures::Pictures(AssetFiles& files, Diagnostics& diagnostics)
    : files_(files),
      diagnostics_(diagnostics),
      sheets_(files, diagnostics, "art.svg", "svg"),
      workers_(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, kMaxRasterisers)) - 1) {}

std::optional<Rect> Pictures::Bounds(const std::string& res, const XmlPlace* named_at) {
  if (const Picture* picture = Find(res)) return picture->bounds;
  if (!res.empty() && reported_.insert(res).second) {
    diagnostics_.ContentFault("missing picture", named_at ? named_at->Describe(res) : res);
  }
  return {};
}

std::vector<std::pair<std::string, Rect>> Pictures::FoundBounds() const {
  std::vector<std::pair<std::string, Rect>> bounds;
  for (const auto& [res, picture] : found_) {
    if (picture) bounds.emplace_back(res, picture->bounds);
  }
  return bounds;
}

Bitmap Pictures::Rasterise(const std::string& res, int width, int height) {
  return std::move(Rasterise({{res, width, height}}).front());
}

// One picture to rasterise. What it is drawn from is gathered on the caller's thread; the drawing may then
// run on any.
class PictureJob {
 public:
  PictureJob(Pictures& pictures, const PictureSize& wanted) : size_(wanted), counter_(pictures.rasterised_) {
    const std::optional<Rect> bounds = pictures.Bounds(wanted.res);
    if (!bounds) return;
    coverage_ = Pictures::GridFor(*bounds);
    try {
      source_ = pictures.SourceOf(*pictures.Find(wanted.res));
    } catch (const ContentError& error) {
      fault_ = error.what();
    }
  }

  void Run() {
    if (!source_) return;
    try {
      const Canvas canvas(size_.width, size_.height);
      source_->Draw(canvas);
      bitmap_ = canvas.ToBitmap();
      // Here rather than when asked, since the bitmap may be stretched to any size, and it is at hand now.
      coverage_ = Pictures::CoverageOf(bitmap_, std::move(coverage_));
      ++counter_;
    } catch (const ContentError& error) {
      fault_ = error.what();
    }
  }

  double Pixels() const { return static_cast<double>(size_.width) * size_.height; }

  Bitmap Take(Diagnostics& diagnostics) {
    if (!fault_.empty()) diagnostics.ContentFault("bad picture", std::exchange(fault_, {}));
    return std::move(bitmap_);
  }

  const std::string& res() const { return size_.res; }
  // Empty unless the picture was drawn.
  Pictures::Coverage& coverage() { return coverage_; }

  Workers::TaskHandle task;

 private:
  PictureSize size_;
  Pictures::Coverage coverage_;
  std::atomic<int>& counter_;
  std::optional<Pictures::Source> source_;
  Bitmap bitmap_;
  std::string fault_;
};

std::shared_ptr<PictureJob> Pictures::RasteriseLater(const PictureSize& wanted) {
  auto job = std::make_shared<PictureJob>(*this, wanted);
  // A job that its owner has dropped is not run.
  job->task = workers_.Post([weak = std::weak_ptr(job)] {
    if (const auto held = weak.lock()) held->Run();
  });
  return job;
}

void Pictures::Hurry(const std::shared_ptr<PictureJob>& job) { workers_.Hurry(job->task); }

bool Pictures::IsDone(const std::shared_ptr<PictureJob>& job) { return workers_.IsDone(job->task); }

Bitmap Pictures::Take(const std::shared_ptr<PictureJob>& job) {
  workers_.Wait(job->task);
  return Collect(*job);
}

Bitmap Pictures::Collect(PictureJob& job) {
  if (!job.coverage().opaque.empty()) coverage_.try_emplace(job.res(), std::move(job.coverage()));
  return job.Take(diagnostics_);
}

std::vector<Bitmap> Pictures::Rasterise(const std::vector<PictureSize>& wanted) {
  std::vector<PictureJob> jobs;
  jobs.reserve(wanted.size());
  for (const PictureSize& size : wanted) jobs.emplace_back(*this, size);
  // The largest first, so that the threads end together.
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return jobs[i].Pixels(); });
  workers_.ForEach(jobs.size(), [&](std::size_t item) { jobs[order[item]].Run(); });
  std::vector<Bitmap> bitmaps;
  bitmaps.reserve(jobs.size());
  for (PictureJob& job : jobs) bitmaps.push_back(Collect(job));
  return bitmaps;
}

std::vector<Point> Pictures::OpaquePoints(const std::string& res) {
  const std::optional<Rect> bounds = Bounds(res);
  if (!bounds) return {};
  auto known = coverage_.find(res);
  if (known == coverage_.end()) {
    const Coverage grid = GridFor(*bounds);
    Rasterise(res, grid.width, grid.height);
    known = coverage_.find(res);
    if (known == coverage_.end()) return {};
  }
  const Coverage& coverage = known->second;
  std::vector<Point> points;
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (!coverage.opaque[static_cast<std::size_t>(y) * coverage.width + x]) continue;
      points.push_back(
          {((x + 0.5) / coverage.width - 0.5) * bounds->w, ((y + 0.5) / coverage.height - 0.5) * bounds->h});
    }
  }
  return points;
}

Pictures::Coverage Pictures::GridFor(Rect bounds) {
  const double cell = std::max(bounds.w, bounds.h) / kSampleCells;
  return {static_cast<int>(std::ceil(bounds.w / cell)), static_cast<int>(std::ceil(bounds.h / cell)), {}};
}

// A cell is opaque when the mean alpha of the pixels that it covers is at least half; a cell narrower than a
// pixel takes the pixel that it begins in.
Pictures::Coverage Pictures::CoverageOf(const Bitmap& bitmap, Coverage grid) {
  grid.opaque.assign(static_cast<std::size_t>(grid.width) * grid.height, false);
  if (bitmap.empty()) return {};
  const auto span = [](int cell, int cells, int pixels) {
    const int first = std::min(cell * pixels / cells, pixels - 1);
    return std::pair(first, std::max(first + 1, (cell + 1) * pixels / cells));
  };
  for (int y = 0; y < grid.height; ++y) {
    const auto [top, bottom] = span(y, grid.height, bitmap.height);
    for (int x = 0; x < grid.width; ++x) {
      const auto [left, right] = span(x, grid.width, bitmap.width);
      std::uint64_t alpha = 0;
      for (int row = top; row < bottom; ++row) {
        const std::uint32_t* pixel = &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width];
        for (int column = left; column < right; ++column) alpha += pixel[column] >> 24;
      }
      const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
      grid.opaque[static_cast<std::size_t>(y) * grid.width + x] = alpha >= kHalfOpaque * count;
    }
  }
  return grid;
}

const Pictures::Picture* Pictures::Find(const std::string& res) {
  const auto [entry, is_new] = found_.try_emplace(res);
  if (is_new) {
    try {
      if (const std::optional<std::string> path = NormalAssetPath(res)) entry->second = Locate(*path);
    } catch (const ContentError& error) {
      diagnostics_.ContentFault("bad picture", error.what());
      reported_.insert(res);
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Pictures::Picture> Pictures::Locate(const std::string& path) {
  Picture picture{.symbol = sheets_.Find(FolderOf(path), LeafOf(path))};
  for (const char* extension : {".png", ".svg"}) {
    if (picture.file.empty() && files_.Find(path + extension)) picture.file = path + extension;
  }
  if (!picture.symbol && picture.file.empty()) return {};
  // A file that replaces a symbol takes its place and size, whatever its own resolution.
  picture.bounds = picture.symbol ? ViewBox(picture.symbol->place) : FileBounds(picture.file);
  return picture;
}

Rect Pictures::FileBounds(const std::string& file) {
  if (file.ends_with(".png")) return Rect::Centred(PngSize(files_.Read(file), file));
  const XmlFile& svg = files_.Xml(file);
  return ViewBox({&svg, svg.Root("svg")});
}

Pictures::Source Pictures::SourceOf(const Picture& picture) {
  if (picture.file.empty()) {
    return {SymbolDocument(sheets_, *picture.symbol, picture.bounds, diagnostics_),
            {},
            picture.bounds,
            picture.symbol->place};
  }
  if (picture.file.ends_with(".png")) return {files_.Read(picture.file), picture.file, picture.bounds, {}};
  const XmlFile& svg = files_.Xml(picture.file);
  return {files_.Read(picture.file), {}, picture.bounds, {&svg, svg.Root("svg")}};
}

}  // namespace qm
