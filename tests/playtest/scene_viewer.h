// Shows one node of a scene file, without any of the game behind it.
#pragma once

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scene/verbs.h"

namespace qm {

// The verbs that the game's scene files name, each doing nothing.
void RegisterSceneFileVerbs(Verbs& verbs);

struct SceneView {
  std::string folder;                 // "assets/levels/level1/rm_crater"
  std::string node;                   // Or several, back to front: "rm_crater+zz_plane".
  std::vector<std::string> settings;  // "node.key=value"
  std::vector<std::string> plays;     // "node" or "node:clip"
};

class SceneViewer : public Application {
 public:
  // Throws std::runtime_error when the view asks for what is not there.
  SceneViewer(Host& host, const SceneView& view);

  Scene& CurrentScene() override { return scene_; }
  void Tick(Duration step) override { scene_.Tick(step); }
  void Close() override;

  // Frames and names everything that takes presses.
  void OutlineAreas();

 private:
  void Show(const std::string& nodes);
  void Set(const std::string& setting);
  void Play(const std::string& play);
  void Require(const std::string& node) const;
  void OutlineAreasBelow(const std::string& node);

  Host& host_;
  Verbs verbs_;
  Scene scene_;
};

}  // namespace qm
