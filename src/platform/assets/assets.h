// Everything under assets/: scene files, pictures, effects, strings and the guide (docs/scene-format.md).
// It needs no window, lasts the run and keeps what it has parsed, and what files each folder holds: a file
// added while the game runs is not seen, unless the game exported it. Scene files may be read ahead, on a
// thread of their own, while the game does something else.
//
// Paths begin with "assets/" and cannot leave that folder. A malformed file is a content fault that gives
// its file and line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/bitmap.h"
#include "platform/assets/guide_document.h"
#include "platform/scene/resources.h"

namespace qm {

class Diagnostics;
class PictureJob;
class Scene;
class Verbs;

// Replaces a whole "_"-delimited token in node names and handler arguments: {"inplane", "inplane_scr"}.
struct Rename {
  std::string from;
  std::string to;
};

// Told of each handler of a scene file as it is compiled: the node's name and the line, both as renamed.
using HandlerNotice = std::function<void(const std::string& node, PropId property, std::string_view line)>;

class Assets : public SceneResources {
 public:
  // Each root holds an assets/ tree. Where several have a file, the first root's is used.
  Assets(const std::vector<std::filesystem::path>& roots, Diagnostics& diagnostics);
  ~Assets() override;

  // Where an asset's file is on disk; nothing when there is none. Probe.
  std::optional<std::filesystem::path> FindFile(std::string_view path) const;

  // Scene files.

  // Adds the nodes of `<folder>/scene.xml`, or of the path itself if it ends in ".xml". The verbs that its
  // handlers name must be registered. A missing or malformed file adds nothing and gives false.
  // `notice` is told of each handler that compiles.
  bool MountModule(Scene& scene, const Verbs& verbs, std::string_view folder,
                   const std::optional<Rename>& rename = {}, const HandlerNotice& notice = {});
  // The same nodes for their look alone, with no handlers, as a place of another level is shown ahead.
  bool MountLook(Scene& scene, std::string_view folder, const std::optional<Rename>& rename = {});
  // Reads the scene files of these folders (as MountModule names them) on a thread of its own, in this
  // order, so that mounting them later costs only their nodes. What has been read already is skipped.
  void ReadModulesAhead(const std::vector<std::string>& folders);
  // Returns once they have been read; for the tests and the benchmarks.
  void AwaitModulesAhead();
  // The folders below this one that hold a scene.xml, by name.
  std::vector<std::string> ModuleFolders(std::string_view folder) const;

  // Pictures and effects.

  bool HasPicture(const std::string& res);  // Probe.
  std::optional<Rect> PictureBounds(const std::string& res) override;
  std::vector<Point> OpaquePoints(const std::string& res) override;
  // The picture stretched over so many pixels; empty when it is missing.
  Bitmap RasterisePicture(const std::string& res, int width, int height);
  // Several at once, side by side on several threads; in the same order.
  std::vector<Bitmap> RasterisePictures(const std::vector<PictureSize>& wanted);
  // One in the background; see Pictures.
  std::shared_ptr<PictureJob> RasterisePictureLater(const PictureSize& wanted);
  void HurryPicture(const std::shared_ptr<PictureJob>& job);
  bool IsPictureDone(const std::shared_ptr<PictureJob>& job);
  // Waits for the job if need be, or runs it here if it has not begun.
  Bitmap TakePicture(const std::shared_ptr<PictureJob>& job);
  // How many pictures have been rasterised so far, for the tests and the benchmarks.
  int RasterisedPictureCount() const;
  // Writes a PNG file with `scale` pixels to the unit. False when that fails.
  bool ExportPicture(const std::string& res, const std::filesystem::path& file, double scale = 1);
  const Effect* FindEffect(const std::string& res) override;

  // Strings and text.

  // Adds the .txt files of a folder and of those below it. Loading a table again changes nothing.
  void LoadStringTable(std::string_view folder);
  // Changes whenever a string table is loaded, and with it maybe what a text shows.
  std::uint64_t StringsVersion() const;
  bool HasString(std::string_view id) const;  // Probe.
  // An unknown id gives itself, and is a content fault if it looks like an id.
  std::string LookupString(std::string_view id) const;
  void CheckText(const NodeProps& text) override;
  Size TextSize(const NodeProps& text) override;

  struct TextBitmap {
    Bitmap bitmap;
    Point origin;  // The pixel at the top left of what TextSize measures; outlines reach beyond that box.
  };
  // Equal for two text nodes exactly when they look alike.
  std::string TextKey(const NodeProps& text) const;
  TextBitmap RasteriseText(const NodeProps& text, double scale);

  // Nothing when the file is missing (a probe) or malformed.
  std::optional<GuideDocument> ParseGuideDocument(std::string_view path);

 private:
  struct Parts;

  bool Mount(Scene& scene, const Verbs* verbs, std::string_view folder, const std::optional<Rename>& rename,
             const HandlerNotice& notice);
  // The key of a folder's module.
  static std::string ModulePath(std::string_view folder);

  std::unique_ptr<Parts> parts_;
};

}  // namespace qm
