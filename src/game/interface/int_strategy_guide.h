// The strategy guide: a book of walk-through pages, read from a document at its first opening.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntStrategyGuide : public Widget {
 public:
  // The document's own pages count from 1.
  static constexpr int kContentsPage = -1;
  static constexpr int kEmptyPage = 0;

  using Widget::Widget;

  void Init() override;

  // A page that the book lacks opens it at the contents.
  void Show(int page);
  void Hide();
  bool isActive() const { return active_; }

 private:
  struct Page {
    std::string header;
    std::string text;
    std::vector<std::string> images;  // Picture paths.
  };
  struct ContentsRow {
    std::string text;
    int page = kEmptyPage;
  };

  void BindButton(Name button, Callback press);
  void ReadDocument();
  int PageCount() const { return static_cast<int>(pages_data_.size()); }

  void ButtonNextMouseDown();
  void ButtonPrevMouseDown();
  void TurnTo(int page);
  void ShowCurrentPage();
  void FillContents();
  void FillPage(const Page& page);
  void ImageShow(int place);

  std::vector<Page> pages_data_;
  std::vector<ContentsRow> toc_data_;
  std::string toc_header_;
  bool document_read_ = false;
  int current_page_num_ = kContentsPage;
  Name shown_group_;          // Empty right after an opening.
  std::string covered_room_;  // It stands still under the book.
  bool active_ = false;
};

}  // namespace qm
