// Web pages, and exports into the player's documents folder. A failure is logged, and answered with false.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qm {

class Assets;
class Diagnostics;
class Sound;

class DesktopServices {
 public:
  using Browser = std::function<bool(const std::string& url)>;

  DesktopServices(std::string documents_dir, Assets& assets, Sound& sound, Diagnostics& diagnostics);

  // Only a window brings a browser: a test never opens one.
  void SetBrowser(Browser browser) { browser_ = std::move(browser); }
  // Addresses are configuration values ("url.support"). Only http and https are opened.
  bool OpenWebPage(std::string_view url);

  // Paths are asset paths without extension. The picture becomes a PNG file, the track an Ogg file.
  bool ExportToUserFolder(std::string_view picture);
  bool ExportTrackToUserFolder(std::string_view track);
  // Linux has no way to install one, so its picture is exported.
  bool InstallScreensaver(std::string_view picture);

  // Has `write` fill a new file "<stem><extension>" in the game's folder of the documents; a name that is
  // taken gets a number.
  bool SaveDocument(std::string_view stem, std::string_view extension,
                    const std::function<bool(const std::string& file)>& write);

 private:
  std::string documents_dir_;
  Assets& assets_;
  Sound& sound_;
  Diagnostics& diagnostics_;
  Browser browser_;
};

}  // namespace qm
