// Lays text out with Pango, measures it and draws it. The layout is the same at every scale.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/assets.h"
#include "platform/assets/string_tables.h"

namespace qm {

// Each operation takes the words, and the node whose properties say how they look.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  Size Measure(const StyledText& words, const NodeProps& look);
  Assets::TextBitmap Rasterise(const StyledText& words, const NodeProps& look, double scale);
  // Equal for two texts exactly when they are drawn alike.
  static std::string Key(const StyledText& words, const NodeProps& look);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qm
