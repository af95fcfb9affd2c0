#include "platform/desktop/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/geometry.h"

namespace qm {
namespace {

// The budget holds a few rooms with their close-ups, their zoom steps and the HUD: more would only keep rooms
// long left, and a whole chapter is to stay within a modest machine's memory. It grows with the window, since
// each picture does.
constexpr double kBudgetScreens = 8;
constexpr std::size_t kLeastBudgetBytes = 32 << 20;
constexpr double kBytesPerPixel = 4;
// Counted for each texture besides its pixels, so that countless tiny texts fill the budget too.
constexpr std::size_t kOverheadBytes = 32 << 10;
constexpr int kSmallestStep = -3;
constexpr int kLargestStep = 2;
// A texture is stretched this much before a larger one is made: a pulse or a slow zoom then needs none.
constexpr double kMaxStretch = 1.3;
// Rasterising a zoomed picture any larger would stall an animation.
constexpr double kMaxZoomedPixels = 4e6;

int StepFor(double zoom) {
  const double fitting = zoom > 1 ? std::max(1.0, zoom / kMaxStretch) : zoom;
  return static_cast<int>(std::clamp<double>(std::ceil(std::log2(fitting)), kSmallestStep, kLargestStep));
}

// Rounded up, so that pictures which touch in the field leave no gap on the screen.
int PixelsFor(double length) {
  constexpr double kRoundingNoise = 0.01;
  return static_cast<int>(std::clamp<double>(std::ceil(length - kRoundingNoise), 1, kMaxBitmapSide));
}

}  // namespace

void TextureCache::SetViewScale(double scale) {
  if (scale != view_scale_) Clear();
  view_scale_ = scale;
  const double screen_bytes = kWideLayoutWidth * scale * kFieldHeight * scale * kBytesPerPixel;
  budget_bytes_ = std::max(kLeastBudgetBytes, static_cast<std::size_t>(kBudgetScreens * screen_bytes));
}

const Texture& TextureCache::Picture(const std::string& res, double zoom) {
  static const Texture kNotYet;
  Entry& entry = Use(res);
  const int step = StepFor(zoom);
  if (const auto cached = entry.steps.find(step); cached != entry.steps.end()) return cached->second;

  const std::optional<Rect> bounds = assets_.PictureBounds(res);
  if (!bounds) return Store(entry, step, {});
  const double scale = ScaleFor({bounds->w, bounds->h}, std::max(step, 0));
  PictureSize size{res, PixelsFor(bounds->w * scale), PixelsFor(bounds->h * scale)};
  if (!gathering_) return Keep(entry, step, assets_.RasterisePicture(res, size.width, size.height));
  // The steps below 0 all come from the bitmap of step 0.
  const auto same = [&](const Wanted& wanted) {
    return wanted.size.res == res && std::max(wanted.step, 0) == std::max(step, 0);
  };
  if (const auto noted = std::ranges::find_if(wanted_, same); noted != wanted_.end()) {
    noted->step = std::min(noted->step, step);
  } else {
    wanted_.push_back({step, std::move(size)});
  }
  return kNotYet;
}

bool TextureCache::GatherPictures(const std::function<void()>& draw) {
  gathering_ = true;
  draw();
  gathering_ = false;
  if (wanted_.empty()) return false;
  std::vector<PictureSize> sizes;
  for (const Wanted& wanted : wanted_) sizes.push_back(wanted.size);
  std::vector<Bitmap> bitmaps = assets_.RasterisePictures(sizes);
  for (std::size_t i = 0; i < wanted_.size(); ++i) {
    Keep(Use(wanted_[i].size.res), wanted_[i].step, std::move(bitmaps[i]));
  }
  wanted_.clear();
  return true;
}

const Texture& TextureCache::Text(const NodeProps& text, double zoom) {
  Entry& entry = Use(assets_.TextKey(text));
  const int step = StepFor(zoom);
  if (const auto cached = entry.steps.find(step); cached != entry.steps.end()) return cached->second;

  const double scale = ScaleFor(assets_.TextSize(text), step);
  const auto [bitmap, origin] = assets_.RasteriseText(text, scale);
  Texture& texture = Store(entry, step, bitmap);
  texture.box = {-origin.x / scale, -origin.y / scale, bitmap.width / scale, bitmap.height / scale};
  return texture;
}

void TextureCache::EndFrame() {
  if (bytes_ > budget_bytes_) {
    std::vector<decltype(entries_)::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.last_frame != frame_) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.last_frame; });
    for (const auto& entry : idle) {
      if (bytes_ <= budget_bytes_) break;
      bytes_ -= entry->second.bytes;
      entries_.erase(entry);
    }
  }
  ++frame_;
}

void TextureCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

TextureCache::Entry& TextureCache::Use(const std::string& key) {
  Entry& entry = entries_[key];
  entry.last_frame = frame_;
  return entry;
}

Texture& TextureCache::Keep(Entry& entry, int step, Bitmap bitmap) {
  if (step >= 0) return Store(entry, step, bitmap);
  // All the small steps come from this one rasterising: a close-up zooms through each of them.
  for (int smaller = 0; smaller >= kSmallestStep; --smaller) {
    if (smaller < 0) bitmap = Halved(bitmap);
    if (!entry.steps.contains(smaller)) Store(entry, smaller, bitmap);
  }
  return entry.steps[step];
}

Texture& TextureCache::Store(Entry& entry, int step, const Bitmap& bitmap) {
  Texture& texture = entry.steps[step] = {nullptr, bitmap.width, bitmap.height, bitmap.opaque};
  if (!bitmap.empty()) {
    texture.handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
  }
  if (texture.handle) {
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  }
  const std::size_t bytes = kOverheadBytes + static_cast<std::size_t>(bitmap.pitch()) * bitmap.height;
  entry.bytes += bytes;
  bytes_ += bytes;
  return texture;
}

double TextureCache::ScaleFor(Size size, int step) const {
  const double affordable = std::max(view_scale_, std::sqrt(kMaxZoomedPixels / (size.w * size.h)));
  return std::min(std::ldexp(view_scale_, step), affordable);
}

}  // namespace qm
