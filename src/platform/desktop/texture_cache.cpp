#include "platform/desktop/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/desktop/draw_list.h"

namespace qm {
namespace {

// The budget holds the room on screen with every close-up that it opens, at each step of their zoom, the HUD
// and the places behind the room's gates: with less, readying one close-up pushed out another, which was then
// rasterised again as it opened. More would only keep rooms long left, and a whole chapter is to stay within
// a modest machine's memory. It grows with the window, since each picture does.
constexpr double kBudgetScreens = 12;
constexpr std::size_t kLeastBudgetBytes = 32 << 20;
constexpr double kBytesPerPixel = 4;
// Counted for each texture besides its pixels, so that countless tiny texts fill the budget too.
constexpr std::size_t kOverheadBytes = 32 << 10;
// A texture is stretched this much before a larger one is made: a pulse or a slow zoom then needs none.
constexpr double kMaxStretch = 1.3;
// Rasterising a zoomed picture any larger would stall an animation.
constexpr double kMaxZoomedPixels = 4e6;
// What a frame that does not wait rasterises itself, side by side, rather than be put off for it: an item's
// picture or a few, which take a millisecond or two.
constexpr double kPixelsRasterisedInFrame = 64e3;

// What a texture takes of the budget.
std::size_t TextureBytes(int width, int height) {
  return kOverheadBytes + static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
}

// With the smaller steps that a step below 0 brings, each about half as wide and as high.
std::size_t BytesFor(int width, int height, int step) {
  std::size_t bytes = TextureBytes(width, height);
  for (int smaller = -1; step < 0 && smaller >= TextureCache::kSmallestStep; --smaller) {
    width = (width + 1) / 2;
    height = (height + 1) / 2;
    bytes += TextureBytes(width, height);
  }
  return bytes;
}

double PixelsOf(const PictureSize& size) { return static_cast<double>(size.width) * size.height; }

int StepFor(double zoom) {
  const double fitting = zoom > 1 ? std::max(1.0, zoom / kMaxStretch) : zoom;
  return static_cast<int>(std::clamp<double>(std::ceil(std::log2(fitting)), TextureCache::kSmallestStep,
                                             TextureCache::kLargestStep));
}

// Rounded up, so that pictures which touch in the field leave no gap on the screen.
int PixelsFor(double length) {
  constexpr double kRoundingNoise = 0.01;
  return static_cast<int>(std::clamp<double>(std::ceil(length - kRoundingNoise), 1, kMaxBitmapSide));
}

}  // namespace

TextureCache::TextureCache(Assets& assets, SDL_Renderer* renderer) : assets_(assets), renderer_(renderer) {
  Restamp();
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void TextureCache::SetViewScale(double scale) {
  if (scale != view_scale_) Clear();
  view_scale_ = scale;
  const double screen_bytes = kWideLayoutWidth * scale * kFieldHeight * scale * kBytesPerPixel;
  budget_bytes_ = std::max(kLeastBudgetBytes, static_cast<std::size_t>(kBudgetScreens * screen_bytes));
}

const Texture& TextureCache::PictureOf(Entry& entry, const std::string& res, double zoom) {
  static const Texture kNotYet;
  if (noting_for_) entry.kept_by = *noting_for_;
  // What grows into view is drawn at each step below the one it ends at: those below 1 all come from one
  // bitmap, and a picture that ends enlarged, as in a close-up, passes through them too.
  const int end = StepFor(zoom);
  const bool grows = noting_ == Noting::kForLaterGrowing;
  if (grows && end > 0) {
    NoteUnlessKept(entry, res, kSmallestStep);
    for (int passed = 1; passed < end; ++passed) NoteUnlessKept(entry, res, passed);
  }
  const int step = grows && end <= 0 ? kSmallestStep : end;
  if (const std::optional<Texture>& cached = StepOf(entry, step)) return *cached;

  const std::optional<Rect>& bounds = BoundsOf(entry, res);
  if (!bounds) return Store(entry, step, {});
  PictureSize size = SizeAt(res, *bounds, step);
  if (noting_ == Noting::kNo) {
    if (const auto pending = FindPending(res, step); pending != pending_.end()) {
      Pending taken = std::move(*pending);
      pending_.erase(pending);
      Keep(entry, taken.step, assets_.TakePicture(taken.job));
      if (const std::optional<Texture>& made = StepOf(entry, step)) return *made;
    }
    return Keep(entry, step, assets_.RasterisePicture(res, size.width, size.height));
  }
  Note(step, std::move(size));
  // Until it comes, the picture is drawn from another size of it, if there is one: blurred or too sharp
  // for a frame or two, where it would else be missing, as the backdrop of a film that zooms in would be.
  for (int apart = 1; apart <= kLargestStep - kSmallestStep; ++apart) {
    for (const int other : {step + apart, step - apart}) {
      if (other < kSmallestStep || other > kLargestStep) continue;
      if (const std::optional<Texture>& near = StepOf(entry, other)) return *near;
    }
  }
  return kNotYet;
}

PictureSize TextureCache::SizeAt(const std::string& res, const Rect& bounds, int step) const {
  const double scale = ScaleFor({bounds.w, bounds.h}, std::max(step, 0));
  return {res, PixelsFor(bounds.w * scale), PixelsFor(bounds.h * scale)};
}

void TextureCache::NoteUnlessKept(Entry& entry, const std::string& res, int step) {
  if (StepOf(entry, step)) return;
  if (const std::optional<Rect>& bounds = BoundsOf(entry, res)) Note(step, SizeAt(res, *bounds, step));
}

const std::optional<Rect>& TextureCache::PictureBounds(const std::string& res) {
  return BoundsOf(Use(res), res);
}

const std::optional<Rect>& TextureCache::BoundsOf(Entry& entry, const std::string& res) {
  if (!entry.bounds) entry.bounds = assets_.PictureBounds(res);
  return *entry.bounds;
}

// The steps below 0 all come from the bitmap of step 0.
void TextureCache::Note(int step, PictureSize size) {
  const auto same = [&](const Wanted& wanted) {
    return wanted.size.res == size.res && std::max(wanted.step, 0) == std::max(step, 0);
  };
  if (const auto noted = std::ranges::find_if(wanted_, same); noted != wanted_.end()) {
    noted->step = std::min(noted->step, step);
  } else {
    wanted_.push_back({step, std::move(size)});
  }
}

std::vector<TextureCache::Pending>::iterator TextureCache::FindPending(const std::string& res, int step) {
  return std::ranges::find_if(pending_, [&](const Pending& pending) {
    return pending.res == res && std::max(pending.step, 0) == std::max(step, 0);
  });
}

TextureCache::Gathered TextureCache::GatherPictures(const std::function<void()>& draw) {
  noting_ = Noting::kForFrame;
  draw();
  noting_ = Noting::kNo;
  missed_.clear();
  for (const Wanted& wanted : wanted_) missed_.push_back(wanted.size);
  if (wanted_.empty()) return Gathered::kAllThere;
  // A few small pictures, such as an item come into the inventory, cost a frame less when they are
  // rasterised now than when the frame is put off for them; the rest go to the background.
  std::vector<Wanted> later;
  if (!waits_) {
    std::ranges::stable_sort(wanted_, {}, [](const Wanted& wanted) { return PixelsOf(wanted.size); });
    double pixels = 0;
    const auto fits = std::ranges::find_if(wanted_, [&](const Wanted& wanted) {
      pixels += PixelsOf(wanted.size);
      return pixels > kPixelsRasterisedInFrame;
    });
    later.assign(std::make_move_iterator(fits), std::make_move_iterator(wanted_.end()));
    wanted_.erase(fits, wanted_.end());
  }
  // The frame's own pictures go before any readied ahead; a later frame takes them.
  for (Wanted& wanted : later) {
    auto pending = FindPending(wanted.size.res, wanted.step);
    if (pending == pending_.end()) {
      const std::size_t bytes = BytesFor(wanted.size.width, wanted.size.height, wanted.step);
      auto job = assets_.RasterisePictureLater(wanted.size);
      pending = pending_.insert(pending_.end(), {wanted.step, std::move(wanted.size.res), job, bytes});
    } else {
      LowerStep(*pending, wanted);
    }
    assets_.HurryPicture(pending->job);
  }
  // What the background has begun is finished there; the rest is shared out now.
  std::vector<Pending> begun;
  std::vector<Wanted> fresh;
  for (Wanted& wanted : wanted_) {
    if (const auto pending = FindPending(wanted.size.res, wanted.step); pending != pending_.end()) {
      LowerStep(*pending, wanted);
      assets_.HurryPicture(pending->job);
      begun.push_back(std::move(*pending));
      pending_.erase(pending);
    } else {
      fresh.push_back(std::move(wanted));
    }
  }
  wanted_.clear();
  std::vector<PictureSize> sizes;
  sizes.reserve(fresh.size());
  for (const Wanted& wanted : fresh) sizes.push_back(wanted.size);
  std::vector<Bitmap> bitmaps = assets_.RasterisePictures(sizes);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    Keep(Use(fresh[i].size.res), fresh[i].step, std::move(bitmaps[i]));
  }
  for (const Pending& pending : begun) Keep(Use(pending.res), pending.step, assets_.TakePicture(pending.job));
  return later.empty() ? Gathered::kRasterised : Gathered::kPutOff;
}

void TextureCache::PreparePictures(const std::vector<Batch>& batches) {
  std::vector<std::shared_ptr<PictureJob>> by_urgency;  // The most urgent first.
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    // The most urgent is shown soon whatever the budget says, and is better begun now.
    const bool most_urgent = batch == batches.rbegin();
    noting_ = batch->grows ? Noting::kForLaterGrowing : Noting::kForLater;
    const bool kept = batch->lasting || batch->kept;
    if (kept) {
      for (auto& [key, entry] : entries_) {
        if (entry.kept_by == batch->name) entry.kept_by.clear();
      }
      noting_for_ = &batch->name;
    }
    batch->draw();
    noting_ = Noting::kNo;
    noting_for_ = nullptr;
    // Its largest pictures first, so that the helpers end together.
    std::ranges::stable_sort(wanted_, std::greater{}, [](const Wanted& wanted) {
      return static_cast<double>(wanted.size.width) * wanted.size.height;
    });
    std::vector<std::shared_ptr<PictureJob>> jobs;
    for (Wanted& wanted : wanted_) {
      if (const auto pending = FindPending(wanted.size.res, wanted.step); pending != pending_.end()) {
        LowerStep(*pending, wanted);
        jobs.push_back(pending->job);
        continue;
      }
      const std::size_t bytes = BytesFor(wanted.size.width, wanted.size.height, wanted.step);
      if (!MakeRoom(bytes) && !most_urgent && !kept) continue;
      auto job = assets_.RasterisePictureLater(wanted.size);
      jobs.push_back(job);
      pending_.push_back({wanted.step, std::move(wanted.size.res), std::move(job), bytes});
    }
    wanted_.clear();
    // What lasts is wanted some time, and waits behind the rest of the work: a frame that needs any of it
    // hurries it itself. Nothing waits for it either: what a view shows of it comes in a batch of its own.
    if (batch->lasting) continue;
    by_urgency.insert(by_urgency.end(), jobs.begin(), jobs.end());
    if (jobs.empty()) {
      readying_.erase(batch->name);
    } else {
      readying_[batch->name] = std::move(jobs);
    }
  }
  // Each goes to the front of the queue in turn, so the most urgent goes last.
  for (auto job = by_urgency.rbegin(); job != by_urgency.rend(); ++job) assets_.HurryPicture(*job);
}

void TextureCache::LowerStep(Pending& pending, const Wanted& wanted) {
  if (wanted.step >= pending.step) return;
  // The bitmap is the same; the smaller steps are made from it as it is taken.
  pending.step = wanted.step;
  pending.bytes = BytesFor(wanted.size.width, wanted.size.height, wanted.step);
}

bool TextureCache::MakeRoom(std::size_t bytes) {
  std::size_t taken = bytes;
  for (const Pending& pending : pending_) taken += pending.bytes;
  const std::size_t budget = Budget();
  if (taken > budget) return false;
  if (bytes_ > budget - taken) DropUndrawnSince(frame_ > 0 ? frame_ - 1 : 0, budget - taken);
  return bytes_ <= budget - taken;
}

std::size_t TextureCache::Budget() const {
  std::size_t kept = 0;
  for (const auto& [key, entry] : entries_) {
    if (!entry.kept_by.empty()) kept += entry.bytes;
  }
  return budget_bytes_ + kept;
}

void TextureCache::TakeFinished() {
  std::erase_if(pending_, [&](const Pending& pending) {
    if (!assets_.IsPictureDone(pending.job)) return false;
    Keep(Use(pending.res), pending.step, assets_.TakePicture(pending.job));
    return true;
  });
}

std::vector<std::string> TextureCache::Readying() {
  std::vector<std::string> names;
  std::erase_if(readying_, [&](const auto& batch) {
    if (std::ranges::all_of(batch.second, [&](const auto& job) { return assets_.IsPictureDone(job); })) {
      return true;
    }
    names.push_back(batch.first);
    return false;
  });
  return names;
}

const Texture& TextureCache::Text(const NodeProps& text, double zoom, PaintMemo* memo) {
  static const Texture kLater;
  if (noting_ == Noting::kForLater || noting_ == Noting::kForLaterGrowing) return kLater;
  const std::uint64_t strings = assets_.StringsVersion();
  Entry* recalled = Recalled(memo, strings);
  if (!recalled) {
    recalled = &Use(assets_.TextKey(text));
    Remember(memo, *recalled, strings);
  }
  Entry& entry = *recalled;
  const int step = StepFor(zoom);
  if (const std::optional<Texture>& cached = StepOf(entry, step)) return *cached;

  const double scale = ScaleFor(assets_.TextSize(text), step);
  const auto [bitmap, origin] = assets_.RasteriseText(text, scale);
  Texture& texture = Store(entry, step, bitmap);
  texture.box = {-origin.x / scale, -origin.y / scale, bitmap.width / scale, bitmap.height / scale};
  return texture;
}

void TextureCache::EndFrame() {
  if (bytes_ > budget_bytes_) DropUndrawnSince(frame_, Budget());
  ++frame_;
}

void TextureCache::DropUndrawnSince(std::uint64_t frame, std::size_t bytes) {
  std::vector<decltype(entries_)::iterator> undrawn;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.last_frame < frame && entry->second.kept_by.empty()) undrawn.push_back(entry);
  }
  std::ranges::sort(undrawn, {}, [](const auto& entry) { return entry->second.last_frame; });
  for (const auto& entry : undrawn) {
    if (bytes_ <= bytes) break;
    bytes_ -= entry->second.bytes;
    if (&*entry == last_used_) last_used_ = nullptr;
    entries_.erase(entry);
    Restamp();
  }
}

void TextureCache::Clear() {
  // Of the background's work, what has begun is thrown away when done, and the rest is never done.
  pending_.clear();
  readying_.clear();
  entries_.clear();
  last_used_ = nullptr;
  bytes_ = 0;
  Restamp();
}

void TextureCache::Restamp() {
  // Shared by every cache, so that a memo that one filled is stale in all the others.
  static std::atomic<std::uint64_t> last_stamp{0};
  stamp_ = ++last_stamp;
}

TextureCache::Entry* TextureCache::Recalled(const PaintMemo* memo, std::uint64_t strings) {
  if (!memo || memo->stamp != stamp_ || memo->strings != strings || !memo->found) return nullptr;
  Entry* const entry = static_cast<Entry*>(memo->found);
  entry->last_frame = frame_;
  return entry;
}

void TextureCache::Remember(PaintMemo* memo, Entry& entry, std::uint64_t strings) const {
  if (memo) *memo = {.stamp = stamp_, .strings = strings, .found = &entry};
}

TextureCache::Entry& TextureCache::Use(const std::string& key, PaintMemo* memo) {
  if (Entry* const recalled = Recalled(memo)) return *recalled;
  Entry& entry = Use(key);
  Remember(memo, entry);
  return entry;
}

TextureCache::Entry& TextureCache::Use(const std::string& key) {
  // A particle's picture, or a grid's, is drawn many times in a row.
  if (!last_used_ || last_used_->first != key) last_used_ = &*entries_.try_emplace(key).first;
  Entry& entry = last_used_->second;
  entry.last_frame = frame_;
  return entry;
}

Texture& TextureCache::Keep(Entry& entry, int step, Bitmap bitmap) {
  if (step >= 0) return Store(entry, step, bitmap);
  // All the small steps come from this one rasterising: a close-up zooms through each of them.
  for (int smaller = 0; smaller >= kSmallestStep; --smaller) {
    if (smaller < 0) bitmap = Halved(bitmap);
    if (!StepOf(entry, smaller)) Store(entry, smaller, bitmap);
  }
  return *StepOf(entry, step);
}

std::optional<Texture>& TextureCache::StepOf(Entry& entry, int step) {
  return entry.steps.at(static_cast<std::size_t>(step - kSmallestStep));
}

Texture& TextureCache::Store(Entry& entry, int step, const Bitmap& bitmap) {
  Texture& texture =
      StepOf(entry, step)
          .emplace(Texture{.width = bitmap.width, .height = bitmap.height, .opaque = bitmap.opaque});
  if (!bitmap.empty()) {
    // In software a texture that can be locked is no larger, and the window can blend from its texels.
    texture.handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
  }
  if (texture.handle) {
    texture.id = PictureId(texture.handle.get());
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  }
  const std::size_t bytes = TextureBytes(bitmap.width, bitmap.height);
  entry.bytes += bytes;
  bytes_ += bytes;
  return texture;
}

double TextureCache::ScaleFor(Size size, int step) const {
  const double affordable = std::max(view_scale_, std::sqrt(kMaxZoomedPixels / (size.w * size.h)));
  return std::min(std::ldexp(view_scale_, step), affordable);
}

}  // namespace qm
