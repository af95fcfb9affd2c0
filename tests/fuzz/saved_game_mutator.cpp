// The saved record's own mutator. It reads a record as JSON, makes a few of the edits that a damaged or
// hand-edited save could show, and writes it out again, so that the target sees well-formed records with
// values of the wrong type, numbers out of range, keys dropped, given twice or unknown, huge lists and deep
// nesting, rather than text that the first parse throws away.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

// It keeps the order of keys, and can be made to hold one key twice.
using Json = nlohmann::ordered_json;
using Random = std::minstd_rand;

constexpr int kMaxEdits = 4;
constexpr int kAttempts = 4;
constexpr std::size_t kHugeCount = 20'000;  // Elements of a list, or characters of a text.
constexpr int kDeepNesting = 40;            // Beyond what the data folder reads.

// At and beyond the edges of what the record's fields hold.
const std::vector<Json>& OddNumbers() {
  // clang-format off
  static const std::vector<Json> numbers{
      0, 1, -1, 2, 33, 34, 100, 1'000'000, 1'000'001, 2147483647, -2147483648LL, 2147483648LL, 4294967296LL,
      9007199254740993LL, INT64_MIN, UINT64_MAX, 0.5, -0.5, 1e-300, 1e300, -1e300, 1.7976931348623157e308,
      -1.7976931348623157e308};
  // clang-format on
  return numbers;
}

const std::vector<Json>& OddValues() {
  static const std::vector<Json> values = [] {
    std::vector<Json> odd{nullptr,
                          true,
                          false,
                          "",
                          "x",
                          "rm_crater",
                          "rm_nowhere",
                          "../profiles",
                          "level2",
                          "menu",
                          "scr",
                          "custom",
                          Json::array(),
                          Json::array({0}),
                          Json::array({-1, 1e9}),
                          Json::array({"x"}),
                          Json::object(),
                          Json{{"done", 1}},
                          Json{{"task", 3}}};
    odd.insert(odd.end(), OddNumbers().begin(), OddNumbers().end());
    return odd;
  }();
  return values;
}

const std::vector<std::string>& EventPrefixes() {
  static const std::vector<std::string> prefixes{"get_", "use_", "clk_", "opn_", "see_", "win_", "beg_", ""};
  return prefixes;
}

template <class T>
const T& Pick(Random& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Where a value stands: in an object under a key, or in a list at an index. The root has no parent.
struct Spot {
  Json* value;
  Json* parent;
  std::size_t index;
};

void Collect(Json& value, Json* parent, std::size_t index, std::vector<Spot>& spots) {
  spots.push_back({&value, parent, index});
  std::size_t child = 0;
  if (value.is_object()) {
    for (auto& member : value.get_ref<Json::object_t&>()) Collect(member.second, &value, child++, spots);
  } else if (value.is_array()) {
    for (Json& element : value) Collect(element, &value, child++, spots);
  }
}

Json::object_t& Members(Json& object) { return object.get_ref<Json::object_t&>(); }

// The members as the list that they are, to which a key can be added a second time.
Json::object_t::Container& MemberList(Json& object) { return Members(object); }

void DropMember(Json& object, std::size_t index) {
  Members(object).erase(Members(object).begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::string> KeysIn(const std::vector<Spot>& spots) {
  std::vector<std::string> keys;
  for (const Spot& spot : spots) {
    if (spot.parent && spot.parent->is_object()) keys.push_back(MemberList(*spot.parent)[spot.index].first);
  }
  return keys;
}

std::string NewName(Random& random, const std::vector<std::string>& keys) {
  std::string name = keys.empty() ? "x" : Pick(random, keys);
  switch (random() % 3) {
    case 0:
      return Pick(random, EventPrefixes()) + name;
    case 1:
      return name + "_" + std::to_string(random() % 10);
    default:
      if (!name.empty()) name[random() % name.size()] ^= 1 + random() % 31;
      return name;
  }
}

// Mostly of what was there, so that the game takes the record and has to live with it.
Json Huge(Random& random, const Json& value) {
  if (value.is_string() || random() % 8 == 0) return std::string(kHugeCount, 'x');
  const bool like_its_own = value.is_array() && !value.empty() && random() % 4 != 0;
  return Json(kHugeCount, like_its_own ? value.front() : Pick(random, OddValues()));
}

Json Deep(Random& random, Json inner) {
  const bool lists = random() % 2;
  for (int level = 0; level < kDeepNesting; ++level)
    inner = lists ? Json::array({inner}) : Json{{"k", inner}};
  return inner;
}

bool SameKind(const Json& a, const Json& b) {
  return a.type() == b.type() || (a.is_number() && b.is_number());
}

// Another value from the record, mostly of the same kind as `like`: a wrong type sets the whole record aside,
// and the game is to be tried with records that it takes, too.
const Json& ValueLike(Random& random, const std::vector<Spot>& spots, const Json& like, bool keep_kind) {
  std::vector<const Json*> alike;
  for (const Spot& spot : spots) {
    if (!keep_kind || SameKind(*spot.value, like)) alike.push_back(spot.value);
  }
  return *Pick(random, alike);
}

Json OddOfItsKind(Random& random, const std::vector<Spot>& spots, const Json& value) {
  if (value.is_number()) return random() % 4 ? Pick(random, OddNumbers()) : Json(-value.get<double>() * 1e6);
  if (value.is_boolean()) return Pick(random, std::vector<Json>{true, false, 0, 1, 2, -1, 0.5});
  if (value.is_string()) {
    if (random() % 2) return ValueLike(random, spots, value, true);
    return Pick(random, std::vector<Json>{"", "x", "rm_crater", "zz_plane", "rm_nowhere", "../profiles",
                                          "level2", "menu", "scr", "custom", "get_elf", "Zo\xc3\xab"});
  }
  if (value.is_array() && !value.empty()) {
    Json list = value;
    list.push_back(Json(value[random() % value.size()]));
    if (random() % 2) list.erase(random() % list.size());
    return list;
  }
  return random() % 2 ? Json(value.type()) : value;
}

void Edit(Json& record, Random& random) {
  std::vector<Spot> spots;
  Collect(record, nullptr, 0, spots);
  const Spot spot = Pick(random, spots);
  Json& value = *spot.value;
  const bool keep_kind = random() % 4 != 0;
  switch (random() % 8) {
    case 0:  // Numbers out of range, another type, another text.
      value = keep_kind ? OddOfItsKind(random, spots, value) : Pick(random, OddValues());
      break;
    case 1:  // A value from elsewhere in the record.
      value = Json(ValueLike(random, spots, value, keep_kind));
      break;
    case 2:  // A key or an element dropped.
      if (spot.parent && spot.parent->is_object()) {
        DropMember(*spot.parent, spot.index);
      } else if (spot.parent) {
        spot.parent->erase(spot.index);
      }
      break;
    case 3:  // A key given twice, the second time with another value.
      if (spot.parent && spot.parent->is_object()) {
        const std::string key = MemberList(*spot.parent)[spot.index].first;
        MemberList(*spot.parent)
            .emplace_back(key, keep_kind ? OddOfItsKind(random, spots, value) : Pick(random, OddValues()));
      }
      break;
    case 4:  // An unknown key, such as an event that the chapter does not have, with a sibling's value.
      if (spot.parent && spot.parent->is_object()) {
        Json copy = keep_kind ? value : Json(*Pick(random, spots).value);
        MemberList(*spot.parent).emplace_back(NewName(random, KeysIn(spots)), std::move(copy));
      }
      break;
    case 5:  // A known key where it does not belong, or a key renamed.
      if (spot.parent && spot.parent->is_object()) {
        const std::vector<std::string> keys = KeysIn(spots);
        Json moved = std::move(value);
        DropMember(*spot.parent, spot.index);
        MemberList(*spot.parent)
            .emplace_back(random() % 2 ? Pick(random, keys) : NewName(random, keys), std::move(moved));
      }
      break;
    case 6:
      value = Huge(random, value);
      break;
    default:
      value = keep_kind ? OddOfItsKind(random, spots, value) : Deep(random, std::move(value));
      break;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  Random random(seed);
  Json original = Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (!original.is_object()) original = Json{{"progress", Json::object()}};

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Json record = original;
    for (int edits = 1 + static_cast<int>(random() % kMaxEdits); edits > 0; --edits) Edit(record, random);
    const std::string text = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > max_size) continue;
    std::ranges::copy(text, data);
    return text.size();
  }
  return size;
}
