// The particle effects of the effects.xml files.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/assets/id_index.h"
#include "platform/scene/effect.h"

namespace qm {

class Effects {
 public:
  Effects(AssetFiles& files, Diagnostics& diagnostics)
      : diagnostics_(diagnostics), index_(files, diagnostics, "effects.xml", "effects") {}

  // A missing or malformed effect gives null, and is a content fault.
  const Effect* Find(const std::string& res);

 private:
  std::optional<Effect> Load(const std::string& res);

  Diagnostics& diagnostics_;
  IdIndex index_;
  std::unordered_map<std::string, std::optional<Effect>> found_;
};

}  // namespace qm
