/*
 * Copies each text into a string of its own, so that the guide keeps no pointer into the XML file.
 */
#include "platform/assets/guide_document.h"

#include <fmt/format.h>

#include "platform/assets/values.h"

namespace qm {
namespace {

std::string Tidied(std::string_view text) { return fmt::format("{}", fmt::join(Split(text), " ")); }

GuideDocument::Page ReadPage(pugi::xml_node element) {
  // Takes the first `text` child alone; a page without one gets an empty text and keeps its
  // pictures.
  GuideDocument::Page page{Tidied(element.child_value("text"))};
  for (const pugi::xml_node image : element.children("image")) {
    page.images.push_back({image.attribute("src").value()});
  }
  return page;
}

}  // namespace

GuideDocument ReadGuideDocument(const XmlFile& file) {
  const pugi::xml_node root = file.Root("guide");
  GuideDocument guide;
  guide.toc.header = Tidied(root.child("toc").attribute("header").value());
  for (const pugi::xml_node title : root.child("toc").children("chapter")) {
    guide.toc.chapters.push_back(Tidied(title.child_value()));
  }
  for (const pugi::xml_node element : root.children("chapter")) {
    // The reference holds for this turn only: adding the next chapter may move the ones before it.
    GuideDocument::Chapter& chapter = guide.chapters.emplace_back();
    chapter.header = Tidied(element.attribute("header").value());
    for (const pugi::xml_node page : element.children("page")) chapter.pages.push_back(ReadPage(page));
  }
  return guide;
}

}  // namespace qm
