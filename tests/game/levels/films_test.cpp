// The films of every chapter, as their scene files give them.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <functional>

#include "game/levels/reading_pace.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/assets.h"
#include "platform/assets/pictures.h"
#include "platform/assets/scene_module.h"
#include "platform/base/diagnostics.h"
#include "platform/services/folders.h"

namespace qm {
namespace {

// Each film's lines stand long enough to be read, and within the film.
TEST(Films, EveryLineStandsLongEnoughToRead) {
  const std::vector<std::filesystem::path> roots{ShareDir()};
  Diagnostics diagnostics;
  Assets assets(roots, diagnostics);
  for (const char* table : {"assets/strings", "assets/strings_ce", "assets/strings_scr"})
    assets.LoadStringTable(table);
  AssetFiles files(roots);
  Pictures pictures(files, diagnostics);

  std::vector<std::string> faults;
  int cues = 0;
  // A std::function, not auto, because the lambda calls itself for the children and so needs a
  // type it can name.
  const std::function<void(const NodeDescription&)> look = [&](const NodeDescription& node) {
    // A node without clips counts as a film of no length, so a cue on it that ends after 0 s is
    // reported below.
    const double length = node.clips.empty() ? 0 : node.clips.front().length;
    for (const Cue& cue : node.cues) {
      ++cues;
      const std::string text = assets.LookupString(cue.text);
      const double needs = SecondsToRead(text);
      // The small allowance keeps rounding from failing a line that stands just long enough: in
      // doubles 0.3 - 0.1 comes out slightly under 0.2.
      if (cue.to - cue.from < needs - 1e-9)
        faults.push_back(fmt::format("{} {}: {:.1f} s where it needs {:.1f}: {}", node.name, cue.text,
                                     cue.to - cue.from, needs, text));
      if (cue.to > length)
        faults.push_back(
            fmt::format("{} {}: ends at {} s, after the film's {}", node.name, cue.text, cue.to, length));
    }
    for (const NodeDescription& child : node.children) look(child);
  };
  for (const std::string& folder : assets.ModuleFolders("assets/levels")) {
    for (const SceneModule::Node& node : ReadSceneModule(folder + "/scene.xml", files, pictures).nodes)
      look(Instantiate(node, nullptr, {}, diagnostics));
  }
  // Without this floor the test would pass having checked nothing, since no folders or no cues
  // read also means no faults.
  EXPECT_GE(cues, 78);
  std::string listed;
  // Faults are gathered and shown together, so one run names each line to mend.
  for (const std::string& fault : faults) listed += "\n" + fault;
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines:" << listed;
}

}  // namespace
}  // namespace qm
