#include "platform/desktop/renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/desktop/sdl_painter.h"
#include "platform/desktop/stretch_cache.h"
#include "platform/scene/scene.h"

namespace qm {
namespace {

// While a window's edge is being dragged, the old textures are stretched.
constexpr int kFramesToSettle = 10;
// The calls that begin a frame, and stay as they were over so many frames while others change, are drawn
// once into a picture of their own: a room's backdrop and scenery under its fire and smoke. Fewer would not
// pay for the picture's memory, and a shorter wait would bake what only paused.
constexpr std::size_t kLeastBakedCalls = 4;
constexpr int kFramesBeforeBaking = 10;
// How long frames may be put off for pictures that the background is rasterising: a close-up's or a
// place's first frame is ready well within it, and a longer freeze is seen as one.
constexpr std::chrono::milliseconds kLongestPutOff{50};

// Gamma is drawn as c + lift * c * (1 - c), which a graphics card can do by blending a frame with itself.
// The lift is chosen so that it meets the true curve at mid-grey.
double LiftFor(double gamma) { return std::clamp(4 * std::pow(0.5, 1 / gamma) - 2, -1.0, 1.0); }

SDL_BlendMode LiftingBlend(double lift) {
  // Brighter: c + (lift * c) * (1 - c). Darker: c - (-lift * c) * (1 - c).
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE,
                                    lift > 0 ? SDL_BLENDOPERATION_ADD : SDL_BLENDOPERATION_REV_SUBTRACT,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

void Lift(Bitmap& bitmap, double lift) {
  std::array<std::uint32_t, 256> curve{};
  for (int c = 0; c < 256; ++c) curve[c] = std::lround(c + lift * c * (255 - c) / 255);
  for (std::uint32_t& pixel : bitmap.pixels) {
    pixel = 0xff000000 | curve[pixel >> 16 & 255] << 16 | curve[pixel >> 8 & 255] << 8 | curve[pixel & 255];
  }
}

// A software renderer with the surface that it draws on.
struct MemoryTarget {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

}  // namespace

struct Renderer::Parts {
  SDL_Point OutputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(sdl, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
  }

  Transform FieldToPixels() const {
    const SDL_Point size = OutputSize();
    const double scale = std::min(size.x / layout_width, size.y / kFieldHeight);
    return {scale, 0, 0, scale, size.x / 2.0 - kFieldCentre.x * scale, size.y / 2.0 - kFieldCentre.y * scale};
  }

  void FollowViewScale(double scale) {
    steady_frames = scale == last_scale ? std::min(steady_frames + 1, kFramesToSettle) : 0;
    last_scale = scale;
    if (scale != textures.view_scale() &&
        (memory.surface || textures.view_scale() == 0 || steady_frames == kFramesToSettle)) {
      textures.SetViewScale(scale);
      stretches.Clear();
    }
  }

  enum class Painted { kWhole, kPutOff, kWithoutSome };
  // A frame that shows pictures not rasterised yet is painted twice: first to find them all, so that they
  // are rasterised side by side, and then with them. Or it is put off while the background rasterises them,
  // but for a while at most: then it is drawn with what is ready, as it was painted the first time, so that
  // a slow disk or a busy machine never freezes the window; and so is each frame after it until one is whole.
  Painted Paint(const Scene& scene, const Transform& view) {
    // Two pointers, which a std::function holds without allocating.
    const std::pair<const Scene*, const Transform*> frame{&scene, &view};
    switch (textures.GatherPictures([this, &frame] { PaintOnce(*frame.first, *frame.second); })) {
      case TextureCache::Gathered::kAllThere:
        break;
      case TextureCache::Gathered::kRasterised:
        PaintOnce(scene, view);
        break;
      case TextureCache::Gathered::kPutOff: {
        const auto now = std::chrono::steady_clock::now();
        if (!put_off_since) put_off_since = now;
        return now - *put_off_since < kLongestPutOff ? Painted::kPutOff : Painted::kWithoutSome;
      }
    }
    put_off_since.reset();
    return Painted::kWhole;
  }

  void PaintOnce(const Scene& scene, const Transform& view) {
    calls.clear();
    SdlPainter painter = PainterFor(view, calls);
    scene.Draw(painter);
    draw_calls = painter.draw_calls();
  }

  // Onto the screen, or with `beyond_it` onto the screen and as much again on every side of it.
  SdlPainter PainterFor(const Transform& view, std::vector<DrawCall>& into, bool beyond_it = false) {
    const Rect screen{(kFieldWidth - layout_width) / 2, 0, layout_width, kFieldHeight};
    return {sdl, textures, view,
            beyond_it ? Rect{screen.x - screen.w, screen.y - screen.h, 3 * screen.w, 3 * screen.h} : screen,
            into};
  }

  // A texture as large as the output, which keeps the last frame; null when there can be none.
  SDL_Texture* Canvas() {
    const SDL_Point size = OutputSize();
    SDL_Point held{};
    if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &held.x, &held.y);
    if (held.x != size.x || held.y != size.y) {
      canvas.reset(
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
      lifted.reset();
      whole_frame_due = true;
    }
    return canvas.get();
  }

  // Draws what changed since the last frame, and notes where for Present. False when nothing changed, and the
  // output is as it was.
  bool DrawChanges() {
    // The software renderer draws into pixels that keep the last frame: the window's own, or memory. Other
    // renderers keep it in the canvas, which each frame copies whole onto the output; so does the software
    // renderer under a gamma, which it lifts from a copy.
    const bool onto_output = software && lift == 0;
    const SDL_Point size = OutputSize();
    if (onto_output != drew_onto_output || size.x != drawn_size.x || size.y != drawn_size.y) {
      drew_onto_output = onto_output;
      drawn_size = size;
      whole_frame_due = true;
      Unbake();
      last_break.reset();
      bake_ceiling = kNoCeiling;
      if (onto_output) {
        canvas.reset();
        lifted.reset();
      }
    }
    const SDL_Rect all{0, 0, size.x, size.y};
    SDL_Texture* const kept = onto_output ? nullptr : Canvas();
    if (!onto_output && !kept) {
      // Without a canvas every frame is drawn whole, straight onto the output.
      Clear(all);
      Replay(sdl, calls, all, Stretches());
      changed = {all};
      return true;
    }
    if (std::exchange(whole_frame_due, false)) {
      changed.assign(1, all);
    } else {
      changed = Damage(shown, calls);
    }
    const bool relift = lift != shown_lift;
    if (changed.empty() && !relift) return false;
    if (kept) SDL_SetRenderTarget(sdl, kept);
    const bool had_baked = baked != nullptr;
    const std::size_t base = onto_output ? BakedBase() : 0;
    baked_calls_drawn = static_cast<int>(base);
    SDL_Surface* const onto = onto_output ? Output() : nullptr;
    for (const SDL_Rect& rect : changed) {
      base > 0 ? CopyBaked(rect) : Clear(rect);
      Replay(sdl, std::span(calls).subspan(base), rect, Stretches(), onto);
    }
    if (onto_output) FollowSteadyStart(had_baked && base == 0);
    std::swap(shown, calls);
    shown_lift = lift;
    if (!kept) {
      if (onto_output && !baked && SteadyStart() > 0) Bake(all);
      return true;
    }
    SDL_SetRenderTarget(sdl, nullptr);
    Show();
    changed = {all};
    return true;
  }

  // Shows the last frame drawn in the window: where the output keeps its pixels, only the rectangles that
  // changed.
  void Present() {
    SDL_Window* const window = SDL_RenderGetWindow(sdl);
    if (!window) return;
    if (!software || canvas) return SDL_RenderPresent(sdl);
    SDL_RenderFlush(sdl);
    const SDL_Point size = OutputSize();
    const SDL_Rect all{0, 0, size.x, size.y};
    std::vector<SDL_Rect> shown_rects;
    shown_rects.reserve(changed.size());
    for (const SDL_Rect& rect : changed) {
      if (SDL_Rect on_screen{}; SDL_IntersectRect(&rect, &all, &on_screen)) shown_rects.push_back(on_screen);
    }
    if (!shown_rects.empty()) {
      SDL_UpdateWindowSurfaceRects(window, shown_rects.data(), static_cast<int>(shown_rects.size()));
    }
  }

  // How many calls the baked picture stands for at the start of this frame; none once one of them has
  // changed, which drops the picture.
  std::size_t BakedBase() {
    if (!baked) return 0;
    const std::size_t same = SameStart(baked_calls, calls);
    if (same == baked_calls.size()) return same;
    // A call that changes twice at the same place flickers, as a picture does whose size rounds one way and
    // then the other: the next picture stops short of it, however few calls that leaves it, or it would be
    // dropped at every flicker.
    bake_ceiling = last_break == same && same > 0 ? same : kNoCeiling;
    last_break = same;
    Unbake();
    return 0;
  }

  void Unbake() {
    baked.reset();
    baked_calls.clear();
    steady_frames_of_start = 0;
  }

  // Notes how many calls the frame begins with as the last one did; after a frame that dropped the baked
  // picture, from the next one on.
  void FollowSteadyStart(bool unbaked) {
    const std::size_t same = SameStart(shown, calls);
    if (unbaked || same < kLeastBakedCalls || same == calls.size()) {
      steady_frames_of_start = 0;
      return;
    }
    steady_starts[steady_frames_of_start++ % steady_starts.size()] = same;
  }

  // How many calls the last frames have all begun with alike, once there have been enough of them.
  std::size_t SteadyStart() const {
    if (steady_frames_of_start < kFramesBeforeBaking) return 0;
    return *std::ranges::min_element(steady_starts);
  }

  // The pixels that the software renderer draws on.
  SDL_Surface* Output() const {
    return memory.surface ? memory.surface.get() : SDL_GetWindowSurface(SDL_RenderGetWindow(sdl));
  }

  // Draws the frame's steady start whole from black, as the output is, and keeps the pixels in a picture in
  // the output's own format, so that a copy of it gives the very pixels that the calls draw; it is drawn on
  // the output itself, as the frames are, and then the rest of the frame over it.
  void Bake(const SDL_Rect& all) {
    SDL_Surface* const output = Output();
    if (!output || SDL_MUSTLOCK(output)) return;
    baked.reset(SDL_CreateTexture(sdl, output->format->format, SDL_TEXTUREACCESS_STATIC, all.w, all.h));
    if (!baked) return Unbake();
    const std::size_t steady = std::min(SteadyStart(), bake_ceiling);
    Clear(all);
    Replay(sdl, std::span(shown).first(steady), all, Stretches(), output);
    SDL_RenderFlush(sdl);
    const bool kept = SDL_UpdateTexture(baked.get(), nullptr, output->pixels, output->pitch) == 0;
    Replay(sdl, std::span(shown).subspan(steady), all, Stretches(), output);
    if (!kept) return Unbake();
    baked_calls.assign(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(steady));
  }

  void CopyBaked(const SDL_Rect& rect) const {
    SDL_SetTextureBlendMode(baked.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(baked.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(baked.get(), 255);
    SDL_RenderSetClipRect(sdl, &rect);
    SDL_RenderCopy(sdl, baked.get(), &rect, &rect);
    SDL_RenderSetClipRect(sdl, nullptr);
  }

  // Only SDL's software renderer stretches on the processor.
  StretchCache* Stretches() { return software ? &stretches : nullptr; }

  void Clear(const SDL_Rect& rect) const {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl, &rect);
  }

  // Copies the canvas onto the output, with the gamma.
  void Show() {
    if (lift == 0) return CopyOut(canvas.get(), SDL_BLENDMODE_NONE, 1);
    if (SDL_SetTextureBlendMode(canvas.get(), LiftingBlend(lift)) == 0) {
      CopyOut(canvas.get(), SDL_BLENDMODE_NONE, 1);
      return CopyOut(canvas.get(), LiftingBlend(lift), std::abs(lift));
    }
    // The software renderer has no such blend, but the pixels are at hand.
    const Bitmap pixels = LiftedPixels();
    const SDL_Point size = OutputSize();
    if (!lifted) {
      lifted.reset(
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    if (!lifted || pixels.empty()) return;
    SDL_UpdateTexture(lifted.get(), nullptr, pixels.pixels.data(), pixels.pitch());
    CopyOut(lifted.get(), SDL_BLENDMODE_NONE, 1);
  }

  void CopyOut(SDL_Texture* texture, SDL_BlendMode blend, double strength) const {
    const auto level = static_cast<Uint8>(std::lround(strength * 255));
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, level, level, level);
    SDL_RenderCopy(sdl, texture, nullptr, nullptr);
  }

  // The frame as it is shown, gamma and all.
  Bitmap LiftedPixels() const {
    Bitmap pixels = Pixels(canvas.get());
    if (lift != 0 && !pixels.empty()) Lift(pixels, lift);
    return pixels;
  }

  // The pixels of a target texture, or of the output.
  Bitmap Pixels(SDL_Texture* target) const {
    const SDL_Point size = OutputSize();
    Bitmap bitmap{size.x, size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y),
                  true};
    const SDL_Rect all{0, 0, size.x, size.y};
    SDL_Texture* const before = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target);
    const bool read =
        SDL_RenderReadPixels(sdl, &all, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch()) == 0;
    SDL_SetRenderTarget(sdl, before);
    return read ? bitmap : Bitmap{};
  }

  static bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  Assets& assets;
  MemoryTarget memory;
  SDL_Renderer* sdl;
  bool software = IsSoftware(sdl);
  TextureCache textures{assets, sdl};
  StretchCache stretches{sdl};
  OwnedTexture canvas{};
  OwnedTexture lifted{};  // The canvas with the gamma, where SDL cannot blend it so.
  OwnedTexture baked{};   // What the first of `baked_calls` draw, from black.
  std::vector<DrawCall> baked_calls;
  std::array<std::size_t, kFramesBeforeBaking>
      steady_starts{};  // How many each began with as the one before.
  int steady_frames_of_start = 0;
  int baked_calls_drawn = 0;
  static constexpr std::size_t kNoCeiling = std::numeric_limits<std::size_t>::max();
  // How many of its calls were as baked when the picture was last dropped.
  std::optional<std::size_t> last_break;
  std::size_t bake_ceiling = kNoCeiling;  // How many it may keep at most, short of one that flickers.
  std::vector<DrawCall> calls;
  std::vector<DrawCall> shown;    // What the canvas or the output holds.
  std::vector<SDL_Rect> changed;  // By the last frame drawn.
  bool whole_frame_due = true;
  bool drew_onto_output = false;
  SDL_Point drawn_size{};
  double layout_width = kWideLayoutWidth;
  double lift = 0;
  double shown_lift = 0;
  double last_scale = 0;
  int steady_frames = 0;
  int draw_calls = 0;
  Painted painted = Painted::kWhole;  // The last frame.
  bool drew_any = false;              // Whether there has been a last frame.
  // Since the first of the frames in a row that were not drawn whole.
  std::optional<std::chrono::steady_clock::time_point> put_off_since;
  std::vector<PictureHint> lasting_hints;  // Held until a frame is drawn whole.
};

Renderer::Renderer(Assets& assets, SDL_Renderer* target) : parts_(new Parts{assets, {}, target}) {}

Renderer::Renderer(Assets& assets, int pixel_width, int pixel_height) {
  MemoryTarget memory;
  memory.surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, pixel_width, pixel_height, 32, SDL_PIXELFORMAT_RGB888));
  if (memory.surface) memory.renderer.reset(SDL_CreateSoftwareRenderer(memory.surface.get()));
  SDL_Renderer* const sdl = memory.renderer.get();
  if (!sdl) throw std::runtime_error(std::string("cannot draw into memory: ") + SDL_GetError());
  parts_.reset(new Parts{assets, std::move(memory), sdl});
}

Renderer::~Renderer() = default;

void Renderer::SetLayoutWidth(double width) { parts_->layout_width = width; }

void Renderer::SetGamma(double gamma) { parts_->lift = gamma > 0 && gamma != 1 ? LiftFor(gamma) : 0; }

void Renderer::Present() { parts_->Present(); }

bool Renderer::DrawFrame(const Scene& scene) {
  Parts& parts = *parts_;
  const Transform view = parts.FieldToPixels();
  parts.FollowViewScale(view.xx);
  parts.textures.TakeFinished();
  parts.painted = parts.Paint(scene, view);
  parts.drew_any = true;
  // What the target shows stays while the frame is put off.
  const bool drawn = parts.painted != Parts::Painted::kPutOff && parts.DrawChanges();
  parts.textures.EndFrame();
  parts.stretches.EndFrame();
  return drawn;
}

void Renderer::Invalidate() { parts_->whole_frame_due = true; }

void Renderer::SetWaitsForPictures(bool waits) { parts_->textures.SetWaitsForPictures(waits); }

bool Renderer::FrameIsWhole() const { return parts_->painted == Parts::Painted::kWhole; }

void Renderer::PrepareHinted(Scene& scene) {
  Parts& parts = *parts_;
  std::vector<PictureHint> hints = scene.TakePictureHints();
  // What lasts is shown with the views hinted beside it, as the interface is over the level's first place:
  // what it shows now is readied in its turn, as any hint is. The rest, hidden, waits until a frame has been
  // drawn whole, since the work of handing it out would hold up a view that is waited for. It is the least
  // urgent.
  std::vector<PictureHint>& lasting = parts.lasting_hints;
  std::vector<std::string> shown_of_lasting;
  for (PictureHint& hint : hints) {
    if (!hint.lasting) continue;
    std::erase_if(lasting, [&](const PictureHint& held) { return held.name == hint.name; });
    lasting.push_back(hint);
    hint.lasting = false;
    shown_of_lasting.push_back(hint.name);
  }
  if (parts.painted == Parts::Painted::kWhole && parts.drew_any) {
    hints.insert(hints.begin(), std::make_move_iterator(lasting.begin()),
                 std::make_move_iterator(lasting.end()));
    lasting.clear();
  }
  // Before the first frame, the size of the pixels is the target's now: what the first frame shows is readied
  // for it too.
  const Transform view = parts.FieldToPixels();
  if (parts.textures.view_scale() == 0) parts.FollowViewScale(view.xx);
  if (!hints.empty()) {
    std::vector<TextureCache::Batch> batches;
    batches.reserve(hints.size());
    std::vector<DrawCall> unused;
    for (const PictureHint& hint : hints) {
      batches.push_back({hint.name,
                         [&] {
                           unused.clear();
                           // What lasts is also what slides in from beyond the screen's edge, as a
                           // dialog's bar does.
                           SdlPainter painter = parts.PainterFor(view, unused, hint.lasting);
                           scene.DrawHinted(hint, painter);
                         },
                         hint.grows, hint.lasting,
                         !hint.lasting && std::ranges::count(shown_of_lasting, hint.name) > 0});
    }
    parts.textures.PreparePictures(batches);
  }
  scene.SetPicturesReadying(parts.textures.Readying());
}

int Renderer::DrawCallCount() const { return parts_->draw_calls; }

int Renderer::BakedCallCount() const { return parts_->baked_calls_drawn; }

bool Renderer::WantsFrames() const {
  const Parts& parts = *parts_;
  return parts.textures.pending_count() > 0 ||
         (!parts.memory.surface && parts.steady_frames < kFramesToSettle);
}

const std::vector<PictureSize>& Renderer::PicturesMissed() const { return parts_->textures.missed(); }

int Renderer::PicturesReadying() const { return static_cast<int>(parts_->textures.pending_count()); }

Point Renderer::PixelToField(Point pixel) const {
  const Transform view = parts_->FieldToPixels();
  return (pixel - view({})) * (1 / view.xx);
}

Point Renderer::FieldToPixel(Point field) const { return parts_->FieldToPixels()(field); }

Bitmap Renderer::ReadFrame() const {
  const Parts& parts = *parts_;
  return parts.canvas ? parts.LiftedPixels() : parts.Pixels(nullptr);
}

bool Renderer::SavePng(const std::filesystem::path& file) const { return WritePng(ReadFrame(), file); }

void Renderer::ReleaseTextures() {
  parts_->textures.Clear();
  parts_->stretches.Clear();
  parts_->Unbake();
  parts_->canvas.reset();
  parts_->lifted.reset();
  parts_->shown.clear();
  parts_->whole_frame_due = true;
}

}  // namespace qm
