// The saved record as JSON: the shapes that it is written in, and the older shapes that it still reads.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/shared/names.h"
#include "game/shared/profile_data.h"

namespace qm {
namespace {

using Json = nlohmann::json;

Json Written(const ProfileData& record) { return Json::parse(ToJson(record)); }

ProfileData Read(const Json& json) { return ParseProfileData(json.dump()).value(); }

TEST(Record, APuzzleThatWasShownKeepsItsSkipChargeAlsoWhenItIsFull) {
  ProfileData record;
  record.Set(SetId::std).entries["win_escape"].skiptimer = 0;
  record.Set(SetId::std).entries["get_pen"];
  const Json json = Written(record);
  const Json& set = json.at("progress").at("std");
  EXPECT_EQ(set.at("win_escape").value("skiptimer", -1.0), 0);
  EXPECT_FALSE(set.at("get_pen").contains("skiptimer"));
  EXPECT_FALSE(set.at("get_pen").contains("puzzletimer"));

  const ProfileData again = Read(json);
  EXPECT_EQ(again.Set(SetId::std).Find("win_escape")->skiptimer, 0);
  EXPECT_FALSE(again.Set(SetId::std).Find("get_pen")->skiptimer);
}

TEST(Record, APuzzlesListsOfFlagsAreReadBackAsTheyWereWritten) {
  ProfileData record;
  Fields& fields = record.Set(SetId::std).entries["win_climbdown"].fields;
  fields.Set("items", Fields::FlagRows{{true, false, false}, {false, false}, {true, true, true}});
  fields.Set("win", std::vector<bool>{true, false, false});
  fields.Set("state", std::vector<int>{});
  EXPECT_EQ(Read(Written(record)).Set(SetId::std).Find("win_climbdown")->fields.values(), fields.values());
}

TEST(Record, APuzzlesStateOfSeveralPartsIsKeptAsOneRecord) {
  ProfileData record;
  Fields state;
  state.Set("index", 3);
  state.Set("array", std::vector<int>{5, 4, 0, 0, 0});
  Fields& fields = record.Set(SetId::std).entries["win_motorbike"].fields;
  fields.Set("state", state);
  const Json json = Written(record);
  EXPECT_EQ(json.at("progress").at("std").at("win_motorbike").at("state"),
            Json({{"index", 3}, {"array", {5, 4, 0, 0, 0}}}));
  const ProfileData read = Read(json);
  const Fields* again = read.Set(SetId::std).Find("win_motorbike")->fields.Record("state");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Int("index", 1, 5), 3);
  EXPECT_EQ(again->Ints("array", 0, 5, 5), (std::vector<int>{5, 4, 0, 0, 0}));
}

TEST(Record, APuzzlesRecordOfSeveralPartsIsWrittenAsOneObjectAndReadBack) {
  ProfileData record;
  Fields& fields = record.Set(SetId::std).entries["win_behindglass"].fields;
  fields.Record("state").Set("item", 4);
  fields.Record("state").Record("lamps").Set("on", std::vector<bool>{true, false});
  const Json json = Written(record);
  EXPECT_EQ(json.at("progress").at("std").at("win_behindglass").at("state"),
            Json::parse(R"({"item": 4, "lamps": {"on": [true, false]}})"));

  const ProfileData read = Read(json);
  const Fields& again = read.Set(SetId::std).Find("win_behindglass")->fields;
  EXPECT_EQ(again, fields);
  ASSERT_NE(again.Record("state"), nullptr);
  EXPECT_EQ(again.Record("state")->Int("item", 1, 9), 4);
  EXPECT_EQ(again.Record("item"), nullptr);

  // A record nested on and on is cut off, so that a doctored save cannot run the reader out of stack.
  std::string text = Written(ProfileData()).dump();
  constexpr int kLevels = 100000;
  std::string deep = "\"win_behindglass\": {\"state\": ";
  for (int level = 0; level < kLevels; ++level) deep += "{\"in\": ";
  deep += "1" + std::string(kLevels, '}') + "}, ";
  text.insert(text.find("\"std\":{") + std::size("\"std\":{") - 1, deep);
  const std::optional<ProfileData> doctored = ParseProfileData(text);
  ASSERT_TRUE(doctored.has_value());
  int depth = 0;
  for (const Fields* record = doctored->Set(SetId::std).Find("win_behindglass")->fields.Record("state");
       record; record = record->Record("in"))
    ++depth;
  EXPECT_LE(depth, 5);
}

// The record is written without building its JSON value, so it must come out as the JSON library writes a
// value: a text that the library reads and writes again unchanged.
TEST(Record, IsWrittenAsTheJsonLibraryWritesItsValue) {
  ProfileData record;
  record.project = {"say \"hi\"\\ \t\x01 Аня \xFF\xC3", "1/2"};
  record.task_current = "";
  record.bbt = {{"b", 2}, {"a", -3}, {"\x7F", 1}, {"B", 0}};
  ProgressEntry& entry = record.Set(SetId::ext).entries["win_tracingext"];
  entry.start = true;
  entry.found = {{"t", "o"}, {"t2", ""}};
  entry.unmark["x"].done = true;
  entry.skiptimer = 0.25;
  entry.time_passing = 1e15;
  for (const double number : {0.1, -0.0, 1e300, 1e15 - 1, -2.5e-7, std::nan(""), HUGE_VAL, 3.0}) {
    entry.fields.Set(Cat("n", entry.fields.values().size()), number);
  }
  entry.fields.Set("done", true);  // A place's field of the name of an entry's own key comes last.
  entry.fields.Set("texts", std::vector<std::string>{"", "é", "\n"});
  entry.fields.Set("none", std::vector<int>{});
  entry.fields.Set("rows", Fields::Rows{{1, -2}, {}});
  entry.fields.Set("flags", Fields::FlagRows{{true}, {}});
  entry.fields.Set("groups", Fields::TextRows{{"a"}, {}});
  entry.fields.Record("inner").Record("deeper").Set("k", "v");
  entry.fields.Record("empty");
  record.Set(SetId::scr).mysteryroom.emplace().state = {"mg_escape_scr"};
  record.see_tutorial.emplace().shown = {3, 1};

  const std::string text = ToJson(record);
  EXPECT_EQ(Json::parse(text).dump(-1, ' ', false, Json::error_handler_t::replace), text);
  EXPECT_EQ(Json::parse(text)["progress"]["ext"]["win_tracingext"]["done"], true);
  EXPECT_EQ(ToJson(ProfileData()), Json::parse(ToJson(ProfileData())).dump());
  EXPECT_FALSE(RecordToStore(record).flaw);
}

// Nor is it read back before it is stored, so its nesting must be counted as a read would count it.
TEST(Record, ARecordNestedTooDeeplyForAReadIsRefusedAsItIsMade) {
  int refused = 0;
  for (int records = 26; records <= 31; ++records) {
    SCOPED_TRACE(records);
    ProfileData record;
    Fields* fields = &record.Set(SetId::std).entries["win_behindglass"].fields;
    for (int level = 0; level < records; ++level) fields = &fields->Record("in");
    fields->Set("state", 1);
    const JsonText made = RecordToStore(record);
    EXPECT_EQ(made.flaw, JsonText(made.text).flaw);
    refused += made.flaw.has_value();
  }
  EXPECT_EQ(refused, 3);
}

// A writer that keeps the entries that it wrote writes what RecordToStore writes, from one record to the
// next, and counts the nesting of an entry that it took as it was.
TEST(Record, AWriterThatKeepsItsEntriesWritesWhatTheStoreWrites) {
  ProfileData record;
  RecordWriter writer;
  const auto same = [&](const char* what) {
    const JsonText kept = writer.Write(record);
    const JsonText made = RecordToStore(record);
    EXPECT_EQ(kept.text, made.text) << what;
    EXPECT_EQ(kept.flaw, made.flaw) << what;
  };
  NameMap<ProgressEntry>& story = record.Set(SetId::std).entries;
  story["get_pen"].done = true;
  story["win_escape"].fields.Set("state", std::vector<int>{1, 2});
  same("a record never written");
  same("the same again");
  story["get_pen"].start = true;
  same("a flag");
  story["win_escape"].fields.Set("state", std::vector<int>{1, 3});
  same("a field");
  story["win_escape"].skiptimer = 0.25;
  same("a timer");
  record.Set(SetId::ext).entries["get_pen"].done = true;
  same("the same event in two sets");
  story["use_pass"].unmark["task"].done = true;
  same("a new entry");
  story["use_pass"].found.push_back({"task", "object"});
  same("a found object");
  story.erase("get_pen");
  same("an entry gone");
  Fields* deep = &story["win_behindglass"].fields;
  for (int level = 0; level < 31; ++level) deep = &deep->Record("in");
  deep->Set("state", 1);
  same("an entry nested too deeply");
  same("the same again, nested too deeply");
}

// A record read back after a store keeps the entries that it read before, if their text is as it was. What it
// gives must be what a whole read gives, whatever it read before, for the records that the game writes and
// for the texts that it leaves to the whole read.
TEST(Record, ARecordReadBackIsWhatAWholeReadGivesWhateverWasReadBefore) {
  const auto replace = [](std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
  };
  ProfileData record;
  record.Set(SetId::std).entries["get_pen"].done = true;
  record.Set(SetId::std).entries["win_escape"].skiptimer = 7;  // Read back as 1.
  record.Set(SetId::std).difficult["win_escape"] = "hard";
  // An empty list is read back as a list of numbers.
  record.Set(SetId::ext).entries["win_camp"].fields.Set("state", std::vector<std::string>{});
  record.Set(SetId::ext).entries["get_pen"].start = true;
  record.Set(SetId::scr).entries["win_escape_scr"].time_passing = 3;
  record.Set(SetId::scr).mysteryroom.emplace().state = {"win_escape_scr"};
  const std::string first = ToJson(record);

  record.Set(SetId::std).entries["get_pen"].start = true;
  record.Set(SetId::std).entries.erase("win_escape");
  record.Set(SetId::std).entries["use_pass"].found = {{"task", "object"}};
  record.Set(SetId::ext).entries["win_camp"].fields.Set("state", std::vector<std::string>{"a"});
  const std::string second = ToJson(record);

  const struct {
    const char* what;
    std::string text;
  } texts[] = {
      {"a record never read", first},
      {"the same again", first},
      // The texts that the game does not write, each after its entries are known.
      {"an entry twice", replace(first, R"("std":{)", R"("std":{"get_pen":{"done":0},)")},
      {"an entry twice, once with an escape",
       replace(first, R"("std":{)", R"("std":{"get\u005fpen":{"done":0},)")},
      {"a set twice", replace(first, R"("scr":{)", R"("ext":{},"scr":{)")},
      {"the progress twice", replace(first, R"("project":)", R"("progress":{},"project":)")},
      {"an entry of the wrong type", replace(first, R"("get_pen":{"done":1,"start":0})", R"("get_pen":2)")},
      {"a set of the wrong type", replace(first, R"("scr":{)", R"("scr":[],"old":{)")},
      {"no record", "[]"},
      {"entries changed, gone and new", second},
      {"the first again", first},
      {"spaced out", Json::parse(second).dump(2)},
      {"the second after all that", second},
  };
  RecordReader reader;
  for (const auto& [what, text] : texts) {
    const std::optional<ProfileData> whole = ParseProfileData(text);
    const std::optional<ProfileData> read = reader.ReadWritten(text);
    ASSERT_EQ(read.has_value(), whole.has_value()) << what;
    if (!whole) continue;
    EXPECT_EQ(ToJson(*read), ToJson(*whole)) << what;
    for (const SetId set : {SetId::std, SetId::ext, SetId::scr}) {
      ASSERT_EQ(read->Set(set).entries.size(), whole->Set(set).entries.size()) << what;
      for (const auto& [event, entry] : whole->Set(set).entries) {
        EXPECT_EQ(read->Set(set).Find(event)->fields, entry.fields) << what << ": " << event;
      }
    }
  }
}

TEST(Record, TheMysteryRoomKeepsItsPlaceInBothListsTogetherAlsoAfterAnOlderRecord) {
  Json older = Written(ProfileData());
  older["progress"]["scr"]["mysteryroom"] = {
      {"type", "ho"}, {"current_mg", 13}, {"current_ho", 2}, {"state", {"mg_escape_scr"}}};
  const Json expected = {{"type", "ho"}, {"current", {{"mg", 13}, {"ho", 2}}}, {"state", {"mg_escape_scr"}}};
  EXPECT_EQ(Written(Read(older))["progress"]["scr"]["mysteryroom"], expected);
  EXPECT_FALSE(Written(ProfileData())["progress"]["std"].contains("mysteryroom"));
}

}  // namespace
}  // namespace qm
