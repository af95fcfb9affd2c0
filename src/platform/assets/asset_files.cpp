/*
 * Finds, lists and reads asset files under several roots, where an earlier root's file hides a
 * later one's of the same path. Find and List first put a path through NormalAssetPath, which
 * rejects one that climbs out of the assets folder. Read builds on Find, and Xml on Read; folder
 * listings and parsed files are kept after first use.
 */
#include "platform/assets/asset_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 64 << 20;

}  // namespace

std::optional<std::string> NormalAssetPath(std::string_view path) {
  const std::vector<std::string_view> steps = Split(path, "/");
  // The first step is compared whole because a name such as assets2 has the prefix too. A zero
  // byte would end the path early in the system's file calls.
  if (!path.starts_with(kAssetsFolder) || steps.front() != kAssetsFolder ||
      path.find('\0') != std::string_view::npos) {
    return {};
  }
  std::string normal(kAssetsFolder);
  for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
    // Drops the last step kept: in assets/a/../b.png, assets/a shrinks to assets, and the result
    // is assets/b.png. With nothing left to drop, as in assets/../x, the path is refused.
    if (*step == "..") {
      if (normal == kAssetsFolder) return {};
      normal.resize(FolderOf(normal).size());
    } else if (*step != ".") {
      normal.append("/").append(*step);
    }
  }
  return normal;
}

std::string ResolveRes(std::string_view folder, const Value& path) {
  if (path.text.empty()) return {};
  std::optional<std::string> normal = path.text.starts_with("assets/")
                                          ? NormalAssetPath(path.text)
                                          : NormalAssetPath(fmt::format("{}/{}", folder, path.text));
  // Fail must not return, as the next line dereferences normal.
  if (!normal) path.Fail("the path leads out of the assets");
  return std::move(*normal);
}

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

// Without a slash, npos + 1 wraps to 0, so the whole path is the leaf.
std::string_view LeafOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::optional<fs::path> AssetFiles::Find(std::string_view path) const {
  const std::optional<std::string> normal = NormalAssetPath(path);
  if (!normal) return {};
  const Listing& listing = FilesIn(FolderOf(*normal));
  const std::string leaf(LeafOf(*normal));
  for (std::size_t root = 0; root < roots_.size(); ++root) {
    if (listing[root].contains(leaf)) return roots_[root] / *normal;
  }
  return {};
}

const AssetFiles::Listing& AssetFiles::FilesIn(std::string_view folder) const {
  // A folder is listed at its first request only, so files added later stay unseen. Where a root
  // lacks the folder, the error code ends the loop and leaves that root's set empty.
  const auto [found, is_new] = folders_.try_emplace(std::string(folder));
  Listing& listing = found->second;
  if (!is_new) return listing;
  listing.resize(roots_.size());
  for (std::size_t root = 0; root < roots_.size(); ++root) {
    std::error_code error;
    for (fs::directory_iterator entry(roots_[root] / folder, error), end; entry != end;
         entry.increment(error)) {
      if (entry->is_regular_file(error)) listing[root].insert(entry->path().filename().string());
    }
  }
  return listing;
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view suffix,
                                          Depth depth) const {
  std::vector<std::string> paths;
  const std::optional<std::string> normal = NormalAssetPath(folder);
  if (!normal) return paths;
  for (const fs::path& root : roots_) {
    const std::ptrdiff_t from_earlier_roots = std::ssize(paths);
    const fs::path start = root / *normal;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(start, error), end; entry != end; entry.increment(error)) {
      if (depth == Depth::kFolderOnly) entry.disable_recursion_pending();
      std::string path = *normal + entry->path().string().substr(start.native().size());
      if (path.ends_with(suffix) && std::ranges::find(paths, path) == paths.end()) {
        paths.push_back(std::move(path));
      }
    }
    // Sorts this root's additions alone, since directory order is unspecified; paths from earlier
    // roots stay in front.
    std::sort(paths.begin() + from_earlier_roots, paths.end());
  }
  return paths;
}

std::string AssetFiles::Read(const std::string& path) const {
  const std::optional<fs::path> file = Find(path);
  if (!file) throw ContentError(path + ": no such file in the assets");
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*file, error);
  // On an error file_size gives the largest value, so without the test of error an unreadable file
  // would be reported as too large.
  if (!error && size > kMaxFileBytes) throw ContentError(path + ": the file is too large");
  std::string text(error ? 0 : size, '\0');
  if (error || !std::ifstream(*file, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw ContentError(path + ": the file cannot be read");
  }
  return text;
}

const XmlFile& AssetFiles::Xml(const std::string& path) {
  // If reading or parsing throws, the null pointer stays in parsed_ and the next call tries again.
  std::shared_ptr<const XmlFile>& file = parsed_[path];
  if (!file) file = std::make_shared<const XmlFile>(path, Read(path));
  return *file;
}

}  // namespace qm
