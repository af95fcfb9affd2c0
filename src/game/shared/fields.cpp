/*
 * Stores named values of a fixed set of types and reads them back with checks. The typed readers
 * go through Get, which demands the exact stored type, and then test range, length or shape; one
 * bad element rejects the whole list. Some readers also accept a second stored form and convert
 * it, leaving the stored value as it was. Nested records are reached in place through Record, not
 * copied.
 */
#include "game/shared/fields.h"

#include <algorithm>
#include <cmath>

namespace qm {

// Fields can hold a FieldsRecord, so the record keeps its Fields behind a pointer to end the
// circle of types. These members are defined here because Fields is complete at this point.
FieldsRecord::FieldsRecord() : fields_(std::make_unique<Fields>()) {}
FieldsRecord::FieldsRecord(Fields fields) : fields_(std::make_unique<Fields>(std::move(fields))) {}
// Copies are deep: changing the copy's fields leaves the other record alone.
FieldsRecord::FieldsRecord(const FieldsRecord& other) : fields_(std::make_unique<Fields>(*other.fields_)) {}
FieldsRecord& FieldsRecord::operator=(const FieldsRecord& other) {
  *fields_ = *other.fields_;
  return *this;
}
// Moving takes the pointer and leaves the source with none. Such a record may be destroyed or
// move-assigned, but not read, compared or copied.
FieldsRecord::FieldsRecord(FieldsRecord&&) noexcept = default;
FieldsRecord& FieldsRecord::operator=(FieldsRecord&&) noexcept = default;
FieldsRecord::~FieldsRecord() = default;

bool operator==(const FieldsRecord& a, const FieldsRecord& b) { return a.fields() == b.fields(); }

template <class T>
std::optional<T> Fields::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return {};
}

std::optional<bool> Fields::Flag(std::string_view key) const { return Get<bool>(key); }

// Numbers are stored as double, so 3.0 reads as 3 and 3.5 gives nothing. The range test comes
// before the cast, which therefore always fits an int.
std::optional<int> Fields::Int(std::string_view key, int low, int high) const {
  const auto number = Number(key, low, high);
  if (!number || *number != std::floor(*number)) return {};
  return static_cast<int>(*number);
}

std::optional<double> Fields::Number(std::string_view key, double low, double high) const {
  const auto number = Get<double>(key);
  // Both comparisons are false for NaN, so it is rejected too.
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

std::optional<std::string> Fields::Text(std::string_view key) const { return Get<std::string>(key); }

std::optional<std::vector<int>> Fields::Ints(std::string_view key, int low, int high,
                                             std::optional<std::size_t> count) const {
  auto list = Get<std::vector<int>>(key);
  if (!list || (count && list->size() != *count)) return {};
  if (std::ranges::any_of(*list, [&](int n) { return n < low || n > high; })) return {};
  return list;
}

std::optional<std::vector<std::string>> Fields::Texts(std::string_view key) const {
  // An empty list has no element type on disk, and comes back as a list of numbers.
  if (Ints(key, 0, 0, 0)) return std::vector<std::string>();
  return Get<std::vector<std::string>>(key);
}

std::optional<Fields::TextRows> Fields::TextLists(std::string_view key) const {
  // TextLists needs the same allowance as Texts. The last 0 is the required length, so only an
  // empty list of numbers passes, not one that holds a 0.
  if (Ints(key, 0, 0, 0)) return TextRows();
  auto rows = Get<TextRows>(key);
  if (!rows || std::ranges::any_of(*rows, &std::vector<std::string>::empty)) return {};
  return rows;
}

std::optional<std::vector<bool>> Fields::Flags(std::string_view key, std::size_t count) const {
  // A list of real flags with the wrong length ends the read here. Only another type goes on to
  // the numbers, where {1, 0, 1} becomes true, false, true.
  if (auto flags = Get<std::vector<bool>>(key)) return flags->size() == count ? flags : std::nullopt;
  const auto numbers = Ints(key, 0, 1, count);
  if (!numbers) return {};
  return std::vector<bool>(numbers->begin(), numbers->end());
}

std::optional<Fields::FlagRows> Fields::FlagLists(std::string_view key,
                                                  std::span<const std::size_t> sizes) const {
  auto rows = Get<FlagRows>(key);
  // Compares the number of lists as well as their lengths: sizes {3, 2} needs two lists, of 3 and
  // 2 flags.
  if (!rows || !std::ranges::equal(*rows, sizes, {}, &std::vector<bool>::size)) return {};
  return rows;
}

std::optional<Fields::Rows> Fields::Grid(std::string_view key, int low, int high, std::size_t rows,
                                         std::size_t columns) const {
  const auto in_range = [&](int n) { return n >= low && n <= high; };
  if (auto grid = Get<Rows>(key)) {
    const bool fits = grid->size() == rows && std::ranges::all_of(*grid, [&](const std::vector<int>& row) {
                        return row.size() == columns && std::ranges::all_of(row, in_range);
                      });
    return fits ? grid : std::nullopt;
  }
  // With 2 rows of 3 columns, six numbers are cut after the third. The length check makes the
  // steps below land exactly on the end.
  const auto flat = Ints(key, low, high, rows * columns);
  if (!flat) return {};
  Rows grid;
  for (auto row = flat->begin(); row != flat->end(); row += static_cast<std::ptrdiff_t>(columns))
    grid.emplace_back(row, row + static_cast<std::ptrdiff_t>(columns));
  return grid;
}

const Fields* Fields::Record(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const FieldsRecord* record = std::get_if<FieldsRecord>(&found->second);
  return record ? &record->fields() : nullptr;
}

// Whatever other value the key held is lost. The reference stays good while other keys change, but
// not once this key is set again or erased.
Fields& Fields::Record(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<FieldsRecord>(found->second))
    found = values_.insert_or_assign(std::string(key), FieldsRecord()).first;
  return std::get<FieldsRecord>(found->second).fields();
}

void Fields::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Fields::Erase(std::string_view key) { values_.erase(std::string(key)); }

}  // namespace qm
