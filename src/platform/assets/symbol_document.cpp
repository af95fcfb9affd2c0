/*
 * Writes a symbol's element out as SVG text and, wherever an attribute refers to an id, first
 * writes the element referred to. Definitions does this depth first: Add calls AppendElement,
 * whose attributes may lead through Refer back to Add. Finished definitions gather in one text, so
 * a target stands before whatever refers to it. SymbolDocument wraps that text in <defs> and draws
 * the symbol with one <use>.
 */
#include "platform/assets/symbol_document.h"

#include <fmt/core.h>

#include <unordered_map>

#include "platform/assets/opacity_folding.h"
#include "platform/base/diagnostics.h"

namespace qm {
namespace {

// Each step along a chain of references adds the stack frames of Add and of the elements it is
// writing.
constexpr int kMaxReferenceDepth = 32;
constexpr std::string_view kUrlStart = "url(#";

// Pugixml hands out decoded text, so special characters must be encoded again: "<" becomes
// "&#60;". The double quote is included because attribute values are written between double
// quotes.
void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t special; (special = text.find_first_of("<>&\"")) != std::string_view::npos;) {
    out.append(text.substr(0, special)).append(fmt::format("&#{};", static_cast<int>(text[special])));
    text.remove_prefix(special + 1);
  }
  out.append(text);
}

// Collects definitions. Each is given a new id, because two folders may use the same one.
class Definitions {
 public:
  Definitions(IdIndex& sheets, Diagnostics& diagnostics, const OpacityFolding& folding)
      : sheets_(sheets), diagnostics_(diagnostics), folding_(folding) {}

  const std::string& text() const { return text_; }

  // Adds the entry with all that it needs, and gives its new id.
  std::string Add(const IdIndex::Entry& entry) {
    std::string id = fmt::format("d{}", entry.serial);
    // An entry is absent before its first use, false while it is being written and true once it is
    // complete. A second reference to a complete entry only gets the id.
    const auto [state, is_new] = finished_.try_emplace(entry.serial, false);
    if (!is_new) {
      // Still false means that a call further up the stack is writing this very entry.
      if (!state->second) entry.place.Fail("it refers to itself");
      return id;
    }
    if (++depth_ > kMaxReferenceDepth) entry.place.Fail("references are nested too deeply");
    // Built aside, because nested calls of Add append their own definitions to text_ in the
    // meantime.
    std::string definition;
    AppendElement(definition, entry.place, id);
    text_ += definition;
    // Looked up anew: nested calls may have grown the map, and a rehash invalidates the iterator
    // `state`.
    finished_[entry.serial] = true;
    --depth_;
    return id;
  }

 private:
  // The folder of the file in which the reference stands goes into the search. The "missing" given
  // on failure matches no definition, as new ids are "d" and a number.
  std::string Refer(const XmlPlace& from, std::string_view id) {
    if (const IdIndex::Entry* entry = sheets_.Find(FolderOf(from.file->path()), id)) return Add(*entry);
    diagnostics_.ContentFault("missing id", from.Describe(id));
    return "missing";
  }

  // Only Add passes an id; elements further inside are written without one, and their old ids are
  // dropped.
  void AppendElement(std::string& out, const XmlPlace& place, std::string_view id = {}) {
    // As a group, a symbol is drawn in its own coordinates wherever it is used.
    const std::string_view name = place.node.name();
    const std::string_view tag = name == "symbol" ? "g" : name;
    out.append("<").append(tag);
    if (!id.empty()) out.append(" id=\"").append(id).append("\"");
    const std::optional<FoldedOpacity> folded = folding_.For(place.node);
    for (const pugi::xml_attribute attribute : place.node.attributes()) {
      const std::string_view attribute_name = attribute.name();
      // The folded attribute is written once after the loop in place of these two, since an
      // attribute given twice would make the XML malformed.
      if (folded && (attribute_name == "opacity" || attribute_name == folded->attribute)) continue;
      AppendAttribute(out, place, attribute_name, attribute.value());
    }
    if (folded) out.append(fmt::format(" {}=\"{}\"", folded->attribute, folded->value));
    out += '>';
    for (pugi::xml_node child = place.node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) {
        AppendElement(out, {place.file, child});
      } else {
        // Text and CDATA alike end up as escaped text.
        AppendEscaped(out, child.value());
      }
    }
    out.append("</").append(tag).append(">");
  }

  void AppendAttribute(std::string& out, const XmlPlace& place, std::string_view name,
                       std::string_view value) {
    // Renamed first, or the check for a colon below would drop the reference.
    if (name == "xlink:href") name = "href";
    // Drawing programs leave attributes of their own namespaces, which this document does not declare.
    if (name == "id" || (name.find(':') != std::string_view::npos && name != "xml:space")) return;
    out.append(" ").append(name).append("=\"");
    if (name == "href" && value.starts_with('#')) {
      out.append("#").append(Refer(place, value.substr(1)));
    } else {
      // A value may hold several references, also among other words: "url(#glow) none" becomes
      // "url(#d12) none" if the entry's serial is 12. The closing bracket stays in `value` and is
      // copied with what follows.
      for (std::size_t url; (url = value.find(kUrlStart)) != std::string_view::npos;) {
        AppendEscaped(out, value.substr(0, url + kUrlStart.size()));
        value.remove_prefix(url + kUrlStart.size());
        const std::string_view id = value.substr(0, value.find(')'));
        out += Refer(place, id);
        value.remove_prefix(id.size());
      }
      AppendEscaped(out, value);
    }
    out += '"';
  }

  IdIndex& sheets_;
  Diagnostics& diagnostics_;
  const OpacityFolding& folding_;
  std::unordered_map<int, bool> finished_;  // By the entries' serials.
  int depth_ = 0;
  std::string text_;
};

}  // namespace

std::string SymbolDocument(IdIndex& sheets, const IdIndex::Entry& symbol, Rect view_box,
                           Diagnostics& diagnostics) {
  const OpacityFolding folding(sheets, symbol);
  Definitions definitions(sheets, diagnostics, folding);
  // Must come before text() is read, since this call fills it.
  const std::string id = definitions.Add(symbol);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)"
                     R"(<defs>{}</defs><use href="#{}"/></svg>)",
                     view_box.x, view_box.y, view_box.w, view_box.h, definitions.text(), id);
}

}  // namespace qm
