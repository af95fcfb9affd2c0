// A loaded scene file. It holds nothing of any one level, so it can be mounted again and again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/xml_file.h"
#include "platform/scene/description.h"

namespace qm {

class AssetFiles;
class Pictures;

struct SceneModule {
  struct Node {
    NodeDescription description;  // Without its children and handlers.
    struct Handler {
      PropId property;
      std::string line;
      XmlPlace place;
    };
    std::vector<Handler> handlers;
    std::vector<Node> children;
  };

  std::vector<Node> nodes;
};

// Throws ContentError. A missing picture is only a content fault.
SceneModule ReadSceneModule(const std::string& path, AssetFiles& files, Pictures& pictures);

// A node with its subtree, renamed and with its handlers compiled; one that does not compile is a content
// fault. Without verbs the handlers are left out.
NodeDescription Instantiate(const SceneModule::Node& node, const Verbs* verbs,
                            const std::optional<Rename>& rename, Diagnostics& diagnostics,
                            const HandlerNotice& notice = {});

}  // namespace qm
