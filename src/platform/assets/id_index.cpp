/*
 * Reads a folder's files into a map the first time that a lookup reaches that folder, and answers
 * from the map afterwards. The walk goes from the inner folder outwards and stops at the first
 * hit, so an inner id hides the same id further out.
 */
#include "platform/assets/id_index.h"

#include "platform/base/diagnostics.h"

namespace qm {

const IdIndex::Entry* IdIndex::Find(std::string_view folder, std::string_view id) {
  // The library stands by itself, so that its pictures look the same wherever they are used.
  for (; !folder.empty() && folder != kLibraryFolder; folder = FolderOf(folder)) {
    if (const Entry* entry = FindIn(folder, id)) return entry;
  }
  return FindIn(kLibraryFolder, id);
}

const IdIndex::Entry* IdIndex::FindIn(std::string_view folder, std::string_view id) {
  auto scope = scopes_.find(folder);
  // A folder without such files gets an empty scope, so it too is listed only once. Map nodes stay
  // put, which keeps the entries handed out valid.
  if (scope == scopes_.end()) scope = scopes_.emplace(folder, ReadScope(folder)).first;
  const auto entry = scope->second.find(id);
  return entry == scope->second.end() ? nullptr : &entry->second;
}

IdIndex::Scope IdIndex::ReadScope(std::string_view folder) {
  Scope scope;
  for (const std::string& path : files_.List(folder, suffix_)) {
    try {
      const XmlFile& file = files_.Xml(path);
      AddChildren({&file, file.Root(root_)}, scope);
    } catch (const ContentError& error) {
      diagnostics_.ContentFault("bad file", error.what());
    }
  }
  return scope;
}

void IdIndex::AddChildren(const XmlPlace& parent, Scope& scope) {
  for (pugi::xml_node node = parent.node.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    const XmlPlace place{parent.file, node};
    if (const pugi::xml_attribute id = node.attribute("id")) {
      // The first element with an id wins. A duplicate still uses up a serial: if it takes 5, the
      // next entry gets 6, so serials may have gaps but do not repeat.
      scope.try_emplace(id.value(), Entry{place, entry_count_++});
    }
    AddChildren(place, scope);
  }
}

}  // namespace qm
