// A place's own saved state inside its progress entry. A save is outside input, so every read says what it
// expects and gives nothing for a field that is absent, of another type or out of range.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

class Fields;

// A record inside a field, such as a board of several parts.
class FieldsRecord {
 public:
  FieldsRecord();
  explicit FieldsRecord(Fields fields);
  FieldsRecord(const FieldsRecord& other);
  FieldsRecord& operator=(const FieldsRecord& other);
  FieldsRecord(FieldsRecord&&) noexcept;
  FieldsRecord& operator=(FieldsRecord&&) noexcept;
  ~FieldsRecord();

  Fields& fields() { return *fields_; }
  const Fields& fields() const { return *fields_; }

  friend bool operator==(const FieldsRecord& a, const FieldsRecord& b);

 private:
  std::unique_ptr<Fields> fields_;
};

class Fields {
 public:
  // Lists of flags, one to a part of the puzzle.
  using FlagRows = std::vector<std::vector<bool>>;
  // A board is a list of rows.
  using Rows = std::vector<std::vector<int>>;
  // Lists of names, such as the groups a player has put together.
  using TextRows = std::vector<std::vector<std::string>>;
  // Rows of records, such as where each cell of a board lies.
  using RecordRows = std::vector<std::vector<FieldsRecord>>;
  using Value = std::variant<bool, double, std::string, std::vector<int>, std::vector<std::string>,
                             std::vector<bool>, FlagRows, Rows, TextRows, RecordRows, FieldsRecord>;

  std::optional<bool> Flag(std::string_view key) const;
  std::optional<int> Int(std::string_view key, int low, int high) const;
  std::optional<double> Number(std::string_view key, double low, double high) const;
  std::optional<std::string> Text(std::string_view key) const;
  // A list whose numbers all lie in the range; with `count`, of exactly that length.
  std::optional<std::vector<int>> Ints(std::string_view key, int low, int high,
                                       std::optional<std::size_t> count = {}) const;
  std::optional<std::vector<std::string>> Texts(std::string_view key) const;
  // Lists of names, none of them empty.
  std::optional<TextRows> TextLists(std::string_view key) const;
  // Exactly `count` flags. Older saves kept them as 0 and 1, which read the same.
  std::optional<std::vector<bool>> Flags(std::string_view key, std::size_t count) const;
  // As many lists as `sizes` has, each of its size.
  std::optional<FlagRows> FlagLists(std::string_view key, std::span<const std::size_t> sizes) const;
  // `rows` lists of `columns` numbers in the range. Older saves kept them as one list, row after row, which
  // reads the same.
  std::optional<Rows> Grid(std::string_view key, int low, int high, std::size_t rows,
                           std::size_t columns) const;

  // A record's fields, or nothing if the field is no record.
  const Fields* Record(std::string_view key) const;
  // The same for writing: a field that is no record becomes an empty one.
  Fields& Record(std::string_view key);

  void Set(std::string_view key, Value value);
  void Set(std::string_view key, int value) { Set(key, Value(static_cast<double>(value))); }
  void Set(std::string_view key, double value) { Set(key, Value(value)); }
  void Set(std::string_view key, bool value) { Set(key, Value(value)); }
  void Set(std::string_view key, const char* value) { Set(key, Value(std::string(value))); }
  void Set(std::string_view key, const Fields& record) { Set(key, Value(FieldsRecord(record))); }
  void Erase(std::string_view key);
  void Clear() { values_.clear(); }

  const NameMap<Value>& values() const { return values_; }

  friend bool operator==(const Fields& a, const Fields& b) = default;

 private:
  template <class T>
  std::optional<T> Get(std::string_view key) const;

  NameMap<Value> values_;
};

}  // namespace qm
