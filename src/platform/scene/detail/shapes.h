// How large nodes are: their pictures, texts, grids and input rectangles, in their own coordinates.
#pragma once

#include <optional>

#include "platform/scene/detail/node.h"

namespace qm::detail {

class Shapes {
 public:
  explicit Shapes(SceneResources& resources) : resources_(resources) {}

  void OnWritten(Node& node, const Written& written) const;
  void MeasurePicture(Node& node) const;
  Size PictureSize(const std::string& res) const;
  Size TextSize(const NodeProps& text) const;

  // Where the node's own picture or text is drawn.
  static std::optional<Rect> PictureBox(const Node& node);
  Rect TextBox(const Node& node) const;
  // Either of those; for an animation or a video without a picture, the box around its descendants' pictures.
  std::optional<Rect> ContentBox(const Node& node) const;
  // The input rectangle, else the content.
  std::optional<Rect> Area(const Node& node) const;
  std::optional<Rect> FieldBounds(const Node& node) const;
  bool Covers(const Node& node, Point field_point) const;
  // The same, with the node's transform to the field, so that a walk down the tree need not work it out anew.
  bool Covers(const Node& node, const Transform& to_field, Point field_point) const;

 private:
  SceneResources& resources_;
};

}  // namespace qm::detail
