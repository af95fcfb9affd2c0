// A parsed XML file that can say on which line something stands, and the error that bad content raises.
#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Its message is "file:line: what is wrong". It never leaves Assets, which records it as a content fault.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class XmlFile {
 public:
  // Throws ContentError when the text is malformed, or nested too deeply to be walked by recursion.
  XmlFile(std::string path, std::string text);

  const std::string& path() const { return path_; }
  // Throws ContentError when the root element has another name.
  pugi::xml_node Root(std::string_view name) const;
  // "file:line".
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

 private:
  std::string Where(std::ptrdiff_t offset) const;

  std::string path_;
  std::string text_;
  std::vector<std::ptrdiff_t> line_ends_;  // The offset of each '\n', so that a line is found at once.
  pugi::xml_document document_;
};

// An element with the file it stands in.
struct XmlPlace {
  const XmlFile* file = nullptr;
  pugi::xml_node node;

  std::string Describe(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace qm
