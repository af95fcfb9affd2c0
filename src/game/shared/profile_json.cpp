// The record as JSON. Each Describe names a struct's keys once, for both reading and writing. It only
// assigns what differs, so that the writer, which has a constant record cast to it, changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <tuple>

#include "game/shared/names.h"
#include "game/shared/profile_data.h"
#include "platform/store/data_folder.h"

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr int kMaxCount = 1'000'000;
constexpr double kMaxSeconds = 1e7;
constexpr double kMaxRechargeSeconds = 3600;

struct WrongType {};

// Progress flags are kept as 0 and 1; a sparse key is left out while it has its default.
enum class Form { kPlain, kNumeric, kSparse };

template <class T>
struct Range {
  T low;
  T high;
};

// A number that may be absent has the range of the number.
template <class T>
struct Unwrapped {
  using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
};
template <class T>
using NumberOf = typename Unwrapped<T>::type;

template <class Archive>
void Describe(Archive& a, CustomMode& mode) {
  a.Key("skip", mode.skip);
  a.Key("hint", mode.hint);
  a.Key("cursor", mode.cursor);
  a.Key("plus_inv", mode.plus_inv);
  a.Key("sparkle_area", mode.sparkle_area);
  a.Key("tutorial", mode.tutorial);
  a.Key("tasks", mode.tasks);
  a.Key("text", mode.text);
  a.Number("hint_value", mode.hint_value, {0, kMaxRechargeSeconds});
  a.Number("skip_value", mode.skip_value, {0, kMaxRechargeSeconds});
}

template <class Archive>
void Describe(Archive& a, FindRecord& find) {
  a.Key("task", find.task);
  a.Key("object", find.object);
}

template <class Archive>
void Describe(Archive& a, MarkedTask& task) {
  a.Key("done", task.done, Form::kNumeric);
}

template <class Archive>
void Describe(Archive& a, ProgressEntry& entry) {
  a.Key("done", entry.done, Form::kNumeric);
  a.Key("start", entry.start, Form::kNumeric);
  a.Key("found", entry.found, Form::kSparse);
  a.Key("unmark", entry.unmark, Form::kSparse);
  a.Key("choose", entry.choose, Form::kSparse);
  a.Key("hint_clk", entry.hint_clk, Form::kSparse);
  a.Number("skiptimer", entry.skiptimer, {0, 1}, Form::kSparse);
  a.Number("puzzletimer", entry.puzzletimer, {0, 1}, Form::kSparse);
  a.Key("skip_clk", entry.skip_clk, Form::kSparse);
  a.Key("skippuzzle_clk", entry.skippuzzle_clk, Form::kSparse);
  a.Number("time_passing", entry.time_passing, {0, kMaxSeconds}, Form::kSparse);
  a.OtherKeys(entry.fields);
}

template <class Archive>
void Describe(Archive& a, Diary& diary) {
  a.Key("pages", diary.pages);
  a.Number("current", diary.current, {0, kMaxCount});
  a.Number("max", diary.max, {0, kMaxCount});
}

template <class Archive>
void Describe(Archive& a, SetCommon& common) {
  a.Key("gamestart", common.gamestart);
  a.Key("gamewin", common.gamewin);
  // The chapter picks the level to start, so only a chapter of this very set will do.
  const SetId set = SetOf(common.chapter);
  std::string name(ToString(common.chapter));
  a.Key("chapter", name);
  const auto chapter = ParseLevelId(name);
  if (chapter && chapter != LevelId::menu && SetOf(*chapter) == set && *chapter != common.chapter)
    common.chapter = *chapter;
  a.Key("currentroom", common.currentroom, Form::kSparse);
  a.Number("hinttimer", common.hinttimer, {0, 1});
  a.Key("diary", common.diary);
}

template <class Archive>
void Describe(Archive& a, MysteryRoomRecord::Current& current) {
  a.Key("mg", current.mg);
  a.Key("ho", current.ho);
}

template <class Archive>
void Describe(Archive& a, MysteryRoomRecord& room) {
  // Older builds kept the two numbers beside the others.
  a.Former("current_mg", room.current.mg);
  a.Former("current_ho", room.current.ho);
  a.Key("type", room.type);
  a.Key("current", room.current);
  a.Key("state", room.state);
}

template <class Archive>
void Describe(Archive& a, ProgressSet& set) {
  a.Key("common", set.common);
  a.Key("difficult", set.difficult, Form::kSparse);
  a.Key("mysteryroom", set.mysteryroom, Form::kSparse);
  a.OtherKeys(set.entries);
}

template <class Archive>
void Describe(Archive& a, std::array<ProgressSet, 3>& sets) {
  for (std::size_t i = 0; i < sets.size(); ++i) a.Key(ToString(static_cast<SetId>(i)), sets[i]);
}

template <class Archive>
void Describe(Archive& a, AchievementCounts& count) {
  a.Number("get_collect", count.get_collect, {0, kMaxCount});
  a.Number("get_collect2", count.get_collect2, {0, kMaxCount});
  a.Number("get_morph_collect", count.get_morph_collect, {0, kMaxCount});
  a.Number("win_mg", count.win_mg, {0, kMaxCount});
  a.Number("win_mg_one_min", count.win_mg_one_min, {0, kMaxCount});
  a.Number("win_ho", count.win_ho, {0, kMaxCount});
  a.Number("ho_3", count.ho_3, {0, kMaxCount});
  a.Key("hard_mode", count.hard_mode);
}

template <class Archive>
void Describe(Archive& a, AchievementsRecord& achievements) {
  a.Key("count", achievements.count);
  a.Key("done", achievements.done);
}

template <class Archive>
void Describe(Archive& a, PuzzlePieces::Piece& piece) {
  a.Key("done", piece.done);
  a.Key("is_used", piece.is_used, Form::kSparse);
}

template <class Archive>
void Describe(Archive& a, PuzzlePieces& record) {
  a.Number("count", record.count, {0, kPuzzlePieceCount});
  a.Number("current_page", record.current_page, {1, kPuzzlePieceCount});
  // The writer keeps the keys until the record's end.
  static const std::array<std::string, kPuzzlePieceCount> kKeys = [] {
    std::array<std::string, kPuzzlePieceCount> keys;
    for (int n = 1; n <= kPuzzlePieceCount; ++n) keys.at(n - 1) = Cat("get_collect2_obj_", n);
    return keys;
  }();
  for (int n = 1; n <= kPuzzlePieceCount; ++n) a.Key(kKeys.at(n - 1), record.pieces.at(n - 1));
}

template <class Archive>
void Describe(Archive& a, TakenObjects& taken) {
  a.Key("objects_name", taken.objects_name);
  a.Number("objects_count", taken.objects_count, {0, kMaxCount});
}

template <class Archive>
void Describe(Archive& a, TutorialRecord& tutorial) {
  a.Key("start", tutorial.start, Form::kNumeric);
  a.Key("done", tutorial.done, Form::kNumeric);
  a.Key("no", tutorial.no);
  a.Key("currentpage", tutorial.currentpage);
  a.Key("shown", tutorial.shown);
}

template <class Archive>
void Describe(Archive& a, ProjectRecord& project) {
  a.Key("name", project.name);
  a.Key("version", project.version);
}

template <class Archive>
void Describe(Archive& a, ProfileData& record) {
  a.Key("project", record.project);
  a.Key("gamemode", record.gamemode);
  a.Key("gamemode_custom", record.gamemode_custom);
  a.Key("inventory_autohide", record.inventory_autohide);
  std::string current(ToString(record.currentprogress));
  a.Key("currentprogress", current);
  for (const SetId set : {SetId::std, SetId::ext, SetId::scr}) {
    if (ToString(set) == current && record.currentprogress != set) record.currentprogress = set;
  }
  a.Key("progress", record.progress);
  a.Key("investigation", record.investigation);
  a.Key("achievements", record.achievements);
  a.Key("collectibles2", record.collectibles2);
  a.Key("collect", record.collect);
  a.Key("morph", record.morph);
  a.Key("see_tutorial", record.see_tutorial, Form::kSparse);
  a.Key("bbt", record.bbt, Form::kSparse);
  a.Key("wrongapply", record.wrongapply, Form::kSparse);
  a.Key("task_current", record.task_current, Form::kSparse);
  a.Key("strategy_guide_page", record.strategy_guide_page, Form::kSparse);
  a.Key("bonusunlock", record.bonusunlock, Form::kSparse);
  a.Key("secretunlock", record.secretunlock, Form::kSparse);
}

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsScalar = std::is_scalar_v<T> || std::is_same_v<T, std::string>;

// A whole number is written as one, 3 and not 3.0, so that a record that is read and written again does not
// grow. From here on the JSON writer gives an exponent, which is shorter still.
constexpr double kLongestPlainNumber = 1e15;

template <class T>
Json ScalarJson(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::trunc(value) == value && std::abs(value) < kLongestPlainNumber) {
      return static_cast<std::int64_t>(value);
    }
  }
  return value;
}

// What the writing of one record shares: the text, the members of the objects still open, innermost last,
// and room to put an object's members in order.
struct Sheet {
  struct Member {
    std::string_view key;  // Kept by the record or by Describe until the record is written.
    std::size_t begin;     // Its key and value in the text.
    std::size_t end;
    int nesting;
  };

  std::string text;
  std::vector<Member> members;
  std::string scratch;
  NameMap<RecordWriter::Written>* entries = nullptr;  // Progress entries as they were written before.
};

// Writes the text that the JSON library would dump for the record's value, without building the value:
// the members of an object in the order of their keys, a later one of the same key in place of the earlier,
// and strings and numbers as the library writes them. On the way it counts the nesting, the lists and
// objects that the deepest value lies within, so that the store need not read the text back.
class Writer {
 public:
  explicit Writer(Sheet& sheet) : sheet_(sheet), first_(sheet.members.size()), start_(sheet.text.size()) {
    sheet.text += '{';
  }

  template <class T>
  static int Write(Sheet& sheet, const T& value) {
    std::string& text = sheet.text;
    if constexpr (std::is_same_v<T, std::string>) {
      String(value, text);
      return 0;
    } else if constexpr (kIsScalar<T>) {
      Scalar(ScalarJson(value), text);
      return 0;
    } else if constexpr (kIs<T, std::optional>) {
      if (value) return Write(sheet, *value);
      text += "null";
      return 0;
    } else if constexpr (kIs<T, std::vector>) {
      text += '[';
      int deepest = -1;
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ',';
        deepest = std::max(deepest, Write(sheet, value[i]));
      }
      text += ']';
      return deepest + 1;
    } else if constexpr (std::is_same_v<T, FieldsRecord>) {
      Writer writer(sheet);
      writer.OtherKeys(value.fields());
      return writer.Close();
    } else {
      Writer writer(sheet);
      if constexpr (kIs<T, std::map>) {
        writer.OtherKeys(value);
      } else {
        Describe(writer, const_cast<T&>(value));  // Describe takes what it reads into; this changes nothing.
      }
      return writer.Close();
    }
  }

  template <class T>
  void Key(std::string_view key, const T& value, Form form = Form::kPlain) {
    if constexpr (kIsScalar<T>) {
      if (form == Form::kSparse && value == T{}) return;
    }
    std::string& text = sheet_.text;
    const std::size_t before = text.size();
    if (sheet_.members.size() > first_) text += ',';
    const std::size_t begin = text.size();
    String(key, text);
    text += ':';
    const std::size_t value_begin = text.size();
    int nesting = 0;
    if constexpr (std::is_same_v<T, bool>) {
      if (form == Form::kNumeric) {
        text += value ? '1' : '0';
      } else {
        nesting = Write(sheet_, value);
      }
    } else if constexpr (std::is_same_v<T, ProgressEntry>) {
      nesting = WriteEntry(key, value);
    } else {
      nesting = Write(sheet_, value);
    }
    // A sparse list or record is left out while it is empty, and so is a value that is absent.
    if constexpr (!kIsScalar<T>) {
      const std::string_view written = std::string_view(text).substr(value_begin);
      if (form == Form::kSparse && (written == "[]" || written == "{}" || written == "null")) {
        text.resize(before);
        return;
      }
    }
    sheet_.members.push_back({key, begin, text.size(), nesting});
  }

  template <class T>
  void Number(std::string_view key, const T& value, Range<NumberOf<T>>, Form form = Form::kPlain) {
    Key(key, value, form);
  }

  template <class T>
  void Former(std::string_view /*key*/, const T& /*value*/) {}

  template <class T>
  void OtherKeys(const NameMap<T>& map) {
    for (const auto& [key, value] : map) Key(key, value);
  }

  void OtherKeys(const Fields& fields) {
    for (const auto& field : fields.values()) {
      const std::string_view key = field.first;
      // The analyser loses the writer in the recursion through a nested record's own writer.
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      std::visit([this, key](const auto& held) { Key(key, held); }, field.second);
    }
  }

 private:
  using Member = Sheet::Member;

  // An entry's text depends on the entry alone.
  int WriteEntry(std::string_view key, const ProgressEntry& entry) {
    if (!sheet_.entries) return Write(sheet_, entry);
    const auto known = sheet_.entries->find(key);
    if (known != sheet_.entries->end() && known->second.entry == entry) {
      sheet_.text += known->second.text;
      return known->second.nesting;
    }
    const std::size_t begin = sheet_.text.size();
    const int nesting = Write(sheet_, entry);
    RecordWriter::Written written{entry, sheet_.text.substr(begin), nesting};
    if (known != sheet_.entries->end()) {
      known->second = std::move(written);
    } else {
      sheet_.entries->emplace(key, std::move(written));
    }
    return nesting;
  }

  // Puts the members in the order of their keys, the last of each key, unless they are so already.
  int Close() {
    std::string& text = sheet_.text;
    const std::span<Member> members = std::span(sheet_.members).subspan(first_);
    const auto key_order = [](const Member& a, const Member& b) {
      return std::tie(a.key, a.begin) < std::tie(b.key, b.begin);
    };
    int deepest = -1;
    if (std::ranges::adjacent_find(members, std::ranges::greater_equal(), &Member::key) == members.end()) {
      for (const Member& member : members) deepest = std::max(deepest, member.nesting);
    } else {
      std::ranges::sort(members, key_order);
      std::string& scratch = sheet_.scratch;
      scratch.clear();
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + 1 < members.size() && members[i + 1].key == members[i].key) continue;
        if (!scratch.empty()) scratch += ',';
        scratch.append(text, members[i].begin, members[i].end - members[i].begin);
        deepest = std::max(deepest, members[i].nesting);
      }
      text.resize(start_ + 1);
      text += scratch;
    }
    text += '}';
    sheet_.members.resize(first_);
    return deepest + 1;
  }

  // Plain printable ASCII is written as it is; the library writes anything else, escaping or replacing it.
  static void String(std::string_view value, std::string& text) {
    if (std::ranges::all_of(value, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; })) {
      text += '"';
      text += value;
      text += '"';
    } else {
      text += Dump(Json(std::string(value)));
    }
  }

  static void Scalar(const Json& json, std::string& text) {
    if (json.is_number_integer()) {
      text += std::to_string(json.get<std::int64_t>());
    } else if (json.is_boolean()) {
      text += json.get<bool>() ? "true" : "false";
    } else {
      text += Dump(json);
    }
  }

  static std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  Sheet& sheet_;
  std::size_t first_;  // This object's members in the sheet.
  std::size_t start_;  // Where its text begins.
};

class Reader {
 public:
  template <class T>
  static void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = json.is_boolean() ? json.get<bool>() : ReadNumber(json, 0, 1) > 0;
    } else if constexpr (std::is_same_v<T, MarkedTask>) {
      // Older saves kept only the flag.
      if (!json.is_object()) return Read(json, value.done);
      Reader reader(json);
      Describe(reader, value);
    } else if constexpr (std::is_same_v<T, GameMode>) {
      value = static_cast<T>(ReadInt(json, 0, static_cast<int>(GameMode::custom)));
    } else if constexpr (std::is_same_v<T, TutorialRecord::Answer>) {
      value = static_cast<T>(ReadInt(json, -1, 1));
    } else if constexpr (std::is_same_v<T, int>) {
      value = ReadInt(json, -kMaxCount, kMaxCount);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Expect(json.is_string());
      value = json.get<std::string>();
    } else if constexpr (kIs<T, std::optional>) {
      Read(json, value.emplace());
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      Expect(json.is_array());
      for (const Json& element : json) {
        bool flag = false;
        Read(element, flag);
        value.push_back(flag);
      }
    } else if constexpr (kIs<T, std::vector>) {
      Expect(json.is_array());
      for (const Json& element : json) Read(element, value.emplace_back());
    } else {
      Expect(json.is_object());
      Reader reader(json);
      if constexpr (kIs<T, std::map>) {
        reader.OtherKeys(value);
      } else {
        Describe(reader, value);
      }
    }
  }

  template <class T>
  void Key(std::string_view key, T& value, Form = Form::kPlain) {
    if (const Json* json = Take(key)) Read(*json, value);
  }

  template <class T>
  void Number(std::string_view key, T& value, Range<NumberOf<T>> range, Form = Form::kPlain) {
    if (const Json* json = Take(key))
      value = static_cast<NumberOf<T>>(ReadNumber(*json, range.low, range.high));
  }

  // A key that is read from older records, and no longer written.
  template <class T>
  void Former(std::string_view key, T& value) {
    Key(key, value);
  }

  template <class T>
  void OtherKeys(NameMap<T>& map) {
    for (const auto& [key, json] : object_.items()) {
      if (!IsTaken(key)) Read(json, map[key]);
    }
  }

  // A place's field of an unknown shape is dropped: its puzzle then starts afresh.
  void OtherKeys(Fields& fields) {
    for (const auto& [key, json] : object_.items()) {
      if (IsTaken(key)) continue;
      if (json.is_boolean()) {
        fields.Set(key, json.get<bool>());
      } else if (json.is_number()) {
        fields.Set(key, json.get<double>());
      } else if (json.is_string()) {
        fields.Set(key, json.get<std::string>());
      } else if (IsListOf(json, &Json::is_number_integer)) {
        fields.Set(key, ReadList<int>(json));
      } else if (IsListOf(json, &Json::is_string)) {
        fields.Set(key, ReadList<std::string>(json));
      } else if (IsListOf(json, &Json::is_boolean)) {
        fields.Set(key, ReadList<bool>(json));
      } else if (IsListOf(json, &Json::is_array) && std::ranges::all_of(json, [](const Json& row) {
                   return IsListOf(row, &Json::is_boolean);
                 })) {
        fields.Set(key, json.get<Fields::FlagRows>());
      } else if (IsListOf(json, &Json::is_array) && std::ranges::all_of(json, [](const Json& row) {
                   return IsListOf(row, &Json::is_number_integer);
                 })) {
        fields.Set(key, ReadList<std::vector<int>>(json));
      } else if (IsListOf(json, &Json::is_array) &&
                 std::ranges::all_of(json, [](const Json& row) { return IsListOf(row, &Json::is_string); })) {
        fields.Set(key, ReadList<std::vector<std::string>>(json));
      } else if (depth_ < kMostRecordDepth && IsListOf(json, &Json::is_array) &&
                 std::ranges::all_of(json, [](const Json& row) { return IsListOf(row, &Json::is_object); })) {
        Fields::RecordRows rows;
        for (const Json& row : json) {
          std::vector<FieldsRecord>& records = rows.emplace_back();
          for (const Json& object : row)
            Reader(object, depth_ + 1).OtherKeys(records.emplace_back().fields());
        }
        fields.Set(key, std::move(rows));
      } else if (json.is_object() && depth_ < kMostRecordDepth) {
        Reader(json, depth_ + 1).OtherKeys(fields.Record(key));
      }
    }
  }

 private:
  explicit Reader(const Json& object, int depth = 0) : object_(object), depth_(depth) {}

  // A puzzle's records go a level or two deep; a save that goes on is not ours.
  static constexpr int kMostRecordDepth = 4;

  static void Expect(bool right_type) {
    if (!right_type) throw WrongType();
  }
  static double ReadNumber(const Json& json, double low, double high) {
    Expect(json.is_number());
    return std::clamp(json.get<double>(), low, high);
  }
  static int ReadInt(const Json& json, int low, int high) {
    return static_cast<int>(ReadNumber(json, low, high));
  }
  static bool IsListOf(const Json& json, bool (Json::*is)() const) {
    return json.is_array() && std::all_of(json.begin(), json.end(), [&](const Json& e) { return (e.*is)(); });
  }
  template <class T>
  static std::vector<T> ReadList(const Json& json) {
    std::vector<T> list;
    Read(json, list);
    return list;
  }

  const Json* Take(std::string_view key) {
    const auto found = object_.find(key);
    if (found == object_.end()) return nullptr;
    taken_.emplace_back(key);
    return &*found;
  }
  bool IsTaken(const std::string& key) const { return std::ranges::find(taken_, key) != taken_.end(); }

  const Json& object_;
  int depth_;
  std::vector<std::string> taken_;
};

// The members of an object in well-formed JSON, as they stand in the text.
struct Member {
  std::string_view key;    // Without its quotes. With an escape, it is not the key that a read gives.
  std::string_view value;  // From its first character to its last.
  std::string_view whole;  // From the key's opening quote to the value's end.
};

class MemberScan {
 public:
  // Nothing for a value that is no object.
  static std::optional<std::vector<Member>> Of(std::string_view object) {
    MemberScan scan(object);
    scan.SkipSpace();
    if (!scan.Take('{')) return {};
    std::vector<Member> members;
    scan.SkipSpace();
    if (scan.Take('}')) return members;
    do {
      scan.SkipSpace();
      const std::size_t begin = scan.at_;
      scan.SkipString();
      const std::string_view key = object.substr(begin + 1, scan.at_ - begin - 2);
      scan.SkipSpace();
      scan.Take(':');
      scan.SkipSpace();
      const std::size_t value = scan.at_;
      scan.SkipValue();
      members.push_back(
          {key, object.substr(value, scan.at_ - value), object.substr(begin, scan.at_ - begin)});
      scan.SkipSpace();
    } while (scan.Take(','));
    return members;
  }

 private:
  explicit MemberScan(std::string_view text) : text_(text) {}

  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  void SkipString() {
    ++at_;  // The opening quote.
    while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
    ++at_;
  }
  void SkipValue() {
    if (at_ >= text_.size()) return;
    if (text_[at_] == '"') return SkipString();
    if (text_[at_] != '{' && text_[at_] != '[') {
      // A number, true, false or null.
      while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != ',' && text_[at_] != '}' &&
             text_[at_] != ']')
        ++at_;
      return;
    }
    int depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        SkipString();
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The members of a progress set that are not its entries.
bool IsEntryKey(std::string_view key) {
  return key != "common" && key != "difficult" && key != "mysteryroom";
}

}  // namespace

std::optional<ProfileData> RecordReader::ReadWritten(std::string_view json) {
  const auto with_key = [](std::string_view key) { return [key](const Member& m) { return m.key == key; }; };
  const auto root = MemberScan::Of(json);
  if (!root || std::ranges::count_if(*root, with_key("progress")) != 1) return ParseProfileData(json);
  const auto progress = MemberScan::Of(std::ranges::find_if(*root, with_key("progress"))->value);
  if (!progress) return ParseProfileData(json);

  struct Set {
    std::size_t index;
    std::string_view value;
    std::vector<Member> members;
    std::vector<const Known*> known;  // For each member: what is known of it, or null if it is to be read.
  };
  std::vector<Set> sets;
  for (std::size_t index = 0; index < known_.size(); ++index) {
    const std::string_view name = ToString(static_cast<SetId>(index));
    const auto count = std::ranges::count_if(*progress, with_key(name));
    if (count > 1) return ParseProfileData(json);
    if (count == 0) continue;
    const std::string_view value = std::ranges::find_if(*progress, with_key(name))->value;
    std::optional<std::vector<Member>> members = MemberScan::Of(value);
    if (!members) continue;  // The read refuses it.
    // A key twice, or one with an escape, is left to the whole read.
    std::vector<std::string_view> keys;
    keys.reserve(members->size());
    for (const Member& member : *members) keys.push_back(member.key);
    std::ranges::sort(keys);
    if (std::ranges::adjacent_find(keys) != keys.end() ||
        std::ranges::any_of(keys, [](std::string_view key) { return key.find('\\') != key.npos; }))
      return ParseProfileData(json);
    Set set{index, value, std::move(*members), {}};
    for (const Member& member : set.members) {
      const auto found = IsEntryKey(member.key) ? known_[index].find(member.key) : known_[index].end();
      const bool is_known = found != known_[index].end() && found->second.text == member.value;
      set.known.push_back(is_known ? &found->second : nullptr);
    }
    sets.push_back(std::move(set));
  }

  // The record without the entries that are known, which are put back as they were read.
  std::ranges::sort(sets, {}, [](const Set& set) { return set.value.data(); });
  std::string rest;
  rest.reserve(json.size());
  std::size_t copied = 0;
  for (const Set& set : sets) {
    const auto begin = static_cast<std::size_t>(set.value.data() - json.data());
    rest.append(json.substr(copied, begin - copied));
    rest += '{';
    bool first = true;
    for (std::size_t i = 0; i < set.members.size(); ++i) {
      if (set.known[i]) continue;
      if (!std::exchange(first, false)) rest += ',';
      rest += set.members[i].whole;
    }
    rest += '}';
    copied = begin + set.value.size();
  }
  rest.append(json.substr(copied));

  std::optional<ProfileData> record = ParseProfileData(rest);
  if (!record) return record;
  for (const Set& set : sets) {
    NameMap<ProgressEntry>& entries = record->progress.at(set.index).entries;
    for (std::size_t i = 0; i < set.members.size(); ++i) {
      const Member& member = set.members[i];
      if (const Known* known = set.known[i]) {
        entries.emplace(std::string(member.key), known->entry);
      } else if (const auto read = entries.find(member.key); read != entries.end()) {
        known_[set.index].insert_or_assign(read->first, Known{std::string(member.value), read->second});
      }
    }
  }
  return record;
}

JsonText RecordToStore(const ProfileData& record) {
  Sheet sheet;
  const int nesting = Writer::Write(sheet, record);
  return JsonText::Made(std::move(sheet.text), nesting);
}

JsonText RecordWriter::Write(const ProfileData& record) {
  Sheet sheet{.entries = &known_};
  const int nesting = Writer::Write(sheet, record);
  return JsonText::Made(std::move(sheet.text), nesting);
}

std::string ToJson(const ProfileData& record) { return RecordToStore(record).text; }

std::optional<ProfileData> ParseProfileData(std::string_view json) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object() || !root.contains("progress")) return {};
  try {
    ProfileData record;
    Reader::Read(root, record);
    return record;
  } catch (const WrongType&) {
    return {};
  }
}

}  // namespace qm
