// A string table, as one of assets/strings/: each of its ids is looked up and composed into a text node whose
// parameters carry braces, colour tags and broken UTF-8, then measured and drawn small, as a text node is.
#include <glib.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/assets/assets.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/props.h"
#include "platform/services/folders.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

constexpr const char* kFolder = "assets/strings/fuzz";
constexpr std::size_t kMostIds = 32;
constexpr double kScale = 0.25;  // Small, to be quick.

// What a line names before its "=", as the table reads it.
std::vector<std::string> NamedIds(std::string_view text) {
  std::vector<std::string> ids;
  while (!text.empty() && ids.size() < kMostIds) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view id = line.substr(0, equals);
    while (!id.empty() && (id.front() == ' ' || id.front() == '\t')) id.remove_prefix(1);
    while (!id.empty() && (id.back() == ' ' || id.back() == '\t' || id.back() == '\r')) id.remove_suffix(1);
    if (!id.empty()) ids.emplace_back(id);
  }
  return ids;
}

void ComposeTable(std::string_view bytes) {
  const TempDir root;
  root.Write(std::string(kFolder) + "/fuzzed.txt", std::string(bytes));
  Diagnostics diagnostics;
  Assets assets({root.path(), ShareDir()}, diagnostics);
  assets.LoadStringTable(kFolder);
  for (const std::string& id : NamedIds(bytes)) {
    NodeProps text;
    text.text = id;
    text.param0 = "{1}";
    text.param1 = "[color=1 0 0]red";
    text.param2 = "[/color]\xe2\x82";
    text.maxwidth = 300;
    const std::string looked_up = assets.LookupString(id);
    if (!g_utf8_validate(looked_up.data(), static_cast<gssize>(looked_up.size()), nullptr) &&
        assets.HasString(id))
      FuzzFinding("a string that the table took is not UTF-8: " + id);
    const Size size = assets.TextSize(text);
    if (!(size.w >= 0 && size.h >= 0)) FuzzFinding("a text measured less than nothing: " + id);
    assets.RasteriseText(text, kScale);
  }
}

}  // namespace
}  // namespace qm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::ComposeTable(qm::FuzzText(data, size));
  return 0;
}
