// Every picture of an item that a chapter draws is named by something: a scene, a sheet, the guide or the
// code. A second picture of an item that nothing names is a spare that the next change of the item's look
// misses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/shared/names.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/scene_expander.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Parent(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

class ItemPictures {
 public:
  explicit ItemPictures(fs::path source) : source_(std::move(source)) {
    for (const auto& entry : fs::recursive_directory_iterator(source_ / "assets")) {
      if (entry.path().extension() == ".svg") ReadSheet(entry.path());
    }
    for (const auto& entry : fs::recursive_directory_iterator(source_ / "assets")) {
      if (entry.path().extension() == ".xml") ReadXml(entry.path());
    }
    for (const auto& entry : fs::recursive_directory_iterator(source_ / "src")) {
      const fs::path extension = entry.path().extension();
      if (extension == ".cpp" || extension == ".h") ReadCode(entry.path());
    }
  }

  // The item pictures of the folders under `chapter` that no name reaches, as "folder: id".
  std::vector<std::string> Unnamed(const std::string& chapter) const {
    std::vector<std::string> unnamed;
    for (const auto& [folder, ids] : defined_) {
      if (folder != chapter && !folder.starts_with(Cat(chapter, "/"))) continue;
      for (const std::string& id : ids) {
        if (!reached_.contains({folder, id})) unnamed.push_back(Cat(folder, ": ", id));
      }
    }
    return unnamed;
  }

 private:
  std::string Relative(const fs::path& path) const { return fs::relative(path, source_).generic_string(); }

  void ReadSheet(const fs::path& path) {
    const std::string text = ReadText(path);
    const std::string folder = Relative(path.parent_path());
    static const std::regex symbol(R"re(<symbol id="(inv_[^"]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), symbol), end; it != end; ++it)
      defined_[folder].insert((*it)[1]);
    static const std::regex use(R"re(#(inv_[A-Za-z0-9_]+))re");
    for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it)
      names_.emplace_back(folder, (*it)[1]);
  }

  // A value that names a picture: "folder/inv_x", or "inv_x" from the file's folder.
  void Name(const std::string& folder, std::string_view value) {
    static const std::regex picture(R"re(^([A-Za-z0-9_./]*/)?(inv_[A-Za-z0-9_]+)$)re");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(value.begin(), value.end(), match, picture)) return;
    std::string from = match[1].matched ? match[1].str() : std::string();
    if (!from.empty()) from.pop_back();
    names_.emplace_back(from.empty() ? folder : from, match[2].str());
  }

  static bool NamesAPicture(std::string_view attribute) { return attribute == "res" || attribute == "src"; }

  void NameAll(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
      if (NamesAPicture(attribute.name)) Name(std::string(element.Folder()), attribute.text);
    }
    for (const Element& child : element.children) NameAll(child);
  }

  void ReadXml(const fs::path& path) {
    const std::string file = Relative(path);
    const std::string folder = Relative(path.parent_path());
    // As written, for the guide and the files that are no scenes; and written out, for what templates make.
    pugi::xml_document document;
    if (document.load_file(path.c_str())) {
      for (const pugi::xpath_node& node : document.select_nodes("//@*")) {
        if (NamesAPicture(node.attribute().name())) Name(folder, node.attribute().value());
      }
    }
    try {
      for (const Element& element : ExpandSceneFile(files_, file)) NameAll(element);
    } catch (const ContentError&) {
      // Not a scene file.
    }
  }

  // The code names a picture by its whole path, by its end below an item's own folder, or by its id alone
  // joined to a folder that the same file names ("inv_base" + "_" + the parts put in, say).
  void ReadCode(const fs::path& path) {
    const std::string text = ReadText(path);
    static const std::regex folder_literal(R"re("(assets/[A-Za-z0-9_./]*)/")re");
    std::vector<std::string> joined;
    for (std::sregex_iterator it(text.begin(), text.end(), folder_literal), end; it != end; ++it)
      joined.push_back((*it)[1]);
    static const std::regex literal(R"re("([A-Za-z0-9_./]*inv_[A-Za-z0-9_]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      const std::string value = (*it)[1];
      if (value.find('/') == std::string::npos) {
        for (const std::string& folder : joined) {
          const auto defined = defined_.find(folder);
          if (defined == defined_.end()) continue;
          for (const std::string& id : defined->second) {
            if (id == value || id.starts_with(Cat(value, "_"))) names_.emplace_back(folder, id);
          }
        }
        continue;
      }
      const std::string id = value.substr(value.rfind('/') + 1);
      const std::string from = value.substr(0, value.rfind('/'));
      if (from.starts_with("assets/")) {
        names_.emplace_back(from, id);
        continue;
      }
      for (const auto& [folder, ids] : defined_) {
        if (folder.ends_with(Cat("/", from))) names_.emplace_back(folder, id);
      }
    }
  }

 public:
  // A name reaches the first folder, from its own up, whose sheets hold the id.
  void Resolve() {
    for (const auto& [from, id] : names_) {
      for (std::string folder = from; !folder.empty(); folder = Parent(folder)) {
        const auto defined = defined_.find(folder);
        if (defined != defined_.end() && defined->second.contains(id)) {
          reached_.insert({folder, id});
          break;
        }
      }
    }
  }

 private:
  fs::path source_;
  AssetFiles files_{{source_}};
  std::map<std::string, std::set<std::string>> defined_;
  std::vector<std::pair<std::string, std::string>> names_;
  std::set<std::pair<std::string, std::string>> reached_;
};

TEST(ItemPictures, EveryItemPictureOfEveryChapterIsNamedBySomething) {
  ItemPictures pictures(QUILLMARK_SOURCE_DIR);
  pictures.Resolve();
  int chapters = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QUILLMARK_SOURCE_DIR) / "assets/levels")) {
    if (!entry.is_directory()) continue;
    ++chapters;
    const std::string chapter = Cat("assets/levels/", entry.path().filename().string());
    for (const std::string& unnamed : pictures.Unnamed(chapter))
      ADD_FAILURE() << unnamed << " is a picture of an item that nothing draws";
  }
  EXPECT_GE(chapters, 5);
}

}  // namespace
}  // namespace qm
