// A scene file, as the crater's: read, written out into a scene as it stands and renamed as a replay mounts
// it, shown, let run for a second and drawn small.
#include <optional>

#include "fuzz/fuzz_target.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/assets.h"
#include "platform/assets/pictures.h"
#include "platform/assets/scene_module.h"
#include "platform/base/diagnostics.h"
#include "platform/desktop/renderer.h"
#include "platform/scene/bus.h"
#include "platform/scene/scene.h"
#include "platform/services/folders.h"
#include "playtest/scene_viewer.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// Its pictures are the crater's.
constexpr const char* kScenePath = "assets/levels/level1/rm_crater/scene.xml";
constexpr int kFrames = 50;
constexpr Duration kFrame{20'000};
constexpr int kPixelWidth = 160;  // Small, to be quick: the drawing is what counts, not its sharpness.
constexpr int kPixelHeight = 90;

void ShowAndRun(std::string_view text) {
  const TempDir root;
  root.Write(kScenePath, std::string(text));
  const std::vector<std::filesystem::path> roots{root.path(), ShareDir()};
  Diagnostics diagnostics;

  AssetFiles files(roots);
  Pictures pictures(files, diagnostics);
  SceneModule module;
  try {
    module = ReadSceneModule(kScenePath, files, pictures);
  } catch (const ContentError&) {
    return;
  }

  Assets assets(roots, diagnostics);
  Bus bus;
  Scene scene(assets, bus, diagnostics);
  Verbs verbs;
  RegisterSceneFileVerbs(verbs);
  for (const std::optional<Rename>& rename :
       {std::optional<Rename>(), std::optional(Rename{"crater", "crater_scr"})}) {
    for (const SceneModule::Node& node : module.nodes) {
      const NodeDescription description = Instantiate(node, &verbs, rename, diagnostics);
      scene.AddNodes(description);
      scene.SetNodeParent(description.name, LevelContentRoot);
      scene.SetSceneProps(description.name, {prop::visible = true, prop::active = true});
    }
  }
  for (int frame = 0; frame < kFrames; ++frame) scene.Tick(kFrame);
  Renderer(assets, kPixelWidth, kPixelHeight).DrawFrame(scene);
}

}  // namespace
}  // namespace qm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::ShowAndRun(qm::FuzzText(data, size));
  return 0;
}
