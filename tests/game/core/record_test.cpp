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
  const auto again = Read(json).Set(SetId::std).Find("win_motorbike")->fields.Record("state");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Int("index", 1, 5), 3);
  EXPECT_EQ(again->Ints("array", 0, 5, 5), (std::vector<int>{5, 4, 0, 0, 0}));

  // A record in a record is no shape of ours: it is dropped, so that however deep a save nests them, reading
  // it goes no deeper.
  Json nested = Json::object();
  for (int depth = 0; depth < 3; ++depth) nested = Json{{"deeper", std::move(nested)}};
  Json deep = json;
  deep["progress"]["std"]["win_motorbike"]["state"]["deeper"] = std::move(nested);
  const auto kept = Read(deep).Set(SetId::std).Find("win_motorbike")->fields.Record("state");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->values().size(), 2);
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
