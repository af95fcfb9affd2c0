/*
 * Turns a loaded scene node into a description ready for mounting. Instantiate copies the node's
 * description, renames it if asked, compiles its handlers into settings and then does the same for
 * its children. The module itself is left unchanged.
 */
#include "platform/assets/scene_module.h"

#include "platform/base/diagnostics.h"
#include "platform/scene/verbs.h"

namespace qm {
namespace {

constexpr std::size_t npos = std::string::npos;

// Replaces `from` only as a whole part between underscores: with door to gate, door_2 becomes
// gate_2 and doorway stays.
std::string RenamedName(std::string name, const Rename& rename) {
  // An empty `from` would be found at every position.
  if (rename.from.empty()) return name;
  for (std::size_t at = 0; (at = name.find(rename.from, at)) != npos;) {
    const std::size_t end = at + rename.from.size();
    const bool whole = (at == 0 || name[at - 1] == '_') && (end == name.size() || name[end] == '_');
    if (whole) name.replace(at, rename.from.size(), rename.to);
    // Steps over the new text, so that renaming door to big_door does not find the door within it
    // again.
    at += whole ? rename.to.size() : 1;
  }
  return name;
}

// Only what stands between quotes is renamed: the verbs keep their names.
std::string RenamedArguments(std::string_view line, const Rename& rename) {
  std::string result;
  for (std::size_t open; (open = line.find_first_of("'\"")) != npos;) {
    // The same kind of quote must close, so the other kind may stand inside.
    const std::size_t close = line.find(line[open], open + 1);
    // From an unclosed quote on, the line is kept as written.
    if (close == npos) break;
    result += line.substr(0, open + 1);
    result += RenamedName(std::string(line.substr(open + 1, close - open - 1)), rename);
    result += line[close];
    line.remove_prefix(close + 1);
  }
  return result.append(line);
}

}  // namespace

NodeDescription Instantiate(const SceneModule::Node& node, const Verbs* verbs,
                            const std::optional<Rename>& rename, Diagnostics& diagnostics,
                            const HandlerNotice& notice) {
  NodeDescription description = node.description;
  if (rename) description.name = RenamedName(description.name, *rename);
  if (verbs) {
    for (const auto& [property, written, place] : node.handlers) {
      // Renaming comes before compiling, so the callback, the notice and any fault all use the new
      // names.
      const std::string line = rename ? RenamedArguments(written, *rename) : written;
      if (std::optional<Callback> handler = verbs->Compile(line)) {
        if (notice) notice(description.name, property, line);
        description.settings.emplace_back(property, std::move(*handler));
      } else {
        diagnostics.ContentFault("unknown verb or malformed handler", place.Describe(line));
      }
    }
  }
  description.children.reserve(node.children.size());
  for (const SceneModule::Node& child : node.children) {
    description.children.push_back(Instantiate(child, verbs, rename, diagnostics, notice));
  }
  return description;
}

}  // namespace qm
