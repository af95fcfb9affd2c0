/*
 * Joins the readers, caches and rasterisers of assets behind one object, and hands most calls
 * straight to the part that does the work. Pictures, effects and strings share one AssetFiles,
 * while the read-ahead has its own access to the roots. Scene files take the longest path:
 * ReadModulesAhead queues them, and Mount collects the result or reads the file on the spot, keeps
 * the module and makes new nodes from it at each mount. A ContentError caught here goes to the
 * diagnostics, and the caller gets false or nothing.
 */
#include "platform/assets/assets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/assets/asset_files.h"
#include "platform/assets/effects.h"
#include "platform/assets/module_reader.h"
#include "platform/assets/pictures.h"
#include "platform/assets/scene_module.h"
#include "platform/assets/string_tables.h"
#include "platform/assets/typesetter.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/scene.h"

namespace qm {

// Members are built in the order they stand, so `diagnostics` and `files` must stay above the
// parts whose initialisers use them.
struct Assets::Parts {
  Parts(const std::vector<std::filesystem::path>& roots, Diagnostics& diagnostics)
      : diagnostics(diagnostics), files(roots), reader(roots) {}

  Diagnostics& diagnostics;
  AssetFiles files;
  Pictures pictures{files, diagnostics};
  Effects effects{files, diagnostics};
  StringTables strings{files, diagnostics};
  Typesetter typesetter{};
  ModuleReader reader;  // Before the modules, which may point into its files.
  // Found by the reader, as the pictures would find them: the scene asks for the bounds of every picture that
  // it mounts, and most are not drawn for a while.
  std::unordered_map<std::string, Rect> bounds_read_ahead;
  // By the path that ModulePath gives. A file that failed to load is not entered, so mounting it
  // again tries it again.
  std::map<std::string, SceneModule> modules;
};

Assets::Assets(const std::vector<std::filesystem::path>& roots, Diagnostics& diagnostics)
    : parts_(std::make_unique<Parts>(roots, diagnostics)) {}

// Defaulted here because the header only declares Parts, and unique_ptr needs the whole type to
// delete it.
Assets::~Assets() = default;

std::optional<std::filesystem::path> Assets::FindFile(std::string_view path) const {
  return parts_->files.Find(path);
}

bool Assets::MountModule(Scene& scene, const Verbs& verbs, std::string_view folder,
                         const std::optional<Rename>& rename, const HandlerNotice& notice) {
  return Mount(scene, &verbs, folder, rename, notice);
}

// Null verbs stand for "no handlers", so there is nothing to give notice of either.
bool Assets::MountLook(Scene& scene, std::string_view folder, const std::optional<Rename>& rename) {
  return Mount(scene, nullptr, folder, rename, {});
}

// Normalising gives different spellings one key: "assets/a/../b" and "assets/b/scene.xml" both
// become "assets/b/scene.xml". A path that cannot be normalised comes back as written, so the
// result alone does not prove that it lies in assets/.
std::string Assets::ModulePath(std::string_view folder) {
  std::string path(folder);
  if (!path.ends_with(".xml")) path += "/scene.xml";
  return NormalAssetPath(path).value_or(path);
}

void Assets::ReadModulesAhead(const std::vector<std::string>& folders) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    std::string path = ModulePath(folder);
    // A missing file is passed over without a fault here; it is left for Mount to report.
    if (!parts_->modules.contains(path) && parts_->files.Find(path)) paths.push_back(std::move(path));
  }
  if (!paths.empty()) parts_->reader.Queue(paths);
}

void Assets::AwaitModulesAhead() { parts_->reader.Wait(); }

std::vector<std::string> Assets::ModuleFolders(std::string_view folder) const {
  std::vector<std::string> folders;
  // The slash in the suffix keeps out files whose names merely end alike, such as "old_scene.xml".
  for (std::string& path : parts_->files.List(folder, "/scene.xml", AssetFiles::Depth::kWithSubfolders)) {
    // FolderOf gives a view, so only its length is used, and it is taken before the string is cut.
    path.resize(FolderOf(path).size());
    folders.push_back(std::move(path));
  }
  return folders;
}

bool Assets::Mount(Scene& scene, const Verbs* verbs, std::string_view folder,
                   const std::optional<Rename>& rename, const HandlerNotice& notice) {
  const std::string path = ModulePath(folder);
  auto module = parts_->modules.find(path);
  if (module == parts_->modules.end()) {
    try {
      std::optional<SceneModule> loaded = parts_->reader.Take(path);
      // The sheets that its pictures come from, among others, need not be parsed again here.
      for (auto& [parsed, file] : parts_->reader.TakeFiles()) parts_->files.Share(parsed, std::move(file));
      for (auto& [res, bounds] : parts_->reader.TakeBounds())
        parts_->bounds_read_ahead.emplace(std::move(res), bounds);
      // Not read ahead, so it is read now, on the caller's thread. This comes after the sharing
      // above, so that sheets the reader has parsed already serve this read too.
      if (!loaded) loaded = ReadSceneModule(path, parts_->files, parts_->pictures);
      module = parts_->modules.emplace(path, std::move(*loaded)).first;
    } catch (const ContentError& error) {
      // No node has been added yet at this point, so a bad file leaves the scene as it was.
      parts_->diagnostics.ContentFault("bad scene file", error.what());
      return false;
    }
  }
  // The kept module is only a pattern: it can be mounted many times, each time under another
  // rename.
  for (const SceneModule::Node& node : module->second.nodes) {
    scene.AddNodes(Instantiate(node, verbs, rename, parts_->diagnostics, notice));
  }
  return true;
}

bool Assets::HasPicture(const std::string& res) { return parts_->pictures.Has(res); }

// Bounds that the reader brought along are used first; for other pictures, `pictures` is asked.
std::optional<Rect> Assets::PictureBounds(const std::string& res) {
  const auto found = parts_->bounds_read_ahead.find(res);
  if (found != parts_->bounds_read_ahead.end()) return found->second;
  return parts_->pictures.Bounds(res);
}

std::vector<Point> Assets::OpaquePoints(const std::string& res) { return parts_->pictures.OpaquePoints(res); }

Bitmap Assets::RasterisePicture(const std::string& res, int width, int height) {
  return parts_->pictures.Rasterise(res, width, height);
}

std::vector<Bitmap> Assets::RasterisePictures(const std::vector<PictureSize>& wanted) {
  return parts_->pictures.Rasterise(wanted);
}

std::shared_ptr<PictureJob> Assets::RasterisePictureLater(const PictureSize& wanted) {
  return parts_->pictures.RasteriseLater(wanted);
}

void Assets::HurryPicture(const std::shared_ptr<PictureJob>& job) { parts_->pictures.Hurry(job); }

bool Assets::IsPictureDone(const std::shared_ptr<PictureJob>& job) { return parts_->pictures.IsDone(job); }

int Assets::RasterisedPictureCount() const { return parts_->pictures.RasterisedCount(); }

Bitmap Assets::TakePicture(const std::shared_ptr<PictureJob>& job) { return parts_->pictures.Take(job); }

bool Assets::ExportPicture(const std::string& res, const std::filesystem::path& file, double scale) {
  // Clamped before the cast, so that huge sizes still fit an int and tiny ones leave a pixel: 10.4
  // units at scale 2 give 21 pixels, and 10 units at scale 0.01 give 1.
  const auto pixels = [scale](double units) {
    return static_cast<int>(std::clamp<double>(std::round(units * scale), 1, kMaxBitmapSide));
  };
  const std::optional<Rect> bounds = PictureBounds(res);
  const bool written = bounds && WritePng(RasterisePicture(res, pixels(bounds->w), pixels(bounds->h)), file);
  // The file may have been put among the assets, to take the place of a symbol.
  if (written) parts_->files.ForgetFolders();
  return written;
}

const Effect* Assets::FindEffect(const std::string& res) { return parts_->effects.Find(res); }

void Assets::LoadStringTable(std::string_view folder) { parts_->strings.Load(folder); }

std::uint64_t Assets::StringsVersion() const { return parts_->strings.version(); }

bool Assets::HasString(std::string_view id) const { return parts_->strings.Find(id) != nullptr; }

// Check runs only on a miss, and the id itself is then shown in place of the text.
std::string Assets::LookupString(std::string_view id) const {
  if (const std::string* text = parts_->strings.Find(id)) return *text;
  parts_->strings.Check(id);
  return std::string(id);
}

void Assets::CheckText(const NodeProps& text) {
  if (!text.disprawtext) parts_->strings.Check(text.text);
}

// Measuring, keying and rasterising all start from the same Compose, so that the box, the key and
// the pixels belong to one text.
Size Assets::TextSize(const NodeProps& text) {
  return parts_->typesetter.Measure(parts_->strings.Compose(text), text);
}

std::string Assets::TextKey(const NodeProps& text) const {
  return Typesetter::Key(parts_->strings.Compose(text), text);
}

Assets::TextBitmap Assets::RasteriseText(const NodeProps& text, double scale) {
  return parts_->typesetter.Rasterise(parts_->strings.Compose(text), text, scale);
}

std::optional<GuideDocument> Assets::ParseGuideDocument(std::string_view path) {
  // Probed first, because Xml throws for a missing file and that would be reported as a bad guide.
  if (!FindFile(path)) return {};
  try {
    return ReadGuideDocument(parts_->files.Xml(std::string(path)));
  } catch (const ContentError& error) {
    parts_->diagnostics.ContentFault("bad guide", error.what());
    return {};
  }
}

}  // namespace qm
