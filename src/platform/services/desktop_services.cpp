#include "platform/services/desktop_services.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/base/diagnostics.h"
#include "platform/services/sound.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDocumentsFolder = "Quillmark";
constexpr double kExportPixelsPerUnit = 2;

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
    return fs::copy_file(sound_.FileOf(track), file, error);
  });
}

bool DesktopServices::InstallScreensaver(std::string_view picture) { return ExportToUserFolder(picture); }

bool DesktopServices::SaveDocument(std::string_view stem, std::string_view extension,
                                   const std::function<bool(const std::string& file)>& write) {
  const fs::path folder = fs::path(documents_dir_) / kDocumentsFolder;
  std::error_code error;
  fs::path file = folder / fmt::format("{}{}", stem, extension);
  for (int number = 2; fs::exists(file, error); ++number) {
    file = folder / fmt::format("{}-{}{}", stem, number, extension);
  }

  fs::create_directories(folder, error);
  const bool saved = !error && write(file);
  if (!saved) fs::remove(file, error);
  diagnostics_.HostLog(fmt::format("{} {}", saved ? "Saved" : "Cannot save", file.string()));
  return saved;
}

}  // namespace qm
