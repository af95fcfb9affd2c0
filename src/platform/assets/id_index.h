// Finds elements by id in one kind of file: in a folder's own files first, then in those of the folders
// above it, then in the library's. Symbols and effects are both looked up this way.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/assets/asset_files.h"

namespace qm {

class Diagnostics;

class IdIndex {
 public:
  struct Entry {
    XmlPlace place;
    int serial = 0;  // Tells it from every other entry, also from one of the same id in another folder.

    std::string_view Folder() const { return FolderOf(place.file->path()); }
  };

  // Indexes the files whose names end in `suffix` and whose root element is `root`, when first needed.
  IdIndex(AssetFiles& files, Diagnostics& diagnostics, std::string_view suffix, std::string_view root)
      : files_(files), diagnostics_(diagnostics), suffix_(suffix), root_(root) {}

  // Null when there is none. An entry lasts as long as the index.
  const Entry* Find(std::string_view folder, std::string_view id);

 private:
  using Scope = std::unordered_map<std::string_view, Entry>;

  const Entry* FindIn(std::string_view folder, std::string_view id);
  Scope ReadScope(std::string_view folder);
  void AddChildren(const XmlPlace& parent, Scope& scope);

  AssetFiles& files_;
  Diagnostics& diagnostics_;
  std::string suffix_;
  std::string root_;
  std::map<std::string, Scope, std::less<>> scopes_;
  int entry_count_ = 0;
};

}  // namespace qm
