/*
 * Resolves sound paths to files, with a table that is loaded once at construction. Find normalises
 * the path and remembers what Look answers, empty results included, so a missing sound is reported
 * once per path. Look prefers a recording and then takes the first row that matches.
 */
#include "platform/services/sound_files.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/base/diagnostics.h"
#include "platform/services/assignments.h"

namespace qm {
namespace {

constexpr std::string_view kTable = "assets/sounds/table.txt";
constexpr std::size_t kMaxTableBytes = 4 << 20;  // Far beyond the game's own, of some 50 KiB.
constexpr std::string_view kRowsAreRelativeTo = "assets/levels/";
constexpr std::string_view kSilence = "silence";

}  // namespace

std::string NormalSoundPath(std::string_view path) {
  std::string normal(path);
  // std::unique keeps the first slash of each run and erase cuts off the leftover tail: "a//b///c"
  // becomes "a/b/c".
  normal.erase(std::unique(normal.begin(), normal.end(), [](char a, char b) { return a == '/' && b == '/'; }),
               normal.end());
  return normal;
}

SoundFiles::SoundFiles(const Assets& assets, std::string sounds_dir, Diagnostics& diagnostics)
    : assets_(assets), sounds_dir_(std::move(sounds_dir)), diagnostics_(diagnostics) {
  const auto file = assets.FindFile(kTable);
  // Without a table there are no rows, so each path that lacks a recording becomes a content fault
  // in Look.
  if (!file) return;
  const auto errors = ReadAssignments(*file, kMaxTableBytes, [this](Assignment row) {
    // The name becomes part of a path below sounds_dir_, so ".." is refused anywhere in it, even
    // in "rain..soft".
    if (row.value.empty() || row.value.find("..") != std::string::npos) {
      throw std::runtime_error("expected the name of a sound");
    }
    table_.push_back({std::string(kRowsAreRelativeTo) + row.key, std::move(row.value)});
  });
  for (const std::string& error : errors) diagnostics.ContentFault("malformed sound table", error);
}

const std::string& SoundFiles::Find(std::string_view path) {
  std::string normal = NormalSoundPath(path);
  const auto found = found_.find(normal);
  if (found != found_.end()) return found->second;
  std::string file = Look(normal);
  // References into an unordered_map survive rehashing and no entry is ever erased, so the result
  // stays valid as long as this object.
  return found_.emplace(std::move(normal), std::move(file)).first->second;
}

std::string SoundFiles::Look(const std::string& normal) {
  if (const auto recording = assets_.FindFile(normal + ".ogg")) return *recording;

  const auto row = std::ranges::find_if(
      table_, [&](const Row& each) { return fnmatch(each.pattern.c_str(), normal.c_str(), 0) == 0; });
  if (row == table_.end()) {
    diagnostics_.ContentFault("missing sound", normal);
    return {};
  }
  // A row that says silence is a deliberate answer, so unlike a missing row it reports no fault.
  if (row->name == kSilence || sounds_dir_.empty()) return {};

  // A build may leave the rendering out.
  const std::string rendered = sounds_dir_ + "/" + row->name + ".ogg";
  std::error_code error;
  // With the error code, a file that cannot be examined counts as absent instead of throwing.
  return std::filesystem::is_regular_file(rendered, error) ? rendered : std::string();
}

}  // namespace qm
