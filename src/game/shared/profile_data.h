// The saved record of one profile. A default-constructed ProfileData is a fresh record.
// A read replaces it whole: look entries up at each use and keep no reference into it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/fields.h"
#include "platform/store/data_folder.h"

namespace qm {

enum class LevelId { menu, level1, level2, level3, levelext, levelscr };
std::string_view ToString(LevelId level);
std::optional<LevelId> ParseLevelId(std::string_view name);

// The story, the bonus chapter and the replays each have their own progress.
enum class SetId { std, ext, scr };
std::string_view ToString(SetId set);
LevelId FirstChapter(SetId set);
// The set that a chapter records its progress in.
SetId SetOf(LevelId chapter);

enum class GameMode { casual, advanced, hardcore, custom };
std::string_view ToString(GameMode mode);

struct CustomMode {
  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  double hint_value = 60;  // Seconds of recharge.
  double skip_value = 60;
};

struct FindRecord {
  std::string task;
  std::string object;

  friend bool operator==(const FindRecord&, const FindRecord&) = default;
};

struct MarkedTask {
  bool done = false;  // It has been unmarked.

  friend bool operator==(const MarkedTask&, const MarkedTask&) = default;
};

struct ProgressEntry {
  bool done = false;
  bool start = false;

  // Hidden-object scenes.
  std::vector<FindRecord> found;
  NameMap<MarkedTask> unmark;  // The tasks that start marked.
  std::string choose;
  bool hint_clk = false;

  // Mini-games. A timer is the fraction of a recharge still to wait, from the puzzle's first showing on.
  std::optional<double> skiptimer;
  std::optional<double> puzzletimer;
  bool skip_clk = false;
  bool skippuzzle_clk = false;

  double time_passing = 0;  // Seconds spent in the scene or mini-game.
  Fields fields;

  friend bool operator==(const ProgressEntry&, const ProgressEntry&) = default;
};

struct Diary {
  std::vector<std::string> pages;
  int current = 0;
  int max = 0;
};

struct SetCommon {
  bool gamestart = false;
  bool gamewin = false;
  LevelId chapter = LevelId::level1;
  std::string currentroom;  // Empty when there is none.
  double hinttimer = 0;     // The fraction of a hint recharge still to wait.
  Diary diary;
};

// The replay selector's place.
struct MysteryRoomRecord {
  struct Current {
    int mg = 1;  // The entry shown in each list, from 1.
    int ho = 1;
  };

  std::string type = "mg";  // The list shown: "mg" or "ho".
  Current current;
  std::vector<std::string> state;  // The replays found won, each once.
};

struct ProgressSet {
  explicit ProgressSet(SetId id) { common.chapter = FirstChapter(id); }

  ProgressEntry* Find(std::string_view event);
  const ProgressEntry* Find(std::string_view event) const;
  bool IsDone(std::string_view event) const;

  SetCommon common;
  NameMap<ProgressEntry> entries;
  NameMap<std::string> difficult;                // The difficulty toggle's choice, by event.
  std::optional<MysteryRoomRecord> mysteryroom;  // Only in the set "scr", once the selector has been shown.
};

struct AchievementCounts {
  int get_collect = 0;
  int get_collect2 = 0;
  int get_morph_collect = 0;
  int win_mg = 0;
  int win_mg_one_min = 0;
  int win_ho = 0;
  int ho_3 = 0;
  std::vector<GameMode> hard_mode;  // The modes that the story has been played in.
};

struct AchievementsRecord {
  AchievementCounts count;
  NameMap<bool> done;  // By achievement name; absent is not earned.
};

inline constexpr int kPuzzlePieceCount = 33;

struct PuzzlePieces {
  struct Piece {
    bool done = false;
    bool is_used = false;  // Laid into its picture in the pieces room.
  };

  int count = 0;
  int current_page = 1;
  std::array<Piece, kPuzzlePieceCount> pieces;  // "get_collect2_obj_<n>" is at n - 1.
};

// Short names ("1_2") in the order taken.
struct TakenObjects {
  std::vector<std::string> objects_name;
  int objects_count = 0;
};

struct TutorialRecord {
  enum class Answer { skipall = -1, on = 0, no = 1 };

  bool start = false;
  bool done = false;
  Answer no = Answer::on;
  int currentpage = 1;
  std::vector<int> shown;  // Page numbers.
};

struct ProjectRecord {
  std::string name;
  std::string version;
};

struct ProfileData {
  ProgressSet& Set(SetId id) { return progress[static_cast<std::size_t>(id)]; }
  const ProgressSet& Set(SetId id) const { return progress[static_cast<std::size_t>(id)]; }
  ProgressSet& CurrentSet() { return Set(currentprogress); }
  const ProgressSet& CurrentSet() const { return Set(currentprogress); }

  // Whether the game mode gives a kind of help: Allows(&CustomMode::hint).
  bool Allows(bool CustomMode::*help) const;

  // Starts a set afresh. A reset that the player asks for keeps its `gamewin`.
  void ProgressReset(SetId id, bool keep_win);

  ProjectRecord project;
  GameMode gamemode = GameMode::casual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  SetId currentprogress = SetId::std;
  std::array<ProgressSet, 3> progress{ProgressSet(SetId::std), ProgressSet(SetId::ext),
                                      ProgressSet(SetId::scr)};
  int investigation = 1;

  AchievementsRecord achievements;
  PuzzlePieces collectibles2;
  TakenObjects collect;
  TakenObjects morph;

  std::optional<TutorialRecord> see_tutorial;
  NameMap<int> bbt;    // A remark's next variant, or its last when they come at random.
  int wrongapply = 0;  // The wrong-use remark shown last.
  std::optional<std::string> task_current;
  std::optional<int> strategy_guide_page;
  bool bonusunlock = false;  // The main menu's one-time notices have been shown.
  bool secretunlock = false;
};

// The record as the store writes it.
JsonText RecordToStore(const ProfileData& record);

// Writes records as RecordToStore does, and keeps the text of each progress entry that it wrote: from one
// store to the next most entries are as they were, and those are not written out again.
class RecordWriter {
 public:
  JsonText Write(const ProfileData& record);

  struct Written {
    ProgressEntry entry;
    std::string text;
    int nesting = 0;
  };

 private:
  NameMap<Written> known_;  // By event, of whichever set it was written last.
};
std::string ToJson(const ProfileData& record);
// Nothing for a text that is no record or has a field of the wrong type. Values are brought into range.
std::optional<ProfileData> ParseProfileData(std::string_view json);

// Reads back records that RecordToStore wrote, as ParseProfileData would, and keeps what it read of each
// progress entry: a record stored at a change of room is read again by the next level, and most of its
// entries are as they were, so those are taken from here and not read through again.
class RecordReader {
 public:
  // For a text that RecordToStore made; any other goes to ParseProfileData.
  std::optional<ProfileData> ReadWritten(std::string_view json);

 private:
  struct Known {
    std::string text;  // The entry's value as it stood in the record.
    ProgressEntry entry;
  };

  std::array<NameMap<Known>, 3> known_;  // By set, then by event.
};

}  // namespace qm
