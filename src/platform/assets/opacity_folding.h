// librsvg draws each element that has an `opacity` on a layer as large as the whole picture, which takes
// milliseconds at full screen. A shape that paints only its fill, or only its stroke, looks the same with
// the opacity multiplied into its fill-opacity or stroke-opacity, and needs no layer. This finds such shapes
// in all that a symbol draws, and what each inherits wherever it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/assets/id_index.h"

namespace qm {

struct FoldedOpacity {
  std::string_view attribute;  // "fill-opacity" or "stroke-opacity", which then stands for the opacity.
  double value = 1;
};

class OpacityFolding {
 public:
  OpacityFolding(IdIndex& sheets, const IdIndex::Entry& symbol);

  // Nothing when the node's opacity must stay.
  std::optional<FoldedOpacity> For(pugi::xml_node node) const;

 private:
  // What a shape may inherit from the groups and uses around it, one bit each.
  using Inherited = std::uint8_t;

  void WalkEntry(const IdIndex::Entry& entry, Inherited around, int depth);
  void Walk(const XmlPlace& place, Inherited around, int depth);

  IdIndex& sheets_;
  std::set<std::pair<int, Inherited>> walked_;  // Entries by serial, with what they were walked in.
  std::unordered_map<pugi::xml_node_struct*, Inherited> shapes_;  // With an opacity: all they may inherit.
  bool styled_ = false;                                           // A style sheet, which is not looked into.
};

}  // namespace qm
