// A list of the debug panel: coloured strips of text in columns, scrolled a column at a time.
#pragma once

#include "game/cheater/tool.h"

namespace qm {

class RecordList : public Tool {
 public:
  struct Colour {
    double r = 1;
    double g = 1;
    double b = 1;

    // Components at or below `amount` stay.
    Colour Darker(double amount) const;
  };

  struct Record {
    std::string text;
    Colour back;
    Colour ink{0, 0, 0};
    Callback press;
    Callback enter;
    Callback leave;
  };

  // `type` is the word in its nodes' names.
  RecordList(Level& level, std::string type) : Tool(level), type_(std::move(type)) {}
  ~RecordList() override;

  void Init() override;
  // Shows these from their first column.
  void Fill(std::vector<Record> records);

  // Records are numbered from 1 over the whole list.
  void Paint(int number, Colour colour) const;
  // Darkens the records from the first in view to this one, or gives them their colours back.
  void TintUpTo(int number, bool tinted) const;

 private:
  void MoveList(int columns);
  void ShowPage();
  void CreateColumn(int column);
  void CreateRecord(int number, int column);
  std::string Marks(Name event) const;
  std::string Column(int column) const { return Cat("cheater_", type_, "_column_", column); }
  std::string Strip(int number) const { return Cat("spr_cheater_", type_, "_", number); }
  std::string Label(int number) const { return Cat("txt_cheater_", type_, "_", number); }
  std::string Arrow(Name side) const { return Cat("obj_cheater_", type_, "_arrow_", side); }

  std::string type_;
  std::vector<Record> records_;
  int scrolled_ = 0;  // Columns that have left the page on the left.
};

}  // namespace qm
