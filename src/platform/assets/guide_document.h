// The strategy guide, as its XML file gives it:
//
//   <guide>
//     <toc header="Contents"><chapter>The Crash</chapter></toc>
//     <chapter header="The Crash">
//       <page><text>First this.&amp;nl&amp;Then that.</text><image src="crater.png"/></page>
//     </chapter>
//   </guide>
//
// Texts are trimmed, and each run of white space in them becomes one blank.
#pragma once

#include <string>
#include <vector>

namespace qm {

class XmlFile;

struct GuideDocument {
  struct Toc {
    std::string header;
    std::vector<std::string> chapters;
  };
  struct Image {
    std::string src;
  };
  struct Page {
    std::string text;
    std::vector<Image> images;
  };
  struct Chapter {
    std::string header;
    std::vector<Page> pages;
  };

  Toc toc;
  std::vector<Chapter> chapters;
};

// Throws ContentError when the file is no guide.
GuideDocument ReadGuideDocument(const XmlFile& file);

}  // namespace qm
