// The saved record as JSON: the shapes that it is written in, and the older shapes that it still reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
