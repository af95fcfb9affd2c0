// What drawing costs: the first frame of each view of a chapter, with every picture rasterised for it, and
// a frame of each chapter's busiest place against bare SDL calls that draw the same textures in the same way.
//
// The bare loop is what the renderer itself asked of SDL: this program is linked with SDL's drawing calls
// wrapped (tests/CMakeLists.txt), so that a frame is recorded as it is drawn and played back without the
// scene.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "game/shared/chapter.h"
#include "game/shared/profile_data.h"
#include "game/shared/room.h"
#include "game/shared/subroom.h"
#include "platform/desktop/renderer.h"
#include "platform/scene/scene.h"
#include "playtest/game/chapters.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWorstShown = 5;
constexpr int kRunsPerView = 3;  // Cold first frames, of which the median counts.
constexpr int kPixelWidth = static_cast<int>(kWideLayoutWidth);
constexpr int kPixelHeight = static_cast<int>(kFieldHeight);

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One SDL call of a frame, as the renderer made it.
struct Clear {};
struct DrawColor {
  Uint8 r, g, b, a;
};
struct DrawBlend {
  SDL_BlendMode mode;
};
struct FillRect {
  std::optional<SDL_Rect> rect;
};
struct RenderTarget {
  SDL_Texture* texture;
};
struct ClipRect {
  std::optional<SDL_Rect> rect;
};
struct BlendMode {
  SDL_Texture* texture;
  SDL_BlendMode mode;
};
struct ColorMod {
  SDL_Texture* texture;
  Uint8 r, g, b;
};
struct AlphaMod {
  SDL_Texture* texture;
  Uint8 a;
};
struct Copy {
  SDL_Texture* texture;
  std::optional<SDL_Rect> source;
  std::optional<SDL_Rect> target;
};
struct CopyF {
  SDL_Texture* texture;
  std::optional<SDL_Rect> source;
  std::optional<SDL_FRect> target;
};
struct CopyEx {
  SDL_Texture* texture;
  std::optional<SDL_Rect> source;
  std::optional<SDL_Rect> target;
  double angle;
  std::optional<SDL_Point> centre;
  SDL_RendererFlip flip;
};
struct Geometry {
  SDL_Texture* texture;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
using Call = std::variant<Clear, DrawColor, DrawBlend, FillRect, RenderTarget, ClipRect, BlendMode, ColorMod,
                          AlphaMod, Copy, CopyF, CopyEx, Geometry>;

// Null unless a frame is being recorded.
std::vector<Call>* recording = nullptr;

template <class T>
std::optional<T> Held(const T* value) {
  return value ? std::optional<T>(*value) : std::nullopt;
}
template <class T>
const T* Pointer(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

void Replay(SDL_Renderer* sdl, const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    std::visit(
        [sdl](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, Clear>) {
            SDL_RenderClear(sdl);
          } else if constexpr (std::is_same_v<C, DrawColor>) {
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
          } else if constexpr (std::is_same_v<C, DrawBlend>) {
            SDL_SetRenderDrawBlendMode(sdl, c.mode);
          } else if constexpr (std::is_same_v<C, FillRect>) {
            SDL_RenderFillRect(sdl, Pointer(c.rect));
          } else if constexpr (std::is_same_v<C, RenderTarget>) {
            SDL_SetRenderTarget(sdl, c.texture);
          } else if constexpr (std::is_same_v<C, ClipRect>) {
            SDL_RenderSetClipRect(sdl, Pointer(c.rect));
          } else if constexpr (std::is_same_v<C, BlendMode>) {
            SDL_SetTextureBlendMode(c.texture, c.mode);
          } else if constexpr (std::is_same_v<C, ColorMod>) {
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
          } else if constexpr (std::is_same_v<C, AlphaMod>) {
            SDL_SetTextureAlphaMod(c.texture, c.a);
          } else if constexpr (std::is_same_v<C, Copy>) {
            SDL_RenderCopy(sdl, c.texture, Pointer(c.source), Pointer(c.target));
          } else if constexpr (std::is_same_v<C, CopyF>) {
            SDL_RenderCopyF(sdl, c.texture, Pointer(c.source), Pointer(c.target));
          } else if constexpr (std::is_same_v<C, CopyEx>) {
            SDL_RenderCopyEx(sdl, c.texture, Pointer(c.source), Pointer(c.target), c.angle, Pointer(c.centre),
                             c.flip);
          } else {
            SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                               c.indices.data(), static_cast<int>(c.indices.size()));
          }
        },
        call);
  }
}

// Waits until the frame is really drawn, which a graphics driver may put off.
void Finish(SDL_Renderer* sdl) {
  std::uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// The chapter that a benchmark's argument names: 1 to 3 for the story's, 4 for the bonus chapter.
LevelId ChapterOfArgument(std::int64_t number) {
  constexpr std::array kChapters{LevelId::level1, LevelId::level2, LevelId::level3, LevelId::levelext};
  if (number < 1 || number > static_cast<std::int64_t>(kChapters.size()))
    throw std::out_of_range(fmt::format("There is no chapter {}", number));
  return kChapters[static_cast<std::size_t>(number - 1)];
}

// Plays the story up to the chapter and then through it, calling `on_view` for each view that the chapter
// itself opens.
void WalkViewsOf(LevelId chapter, GamePlayer& player,
                 const std::function<void(const std::string&)>& on_view) {
  Walker walker(player, WalkOptions{.chapter = chapter});
  walker.on_view = [&](const std::string& view) {
    if (player.level().request().level == chapter) on_view(view);
  };
  walker.WalkChapter();
}

struct ViewCost {
  std::string view;
  double milliseconds = 0;
  int draw_calls = 0;
};

// Walks the chapter and, on first opening each of its views, draws it `runs` times at 1366 x 768, each time
// by a new renderer with nothing rasterised yet. The time is the median of the runs.
std::vector<ViewCost> FirstFrames(LevelId chapter, int runs) {
  std::vector<ViewCost> costs;
  GamePlayer player;
  WalkViewsOf(chapter, player, [&](const std::string& view) {
    if (std::ranges::find(costs, view, &ViewCost::view) != costs.end()) return;
    std::vector<double> times;
    int draw_calls = 0;
    for (int run = 0; run < runs; ++run) {
      Renderer renderer(player.host().assets, kPixelWidth, kPixelHeight);
      renderer.SetLayoutWidth(player.host().display.LayoutWidth());
      const Clock::time_point start = Clock::now();
      renderer.DrawFrame(player.scene());
      times.push_back(MillisecondsSince(start));
      draw_calls = renderer.DrawCallCount();
    }
    std::ranges::nth_element(times, times.begin() + runs / 2);
    costs.push_back({view, times[runs / 2], draw_calls});
  });
  return costs;
}

// The place (room, close-up, hidden-object scene or mini-game) with the most draw calls, which is drawn over
// the room that it lies in; other views only where there is no place.
const ViewCost& Busiest(const std::vector<ViewCost>& costs) {
  if (costs.empty()) throw std::runtime_error("The walk opened no view");
  const auto is_place = [](const ViewCost& cost) {
    return cost.view.starts_with("rm_") || cost.view.starts_with("zz_") || cost.view.starts_with("ho_") ||
           cost.view.starts_with("mg_");
  };
  return *std::ranges::max_element(
      costs, {}, [&](const ViewCost& cost) { return std::pair(is_place(cost), cost.draw_calls); });
}

// Walks the chapter that the argument names (ChapterOfArgument) and, on first opening each of its views,
// draws it at 1366 x 768 with nothing rasterised yet.
void FirstFrameOfEachView(benchmark::State& state) {
  const LevelId chapter = ChapterOfArgument(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    std::vector<ViewCost> costs = FirstFrames(chapter, kRunsPerView);
    const ViewCost busiest = Busiest(costs);
    std::ranges::sort(costs, std::greater{}, &ViewCost::milliseconds);
    std::string worst;
    for (std::size_t shown = 0; shown < costs.size() && shown < static_cast<std::size_t>(kWorstShown);
         ++shown)
      worst += fmt::format("{} {:.0f} ms, ", costs[shown].view, costs[shown].milliseconds);
    state.SetIterationTime(costs.front().milliseconds / 1000);
    state.SetLabel(fmt::format("{}: {} views; worst {}busiest place {} with {} draw calls", ToString(chapter),
                               costs.size(), worst, busiest.view, busiest.draw_calls));
    if (std::getenv("QUILLMARK_BENCH_TABLE")) {
      for (const ViewCost& cost : costs)
        fmt::print(stderr, "{:<32} {:7.1f} ms {:5} draw calls\n", cost.view, cost.milliseconds,
                   cost.draw_calls);
    }
  }
}
BENCHMARK(FirstFrameOfEachView)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

struct Arrival {
  std::string view;
  double wait_ms = 0;   // From the request to the end of the first frame that shows the view.
  double late_ms = 0;   // How much of the wait is more than the game's own clock took: the fade's length.
  double stall_ms = 0;  // The longest single frame on the way.
  double tick_ms = 0;   // The longest tick on the way, such as one that stores the record at a switch.
  // The pictures that frames on the way found not ready, as "name width x height", each once.
  std::vector<std::string> missed;
};

// When frames begin: on beats one period apart, as the window's frame loop has them (FrameLoop::NextWake),
// so that a frame's tick, its drawing and the readying after it share the period, and the next frame begins
// on the beat after the one before it, however long the sleep took. A frame that overruns the period delays
// the next one, which then begins at once; behind by a whole beat, a new beat begins.
class Beats {
 public:
  static constexpr std::chrono::microseconds kPeriod{16'667};

  explicit Beats(Clock::time_point first) : next_(first) {}
  // Sleeps until the beat of the next frame, and returns when that frame begins.
  Clock::time_point Wait() const {
    std::this_thread::sleep_until(next_);
    return Clock::now();
  }
  // After a frame that began at `began`.
  void Advance(Clock::time_point began) {
    next_ += kPeriod;
    if (next_ <= began) next_ = began + kPeriod;
  }

 private:
  Clock::time_point next_;
};

// The latest arrivals of places and of close-ups apart; the time is the latest of all.
void Summarise(benchmark::State& state, LevelId chapter, std::vector<Arrival> arrivals) {
  std::ranges::sort(arrivals, std::greater{}, &Arrival::late_ms);
  std::string label = fmt::format("{}: {} views;", ToString(chapter), arrivals.size());
  for (const bool close_ups : {false, true}) {
    label += close_ups ? " close-ups" : " places";
    int shown = 0;
    for (const Arrival& arrival : arrivals) {
      if (arrival.view.starts_with("zz_") != close_ups || ++shown > kWorstShown) continue;
      label += fmt::format(" {} {:.0f} ms (late {:.0f}, stall {:.0f}),", arrival.view, arrival.wait_ms,
                           arrival.late_ms, arrival.stall_ms);
    }
  }
  if (std::getenv("QUILLMARK_BENCH_TABLE")) {
    for (const Arrival& arrival : arrivals)
      fmt::print(stderr,
                 "{} {:<32} wait {:7.1f} ms, late {:7.1f} ms, stall {:7.1f} ms, tick {:6.1f} ms{}{}\n",
                 ToString(chapter), arrival.view, arrival.wait_ms, arrival.late_ms, arrival.stall_ms,
                 arrival.tick_ms, arrival.missed.empty() ? "" : ", missed ", fmt::join(arrival.missed, ", "));
  }
  state.SetIterationTime(arrivals.empty() ? 0 : arrivals.front().late_ms / 1000);
  state.SetLabel(label);
}

// What the player waits for on first going to each view: from the request to the end of the first frame that
// shows it with every picture ready, the frames in between drawn at 60 Hz on the game's clock, as the window
// does. A view is late by how long that frame ends after the tick that put the view in the scene began: by
// its tick and its drawing when that frame is whole, by a period and more for each frame put off. The frames
// are paced by Beats, as the window's are: were each frame to sleep a whole period after its tick, a costly
// tick, such as one that switches the place, would be counted on top of the frame, where the window makes it
// up from the sleep; and the wait ends as the whole frame is drawn, where the window shows it, not after the
// sleep that follows it. The first argument says whether the renderer takes the scene's hints (1) or they are
// dropped (0). The second is how long, in milliseconds, the player looks around each place once it has
// opened, frames still drawn; with 0 the walker presses on at once, as no player does. The third is the
// chapter, by ChapterOfArgument: the story is played up to it without a window, which opens as the chapter is
// entered, from the main menu or as the chapter before ends, and only its own views count, with the main menu
// that leads into it.
void ArrivalAtEachView(benchmark::State& state) {
  constexpr Duration kLongestStep{100'000};
  constexpr std::chrono::seconds kLongestArrival{10};
  const bool use_hints = state.range(0) != 0;
  const std::chrono::milliseconds look(state.range(1));
  const LevelId chapter = ChapterOfArgument(state.range(2));
  // The main menu leads into the first chapter at a first boot, and into the bonus chapter once the story is
  // won; the story's chapters lead into each other.
  const auto before = static_cast<LevelId>(static_cast<int>(chapter) - 1);
  // A chapter that the one before leads into is entered as that one ends, in the same window, which is open
  // as the end begins: its last event is open. That end readies the chapter's first place while it plays,
  // and the chapter's first place waits for its pictures at black, as in any window that readied the level
  // before.
  const WalkedChapter* const ending = FindChapter(before);
  const bool entered_from_before = ending && ending->next_level == chapter;
  const auto before_ends = [&](GamePlayer& player) {
    if (!entered_from_before || player.level().request().level != before) return false;
    const std::vector<QuestRow> quest = ending->quest();
    const auto last = std::ranges::find(quest, ending->last_event, &QuestRow::event);
    const auto& entries = player.Record().Set(SetOf(before)).entries;
    return last != quest.end() && std::ranges::all_of(last->needs, [&](const std::string& event) {
             const auto found = entries.find(event);
             return found != entries.end() && found->second.done;
           });
  };
  for ([[maybe_unused]] auto _ : state) {
    std::vector<Arrival> arrivals;
    // As in a window, which is open as the game begins, the game's first place waits at black for its
    // pictures.
    GamePlayer player(PlayerOptions{.window_readies_pictures = true});
    Walker walker(player, WalkOptions{.chapter = chapter});
    LevelId played_last = LevelId::menu;  // The chapter played last, or the menu before any.
    std::optional<Renderer> renderer;
    std::string close_up;
    std::string looked_at;
    const auto between_frames = [&] {
      if (use_hints) renderer->PrepareHinted(player.scene());
      player.scene().TakePictureHints();
    };
    // These frames tick the game inside the walker's step: a tick that started another level, or ended the
    // game, would free what the walker goes on with once the step returns. Such a tick is the walker's own.
    const auto may_tick = [&] { return !player.level().next() && !player.host().ExitStatus(); };
    const auto arrive = [&](const std::string& view) {
      const Clock::time_point request = Clock::now();
      Clock::time_point last = request;
      Beats beats(request);
      Duration ticked{};
      double stall = 0;
      double longest_tick = 0;
      std::optional<Clock::time_point> shown_at;
      std::vector<std::string> missed;
      bool in_scene = false;
      while (!shown_at) {
        const Clock::time_point now = beats.Wait();
        // A view that the scene never shows, or never draws whole, ends the wait without its arrival.
        if (now - request > kLongestArrival) {
          missed.emplace_back(in_scene ? "never drawn whole" : "never shown");
          break;
        }
        if (!may_tick()) {
          missed.emplace_back("left before shown");
          break;
        }
        const Duration step = std::min(std::chrono::duration_cast<Duration>(now - last), kLongestStep);
        player.application().Tick(step);
        // Once the scene shows the view, the frames that are put off for its pictures are all late.
        if (!in_scene) ticked += step;
        last = now;
        // A close-up begins at scale 0, when none of its pictures is drawn yet; a place is first seen as the
        // black over it begins to lift.
        const NodeProps& props = player.scene().Props(view);
        in_scene = in_scene || (player.scene().IsShown(view) && props.scale_x > 0 && props.alp > 0 &&
                                !player.level().room().AtFullBlack());
        const Clock::time_point start = Clock::now();
        longest_tick = std::max(longest_tick, std::chrono::duration<double, std::milli>(start - now).count());
        renderer->DrawFrame(player.scene());
        for (const PictureSize& picture : renderer->PicturesMissed()) {
          std::string noted = fmt::format("{} {}x{}", picture.res, picture.width, picture.height);
          if (std::ranges::count(missed, noted) == 0) missed.push_back(std::move(noted));
        }
        if (in_scene && renderer->FrameIsWhole()) shown_at = Clock::now();
        stall = std::max(stall, MillisecondsSince(start));
        between_frames();
        beats.Advance(now);
      }
      const double wait =
          std::chrono::duration<double, std::milli>(shown_at.value_or(Clock::now()) - request).count();
      arrivals.push_back({view, wait, wait - std::chrono::duration<double, std::milli>(ticked).count(), stall,
                          longest_tick, std::move(missed)});
    };
    // The game goes on meanwhile, as a puzzle's pieces come in.
    const auto look_around = [&] {
      Clock::time_point last = Clock::now();
      Beats beats(last);
      for (const Clock::time_point end = last + look; Clock::now() < end && may_tick();) {
        const Clock::time_point start = beats.Wait();
        player.application().Tick(std::min(std::chrono::duration_cast<Duration>(start - last), kLongestStep));
        last = start;
        renderer->DrawFrame(player.scene());
        between_frames();
        beats.Advance(start);
      }
    };
    const auto open_window = [&] {
      if (renderer) return;
      renderer.emplace(player.host().assets, kPixelWidth, kPixelHeight);
      renderer->SetLayoutWidth(player.host().display.LayoutWidth());
      renderer->SetWaitsForPictures(false);
      // As the window does before its first frame.
      between_frames();
      renderer->DrawFrame(player.scene());
    };
    player.after_step = [&] {
      const LevelId playing = player.level().request().level;
      if (playing != LevelId::menu) played_last = playing;
      if (playing != chapter && !(playing == LevelId::menu && played_last == before)) {
        // The end of the chapter before, in the window that the chapter opens in: drawn, and not counted.
        if ((renderer && playing == before) || before_ends(player)) {
          open_window();
          renderer->DrawFrame(player.scene());
          between_frames();
          return;
        }
        // Not yet, or no longer, the chapter: no window draws. The scene is still told that nothing is being
        // readied, as a window tells it that readied all it was given: so the first place of the level that
        // follows waits at black for its pictures, as it does in any window, where the window opens with it.
        player.scene().TakePictureHints();
        player.scene().SetPicturesReadying({});
        return;
      }
      const auto is_new = [&](const std::string& view) {
        return !view.empty() && std::ranges::find(arrivals, view, &Arrival::view) == arrivals.end();
      };
      // A place is asked for when the room manager hints at it as it begins to switch to it; a close-up,
      // when it comes on top. Other hints are of where the player may go next, or of an item's slot.
      const RoomManager& rooms = player.level().room();
      const std::vector<PictureHint> hints = player.scene().TakePictureHints();
      for (const PictureHint& hint : hints)
        player.scene().PreparePictures(hint.name, hint.at, hint.grows, hint.lasting);
      open_window();
      const std::string top = player.level().subroom().GetCurrentSubRoom();
      if (top != std::exchange(close_up, top) && is_new(top)) return arrive(top);
      if (rooms.IsSwitching()) {
        for (const PictureHint& hint : hints) {
          if (hint.name == rooms.Destination() && is_new(hint.name)) return arrive(hint.name);
        }
      }
      between_frames();
      if (!rooms.IsSwitching() && rooms.GetCurrent() != looked_at) {
        looked_at = rooms.GetCurrent();
        look_around();
      }
    };
    walker.WalkChapter();
    player.after_step = nullptr;
    Summarise(state, chapter, arrivals);
  }
}
BENCHMARK(ArrivalAtEachView)
    ->ArgsProduct({{0}, {0}, {1, 2, 3, 4}})
    ->ArgsProduct({{1}, {0, 1000}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Where a frame is drawn: into memory by SDL's software renderer, as the tests and CI draw, or into a window
// by a renderer that uses the graphics driver.
class Target {
 public:
  enum Kind { kSoftware, kAccelerated };

  explicit Target(Kind kind) {
    if (kind == kSoftware) {
      surface_.reset(
          SDL_CreateRGBSurfaceWithFormat(0, kPixelWidth, kPixelHeight, 32, SDL_PIXELFORMAT_RGB888));
      if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_.reset(SDL_CreateWindow("draw_bench", 0, 0, kPixelWidth, kPixelHeight, 0));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  }

  SDL_Renderer* sdl() const { return renderer_.get(); }
  std::string Describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl(), &info);
    return info.name;
  }

 private:
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
};

// Thrown to end a walk at the view that it has reached.
struct Arrived {};

// A view of the chapter as the walker first opens it, its textures made, and one frame of it recorded.
class DrawnView {
 public:
  DrawnView(Target::Kind kind, LevelId chapter, std::string view) : target_(kind), view_(std::move(view)) {
    if (!target_.sdl()) return;
    try {
      WalkViewsOf(chapter, player_, [&](const std::string& opened) {
        if (opened == view_) throw Arrived{};
      });
      throw std::runtime_error("The walk never opens " + view_);
    } catch (const Arrived&) {
    }
    renderer_.emplace(player_.host().assets, target_.sdl());
    renderer_->SetLayoutWidth(player_.host().display.LayoutWidth());
    Frame();
    recording = &calls_;
    Frame();
    recording = nullptr;
    // Still frames draw nothing, so that the pictures that the software renderer keeps stretched would go,
    // and with them textures that the recorded calls name: they have a renderer of their own.
    still_renderer_.emplace(player_.host().assets, target_.sdl());
    still_renderer_->SetLayoutWidth(player_.host().display.LayoutWidth());
    still_renderer_->DrawFrame(player_.scene());
  }

  bool ready() const { return renderer_.has_value(); }
  std::string Describe() {
    return fmt::format("{} on {}, {} draw calls", view_, target_.Describe(), renderer_->DrawCallCount());
  }

  // Drawn whole: the renderer would draw nothing again of a frame that has not changed.
  void Frame() {
    renderer_->Invalidate();
    renderer_->DrawFrame(player_.scene());
    Finish(target_.sdl());
  }
  void BareFrame() {
    Replay(target_.sdl(), calls_);
    Finish(target_.sdl());
  }
  // The renderer's own work alone: the frame painted and compared with the one before, which it equals, so
  // that nothing is drawn.
  void StillFrame() {
    if (still_renderer_->DrawFrame(player_.scene()))
      throw std::runtime_error("A still frame was drawn again");
  }

 private:
  Target target_;
  std::string view_;
  GamePlayer player_;
  std::optional<Renderer> renderer_;  // Its textures go before the target.
  std::optional<Renderer> still_renderer_;
  std::vector<Call> calls_;
};

// The chapter's busiest place, found by drawing the first frame of each of its views once, and drawn on the
// target. The views of one chapter are kept at a time, since each holds a game.
DrawnView& BusiestPlace(LevelId chapter, Target::Kind kind) {
  static std::map<LevelId, std::string> places;
  static std::map<std::pair<LevelId, Target::Kind>, std::unique_ptr<DrawnView>> views;
  std::erase_if(views, [&](const auto& held) { return held.first.first != chapter; });
  if (!places.contains(chapter)) places[chapter] = Busiest(FirstFrames(chapter, 1)).view;
  auto& view = views[{chapter, kind}];
  if (!view) view = std::make_unique<DrawnView>(kind, chapter, places[chapter]);
  return *view;
}

// Arguments: the chapter (ChapterOfArgument), the target, and how the frame is drawn: by the renderer (0),
// played back bare (1), or painted by the renderer and found unchanged, which is its own work alone (2).
void FrameOfBusiestPlace(benchmark::State& state) {
  const LevelId chapter = ChapterOfArgument(state.range(0));
  DrawnView& view = BusiestPlace(chapter, static_cast<Target::Kind>(state.range(1)));
  if (!view.ready()) return state.SkipWithError("There is no such renderer here");
  const std::int64_t how = state.range(2);
  for ([[maybe_unused]] auto _ : state) {
    if (how == 0) view.Frame();
    if (how == 1) view.BareFrame();
    if (how == 2) view.StillFrame();
  }
  constexpr std::array kHow{", by the renderer", ", bare SDL", ", the renderer's own work, nothing drawn"};
  state.SetLabel(
      fmt::format("{}: {}{}", ToString(chapter), view.Describe(), kHow.at(static_cast<std::size_t>(how))));
}
// A chapter's runs go together, since its views are made anew for each chapter, and each frame by the
// renderer beside its bare calls.
BENCHMARK(FrameOfBusiestPlace)
    ->Apply([](benchmark::internal::Benchmark* runs) {
      for (int chapter = 1; chapter <= 4; ++chapter) {
        for (const Target::Kind kind : {Target::kSoftware, Target::kAccelerated})
          for (const int how : {0, 1, 2}) runs->Args({chapter, kind, how});
      }
    })
    ->Unit(benchmark::kMillisecond);

// Chapter 1's first room in a 1689 x 949 window, as the window draws it in software frame after frame at 60
// a second: its smoke, flames, mist and glows move over much of it, and each frame draws again only what
// changed, over the picture baked of what stays. Each run plays the same frames from the room's first
// entry. With the argument 1 the label holds a checksum of every frame's pixels, which a change to the
// drawing that keeps them alike keeps too; reading them is not timed.
void FramesOfTheCrater(benchmark::State& state) {
  constexpr int kWidth = 1689;
  constexpr int kHeight = 949;
  constexpr int kFramesToSettle = 120;  // The fade in, and the baking of what stays.
  GamePlayer player;
  try {
    WalkViewsOf(LevelId::level1, player, [](const std::string& view) {
      if (view == "rm_crater") throw Arrived{};
    });
    return state.SkipWithError("The walk never opens rm_crater");
  } catch (const Arrived&) {
  }
  Renderer renderer(player.host().assets, kWidth, kHeight);
  const auto frame = [&] {
    player.Step();
    renderer.SetLayoutWidth(player.host().display.LayoutWidth());
    return renderer.DrawFrame(player.scene());
  };
  for (int settling = 0; settling < kFramesToSettle; ++settling) frame();
  const bool checked = state.range(0) != 0;
  std::uint64_t checksum = 14695981039346656037ULL;
  int drawn = 0;
  for ([[maybe_unused]] auto _ : state) {
    drawn += frame();
    if (!checked) continue;
    state.PauseTiming();
    for (const std::uint32_t pixel : renderer.ReadFrame().pixels)
      checksum = (checksum ^ pixel) * 1099511628211ULL;
    state.ResumeTiming();
  }
  state.SetLabel(checked ? fmt::format("{} frames drawn, checksum {:016x}", drawn, checksum)
                         : fmt::format("{} frames drawn", drawn));
}
BENCHMARK(FramesOfTheCrater)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm

// The wrapped SDL calls: each is made as asked, and noted while a frame is being recorded.
// The linker's --wrap gives them their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
using qm::Held;
using qm::recording;

int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyEx(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double,
                            const SDL_Point*, SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

int __wrap_SDL_RenderClear(SDL_Renderer* sdl) {
  if (recording) recording->push_back(qm::Clear{});
  return __real_SDL_RenderClear(sdl);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* sdl, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  if (recording) recording->push_back(qm::DrawColor{r, g, b, a});
  return __real_SDL_SetRenderDrawColor(sdl, r, g, b, a);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* sdl, SDL_BlendMode mode) {
  if (recording) recording->push_back(qm::DrawBlend{mode});
  return __real_SDL_SetRenderDrawBlendMode(sdl, mode);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* sdl, const SDL_Rect* rect) {
  if (recording) recording->push_back(qm::FillRect{Held(rect)});
  return __real_SDL_RenderFillRect(sdl, rect);
}
int __wrap_SDL_SetRenderTarget(SDL_Renderer* sdl, SDL_Texture* texture) {
  if (recording) recording->push_back(qm::RenderTarget{texture});
  return __real_SDL_SetRenderTarget(sdl, texture);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* sdl, const SDL_Rect* rect) {
  if (recording) recording->push_back(qm::ClipRect{Held(rect)});
  return __real_SDL_RenderSetClipRect(sdl, rect);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
  if (recording) recording->push_back(qm::BlendMode{texture, mode});
  return __real_SDL_SetTextureBlendMode(texture, mode);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  if (recording) recording->push_back(qm::ColorMod{texture, r, g, b});
  return __real_SDL_SetTextureColorMod(texture, r, g, b);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 a) {
  if (recording) recording->push_back(qm::AlphaMod{texture, a});
  return __real_SDL_SetTextureAlphaMod(texture, a);
}
int __wrap_SDL_RenderCopy(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* source,
                          const SDL_Rect* target) {
  if (recording) recording->push_back(qm::Copy{texture, Held(source), Held(target)});
  return __real_SDL_RenderCopy(sdl, texture, source, target);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* source,
                           const SDL_FRect* target) {
  if (recording) recording->push_back(qm::CopyF{texture, Held(source), Held(target)});
  return __real_SDL_RenderCopyF(sdl, texture, source, target);
}
int __wrap_SDL_RenderCopyEx(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect* target, double angle, const SDL_Point* centre,
                            SDL_RendererFlip flip) {
  if (recording)
    recording->push_back(qm::CopyEx{texture, Held(source), Held(target), angle, Held(centre), flip});
  return __real_SDL_RenderCopyEx(sdl, texture, source, target, angle, centre, flip);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Vertex* vertices,
                              int vertex_count, const int* indices, int index_count) {
  if (recording) {
    recording->push_back(
        qm::Geometry{texture, {vertices, vertices + vertex_count}, {indices, indices + index_count}});
  }
  return __real_SDL_RenderGeometry(sdl, texture, vertices, vertex_count, indices, index_count);
}
}
// NOLINTEND(bugprone-reserved-identifier)
