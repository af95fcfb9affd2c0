#include "playtest/game/kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "game/shared/interface/interface.h"
#include "game/shared/subroom.h"
#include "platform/assets/assets.h"
#include "platform/scene/painter.h"
#include "playtest/reach.h"

namespace qm {
namespace {

// Drawn less opaque than this, a thing is not seen.
constexpr double kFaintest = 0.05;
// A sampled picture's points lie at the middles of its cells, so what ends at an edge stays this much short.
constexpr double kEdgeSlack = 2;
// The reach about an exit's arrow within which nothing but an exit may take a press, in field units: the
// arrow's own half width (its picture is 112 units wide with its glow), so that a press anywhere on the arrow
// leaves by it.
constexpr double kExitReach = 40;
// An area at least this share of the screen is a backdrop to the view, such as a game played over the whole
// place, rather than a thing to be pressed beside others.
constexpr double kBackdropShare = 0.2;
// Points of a picture that are pressed at, at most.
constexpr std::size_t kPressSamples = 48;
// A thing with at least this share of its points under the HUD lies under it.
constexpr double kUnderHudShare = 0.25;
// The share of their colours that two pictures of one thing have in common at the least.
constexpr double kSameColours = 0.6;
// The share of the way-out sign beside a close-up without a close button that must be in sight.
constexpr double kWholeSign = 0.9;
// The item view, which the HUD holds.
constexpr Name kItemView = "obj_int_deploy_inv";
constexpr Name kItemViewBack = "spr_int_deploy_inv_back";
constexpr Name kItemViewClose = "spr_int_deploy_inv_close";
// How far the middle of an item view's close button may be from its mat's corner.
constexpr double kCloseButtonFromCorner = 80;
// The HUD's panels that slide out to announce a reward, and back.
constexpr Name kRewardPanels[] = {"int_achievements", "int_button_collectibles", "int_button_collectibles2",
                                  "int_button_morph"};
// The picture of a sparkle that is switched on.
constexpr Name kSparkle = "assets/levels/common/fx/sparkle_effect";
// What a press beside an open close-up reaches, and closes it.
constexpr Name kCloseUpBackdrop = "subroom_input";
constexpr Name kMiniPanel = "int_taskminipanel";  // A small search's list, beside or in its close-up.

// The views with faults that have been found and are still to be mended, each with the kind and the layout
// ("wide", "narrow" or "both"). A mend takes its line off; the walk names each line whose fault it no longer
// meets in a view that it looked at.
struct KnownFault {
  std::string_view view;
  Kind kind;
  std::string_view layout;
};
constexpr std::array<KnownFault, 0> kViewsStillToMend{};

// What a frame draws, node by node, as points of the field.
class DrawnPoints final : public Painter {
 public:
  // Only what the nodes `kept` draw is kept; with `covering`, also which of them lies on top where.
  DrawnPoints(SceneResources& resources, std::unordered_set<std::string> kept, bool covering)
      : resources_(resources), kept_(std::move(kept)), covering_(covering) {}

  const std::vector<Point>* Of(const std::string& node) const {
    const auto found = points_.find(node);
    return found == points_.end() || found->second.empty() ? nullptr : &found->second;
  }
  const std::vector<std::string>& PicturesOf(const std::string& node) const {
    static const std::vector<std::string> none;
    const auto found = pictures_.find(node);
    return found == pictures_.end() ? none : found->second;
  }

  void Picture(const std::string& res, Rect source, Rect target, const Paint& paint, PaintMemo*) override {
    if (!node_ || !Seen(paint) || source.w <= 0 || source.h <= 0) return;
    const std::optional<Rect> bounds = resources_.PictureBounds(res);
    if (!bounds || bounds->w <= 0 || bounds->h <= 0) return;
    pictures_[current_name_].push_back(res);
    const Transform& t = paint.to_field;
    const double cell = std::max(bounds->w, bounds->h) / kPictureCells *
                        std::abs(target.w / source.w / bounds->w) *
                        std::sqrt(std::abs(t.xx * t.yy - t.xy * t.yx));
    const bool covers = covering_ && Covers(paint);
    for (const Point point : Opaque(res)) {
      const Point part{(point.x / bounds->w + 0.5 - source.x) / source.w,
                       (point.y / bounds->h + 0.5 - source.y) / source.h};
      if (part.x < 0 || part.x > 1 || part.y < 0 || part.y > 1) continue;
      Keep(t({target.x + part.x * target.w, target.y + part.y * target.h}), covers ? cell : 0);
    }
  }
  void Quad(const std::string& res, const std::array<Point, 4>& corners, const Paint& paint,
            PaintMemo*) override {
    if (!node_ || !Seen(paint)) return;
    const std::optional<Rect> bounds = resources_.PictureBounds(res);
    if (!bounds || bounds->w <= 0 || bounds->h <= 0) return;
    pictures_[current_name_].push_back(res);
    const auto along = [](Point a, Point b, double t) {
      return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    const Point top_left = paint.to_field(corners[0]);
    const Point bottom_right = paint.to_field(corners[3]);
    const double cell = std::hypot(bottom_right.x - top_left.x, bottom_right.y - top_left.y) / kPictureCells;
    const bool covers = covering_ && Covers(paint);
    for (const Point point : Opaque(res)) {
      const double u = point.x / bounds->w + 0.5;
      const double v = point.y / bounds->h + 0.5;
      Keep(paint.to_field(along(along(corners[0], corners[1], u), along(corners[2], corners[3], u), v)),
           covers ? cell : 0);
    }
  }
  void Text(const NodeProps&, Rect target, const Paint& paint, PaintMemo*) override {
    if (!node_ || !Seen(paint)) return;
    constexpr int kColumns = 12;
    constexpr int kRows = 4;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // A text's strokes are too thin to hide what lies under it.
        Keep(paint.to_field({target.x + (column + 0.5) * target.w / kColumns,
                             target.y + (row + 0.5) * target.h / kRows}),
             0);
      }
    }
  }
  void PushClip(Rect field_rect) override {
    if (!clips_.empty()) {
      const Rect& outer = clips_.back();
      const double left = std::max(outer.x, field_rect.x);
      const double top = std::max(outer.y, field_rect.y);
      field_rect = {left, top, std::max(0.0, std::min(outer.x + outer.w, field_rect.x + field_rect.w) - left),
                    std::max(0.0, std::min(outer.y + outer.h, field_rect.y + field_rect.h) - top)};
    }
    clips_.push_back(field_rect);
  }
  void PopClip() override { clips_.pop_back(); }

  void SetCurrent(const std::string& node) {
    current_name_ = node;
    node_ = kept_.contains(node) ? &points_[node] : nullptr;
    if (node_) {
      owner_ = static_cast<int>(names_.size());
      names_.push_back(node);
      order_[node] = owner_;
    }
  }
  // Whether `later` was drawn after `node`, of those kept.
  bool DrawnAfter(const std::string& later, const std::string& node) const {
    const auto at = order_.find(later);
    const auto own = order_.find(node);
    return at != order_.end() && (own == order_.end() || at->second > own->second);
  }

  // The node that drew last over the point, of those kept; empty where none did.
  const std::string& OnTop(Point point) const {
    static const std::string none;
    const std::size_t cell = CellAt(point);
    return cell == kNoCell || owners_[cell] < 0 ? none : names_[owners_[cell]];
  }

 private:
  static constexpr double kPictureCells = 64;  // As many as the sampled points across a picture.
  static constexpr double kGrid = 4;           // The side of a cell of the cover, in field units.
  static constexpr int kGridColumns = 400;     // Enough for the widest field.
  static constexpr int kGridRows = 200;
  static constexpr std::size_t kNoCell = SIZE_MAX;

  static bool Seen(const Paint& paint) { return paint.alpha >= kFaintest; }
  // What is drawn half clear or more, or added onto what lies under it, does not hide it.
  static bool Covers(const Paint& paint) { return paint.alpha >= 0.5 && !paint.additive; }
  // The grid's first column lies this far left of the field's origin, for the wide layout's margins.
  static constexpr double kGridLeft = kGrid * kGridColumns / 4;
  static std::size_t CellAt(Point point) {
    const int column = static_cast<int>(std::floor((point.x + kGridLeft) / kGrid));
    const int row = static_cast<int>(std::floor(point.y / kGrid));
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return kNoCell;
    return static_cast<std::size_t>(row) * kGridColumns + column;
  }
  // The columns (or rows) of the grid, first and past the last, whose middles lie in [from, to), a span
  // measured from the grid's first column (or row).
  static std::pair<int, int> CellsWithin(double from, double to) {
    return {static_cast<int>(std::ceil(from / kGrid - 0.5)), static_cast<int>(std::ceil(to / kGrid - 0.5))};
  }
  const std::vector<Point>& Opaque(const std::string& res) {
    auto found = opaque_.find(res);
    if (found == opaque_.end()) found = opaque_.emplace(res, resources_.OpaquePoints(res)).first;
    return found->second;
  }
  // A point that covers hides what lies under it, in a square of the side `cell` about it.
  void Keep(Point point, double cell) {
    if (!clips_.empty() && !clips_.back().Contains(point)) return;
    node_->push_back(point);
    if (cell <= 0) return;
    if (owners_.empty()) owners_.assign(static_cast<std::size_t>(kGridColumns) * kGridRows, -1);
    const double half = std::max(cell, kGrid) / 2;
    // Cells of the grid whose middles lie within the square: the squares of the points of a picture meet
    // edge to edge, and so leave none of the cells between them uncovered.
    const auto [first_column, past_column] =
        CellsWithin(point.x - half + kGridLeft, point.x + half + kGridLeft);
    const auto [first_row, past_row] = CellsWithin(point.y - half, point.y + half);
    for (int row = std::max(first_row, 0); row < std::min(past_row, kGridRows); ++row) {
      for (int column = std::max(first_column, 0); column < std::min(past_column, kGridColumns); ++column)
        owners_[static_cast<std::size_t>(row) * kGridColumns + column] = owner_;
    }
  }

  SceneResources& resources_;
  std::unordered_set<std::string> kept_;
  bool covering_;
  std::map<std::string, std::vector<Point>> points_;
  std::map<std::string, std::vector<std::string>> pictures_;
  std::unordered_map<std::string, std::vector<Point>> opaque_;
  std::vector<Rect> clips_;
  std::vector<Point>* node_ = nullptr;
  std::string current_name_;
  std::vector<std::string> names_;              // Of the nodes kept, in the order drawn.
  std::unordered_map<std::string, int> order_;  // Of each node kept, its place in `names_`.
  int owner_ = -1;
  std::vector<int> owners_;  // For each cell of the cover, the node drawn last over it.
};

struct Box {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  void Add(Point p) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  bool Empty() const { return left > right; }
};

Point Middle(const std::vector<Point>& points) {
  Point sum{};
  for (const Point p : points) sum = sum + p;
  return {sum.x / points.size(), sum.y / points.size()};
}

// One view as it stands now, with what its frame draws.
class ViewLook {
 public:
  // With `covering`, what each node draws is known to be hidden or not by what is drawn after it.
  ViewLook(GamePlayer& player, std::string view, bool covering = true)
      : scene_(player.scene()), view_(std::move(view)) {
    std::vector<std::string> kept = Subtree(view_);
    // The backdrop's sign beside a close-up that shows no close button.
    const std::vector<std::string> way_out = Subtree(std::string(kWayOut));
    kept.insert(kept.end(), way_out.begin(), way_out.end());
    if (view_.starts_with("deploy_")) {
      const std::vector<std::string> widget = Subtree(std::string(kItemView));
      kept.insert(kept.end(), widget.begin(), widget.end());
    }
    // What the HUD draws over the view hides it as much as what takes presses there: the bar's frame and
    // ornaments, and the buttons' rims, are wider than their press areas.
    if (covering) {
      const std::vector<std::string> hud = Subtree(std::string(HudRoot));
      kept.insert(kept.end(), hud.begin(), hud.end());
    }
    drawn_ = std::make_unique<DrawnPoints>(
        player.host().assets, std::unordered_set<std::string>(kept.begin(), kept.end()), covering);
    scene_.DrawNamed(*drawn_, [this](const std::string& node) { drawn_->SetCurrent(node); });
    field_ = player.host().display.VisibleField();
  }

  // The node and its descendants, with what they draw.
  std::vector<std::string> Subtree(const std::string& root) const {
    std::vector<std::string> nodes{root};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      for (const std::string& child : scene_.GetNodeFamily(nodes[i]).children) nodes.push_back(child);
    }
    return nodes;
  }
  std::vector<Point> PointsOf(const std::string& root) const {
    std::vector<Point> points;
    for (const std::string& node : Subtree(root)) {
      if (const std::vector<Point>* own = drawn_->Of(node))
        points.insert(points.end(), own->begin(), own->end());
    }
    return points;
  }
  // Those of its points that nothing else of the view drawn later hides; what the HUD hides is still its own.
  // A point drawn too faint to hide what lies under it is seen over what it was drawn on.
  std::vector<Point> VisiblePointsOf(const std::string& root) const {
    const std::vector<std::string> nodes = Subtree(root);
    const std::unordered_set<std::string> own(nodes.begin(), nodes.end());
    std::vector<Point> points;
    for (const std::string& node : nodes) {
      const std::vector<Point>* drawn = drawn_->Of(node);
      if (!drawn) continue;
      for (const Point p : *drawn) {
        const std::string& top = drawn_->OnTop(p);
        if (top.empty() || own.contains(top) || IsHud(top) || !drawn_->DrawnAfter(top, node))
          points.push_back(p);
      }
    }
    return points;
  }
  // The HUD's node drawn over the point; empty where none is.
  std::string HudDrawnAt(Point point) const {
    const std::string& top = drawn_->OnTop(point);
    return !top.empty() && IsHud(top) ? top : std::string();
  }
  // A reward's panel slides out for a few seconds and goes by itself: it hides nothing for good.
  bool IsPassing(const std::string& node) const {
    return std::ranges::any_of(kRewardPanels, [&](Name panel) { return IsWithin(node, panel); });
  }
  const DrawnPoints& Drawn() const { return *drawn_; }
  std::string Parent(const std::string& node) const { return scene_.GetNodeFamily(node).parent; }
  bool IsWithin(std::string node, Name ancestor) const {
    for (; !node.empty(); node = scene_.GetNodeFamily(node).parent) {
      if (node == ancestor) return true;
    }
    return false;
  }
  bool IsHud(const std::string& node) const {
    const auto known = hud_.find(node);
    if (known != hud_.end()) return known->second;
    const bool hud = IsWithin(node, HudRoot) && !(view_.starts_with("deploy_") && IsWithin(node, kItemView));
    return hud_.emplace(node, hud).first->second;
  }
  // Takes the whole screen, as a backdrop that catches stray presses does.
  bool IsCatcher(const std::string& node) const { return ShareOfScreen(node) >= 0.8; }
  bool IsBackdrop(const std::string& node) const { return ShareOfScreen(node) >= kBackdropShare; }
  // A spot that draws nothing and is named for the same thing as the picture under it, as
  // "obj_lab_get_object" over "spr_lab_object", takes the press for it.
  bool ActsFor(const std::string& spot, const std::string& node) const {
    const std::size_t room = node.find('_', node.find('_') + 1);
    if (room == std::string::npos || !PointsOf(spot).empty()) return false;
    return spot.ends_with(node.substr(room));
  }
  Rect Field() const { return field_; }

 private:
  double ShareOfScreen(const std::string& node) const {
    const std::optional<Rect> bounds = scene_.FieldBounds(node);
    return bounds ? bounds->w * bounds->h / (field_.w * field_.h) : 0;
  }

  Scene& scene_;
  std::string view_;
  std::unique_ptr<DrawnPoints> drawn_;
  Rect field_;
  mutable std::unordered_map<std::string, bool> hud_;
};

std::vector<Point> Thinned(const std::vector<Point>& points) {
  if (points.size() <= kPressSamples) return points;
  std::vector<Point> some;
  for (std::size_t i = 0; i < kPressSamples; ++i) some.push_back(points[i * points.size() / kPressSamples]);
  return some;
}

constexpr Name kInventoryBar = "int_inventory";

std::string Describe(Point p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

// What a close-up may draw outside its frame, each on purpose.
bool IsMeantOutside(const std::string& view, const std::string& node) {
  // The close button sits on the frame's top right corner, half outside.
  return node == "spr_int_frame_subroom_button_" + view ||
         node == "spr_int_frame_subroom_button_focus_" + view;
}

// Close buttons that their place puts elsewhere than the frame's top right, with what lies over them then.
struct PlacedButton {
  std::string_view view;
  std::string_view over;
};
constexpr PlacedButton kButtonsPlacedByDesign[] = {
    // a remark is up.
    {"zz_entrance", "obj_int_blackbartext_transpanent"},
};
bool IsPlacedByDesign(const std::string& view, std::string_view over = {}) {
  return std::ranges::any_of(kButtonsPlacedByDesign, [&](const PlacedButton& placed) {
    return placed.view == view && (over.empty() || placed.over == over);
  });
}

// The colours of a picture drawn small, as shares of its opaque pixels in a few bins of each channel.
std::array<double, 64> Colours(Assets& assets, const std::string& res) {
  std::array<double, 64> shares{};
  const std::optional<Rect> bounds = assets.PictureBounds(res);
  if (!bounds || bounds->w <= 0 || bounds->h <= 0) return shares;
  constexpr double kSide = 48;
  const double scale = kSide / std::max(bounds->w, bounds->h);
  const Bitmap bitmap = assets.RasterisePicture(res, std::max(1, static_cast<int>(bounds->w * scale)),
                                                std::max(1, static_cast<int>(bounds->h * scale)));
  double total = 0;
  for (const std::uint32_t pixel : bitmap.pixels) {
    // A glow or a shadow about the thing is not its colour.
    if ((pixel >> 24) < 128) continue;
    const auto bin = [&](int shift) { return static_cast<int>((pixel >> shift) & 0xff) / 64; };
    shares[bin(16) * 16 + bin(8) * 4 + bin(0)] += 1;
    total += 1;
  }
  if (total > 0) {
    for (double& share : shares) share /= total;
  }
  return shares;
}

// Two pictures are the same art when they are drawn in the same colours, in much the same shares: a thing
// in the room and in the bar may be drawn at other sizes and turns, one of a set or the set, with a glow or
// without, but not navy in one place and teal in the other. A piece of an item that gathers `pieces` is
// drawn in the bar as one of that many, so its colours need make up only that share of the set's picture.
bool IsSameArt(Assets& assets, const std::string& piece, const std::string& bar, int pieces) {
  if (piece == bar) return true;
  const std::array<double, 64> one = Colours(assets, piece);
  const std::array<double, 64> other = Colours(assets, bar);
  double shared = 0;
  for (std::size_t bin = 0; bin < one.size(); ++bin) shared += std::min(one[bin], other[bin] * pieces);
  return shared >= kSameColours;
}

// How many pieces an item of the bar gathers, by the total its counter shows; 1 for a whole thing.
int PiecesOf(const Scene& scene, const std::string& item) {
  const NodeProps* total = scene.GetSceneProps("txt_" + item + "_count_max");
  if (!total || !total->text.starts_with('/')) return 1;
  int pieces = 1;
  const char* const end = total->text.data() + total->text.size();
  const auto [at, error] = std::from_chars(total->text.data() + 1, end, pieces);
  return error == std::errc() && at == end ? std::max(pieces, 1) : 1;
}

std::string_view LeafOf(std::string_view res) { return res.substr(res.rfind('/') + 1); }

bool IsExit(const Scene& scene, const std::string& node) {
  const NodeProps* focus = scene.GetSceneProps(node + "_focus");
  return focus && focus->res.starts_with("assets/library/exit_arrow_");
}

bool IsGate(const Scene& scene, const std::string& node) {
  const NodeProps* focus = scene.GetSceneProps(node + "_focus");
  return focus && focus->res == "assets/library/gate_glow";
}

// Whether the node and all above it are shown and run, so that a sparkle of its own plays.
bool Runs(const Scene& scene, const std::string& node) {
  for (std::string name = node; name != SceneOrigin;) {
    const NodeProps& props = scene.Props(name);
    if (!props.visible || !props.active || props.alp < kFaintest) return false;
    name = scene.GetNodeFamily(name).parent;
    if (name.empty()) return false;
  }
  return true;
}

}  // namespace

std::string_view ToString(Kind kind) {
  switch (kind) {
    case Kind::kOutsideFrame:
      return "outside its frame";
    case Kind::kUnderHud:
      return "under the HUD";
    case Kind::kCloseButton:
      return "close button";
    case Kind::kMissedMiddle:
      return "press at its middle";
    case Kind::kBesideExit:
      return "beside an exit";
    case Kind::kItemArt:
      return "item art";
    case Kind::kIdleSparkle:
      return "idle sparkle";
    case Kind::kPastEdge:
      return "past the edge";
  }
  return "";
}

std::string KindFault::Line() const {
  return fmt::format("{} | {} | {} | {}", view, node, ToString(kind), what);
}

void KindChecks::Add(KindFault fault) {
  if (met_.emplace(fault.view, fault.node, fault.kind).second) faults_.push_back(std::move(fault));
}

namespace {

// The frame of an open close-up or item view, as drawn; empty for a place.
Box FrameOf(GamePlayer& player, const ViewLook& look, const std::string& view) {
  std::string frame_node;
  if (view.starts_with("deploy_")) {
    frame_node = std::string(kItemViewBack);
  } else if (player.level().subroom().GetCurrentSubRoom() == view) {
    const std::string grid = "grd_int_frame_subroom_" + view;
    frame_node = look.Drawn().Of(grid) ? grid : view;
  }
  Box frame;
  if (const std::vector<Point>* own = frame_node.empty() ? nullptr : look.Drawn().Of(frame_node)) {
    for (const Point p : *own) frame.Add(p);
  }
  return frame;
}

// What the view draws outside its frame.
std::vector<KindFault> OutsideFrame(const std::string& view, const ViewLook& look, const Box& frame) {
  std::vector<KindFault> faults;
  if (frame.Empty()) return faults;
  const std::string frame_copy = "int_frame_subroom_" + view;
  for (const std::string& node : look.Subtree(view)) {
    if (node == kItemViewBack || look.IsWithin(node, frame_copy) || IsMeantOutside(view, node)) continue;
    const std::vector<Point>* own = look.Drawn().Of(node);
    if (!own) continue;
    double past = 0;
    Point far{};
    for (const Point p : *own) {
      const double beyond =
          std::max({frame.left - p.x, p.x - frame.right, frame.top - p.y, p.y - frame.bottom});
      if (beyond > past) past = beyond, far = p;
    }
    if (past <= kEdgeSlack) continue;
    // A node without a name of its own goes by its nearest ancestor that has one, and its picture.
    std::string named = node;
    while (named.starts_with('#')) named = look.Parent(named);
    const std::vector<std::string>& pictures = look.Drawn().PicturesOf(node);
    faults.push_back(
        {view, named, Kind::kOutsideFrame,
         fmt::format("{} drawn {:.0f} past the frame, at {}",
                     pictures.empty() ? "text" : LeafOf(pictures.front()), past, Describe(far))});
  }
  return faults;
}

}  // namespace

void KindChecks::Glance(const std::string& view) {
  if (!player_.scene().Exists(view)) return;
  const ViewLook look(player_, view, /*covering=*/false);
  for (KindFault& fault : OutsideFrame(view, look, FrameOf(player_, look, view))) Add(std::move(fault));
}

void KindChecks::Look(const std::string& view) {
  Scene& scene = player_.scene();
  if (!scene.Exists(view)) return;
  const ViewLook look(player_, view);
  const bool item_view = view.starts_with("deploy_");
  const bool close_up = player_.level().subroom().GetCurrentSubRoom() == view;
  const Box frame = FrameOf(player_, look, view);
  for (KindFault& fault : OutsideFrame(view, look, frame)) Add(std::move(fault));

  // A close-up's frame ends above the inventory bar: its lower edge is looked at along its whole length, just
  // inside the frame. (In the narrow layout a wide close-up's corner may pass under a round button beside the
  // bar; the bar itself it keeps clear of.)
  if (close_up && !frame.Empty()) {
    constexpr int kSteps = 32;
    for (int step = 0; step <= kSteps; ++step) {
      const Point p{frame.left + (frame.right - frame.left) * step / kSteps, frame.bottom - 2};
      if (!look.Field().Contains(p)) continue;
      std::string drawn = look.HudDrawnAt(p);
      if (drawn.empty() || !look.IsWithin(drawn, kInventoryBar)) continue;
      while (drawn.starts_with('#')) drawn = look.Parent(drawn);
      Add({view, view, Kind::kUnderHud,
           fmt::format("its frame's lower edge runs under {} at {}", drawn, Describe(p))});
      break;
    }
  }

  // A small search's list stands wholly inside its close-up's frame or wholly beside it, not across its edge.
  if (close_up && !frame.Empty()) {
    int inside = 0;
    int outside = 0;
    Box list;
    for (const Point p : look.PointsOf(std::string(kMiniPanel))) {
      const double beyond =
          std::max({frame.left - p.x, p.x - frame.right, frame.top - p.y, p.y - frame.bottom});
      if (beyond > kEdgeSlack) ++outside;
      if (beyond < -kEdgeSlack) ++inside;
      list.Add(p);
    }
    if (inside > 0 && outside > 0)
      Add({view, std::string(kMiniPanel), Kind::kOutsideFrame,
           fmt::format(
               "the search's list, x {:.0f} to {:.0f}, stands across the frame's edge (x {:.0f} to {:.0f})",
               list.left, list.right, frame.left, frame.right)});
  }

  // What can be pressed in the view.
  for (const std::string& node : look.Subtree(view)) {
    const NodeProps& props = scene.Props(node);
    // A gate's sparkle says that a press there goes somewhere; it is out while the gate takes none.
    if (IsGate(scene, node) && Runs(scene, node)) {
      if (const std::string shut = ShutOff(scene, node); !shut.empty())
        Add({view, node, Kind::kIdleSparkle, fmt::format("it sparkles, but {}", shut)});
    }
    // So does a sparkle of its own, which may stand only where a press is taken.
    if (node.starts_with("gfx_") && props.res == kSparkle && Runs(scene, node)) {
      const Point at = scene.GetNodePosition(node);
      const std::string hit = look.Field().Contains(at) ? scene.NodeAt(at) : std::string();
      if (look.Field().Contains(at) &&
          (hit.empty() || hit == view || hit == kCloseUpBackdrop || look.IsHud(hit)))
        Add({view, node, Kind::kIdleSparkle,
             fmt::format("it sparkles at {}, where a press reaches {}", Describe(at),
                         hit.empty() ? "nothing" : hit)});
    }
    if (!HasArea(props) || !ShutOff(scene, node).empty() || look.IsCatcher(node)) continue;
    std::vector<Point> points = look.VisiblePointsOf(node);
    // What is to be pressed is seen whole: in the narrow layout the screen's sides cut the field's margins.
    if (!look.IsBackdrop(node) && !points.empty()) {
      const Rect field = look.Field();
      double past = 0;
      Point far{};
      for (const Point p : points) {
        const double beyond =
            std::max({field.x - p.x, p.x - (field.x + field.w), field.y - p.y, p.y - (field.y + field.h)});
        if (beyond > past) past = beyond, far = p;
      }
      if (past > kEdgeSlack)
        Add({view, node, Kind::kPastEdge,
             fmt::format("it is drawn {:.0f} past the screen's edge, at {}", past, Describe(far))});
    }
    std::erase_if(points, [&](Point p) { return !look.Field().Contains(p); });
    if (points.empty()) {
      // A spot over the picture of the place: its own middle.
      const std::optional<Rect> bounds = scene.FieldBounds(node);
      if (!bounds || !look.Field().Contains(bounds->Centre())) continue;
      const std::string hit = scene.NodeAt(bounds->Centre());
      if (!hit.empty() && look.IsHud(hit))
        Add({view, node, Kind::kUnderHud,
             fmt::format("its middle {} is under {}", Describe(bounds->Centre()), hit)});
      continue;
    }
    const Point middle = Middle(points);
    const std::string hit = scene.NodeAt(middle);
    // held up to be read does; but the backdrop beside a close-up only closes it.
    if (!hit.empty() && hit != kCloseUpBackdrop && look.IsBackdrop(hit)) continue;
    int under_hud = 0;
    std::string hud_node;   // What of the HUD lies over it.
    std::string hud_press;  // What of the HUD takes a press over it.
    // An exit's arrow is small and faint: any of it under the bar reads as part of the bar, so all of it
    // is looked at.
    const bool exit = IsExit(scene, node);
    const std::vector<Point> some = exit ? points : Thinned(points);
    for (const Point p : some) {
      const std::string at = scene.NodeAt(p);
      if (!at.empty() && look.IsHud(at)) {
        ++under_hud, hud_node = hud_press = at;
      } else if (std::string drawn = look.HudDrawnAt(p); !drawn.empty() && !look.IsPassing(drawn)) {
        // A picture without a name of its own goes by its nearest ancestor that has one.
        while (drawn.starts_with('#')) drawn = look.Parent(drawn);
        ++under_hud, hud_node = std::move(drawn);
      }
    }
    const bool placed =
        node == CloseButtonOf(view) && IsPlacedByDesign(view, hud_press.empty() ? hit : hud_press);
    if (placed) {
      // Where its place puts it: see kButtonsPlacedByDesign.
    } else if (!hit.empty() && look.IsHud(hit)) {
      Add({view, node, Kind::kUnderHud, fmt::format("its middle {} is under {}", Describe(middle), hit)});
    } else if (!look.IsBackdrop(node) && (under_hud >= kUnderHudShare * some.size() ||
                                          (exit && under_hud > 0 && !look.IsPassing(hud_node)))) {
      Add({view, node, Kind::kUnderHud,
           fmt::format("{} of {} of its points are under {}", under_hud, some.size(), hud_node)});
    } else if (!look.IsWithin(hit, node) && !look.ActsFor(hit, node)) {
      Add({view, node, Kind::kMissedMiddle,
           fmt::format("a press at {} reaches {}", Describe(middle), hit.empty() ? "nothing" : hit)});
    }

    // Nothing but an exit near its arrow.
    if (!exit) continue;
    const Point arrow = scene.GetNodePosition(node + "_focus");
    for (int ring = 1; ring <= 4; ++ring) {
      const double reach = kExitReach * ring / 4;
      for (int step = 0; step < 16; ++step) {
        const double angle = step * std::numbers::pi / 8;
        const Point p = arrow + Point{reach * std::cos(angle), reach * std::sin(angle)};
        if (!look.Field().Contains(p)) continue;
        std::string at = scene.NodeAt(p);
        while (!at.empty() && !IsExit(scene, at) && !HasArea(scene.Props(at)))
          at = scene.GetNodeFamily(at).parent;
        if (at.empty() || look.IsHud(at) || look.IsBackdrop(at)) continue;
        std::string exit = at;
        while (!exit.empty() && !IsExit(scene, exit)) exit = scene.GetNodeFamily(exit).parent;
        if (exit.empty())
          Add({view, at, Kind::kBesideExit,
               fmt::format("takes a press at {}, {:.0f} from the arrow of {}", Describe(p), reach, node)});
      }
    }
  }

  // The way out, where there is one.
  if (close_up) {
    const std::string button = CloseButtonOf(view);
    const std::string way_out = player_.level().subroom().WayOut(view);
    const std::vector<Point> drawn = look.VisiblePointsOf("spr_int_frame_subroom_button_" + view);
    if (way_out.empty()) {
      // No backdrop shows beside it: its own steps lead out.
    } else if (drawn.empty() && way_out == button) {
      Add({view, button, Kind::kCloseButton, "it takes a press but is not drawn"});
    } else if (drawn.empty()) {
      // Left by a press beside it, as the sign on the backdrop there says.
      const std::vector<Point> sign = look.VisiblePointsOf(way_out);
      const std::string hit = sign.empty() ? "" : scene.NodeAt(Middle(sign));
      if (sign.empty())
        Add({view, button, Kind::kCloseButton, "it can be left by its backdrop, but shows no sign of it"});
      else if (const std::size_t drawn_points = look.PointsOf(way_out).size();
               sign.size() < kWholeSign * drawn_points)
        Add({view, way_out, Kind::kCloseButton,
             fmt::format("only {} of the {} points of its way out are in sight", sign.size(), drawn_points)});
      else if (hit != kCloseUpBackdrop)
        Add({view, way_out, Kind::kCloseButton,
             fmt::format("a press at the middle of its way out {} reaches {}", Describe(Middle(sign)),
                         hit.empty() ? "nothing" : hit)});
    } else {
      const Point middle = Middle(drawn);
      const std::string hit = scene.NodeAt(middle);
      if (!look.IsWithin(hit, button))
        Add({view, button, Kind::kCloseButton,
             fmt::format("a press at its middle {} reaches {}", Describe(middle),
                         hit.empty() ? "nothing" : hit)});
      // Every close button is at its frame's top right, where a player looks for it.
      if (!frame.Empty() && middle.x < (frame.left + frame.right) / 2 && !IsPlacedByDesign(view))
        Add({view, button, Kind::kCloseButton,
             fmt::format("it is drawn at {}, on the left of its frame", Describe(middle))});
    }
  } else if (item_view) {
    const std::vector<Point> drawn = look.VisiblePointsOf(std::string(kItemViewClose));
    const std::string hit = drawn.empty() ? "" : scene.NodeAt(Middle(drawn));
    if (drawn.empty() || !look.IsWithin(hit, kItemViewClose)) {
      Add({view, std::string(kItemViewClose), Kind::kCloseButton,
           drawn.empty() ? "no close button is drawn"
                         : fmt::format("a press at its middle reaches {}", hit.empty() ? "nothing" : hit)});
    } else if (const std::optional<Rect> mat = scene.FieldBounds(kItemViewBack)) {
      // On the mat's top right corner, as a close-up has it, and not out in the room.
      const Point middle = Middle(drawn);
      const Point corner{mat->x + mat->w, mat->y};
      if (std::hypot(middle.x - corner.x, middle.y - corner.y) > kCloseButtonFromCorner)
        Add({view, std::string(kItemViewClose), Kind::kCloseButton,
             fmt::format("it is drawn at {}, away from its mat's top right corner {}", Describe(middle),
                         Describe(corner))});
    }
  }
}

void KindChecks::BeforeAct(const HintRecord& record) {
  take_.reset();
  if (record.type != HintType::get || !player_.scene().Exists(record.get_obj)) return;
  std::string view = player_.level().subroom().GetCurrentSubRoom();
  if (view.empty()) view = player_.CurrentRoom();
  const ViewLook look(player_, view, /*covering=*/false);
  std::vector<std::string> pictures;
  for (const std::string& node : look.Subtree(record.get_obj)) {
    for (const std::string& res : look.Drawn().PicturesOf(node)) pictures.push_back(res);
  }
  std::ranges::sort(pictures);
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
  take_ = Take{view, record.get_obj, std::move(pictures), player_.Inventory()};
}

void KindChecks::AfterStep() {
  if (!take_) return;
  const Take take = *std::exchange(take_, std::nullopt);
  std::vector<std::string> added;
  for (const std::string& item : player_.Inventory()) {
    if (std::ranges::find(take.carried, item) == take.carried.end()) added.push_back(item);
  }
  if (added.size() != 1 || take.pictures.empty()) return;
  const std::string bar = player_.scene().Props(added.front()).res;
  if (bar.empty()) return;
  const int pieces = PiecesOf(player_.scene(), added.front());
  if (std::ranges::any_of(take.pictures, [&](const std::string& res) {
        return IsSameArt(player_.host().assets, res, bar, pieces);
      }))
    return;
  Add({take.view, take.node, Kind::kItemArt,
       fmt::format("it draws {}, and {} in the bar is {}", fmt::join(take.pictures, ", "), added.front(),
                   bar)});
}

KindVerdict Judge(const std::vector<KindFault>& faults, bool wide, const std::set<std::string>& views_seen) {
  const std::string_view layout = wide ? "wide" : "narrow";
  const auto applies = [&](const KnownFault& known) {
    return known.layout == "both" || known.layout == layout;
  };
  KindVerdict verdict;
  for (const KindFault& fault : faults) {
    const bool known = std::ranges::any_of(kViewsStillToMend, [&](const KnownFault& entry) {
      return applies(entry) && entry.view == fault.view && entry.kind == fault.kind;
    });
    if (!known) verdict.new_faults.push_back(fault);
  }
  for (const KnownFault& entry : kViewsStillToMend) {
    if (!applies(entry) || !views_seen.contains(std::string(entry.view))) continue;
    const bool met = std::ranges::any_of(
        faults, [&](const KindFault& fault) { return entry.view == fault.view && entry.kind == fault.kind; });
    if (!met) verdict.mended.push_back(fmt::format("{} | {}", entry.view, ToString(entry.kind)));
  }
  return verdict;
}

}  // namespace qm
