/*
 * Parses a file's text and turns offsets in it into line numbers for error messages. The
 * constructor indexes the line ends, parses, then checks the depth, so a finished XmlFile can be
 * walked recursively.
 */
#include "platform/assets/xml_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace qm {
namespace {

constexpr int kMaxDepth = 100;

// Remembers the node visited last, so that when the walk stops at the limit the error can point to
// it.
struct DepthCheck : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    last = node;
    return depth() < kMaxDepth;
  }

  pugi::xml_node last;
};

}  // namespace

XmlFile::XmlFile(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {
  // Comes before the parsing, because a parse error already needs the line numbers.
  for (std::size_t at = 0; (at = text_.find('\n', at)) != std::string::npos; ++at) line_ends_.push_back(at);
  // In a picture's lettering, the blank between two <tspan>s counts.
  const unsigned options = pugi::parse_default | (path_.ends_with(".svg") ? pugi::parse_ws_pcdata : 0);
  const pugi::xml_parse_result result =
      document_.load_buffer(text_.data(), text_.size(), options, pugi::encoding_utf8);
  if (!result) throw ContentError(fmt::format("{}: {}", Where(result.offset), result.description()));
  DepthCheck check;
  if (!document_.traverse(check)) XmlPlace{this, check.last}.Fail("nested too deeply");
}

pugi::xml_node XmlFile::Root(std::string_view name) const {
  const pugi::xml_node root = document_.document_element();
  if (root.name() != name) XmlPlace{this, root}.Fail(fmt::format("the root element must be <{}>", name));
  return root;
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
  const auto line =
      std::ranges::lower_bound(line_ends_, std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_)));
  return fmt::format("{}:{}", path_, 1 + (line - line_ends_.begin()));
}

std::string XmlPlace::Describe(std::string_view problem) const {
  return fmt::format("{}: {}", file->Where(node), problem);
}

void XmlPlace::Fail(std::string_view problem) const { throw ContentError(Describe(problem)); }

}  // namespace qm
