// A gradient that spans its shape's own box has nothing to span on a straight upright or level line: the
// renderer leaves such a stroke out, and the handle, rod or rail it was to draw is missing. Such a line is
// drawn as a thin rectangle, or in a plain colour.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/shared/names.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The ids of the gradients that span their shape's box, which is what they do unless told otherwise.
std::set<std::string> BoxGradients(const fs::path& assets) {
  std::set<std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".svg") continue;
    pugi::xml_document sheet;
    if (!sheet.load_file(entry.path().c_str())) continue;
    for (const pugi::xpath_node& node : sheet.select_nodes("//linearGradient | //radialGradient")) {
      if (std::string_view(node.node().attribute("gradientUnits").value()) != "userSpaceOnUse")
        ids.insert(node.node().attribute("id").value());
    }
  }
  return ids;
}

// Whether a path is one straight upright or level line, however many pieces it is drawn in.
bool IsStraightLine(const std::string& d) {
  static const std::regex piece(
      R"re(\s*M\s*([-+]?[\d.]+)[\s,]*([-+]?[\d.]+)\s*((?:[vV]\s*[-+]?[\d.]+\s*)+|(?:[hH]\s*[-+]?[\d.]+\s*)+))re");
  std::optional<double> x;
  std::optional<double> y;
  bool upright = true;
  bool level = true;
  std::size_t at = 0;
  std::smatch match;
  while (at < d.size()) {
    const std::string rest = d.substr(at);
    if (!std::regex_search(rest, match, piece, std::regex_constants::match_continuous)) return false;
    const double px = std::stod(match[1]);
    const double py = std::stod(match[2]);
    const bool vertical = match[3].str().find_first_of("vV") != std::string::npos;
    upright = upright && vertical && (!x || *x == px);
    level = level && !vertical && (!y || *y == py);
    x = px;
    y = py;
    at += match.length(0);
    while (at < d.size() && d[at] == ' ') ++at;
  }
  return x && (upright || level);
}

// The box gradient that strokes a node, its own or its group's.
std::string StrokeGradient(pugi::xml_node node, const std::set<std::string>& gradients) {
  for (; node; node = node.parent()) {
    const std::string_view stroke = node.attribute("stroke").value();
    if (stroke.empty()) continue;
    static const std::regex url(R"re(^url\(#([^)]+)\))re");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(stroke.begin(), stroke.end(), match, url)) return {};
    return gradients.contains(match[1].str()) ? match[1].str() : std::string();
  }
  return {};
}

std::vector<std::string> UnseenStrokes(const fs::path& folder, const std::set<std::string>& gradients) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    pugi::xml_document sheet;
    if (!sheet.load_file(entry.path().c_str())) continue;
    for (const pugi::xpath_node& found : sheet.select_nodes("//path[@d]")) {
      const pugi::xml_node path = found.node();
      if (!IsStraightLine(path.attribute("d").value())) continue;
      const std::string gradient = StrokeGradient(path, gradients);
      if (!gradient.empty())
        faults.push_back(
            Cat(entry.path().filename().string(), ": ", path.attribute("d").value(), " in ", gradient));
    }
  }
  return faults;
}

TEST(StraightStrokes, TheLinesOfChapterTwoAreNotLeftOutForWantOfABox) {
  const fs::path assets = fs::path(QUILLMARK_SOURCE_DIR) / "assets";
  const std::set<std::string> gradients = BoxGradients(assets);
  ASSERT_TRUE(gradients.contains("iron") && gradients.contains("steel"));
  for (const std::string& fault : UnseenStrokes(assets / "levels/level2", gradients))
    ADD_FAILURE() << fault << " strokes a straight line and draws nothing";
}

TEST(StraightStrokes, OnlyAnUprightOrLevelLineHasNoBox) {
  const struct {
    const char* d;
    bool straight;
  } cases[] = {
      {"M-30-30V70", true},           {"M0 50v-150", true},          {"M-76 0h-12M76 0h12", true},
      {"M48-220v30M48-150v50", true}, {"M-76 0h-12M76 4h12", false}, {"M0 0L10 10", false},
      {"M0 0v10h10", false},          {"M10 0v5M20 0v5", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStraightLine(c.d), c.straight) << c.d;
}

}  // namespace
}  // namespace qm
