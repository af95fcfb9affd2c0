/*
 * Works out the boxes that nodes fill in their own coordinates and tests points of the field
 * against them. OnWritten keeps the stored sizes in step with the properties: a picture is
 * measured at once, a text only when TextBox next needs it. Area chooses between input rectangle
 * and content, and FieldBounds and Covers build on that choice.
 */
#include "platform/scene/detail/shapes.h"

#include <algorithm>
#include <limits>

#include "platform/scene/detail/grid.h"
#include "platform/scene/detail/placement.h"
#include "platform/scene/resources.h"

namespace qm::detail {
namespace {

double FitScale(Size size, const NodeProps& props) {
  if (props.fit_w <= 0 && props.fit_h <= 0) return 1;
  constexpr double kUnlimited = std::numeric_limits<double>::infinity();
  // The smaller ratio keeps both limits: 200 x 100 within 100 x 80 gives min(0.5, 0.8) = 0.5, so
  // 100 x 50. A small picture is enlarged likewise. The size must not be 0, which PictureBox sees
  // to.
  return std::min(props.fit_w > 0 ? props.fit_w / size.w : kUnlimited,
                  props.fit_h > 0 ? props.fit_h / size.h : kUnlimited);
}

void AddDescendantPictures(const Node& node, const Transform& transform, std::optional<Rect>& box) {
  for (const Node* child : node.children) {
    // Skipping a hidden child leaves out everything below it too.
    if (!child->props.visible) continue;
    const Transform child_transform = transform * ToParent(*child);
    if (const auto picture = Shapes::PictureBox(*child)) {
      const Rect placed = BoxAround(*picture, child_transform);
      box = box ? BoxAround(*box, placed) : placed;
    }
    AddDescendantPictures(*child, child_transform, box);
  }
}

}  // namespace

void Shapes::OnWritten(Node& node, const Written& written) const {
  if (node.ShowsPicture() && written.Any(prop::res)) MeasurePicture(node);
  if (node.kind == NodeKind::text && written.Any(prop::text)) resources_.CheckText(node.props);
  if (node.ShowsText() &&
      written.Any(prop::res, prop::text, prop::disprawtext, prop::param0, prop::param1, prop::param2,
                  prop::param3, prop::param4, prop::fontsize, prop::maxwidth, prop::linespacing, prop::align,
                  prop::display_outline, prop::outline_size)) {
    // Only properties that bear on the size are listed above. A new one that changes a text's
    // extent must join them, or TextBox goes on using the old size.
    node.text_size.reset();
  }
  // What a text looks like hangs on nearly all of its properties: all but where and how it is placed.
  if (node.ShowsText() && written.AnyBut(prop::pos_x, prop::pos_y, prop::pos_z, prop::scale_x, prop::scale_y,
                                         prop::ang, prop::alp, prop::color_r, prop::color_g, prop::color_b,
                                         prop::visible, prop::active, prop::input)) {
    node.memo = {};
  }
}

void Shapes::MeasurePicture(Node& node) const {
  node.picture_size = PictureSize(node.props.res);
  node.memo = {};
}

Size Shapes::PictureSize(const std::string& res) const {
  if (res.empty()) return {};
  // An unknown picture counts as size 0, for which PictureBox gives no box.
  const Rect bounds = resources_.PictureBounds(res).value_or(Rect{});
  return {bounds.w, bounds.h};
}

Size Shapes::TextSize(const NodeProps& text) const { return resources_.TextSize(text); }

std::optional<Rect> Shapes::PictureBox(const Node& node) {
  const Size size = node.picture_size;
  if (size.w <= 0 || size.h <= 0) return {};
  const double fit = FitScale(size, node.props);
  // A grid with points sets the box by itself, without the fit. The drawing offset is added
  // afterwards, so the fit does not scale it.
  Rect box = HasGridPoints(node) ? GridBox(*node.grid) : Rect::Centred({size.w * fit, size.h * fit});
  box.x += node.props.drawoff_x;
  box.y += node.props.drawoff_y;
  return box;
}

Rect Shapes::TextBox(const Node& node) const {
  if (!node.text_size) node.text_size = TextSize(node.props);
  const auto [w, h] = *node.text_size;
  // An `align` of 0 puts the left edge at the offset, 1 the middle and 2 the right edge: a width
  // of 80 starts at 0, -40 or -80. Vertically the text is centred.
  return {node.props.drawoff_x - w * node.props.align / 2, node.props.drawoff_y - h / 2, w, h};
}

std::optional<Rect> Shapes::ContentBox(const Node& node) const {
  if (node.ShowsText()) return TextBox(node);
  std::optional<Rect> box = PictureBox(node);
  if (!box && node.playback) AddDescendantPictures(node, {}, box);
  return box;
}

std::optional<Rect> Shapes::Area(const Node& node) const {
  const NodeProps& props = node.props;
  if (!props.inputrect_init) return ContentBox(node);
  return Rect{props.inputrect_x, props.inputrect_y, props.inputrect_w, props.inputrect_h};
}

std::optional<Rect> Shapes::FieldBounds(const Node& node) const {
  const auto area = Area(node);
  if (!area) return {};
  // For a turned node this upright box is larger than the area itself, so a point within it may
  // still fail Covers.
  return BoxAround(*area, ToField(node));
}

bool Shapes::Covers(const Node& node, Point field_point) const {
  return Covers(node, ToField(node), field_point);
}

bool Shapes::Covers(const Node& node, const Transform& to_field, Point field_point) const {
  const auto area = Area(node);
  if (!area) return false;
  // Taking the point into the node's coordinates keeps the test exact under any turn. At scale 0
  // there is no such point, and the node covers nothing.
  const auto point = FromField(to_field, field_point);
  return point && area->Contains(*point);
}

}  // namespace qm::detail
