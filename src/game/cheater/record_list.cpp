/*
 * Keeps the full list in records_ but gives nodes only to the columns that come into view. Fill
 * and MoveList change the list or the scroll position and then both go through ShowPage, which
 * detaches the old columns, attaches those of the page and refreshes their records. Nodes are made
 * once for each record number and reused by later fills, so whatever depends on the record is set
 * again each time. Paint and TintUpTo recolour strips that already exist.
 */
#include "game/cheater/record_list.h"

#include <algorithm>

#include "game/rules/hints.h"

namespace qm {
namespace {

constexpr int LINE_MAX_COUNT = 35;
constexpr int COLUMN_MAX_COUNT = 5;
constexpr double RECORD_WIDTH = 160;
constexpr double kRowPitch = 20;
constexpr double kHoverTint = 0.2;

}  // namespace

RecordList::Colour RecordList::Colour::Darker(double amount) const {
  // No component can drop below zero: with 0.2, a component of 0.65 becomes 0.45, while 0.1 is
  // left as it is. An amount of 0 returns the colour unchanged, which TintUpTo relies on.
  const auto lower = [amount](double component) {
    return component > amount ? component - amount : component;
  };
  return {lower(r), lower(g), lower(b)};
}

RecordList::~RecordList() {
  // Columns scrolled off the page have no parent, so each is destroyed by its own name. Numbers
  // run from 1 without gaps, because scrolling moves by a single column, so the first missing name
  // ends the loop.
  for (int column = 1; scene.Exists(Column(column)); ++column) scene.DestroySceneNode(Column(column));
}

void RecordList::Init() {
  const auto bind = [this](Name side, int columns, Cursor cursor) {
    OnPress(Arrow(side), [this, columns] { MoveList(columns); });
    OnHover(
        Arrow(side), [this, cursor] { SelectPointerImage(cursor); },
        [this] { SelectPointerImage(CURSOR_DEFAULT); });
  };
  bind("left", -1, CURSOR_LEFT);
  bind("right", 1, CURSOR_RIGHT);
}

void RecordList::Fill(std::vector<Record> records) {
  records_ = std::move(records);
  scrolled_ = 0;
  ShowPage();
}

void RecordList::MoveList(int columns) {
  // The range is kept by ShowPage, which hides an arrow and stops its input when there is nothing
  // further on that side.
  scrolled_ += columns;
  ShowPage();
}

void RecordList::ShowPage() {
  const int count = static_cast<int>(records_.size());
  // Detaches all columns; CreateColumn attaches again those that belong to the page.
  for (int column = 1; scene.Exists(Column(column)); ++column) scene.ClearNodeParent(Column(column));
  // What is left over from an earlier, longer fill.
  for (int number = count + 1; scene.Exists(Strip(number)); ++number) {
    SetShown(Strip(number), false);
    SetShown(Label(number), false);
  }

  // With 200 records the first page ends at 175 and the right arrow shows; one column further the
  // end is min(200, 210) = 200 and the arrow goes.
  const int last = std::min(count, (scrolled_ + COLUMN_MAX_COUNT) * LINE_MAX_COUNT);
  for (int index = scrolled_ * LINE_MAX_COUNT; index < last; ++index) {
    const int column = index / LINE_MAX_COUNT + 1;
    // The loop starts at a multiple of LINE_MAX_COUNT, so a column is ready before its first
    // record needs it as a parent.
    if (index % LINE_MAX_COUNT == 0) CreateColumn(column);
    CreateRecord(index + 1, column);
  }
  // Columns keep fixed places and their parent moves instead: scrolled by 2, column 3 at x 320 is
  // offset by -320 and comes first.
  scene.SetSceneProps(Cat("cheater_", type_, "_names"), {prop::pos_x = -RECORD_WIDTH * scrolled_});
  SetShown(Arrow("left"), scrolled_ > 0);
  SetShown(Arrow("right"), last < count);
}

void RecordList::CreateColumn(int column) {
  if (!scene.Exists(Column(column))) scene.CreateSceneNode(Column(column), NodeKind::obj);
  scene.SetSceneProps(Column(column), {prop::pos_x = RECORD_WIDTH * (column - 1)});
  scene.SetNodeParent(Column(column), Cat("cheater_", type_, "_names"));
}

void RecordList::CreateRecord(int number, int column) {
  const std::string strip = Strip(number);
  const std::string bar = Cat(strip, "_dm");
  if (!scene.Exists(strip)) {
    // A record number keeps its column and line for good, so the position is set only on creation.
    // Number 36 is the top line of column 2, number 37 lies 20 below it.
    const double y = (number - 1) % LINE_MAX_COUNT * kRowPitch;
    Create(strip, NodeKind::spr, Column(column),
           {prop::res = kEditorBack, prop::pos_y = y, prop::scale_x = RECORD_WIDTH / 2,
            prop::scale_y = kRowPitch / 2});
    Create(bar, NodeKind::spr, strip,
           {prop::res = kEditorBack, prop::color_r = 0.65, prop::color_g = 0.65, prop::input = false});
    Create(Label(number), NodeKind::text, Column(column),
           {prop::res = "assets/shared/cheater/courier_new", prop::fontsize = 12, prop::align = 0,
            prop::disprawtext = true, prop::pos_x = -RECORD_WIDTH / 2, prop::pos_y = y, prop::input = false});
  }

  const Record& record = records_[number - 1];
  // The text doubles as the event name under which the hints are searched.
  const std::string marks = Marks(record.text);
  const auto mark_count = static_cast<double>(marks.size());
  scene.SetSceneProps(Label(number), {prop::visible = true, prop::text = marks + record.text,
                                      prop::fontcolor_r = record.ink.r, prop::fontcolor_g = record.ink.g,
                                      prop::fontcolor_b = record.ink.b});
  // The bar lies behind the marks' letters, in the strip's own scaled units.
  scene.SetSceneProps(bar, {prop::alp = marks.empty() ? 0 : 1, prop::pos_x = -0.98 + 0.05 * mark_count,
                            prop::scale_x = mark_count / 21});
  SetShown(strip, true);
  // Bound again on each page, since the strip may have served another record before the last Fill.
  OnPress(strip, record.press);
  OnHover(strip, record.enter, record.leave);
  Paint(number, record.back);
}

// "*": in the diary. "D": inside a complex item. "M": with an item that is used more than once.
std::string RecordList::Marks(Name event) const {
  const HintRecord* record = hints().Find(event);
  if (!record) return {};
  std::string marks;
  if (record->room == "int_diary") marks += '*';
  if (record->room == kInsideComplexItem) marks += 'D';
  // The record counts itself too, hence the test for more than one. An empty inv_obj is ruled out
  // first, or all hints without an item would match each other.
  const auto same_item = [record](const auto& other) { return other.second.inv_obj == record->inv_obj; };
  if (!record->inv_obj.empty() && std::ranges::count_if(hints().hint, same_item) > 1) marks += 'M';
  return marks;
}

void RecordList::Paint(int number, Colour colour) const {
  scene.SetSceneProps(Strip(number),
                      {prop::color_r = colour.r, prop::color_g = colour.g, prop::color_b = colour.b});
}

void RecordList::TintUpTo(int number, bool tinted) const {
  // Records past this number are not touched, so a tint must be taken off with a number at least
  // as high as the one that put it on.
  const int last = std::min(number, static_cast<int>(records_.size()));
  for (int index = scrolled_ * LINE_MAX_COUNT; index < last; ++index) {
    Paint(index + 1, records_[index].back.Darker(tinted ? kHoverTint : 0));
  }
  scene.SetSceneProps(Cat("spr_cheater_", type_, "_arrow_left"), {prop::color_r = tinted ? 0 : 1});
}

}  // namespace qm
