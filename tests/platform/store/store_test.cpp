/*
 * Checks what the profile store and the settings leave on disk, above all when files are damaged,
 * writes fail or something else stands at a path they use. The fixture runs a Host on a temporary
 * data folder, and `Restart` replaces it, so that later answers come from the files and not from
 * memory. Tests make profiles with `Add`, change files behind the store's back with `dir.Write`,
 * and compare answers, file contents and the log. Failing writes come from handles that end the
 * fault when they are destroyed.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/host.h"
#include "support/disk_faults.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = StoredText::Outcome;

class StoreTest : public testing::Test {
 protected:
  StoreTest() { Restart(); }

  // The old Host must be gone first, since a second one on the same folder throws. `log` is not
  // cleared, so it gathers the lines of every Host in the test.
  void Restart() {
    host.reset();
    host.emplace(HostOptions{.data_dir = dir.path(), .log = [this](std::string_view line) { log += line; }});
  }
  // Asks `host` anew each time, because a reference kept across `Restart` would be dead.
  ProfileStore& profiles() { return host->profiles; }
  // Leaves the new profile active, so a test can store to it straight away. A failed ASSERT
  // returns from this helper alone, and the test itself runs on.
  void Add(const std::string& name, const std::string& record) {
    ASSERT_TRUE(profiles().CreateProfile(name));
    profiles().SelectProfile(name);
    ASSERT_TRUE(profiles().StoreProfiles(record));
  }

  TempDir dir;
  std::string log;
  std::optional<Host> host;
};

TEST_F(StoreTest, ProfilesKeepTheirOrderAndTheirOwnRecords) {
  Add("Zoe", R"({"n":1})");
  // Used as a path, this name would lead out of the folder. Records are filed by number, as in
  // `profile-1.json`, so it is mere text.
  Add("../x", R"({"n":2})");
  profiles().CreateProfile("Аня");
  profiles().SelectProfile("Аня");
  // Stores the list without a record, which is why `Аня` is known after the restart but reads as
  // never stored.
  profiles().StoreProfileList();
  Restart();

  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Zoe", "../x", "Аня"));
  EXPECT_EQ(profiles().ActiveProfileName(), "Аня");
  EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kNeverStored);
  profiles().SelectProfile("../x");
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":2})");

  // The active profile is removed, so another takes its place: the next read gives Zoe's record.
  profiles().RemoveProfile("../x");
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":1})");
  // A new profile under the old name must not inherit the removed one's record.
  profiles().CreateProfile("../x");
  profiles().SelectProfile("../x");
  EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kNeverStored);
}

TEST_F(StoreTest, StatusesAndBadNamesMakeNoProfile) {
  profiles().SelectProfile(NoProfilesStatus);
  // With a status in place of a profile there is nothing to store, which counts as success and
  // makes no file.
  EXPECT_TRUE(profiles().StoreProfiles("{}"));
  EXPECT_EQ(profiles().ActiveProfileName(), NoProfilesStatus);
  EXPECT_TRUE(fs::is_empty(dir.path()));

  Add("Zoe", "{}");
  // Refused are both statuses, the empty name, a name already taken, and a lone byte that begins a
  // two-byte UTF-8 character.
  for (const std::string_view name : {NoProfilesStatus, ProfileListDamagedStatus, {}, {"Zoe"}, {"\xD0"}}) {
    EXPECT_FALSE(profiles().CreateProfile(name)) << name;
  }
}

TEST_F(StoreTest, AnUnreadableRecordIsSetAside) {
  Add("Zoe", "{}");
  // In turn: cut off, empty, binary, a list where an object belongs, nested far too deep, and over
  // 5 MiB long. The explicit length of 10 keeps the bytes after the NUL, where a plain C string
  // would end.
  const std::string damages[] = {
      R"({"gamemode":)",
      "",
      std::string("\xFF\0\x13garbage", 10),
      "[1]",
      R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
      R"({"a":")" + std::string(5 << 20, 'x') + R"("})",
  };
  int number = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(++number);
    dir.Write("profile-1.json", damage);
    EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kFailed);
    EXPECT_TRUE(profiles().StoreProfiles("{}"));
    // Earlier copies keep their names, so the number rises with each round. EXPECT_EQ would print
    // both texts on failure, one of them over 5 MiB.
    EXPECT_TRUE(dir.Read("profile-1.json.damaged-" + std::to_string(number)) == damage);
  }
}

TEST_F(StoreTest, WhatAReadWouldSetAsideIsNeverWritten) {
  Add("Zoe", R"({"n":1})");
  // The first is longer than the 4 MiB that a read accepts; the second is nested 40 deep, where 32
  // is the most.
  const std::string refused[] = {
      R"({"a":")" + std::string(5 << 20, 'x') + R"("})",
      R"({"a":)" + std::string(40, '[') + std::string(40, ']') + "}",
  };
  for (const std::string& record : refused) {
    EXPECT_FALSE(profiles().StoreProfiles(record));
    EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":1})");
    // The refused record is still the current one in memory, and reads return it until the restart
    // below.
    EXPECT_TRUE(profiles().ReadActiveProfile().text == record);
  }
  EXPECT_THAT(log, HasSubstr("Cannot write " + dir / "profile-1.json: it is too large"));
  EXPECT_THAT(log, HasSubstr("Cannot write " + dir / "profile-1.json: it is malformed"));
  Restart();
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":1})");
}

// A record that its writer made is not read back before it is written, so what its nesting tells must be
// what a read of the text would.
TEST_F(StoreTest, AMadeTextIsRefusedExactlyWhenAReadWouldRefuseIt) {
  // Lists within the member "a", around a value at the end; the nesting is that of the deepest value.
  const auto nested = [](int lists, const std::string& innermost) {
    return R"({"a":)" + std::string(lists, '[') + innermost + std::string(lists, ']') + "}";
  };
  // Nesting counts the lists and objects around the deepest value: 31 lists and the object around
  // `1` make 32. So do 32 lists around nothing, as the innermost list is then itself the deepest
  // value. 32 passes and 33 does not. Eight bytes surround the x's, so the long texts are exactly
  // 4 MiB and one byte more.
  const std::pair<std::string, int> made[] = {
      {nested(31, "1"), 32},
      {nested(32, "1"), 33},
      {nested(32, ""), 32},
      {nested(33, ""), 33},
      {nested(30, R"({"b":1})"), 32},
      {nested(31, R"({"b":1})"), 33},
      {nested(31, "{}"), 32},
      {"[1]", 1},
      {R"({"a":")" + std::string((4 << 20) - 8, 'x') + R"("})", 1},
      {R"({"a":")" + std::string((4 << 20) - 7, 'x') + R"("})", 1},
  };
  std::set<std::optional<std::string>> flaws;
  for (const auto& [text, nesting] : made) {
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_EQ(JsonText::Made(text, nesting).flaw, JsonText(text).flaw);
    flaws.insert(JsonText(text).flaw);
  }
  // The comparison above would also hold if every text were accepted, so all three outcomes must
  // have occurred; no flaw counts as one.
  EXPECT_EQ(flaws.size(), 3) << "accepted, too large and malformed";

  Add("Zoe", R"({"n":1})");
  EXPECT_FALSE(profiles().StoreProfiles(JsonText::Made(nested(32, "1"), 33)));
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":1})");
  EXPECT_TRUE(profiles().StoreProfiles(JsonText::Made(nested(31, "1"), 32)));
  EXPECT_EQ(dir.Read("profile-1.json"), nested(31, "1"));
}

// A level switch stores the record and reads it straight back; the same record is often stored twice.
TEST_F(StoreTest, ARecordThatTheFileHoldsIsNotWrittenAgainUnlessTheFileChanged) {
  Add("Zoe", R"({"n":1})");
  // A write makes a temporary file that takes the old one's place, and so gives a new inode. The
  // contents could not show this, since the record is the same.
  const auto inode = [this] {
    struct stat status {};
    return stat((dir / "profile-1.json").c_str(), &status) == 0 ? status.st_ino : 0;
  };
  const ino_t first = inode();
  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":1})"));
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":1})");
  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":1})"));
  EXPECT_EQ(inode(), first);

  // Changed behind the store's back, by hand or by anything else, the file is written again.
  for (const char* other : {R"({"n":2})", R"({"n":1} )", R"({"n")"}) {
    SCOPED_TRACE(other);
    dir.Write("profile-1.json", other);
    // The record equals the last one stored, so memory alone would call this write needless; the
    // file must be looked at too. Even one added space, as in the second text, counts as a change.
    EXPECT_TRUE(profiles().StoreProfiles(R"({"n":1})"));
    EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":1})");
  }
  dir.Write("profile-1.json", R"({"n")");
  // This time a read meets the cut-off text first. The store after it must keep the damage under
  // another name and still write the record.
  EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kFailed);
  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":1})"));
  EXPECT_EQ(dir.Read("profile-1.json.damaged-1"), R"({"n")");
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":1})");
}

// The game reads its files as it starts, so a large one must not take long to look at.
TEST_F(StoreTest, AFileOfManySmallPartsIsReadQuickly) {
  constexpr auto kPatience = std::chrono::seconds(10);  // Many times what it takes.
  Add("Zoe", "{}");
  // Grows by three bytes a round and ends a few bytes below 4 MiB, with about 1.4 million empty
  // objects.
  std::string record = R"({"a":[{})";
  while (record.size() < (4 << 20) - 8) record += ",{}";
  record += "]}";
  dir.Write("profile-1.json", record);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kRead);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
}

TEST_F(StoreTest, ADamagedListIsSetAsideAndRebuiltFromTheRecords) {
  Add("Zoe", R"({"n":1})");
  // The last two test the range of a number: 4294967297 is 2^32 + 1 and would pass for 1 if cut to
  // 32 bits, and 2147483648 is one more than a 32-bit int holds.
  for (const char* list : {"{", R"({"profiles":3})", R"({"profiles":[{"name":"a","number":"../b"}]})",
                           R"({"profiles":[{"name":"a","number":1},{"name":"b","number":1}]})",
                           R"({"profiles":[{"name":"a","number":4294967297}]})",
                           R"({"profiles":[{"name":"a","number":2147483648}]})"}) {
    SCOPED_TRACE(list);
    dir.Write("profiles.json", list);
    Restart();
    // Names stand only in the list, so once that is lost, Zoe comes back under the number of her
    // record.
    EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Player 1"));
    EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":1})");
  }
  EXPECT_EQ(dir.Read("profiles.json.damaged-6"), R"({"profiles":[{"name":"a","number":2147483648}]})");
}

// Records in the order of their numbers, the one written last active; one that does not read is set aside,
// and what is no record is left alone.
TEST_F(StoreTest, ARebuiltListHasEveryRecordThatReads) {
  // `05` has a leading zero, and 6 and 7 have endings after `.json`, so these three are not
  // records. `profile-2.json` is one by name but does not parse.
  const std::map<std::string, std::string> files{
      {"profile-1.json", R"({"n":1})"},    {"profile-2.json", "{"},
      {"profile-10.json", R"({"n":10})"},  {"profile-4.json", R"({"n":4})"},
      {"profile-05.json", R"({"n":5})"},   {"profile-6.json.damaged-1", R"({"n":6})"},
      {"profile-7.json.tmp", R"({"n":7})"}};
  for (const auto& [file, text] : files) dir.Write(file, text);
  // The loop writes the files within moments of each other; an hour ahead makes 4 plainly the
  // latest.
  fs::last_write_time(dir / "profile-4.json", fs::file_time_type::clock::now() + std::chrono::hours(1));
  dir.Write("profiles.json", "");
  Restart();
  // By number, 10 comes after 4; sorted as text, `profile-10.json` would come first.
  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Player 1", "Player 4", "Player 10"));
  EXPECT_EQ(profiles().ActiveProfileName(), "Player 4");
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":4})");
  EXPECT_EQ(dir.Read("profile-2.json.damaged-1"), "{");
  for (const char* kept : {"profile-05.json", "profile-6.json.damaged-1", "profile-7.json.tmp"})
    EXPECT_EQ(dir.Read(kept), files.at(kept)) << kept;

  Restart();
  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Player 1", "Player 4", "Player 10"));
  EXPECT_TRUE(fs::exists(dir / "profiles.json.damaged-1"));
  // A second damaged copy would mean that the rebuilt list had not been saved and the empty file
  // was met again.
  EXPECT_FALSE(fs::exists(dir / "profiles.json.damaged-2"));
  EXPECT_TRUE(profiles().CreateProfile("Zoe"));
  profiles().SelectProfile("Zoe");
  EXPECT_TRUE(profiles().StoreProfiles("{}"));
  // Number 2 became free when its damaged record was set aside, and the new profile takes it.
  EXPECT_EQ(dir.Read("profile-2.json"), "{}");
}

// With no record that reads, the list stays damaged, and the game says so.
TEST_F(StoreTest, ADamagedListWithoutRecordsIsReported) {
  dir.Write("profile-1.json", "[]");
  dir.Write("profiles.json", "{");
  Restart();
  EXPECT_EQ(profiles().ActiveProfileName(), ProfileListDamagedStatus);
  EXPECT_TRUE(profiles().ListProfiles().empty());
  EXPECT_EQ(dir.Read("profile-1.json.damaged-1"), "[]");
}

TEST_F(StoreTest, AFailedWriteIsReportedAndPlayGoesOn) {
  Add("Zoe", R"({"n":1})");
  {
    // The record takes seven bytes, more than the limit of 4 lets through while this object lives.
    const FileSizeLimit full_disk(4);
    EXPECT_FALSE(profiles().StoreProfiles(R"({"n":2})"));
  }
  EXPECT_THAT(log, HasSubstr("File too large"));
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":1})");
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":2})");

  Add("Ann", "{}");
  // Zoe's record, which had failed to reach the disk, is written while Ann is being added, without
  // a store of its own.
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":2})");
}

// A way for writes to fail, undone when the handle goes.
struct WriteFault {
  const char* name;
  const char* error;               // As the log gives it.
  std::vector<std::string> files;  // Those whose writes fail.
  // Starts the fault and returns what ends it. A `shared_ptr<void>` can hold either kind of handle
  // and still runs the right destructor.
  std::function<std::shared_ptr<void>(const TempDir&)> cause;
};

// Also the full contents of the folder once one profile and the settings are stored, which the
// last check of `FailedWrite` relies on.
const std::vector<std::string> kAll{"profile-1.json", "profiles.json", "settings.json"};

const WriteFault kWriteFaults[] = {
    {"FileSizeLimit", "File too large", kAll,
     [](const TempDir&) { return std::make_shared<FileSizeLimit>(4); }},
    {"ReadOnlyFolder", "Permission denied", kAll,
     [](const TempDir& dir) { return std::make_shared<FolderMode>(dir.path(), 0555); }},
};

void PrintTo(const WriteFault& fault, std::ostream* out) { *out << fault.name; }

// StoreTest already derives from `testing::Test`, so the parameter comes through the interface;
// `TestWithParam` would add a second `Test` base.
class FailedWrite : public StoreTest, public testing::WithParamInterface<WriteFault> {};

TEST_P(FailedWrite, LeavesTheOldFilesWholeAndTheNewRecordInMemory) {
  const WriteFault& fault = GetParam();
  Add("Zoe", R"({"n":1})");
  // Puts a `settings.json` on disk before the fault, so that there is an old file to compare with.
  ASSERT_TRUE(host->StoreSettings());
  std::map<std::string, std::string> before;
  for (const std::string& file : kAll) before[file] = dir.Read(file);

  std::shared_ptr<void> cause = fault.cause(dir);
  profiles().CreateProfile("Ann");
  // Ann is created but not selected, so this record and the next are Zoe's.
  EXPECT_FALSE(profiles().StoreProfiles(R"({"n":2})"));
  host->sound.SetChannelGain(SoundCategory::voice, 0.25);
  EXPECT_EQ(host->StoreSettings(), !std::ranges::count(fault.files, "settings.json"));
  EXPECT_THAT(log, HasSubstr("Cannot write"));
  EXPECT_THAT(log, HasSubstr(fault.error));
  for (const std::string& file : fault.files) EXPECT_EQ(dir.Read(file), before[file]) << file;
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":2})");
  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Zoe", "Ann"));

  cause.reset();
  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":3})"));
  EXPECT_TRUE(host->StoreSettings());
  Restart();
  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Zoe", "Ann"));
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":3})");
  EXPECT_EQ(host->sound.GetChannelGain(SoundCategory::voice), 0.25);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path().filename());
  // Nothing but the three files may be there: a failed write leaves no temporary file behind.
  EXPECT_THAT(files, testing::UnorderedElementsAreArray(kAll));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedWrite, testing::ValuesIn(kWriteFaults),
                         [](const testing::TestParamInfo<WriteFault>& info) { return info.param.name; });

// A link left where a write makes its temporary file, or a second name of a file elsewhere, must not lead
// the write out of the folder.
TEST_F(StoreTest, AWriteNeverGoesThroughWhatStandsAtItsTemporaryPath) {
  Add("Zoe", R"({"n":1})");
  dir.Write("elsewhere/mine", "mine");
  const std::string mine = dir / "elsewhere/mine";
  fs::create_symlink(mine, dir / "profile-1.json.tmp");
  // A hard link looks like any regular file, yet writing into it would change `mine`, since both
  // names share one inode.
  fs::create_hard_link(mine, dir / "profiles.json.tmp");
  fs::create_symlink(dir / "elsewhere/new", dir / "settings.json.tmp");

  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":2})"));
  profiles().CreateProfile("Ann");
  EXPECT_TRUE(profiles().StoreProfileList());
  EXPECT_TRUE(host->StoreSettings());
  EXPECT_EQ(dir.Read("elsewhere/mine"), "mine");
  EXPECT_FALSE(fs::exists(dir / "elsewhere/new"));
  for (const std::string& file : kAll) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / file))) << file;
    // Without `symlink_status`, `exists` would follow a dangling link and call it absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / (file + ".tmp")))) << file;
  }
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":2})");
}

// A folder at the temporary path cannot be removed; it is not the game's to empty, and the save goes on
// beside it.
TEST_F(StoreTest, WhateverStandsAtTheTemporaryPathDoesNotStopTheSave) {
  Add("Zoe", R"({"n":1})");
  dir.Write("profile-1.json.tmp/kept", "kept");
  // The next temporary name is taken as well, so the save has to find yet another.
  fs::create_directory(dir / "profile-1.json.tmp-1");
  fs::create_directory(dir / "profiles.json.tmp");
  dir.Write("settings.json.tmp", "left by a crash");

  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":2})"));
  profiles().CreateProfile("Ann");
  EXPECT_TRUE(profiles().StoreProfileList());
  EXPECT_TRUE(host->StoreSettings());
  Restart();
  EXPECT_THAT(profiles().ListProfiles(), ElementsAre("Zoe", "Ann"));
  EXPECT_EQ(profiles().ReadActiveProfile().text, R"({"n":2})");
  EXPECT_EQ(dir.Read("profile-1.json.tmp/kept"), "kept");
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) files.insert(entry.path().filename());
  // The folders stay as they were, while the leftover file `settings.json.tmp` is gone.
  EXPECT_THAT(files, testing::UnorderedElementsAre("profile-1.json", "profiles.json", "settings.json",
                                                   "profile-1.json.tmp", "profile-1.json.tmp-1",
                                                   "profiles.json.tmp"));
}

// Such as a folder that may not be searched, or a network drive that is gone for a while.
TEST_F(StoreTest, AFileThatCannotBeLookedAtIsNeitherNewNorOverwritten) {
  Add("Zoe", R"({"n":1})");
  {
    // Mode 0600 lacks the search bit, without which no file in the folder can be reached by its
    // path.
    const FolderMode unsearchable(dir.path(), 0600);
    // The answer must not be `kNeverStored`, which would pass the record off as new.
    EXPECT_EQ(profiles().ReadActiveProfile().outcome, Outcome::kFailed);
    EXPECT_FALSE(profiles().StoreProfiles(R"({"n":2})"));
  }
  EXPECT_TRUE(profiles().StoreProfiles(R"({"n":3})"));
  // The failed read counts even after the folder is back: the old record is kept aside, not
  // overwritten.
  EXPECT_EQ(dir.Read("profile-1.json.damaged-1"), R"({"n":1})");
  EXPECT_EQ(dir.Read("profile-1.json"), R"({"n":3})");
}

// The fixture's own Host already holds this folder.
TEST_F(StoreTest, ASecondCopyIsRefused) { EXPECT_THROW(Host({.data_dir = dir.path()}), std::runtime_error); }

TEST_F(StoreTest, SettingsReadBackExactlyAndBadOnesAsDefaults) {
  // 37/220 has no finite decimal form, so it comes back equal only if enough digits are written to
  // restore the same double.
  host->sound.SetChannelGain(SoundCategory::voice, 37.0 / 220);
  host->display.ApplyWideLayout(false);
  host->StoreSettings();
  Restart();
  EXPECT_EQ(host->sound.GetChannelGain(SoundCategory::voice), 37.0 / 220);
  EXPECT_EQ(host->display.LayoutWidth(), kFieldWidth);

  // `gamma` is out of range and `wide_layout` is no boolean, so both fall back to their defaults.
  // The good `low_effects` beside them still counts.
  dir.Write("settings.json", R"({"gamma":40,"wide_layout":"no","low_effects":true})");
  Restart();
  EXPECT_EQ(host->display.QueryGamma(), 1);
  EXPECT_TRUE(host->display.QueryWideLayout());
  EXPECT_TRUE(host->display.QueryLowEffects());
}

}  // namespace
}  // namespace qm
