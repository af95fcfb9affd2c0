// The first step of loading a scene file: its includes, repeats and templates are written out in full.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_files.h"

namespace qm {

// Its views point into files that AssetFiles keeps.
struct Element {
  struct Attribute {
    std::string_view name;
    std::string text;
  };

  std::string_view tag;
  XmlPlace place;  // What a template of another file makes stands where the template was used.
  std::vector<Attribute> attributes;
  std::vector<Element> children;

  Value ValueOf(const Attribute& attribute) const { return {place, attribute.name, attribute.text}; }
  std::optional<Value> Find(std::string_view name) const;
  Value Required(std::string_view name) const;  // Throws ContentError.
  // Where its relative paths start.
  std::string_view Folder() const { return FolderOf(place.file->path()); }
};

// The file's top-level elements. Throws ContentError, also when it would grow beyond all reason.
std::vector<Element> ExpandSceneFile(AssetFiles& files, const std::string& path);

}  // namespace qm
