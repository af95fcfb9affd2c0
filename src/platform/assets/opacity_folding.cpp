/*
 * The constructor walks what the symbol draws, through its references, and notes for each shape
 * with an opacity the bits of whatever may reach it from around. For then decides from those notes
 * and the node's own attributes. Shapes are known by their node's address in the parsed tree, so
 * For has to be given the same nodes that were walked, not copies. Wherever the notes leave a
 * doubt, the opacity stays.
 */
#include "platform/assets/opacity_folding.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace qm {
namespace {

// Each is a bit of its own, so that what several uses bring can be joined with `|`.
constexpr std::uint8_t kStroke = 1;
constexpr std::uint8_t kFillOpacity = 2;
constexpr std::uint8_t kStrokeOpacity = 4;
constexpr std::uint8_t kUnknown = 8;  // Styles, classes and markers.

constexpr std::string_view kUrlStart = "url(#";
// Deeper references are a fault that the document's builder reports.
constexpr int kMaxReferenceDepth = 32;

bool IsShape(std::string_view tag) {
  return tag == "path" || tag == "rect" || tag == "circle" || tag == "ellipse" || tag == "line" ||
         tag == "polyline" || tag == "polygon";
}

bool IsUnknown(std::string_view attribute) {
  return attribute == "style" || attribute == "class" || attribute.starts_with("marker");
}

// Only the attribute's presence counts, not its value: a group with stroke="none" sets the stroke
// bit too. That can cost a folding but cannot cause a wrong one.
std::uint8_t Sets(std::string_view attribute) {
  if (attribute == "stroke") return kStroke;
  if (attribute == "fill-opacity") return kFillOpacity;
  if (attribute == "stroke-opacity") return kStrokeOpacity;
  return IsUnknown(attribute) ? kUnknown : 0;
}

// The whole text must be a number: "0.5" gives 0.5 and "1.7" gives 1, but "50%" and an empty text
// give nothing.
std::optional<double> Fraction(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return std::clamp(value, 0.0, 1.0);
}

// The ids that an attribute refers to, as the document builder finds them.
template <class Visit>
void ForEachReference(std::string_view name, std::string_view value, const Visit& visit) {
  if ((name == "href" || name == "xlink:href") && value.starts_with('#')) return visit(value.substr(1));
  for (std::size_t url; (url = value.find(kUrlStart)) != std::string_view::npos;) {
    // Cutting off what has been searched moves the loop on, so "url(#a) url(#b)" visits a, then b.
    value.remove_prefix(url + kUrlStart.size());
    visit(value.substr(0, value.find(')')));
  }
}

}  // namespace

OpacityFolding::OpacityFolding(IdIndex& sheets, const IdIndex::Entry& symbol) : sheets_(sheets) {
  WalkEntry(symbol, 0, 0);
}

std::optional<FoldedOpacity> OpacityFolding::For(pugi::xml_node node) const {
  const auto shape = shapes_.find(node.internal_object());
  // A shape without a note has no opacity or was not reached by the walk.
  if (shape == shapes_.end() || styled_ || (shape->second & kUnknown) || node.first_child()) return {};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (IsUnknown(name) || name == "filter" || name == "mask" || name == "clip-path") return {};
  }
  const auto none = [&](const char* paint) {
    return std::string_view(node.attribute(paint).value()) == "none";
  };
  // The shape's own stroke overrides an inherited one. Without its own, it counts as unstroked
  // only if nothing around it names a stroke.
  const bool no_stroke = node.attribute("stroke") ? none("stroke") : !(shape->second & kStroke);
  FoldedOpacity folded;
  if (no_stroke && !(shape->second & kFillOpacity)) {
    folded.attribute = "fill-opacity";
  } else if (none("fill") && !(shape->second & kStrokeOpacity)) {
    folded.attribute = "stroke-opacity";
  } else {
    return {};
  }
  const pugi::xml_attribute own = node.attribute(std::string(folded.attribute).c_str());
  const std::optional<double> alpha = Fraction(node.attribute("opacity").value());
  // A missing attribute counts as 1, which holds because the tests above have ruled out an
  // inherited one.
  const std::optional<double> own_alpha = own ? Fraction(own.value()) : 1.0;
  if (!alpha || !own_alpha) return {};
  // An opacity of 0.5 on a fill-opacity of 0.4 gives 0.2.
  folded.value = *alpha * *own_alpha;
  return folded;
}

void OpacityFolding::WalkEntry(const IdIndex::Entry& entry, Inherited around, int depth) {
  // Each entry is walked once for each set of bits, which also ends a circle of references.
  if (depth <= kMaxReferenceDepth && walked_.emplace(entry.serial, around).second) {
    Walk(entry.place, around, depth + 1);
  }
}

void OpacityFolding::Walk(const XmlPlace& place, Inherited around, int depth) {
  const std::string_view tag = place.node.name();
  styled_ = styled_ || tag == "style";
  const bool shape = IsShape(tag);
  // Makes a note even when no bit is set, since For needs one. A shape used once plainly and once
  // in a stroked group ends up with the stroke bit.
  if (shape && place.node.attribute("opacity")) shapes_[place.node.internal_object()] |= around;
  // A shape passes on nothing, but what it refers to (a gradient, say) is walked in all that is around it.
  Inherited inside = around;
  // Finished before any reference is followed, so that a `use` passes on its stroke even when its
  // href comes first.
  for (const pugi::xml_attribute attribute : place.node.attributes()) {
    if (!shape) inside |= Sets(attribute.name());
  }
  for (const pugi::xml_attribute attribute : place.node.attributes()) {
    ForEachReference(attribute.name(), attribute.value(), [&](std::string_view id) {
      // Looked up from the folder of the file that holds the reference, not that of the symbol the
      // walk began with; an id that is not found is passed over.
      if (const IdIndex::Entry* entry = sheets_.Find(FolderOf(place.file->path()), id))
        WalkEntry(*entry, inside, depth);
    });
  }
  for (pugi::xml_node child = place.node.first_child(); child; child = child.next_sibling()) {
    // The depth stays the same for children, as it counts references and not nesting.
    if (child.type() == pugi::node_element) Walk({place.file, child}, inside, depth);
  }
}

}  // namespace qm
