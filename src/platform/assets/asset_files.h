// The files of one or more assets/ trees laid over each other. All reading of assets goes through here,
// so that no path can lead out of them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/values.h"
#include "platform/assets/xml_file.h"

namespace qm {

inline constexpr std::string_view kAssetsFolder = "assets";
inline constexpr std::string_view kLibraryFolder = "assets/library";

// The path without ".", ".." and doubled slashes; nothing when it does not lie in assets/.
std::optional<std::string> NormalAssetPath(std::string_view path);
// The path that an attribute names: taken from `folder`, unless it begins with "assets/" or is empty.
// Throws ContentError when it leads out of assets/.
std::string ResolveRes(std::string_view folder, const Value& path);
std::string_view FolderOf(std::string_view path);
std::string_view LeafOf(std::string_view path);

class AssetFiles {
 public:
  enum class Depth { kFolderOnly, kWithSubfolders };

  explicit AssetFiles(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  // Each folder is read from the disk once, when first needed: a file put there later is not found, unless
  // the folders are forgotten.
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  void ForgetFolders() { folders_.clear(); }
  // The paths of a folder's files whose names end in `suffix`: root by root, and by name within a root.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix,
                                Depth depth = Depth::kFolderOnly) const;

  // These throw ContentError when the file is missing, unreadable, absurdly large or malformed.
  std::string Read(const std::string& path) const;
  const XmlFile& Xml(const std::string& path);  // Parsed once, and kept.

  // The files parsed so far, by path. A parsed file is never changed, so that threads may share it.
  using Parsed = std::map<std::string, std::shared_ptr<const XmlFile>, std::less<>>;
  const Parsed& parsed() const { return parsed_; }
  // Keeps a file that another thread has parsed, as if it had been parsed here; one parsed here stays.
  void Share(const std::string& path, std::shared_ptr<const XmlFile> file) {
    std::shared_ptr<const XmlFile>& kept = parsed_[path];
    if (!kept) kept = std::move(file);
  }

 private:
  // The names of the plain files in a folder of each root.
  using Listing = std::vector<std::unordered_set<std::string>>;
  const Listing& FilesIn(std::string_view folder) const;

  std::vector<std::filesystem::path> roots_;
  Parsed parsed_;
  mutable std::unordered_map<std::string, Listing> folders_;
};

}  // namespace qm
