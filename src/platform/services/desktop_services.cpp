/*
 * Hands web addresses to a browser callback and writes game pictures and tracks into a folder
 * under the player's documents. The exports differ only in the writer they pass to SaveDocument,
 * which has it fill a temporary file and then moves that file to a free name. A half-written
 * export therefore never stands under its final name.
 */
#include "platform/services/desktop_services.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/assets/assets.h"
#include "platform/base/diagnostics.h"
#include "platform/base/new_file.h"
#include "platform/services/sound.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDocumentsFolder = "Quillmark";
constexpr double kExportPixelsPerUnit = 2;

// "levels/attic/map" gives "map", so pictures from different folders can share a stem;
// SaveDocument's numbering keeps them apart.
std::string LastName(std::string_view path) { return fs::path(path).filename(); }

}  // namespace

DesktopServices::DesktopServices(std::string documents_dir, Assets& assets, Sound& sound,
                                 Diagnostics& diagnostics)
    : documents_dir_(std::move(documents_dir)), assets_(assets), sound_(sound), diagnostics_(diagnostics) {}

bool DesktopServices::OpenWebPage(std::string_view url) {
  if (url.empty()) {
    diagnostics_.HostLog("No web address is configured for this page");
    return false;
  }
  const bool is_web_address = url.starts_with("https://") || url.starts_with("http://");
  // The browser is tested before it is called, because calling an empty std::function throws.
  // Without one, every address counts as not opened.
  const bool opened = is_web_address && browser_ && browser_(std::string(url));
  if (!opened) diagnostics_.HostLog(fmt::format("Cannot open the web page {}", url));
  return opened;
}

bool DesktopServices::ExportToUserFolder(std::string_view picture) {
  return SaveDocument(LastName(picture), ".png", [&](const std::string& file) {
    return assets_.ExportPicture(std::string(picture), file, kExportPixelsPerUnit);
  });
}

bool DesktopServices::ExportTrackToUserFolder(std::string_view track) {
  return SaveDocument(LastName(track), ".ogg", [&](const std::string& file) {
    std::error_code error;
    // The temporary file already exists when this runs, so without overwrite_existing the copy
    // would fail. A silent track has an empty source path, which also ends in false.
    return fs::copy_file(sound_.FileOf(track), file, fs::copy_options::overwrite_existing, error);
  });
}

bool DesktopServices::InstallScreensaver(std::string_view picture) { return ExportToUserFolder(picture); }

bool DesktopServices::SaveDocument(std::string_view stem, std::string_view extension,
                                   const std::function<bool(const std::string& file)>& write) {
  const fs::path folder = fs::path(documents_dir_) / kDocumentsFolder;
  // With the stem "map", number 1 gives "map.png" and number 2 gives "map-2.png".
  const auto name = [&](int number) {
    return (folder / (number == 1 ? fmt::format("{}{}", stem, extension)
                                  : fmt::format("{}-{}{}", stem, number, extension)))
        .string();
  };
  std::error_code error;
  fs::create_directories(folder, error);
  // Filled under a name of its own, then given the first name at which nothing stands, not even a link.
  std::optional<NewFile> temporary;
  if (!error)
    temporary = MakeNewFile(name(1) + ".tmp", S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
  // The writer gets a path and not the descriptor, so the descriptor is closed here at once and
  // does not leak.
  if (temporary) close(temporary->descriptor);
  std::string file = name(1);
  bool saved = temporary && write(temporary->path);
  // Only a taken name leads to another try; any other error ends the loop. If "map.png" and
  // "map-2.png" exist, both renames fail with EEXIST and the third, to "map-3.png", succeeds.
  for (int number = 2; saved && !RenameWithoutReplacing(temporary->path, file); ++number) {
    if (errno == EEXIST) {
      file = name(number);
    } else {
      saved = false;
    }
  }
  // After a successful rename nothing is left at the temporary path, so only a failed save has
  // something to clear away.
  if (temporary && !saved) unlink(temporary->path.c_str());
  diagnostics_.HostLog(fmt::format("{} {}", saved ? "Saved" : "Cannot save", file));
  return saved;
}

}  // namespace qm
