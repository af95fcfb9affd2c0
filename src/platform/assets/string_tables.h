// The game's words by id, and what a text node makes of them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace qm {

class AssetFiles;
class Diagnostics;
struct NodeProps;

// Valid UTF-8 with no markup left in it.
struct StyledText {
  struct Stretch {
    std::size_t begin = 0;  // Bytes.
    std::size_t end = 0;
    Color color;
  };

  std::string text;
  std::vector<Stretch> colored;  // Of two that overlap, the later holds.
};

class StringTables {
 public:
  StringTables(const AssetFiles& files, Diagnostics& diagnostics)
      : files_(files), diagnostics_(diagnostics) {}

  // A later table may replace an earlier one's strings; an id given twice in one table is a content fault.
  void Load(std::string_view folder);
  // Changes whenever a table is loaded, so that whoever keeps what a text showed knows to look again.
  std::uint64_t version() const { return version_; }

  const std::string* Find(std::string_view id) const;
  // A content fault if the text looks like an id and is none.
  void Check(std::string_view text) const;
  // The node's string with its parameters and colours; a text that is no id, as it stands.
  StyledText Compose(const NodeProps& node) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  void ReadFile(const std::string& path, Table& table) const;

  const AssetFiles& files_;
  Diagnostics& diagnostics_;
  std::set<std::string, std::less<>> loaded_;
  Table strings_;
  std::uint64_t version_ = 0;
};

}  // namespace qm
