// Pictures and texts as textures, rasterised for the size at which they are shown, in a bounded cache.
#pragma once

#include <SDL.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/painter.h"

namespace qm {

struct TextureDestroyer {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDestroyer>;

struct Texture {
  OwnedTexture handle;   // Null when there is nothing to draw.
  std::uint64_t id = 0;  // The handle's PictureId, by which a draw call names it.
  int width = 0;
  int height = 0;
  bool opaque = false;
  Rect box;  // Of a text: what the texture covers, in units from the top left of what is measured.
};

class TextureCache {
 public:
  // The sizes at which a picture is rasterised: step n has 2^n times the view's pixels to the unit.
  static constexpr int kSmallestStep = -3;
  static constexpr int kLargestStep = 2;

  TextureCache(Assets& assets, SDL_Renderer* renderer);

  // Pixels to the field unit. A change drops every texture.
  void SetViewScale(double scale);
  double view_scale() const { return view_scale_; }

  // `zoom` is how much larger than its own size the thing is shown. A texture lasts until EndFrame. With a
  // `memo` that this cache filled for `res`, the picture is found without being looked up by its name.
  const Texture& Picture(const std::string& res, double zoom, PaintMemo* memo = nullptr) {
    return PictureOf(Use(res, memo), res, zoom);
  }
  // The same, with the zoom that `zoom_for` gives from the picture's bounds (PictureBounds): the picture is
  // looked up once for both.
  template <std::invocable<const std::optional<Rect>&> ZoomFor>
  const Texture& Picture(const std::string& res, const ZoomFor& zoom_for, PaintMemo* memo = nullptr) {
    Entry& entry = Use(res, memo);
    return PictureOf(entry, res, zoom_for(BoundsOf(entry, res)));
  }
  // The picture's bounds in its own units, or nothing when there is no such picture: the assets', kept with
  // its textures, so that a frame looks up each picture that it draws once in the assets at most.
  const std::optional<Rect>& PictureBounds(const std::string& res);
  // With a `memo` that this cache filled for the text as it is now, its look is not worked out again, unless
  // the string tables have changed since.
  const Texture& Text(const NodeProps& text, double zoom, PaintMemo* memo = nullptr);

  // Whether a frame that shows a picture with no texture yet waits for it, as a frame drawn into memory must
  // be whole; or is put off while the background rasterises it, so that a window's frames keep coming. The
  // default waits.
  void SetWaitsForPictures(bool waits) { waits_ = waits; }
  enum class Gathered {
    kAllThere,    // `draw` drew the frame whole.
    kRasterised,  // `draw` must be run again, now that its pictures are there.
    kPutOff,      // Some of its pictures are still being rasterised in the background.
  };
  // Runs `draw`, during which a picture that has no texture yet is noted and given an empty one. Then
  // rasterises those that were noted, side by side, and waits for those that the background has begun: all
  // of them when the frame waits, and otherwise only a few small ones, and hands the rest to the background,
  // ahead of its other work.
  Gathered GatherPictures(const std::function<void()>& draw);
  // The pictures that the last GatherPictures found with no texture: each was rasterised for the frame, or
  // waited for, or put it off. None when everything it showed was readied ahead.
  const std::vector<PictureSize>& missed() const { return missed_; }
  // A subtree to ready ahead, which `draw` draws as GatherPictures's does. With `grows`, each of its pictures
  // is readied for every zoom step up to the size drawn.
  struct Batch {
    std::string name;  // Of the subtree.
    std::function<void()> draw;
    bool grows = false;
    // Its pictures are kept beside the budget until a batch of the same name is readied again, and readied
    // whatever the budget says, behind all else. It is not among those Readying names: a view waits for
    // what it shows, which is a batch of its own.
    bool lasting = false;
    // What a lasting subtree shows now, readied in its turn as any batch: its pictures are kept as the
    // lasting batch's are, and so are readied whatever the budget says.
    bool kept = false;
  };
  // Hands the pictures of the batches to the background, and returns at once. The later batches are the more
  // urgent: they go first, and have the room when not all fit in the budget beside the last frame's textures;
  // the last batch is readied whole. Texts are left for the frame that shows them.
  void PreparePictures(const std::vector<Batch>& batches);
  // Makes textures of what the background has finished; on the thread that draws, before a frame.
  void TakeFinished();
  // The batches, by name, of which some picture handed to the background is not finished yet.
  std::vector<std::string> Readying();

  // When the cache is over its budget, drops what has gone undrawn for longest.
  void EndFrame();
  void Clear();
  // What the textures hold, and what they may hold after a frame whose own textures fit in it.
  std::size_t bytes() const { return bytes_; }
  std::size_t budget_bytes() const { return budget_bytes_; }
  // The pictures handed to the background that no frame has taken yet.
  std::size_t pending_count() const { return pending_.size(); }

 private:
  struct Entry {
    std::array<std::optional<Texture>, kLargestStep - kSmallestStep + 1> steps;  // From kSmallestStep.
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
    std::string kept_by;                        // The lasting batch that keeps it, if any.
    std::optional<std::optional<Rect>> bounds;  // A picture's, once they have been looked up.
  };

  struct Wanted {
    int step = 0;
    PictureSize size;
  };

  // Rasterised in the background for the step, and for the smaller ones when it is below 0.
  struct Pending {
    int step = 0;
    std::string res;
    std::shared_ptr<PictureJob> job;
    std::size_t bytes = 0;  // What its textures will take.
  };

  enum class Noting { kNo, kForFrame, kForLater, kForLaterGrowing };

  void Note(int step, PictureSize size);
  // Notes the picture at the step unless it has that step already.
  void NoteUnlessKept(Entry& entry, const std::string& res, int step);
  std::vector<Pending>::iterator FindPending(const std::string& res, int step);
  // Makes the steps below 0 that are wanted of a bitmap being rasterised, as it is taken.
  static void LowerStep(Pending& pending, const Wanted& wanted);

  // Drops the textures that have gone undrawn longest, none drawn since `frame`, until they take `bytes`.
  void DropUndrawnSince(std::uint64_t frame, std::size_t bytes);
  // Makes room in the budget for `bytes` more beside what the background is doing, if it can without
  // dropping a texture of the last frame.
  bool MakeRoom(std::size_t bytes);
  // The budget, beside which the lasting batches' pictures are kept.
  std::size_t Budget() const;

  Entry& Use(const std::string& key);
  Entry& Use(const std::string& key, PaintMemo* memo);
  // The entry that the memo holds, if this cache filled it and has dropped nothing since, and the string
  // tables are at `strings`; marked as drawn.
  Entry* Recalled(const PaintMemo* memo, std::uint64_t strings = 0);
  void Remember(PaintMemo* memo, Entry& entry, std::uint64_t strings = 0) const;
  // Makes every memo that the cache has filled stale, when an entry goes.
  void Restamp();
  const Texture& PictureOf(Entry& entry, const std::string& res, double zoom);
  static std::optional<Texture>& StepOf(Entry& entry, int step);
  const std::optional<Rect>& BoundsOf(Entry& entry, const std::string& res);
  // A picture's bitmap for the step, and for the smaller ones when it is below 0.
  Texture& Keep(Entry& entry, int step, Bitmap bitmap);
  Texture& Store(Entry& entry, int step, const Bitmap& bitmap);
  double ScaleFor(Size size, int step) const;
  // The picture's bitmap at the step, and at 0 for the steps below it.
  PictureSize SizeAt(const std::string& res, const Rect& bounds, int step) const;

  Assets& assets_;
  SDL_Renderer* renderer_;
  bool software_ = false;  // SDL's software renderer.
  double view_scale_ = 0;
  std::unordered_map<std::string, Entry> entries_;       // By `res` or by text key, which no path can equal.
  decltype(entries_)::value_type* last_used_ = nullptr;  // Stays where it is, as the map grows.
  std::uint64_t stamp_ = 0;                              // Of the memos filled; no other cache's is alike.
  std::size_t bytes_ = 0;
  std::size_t budget_bytes_ = 0;
  std::uint64_t frame_ = 0;
  Noting noting_ = Noting::kNo;
  const std::string* noting_for_ = nullptr;  // The lasting batch being noted.
  bool waits_ = true;
  std::vector<Wanted> wanted_;
  std::vector<PictureSize> missed_;
  std::vector<Pending> pending_;
  // Each batch's pictures in the background, which are not all finished.
  std::map<std::string, std::vector<std::shared_ptr<PictureJob>>> readying_;
};

}  // namespace qm
