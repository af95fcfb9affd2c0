// A sheet of symbols, as a room's art.svg: every symbol that it names is measured and drawn small, at once
// and in the background, and its opaque points are found, as the game does for a picture and a particle's
// mask.
#include <regex>
#include <set>
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/pictures.h"
#include "platform/base/diagnostics.h"
#include "platform/services/folders.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// In a folder of its own below the levels, so that its symbols may also use the library's.
constexpr const char* kFolder = "assets/levels/fuzz";
constexpr std::size_t kMostSymbols = 24;
constexpr int kPixels = 48;  // Small, to be quick: the drawing is what counts, not its sharpness.

std::set<std::string> NamedIds(const std::string& text) {
  static const std::regex kId(R"re(id="([^"<>&]{1,64})")re");
  std::set<std::string> ids;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kId);
       match != std::sregex_iterator() && ids.size() < kMostSymbols; ++match)
    ids.insert((*match)[1].str());
  return ids;
}

void DrawSheet(std::string_view bytes) {
  const std::string text(bytes);
  const TempDir root;
  root.Write(std::string(kFolder) + "/art.svg", text);
  Diagnostics diagnostics;
  AssetFiles files({root.path(), ShareDir()});
  Pictures pictures(files, diagnostics);
  for (const std::string& id : NamedIds(text)) {
    const std::string res = std::string(kFolder) + "/" + id;
    if (!pictures.Bounds(res)) continue;
    const Bitmap now = pictures.Rasterise(res, kPixels, kPixels);
    if (!now.pixels.empty() && (now.width != kPixels || now.height != kPixels))
      FuzzFinding(res + " was drawn at another size");
    const Bitmap later = pictures.Take(pictures.RasteriseLater({res, kPixels / 2, kPixels / 2}));
    if (!later.pixels.empty() && (later.width != kPixels / 2 || later.height != kPixels / 2))
      FuzzFinding(res + " was drawn at another size in the background");
    pictures.OpaquePoints(res);
  }
}

}  // namespace
}  // namespace qm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::DrawSheet(qm::FuzzText(data, size));
  return 0;
}
