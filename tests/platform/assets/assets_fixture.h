// A scene whose assets are files that the test writes, laid over the game's own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/assets.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/bus.h"
#include "platform/scene/scene.h"
#include "platform/scene/verbs.h"

namespace qm {

struct AssetsFixture {
  ~AssetsFixture() { std::filesystem::remove_all(root); }

  // `path` is taken from the fixture's assets folder.
  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  void WriteSheet(const std::string& path, const std::string& symbols) const {
    Write(path, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + symbols + "</svg>");
  }

  // Mounts the nodes as assets/room/scene.xml, where they begin on line 2.
  bool Mount(const std::string& nodes, const std::optional<Rename>& rename = {}) {
    Write("room/scene.xml", "<scene>\n" + nodes + "</scene>");
    return assets.MountModule(scene, verbs, "assets/room", rename);
  }

  const std::vector<std::string>& Faults() const { return diagnostics.ContentFaults(); }

  std::filesystem::path root = testing::TempDir() + "quillmark_assets_" + std::to_string(getpid());
  Diagnostics diagnostics;
  Assets assets{{root, "."}, diagnostics};
  Bus bus;
  Verbs verbs;
  Scene scene{assets, bus, diagnostics};
};

inline std::uint32_t PixelAt(const Bitmap& bitmap, int x, int y) {
  return bitmap.pixels.at(y * bitmap.width + x);
}

}  // namespace qm
