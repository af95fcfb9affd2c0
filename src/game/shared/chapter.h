// The table of the running chapter: its places, its quest graph and what the hints point at.
#pragma once

#include <string>
#include <vector>

#include "game/shared/fields.h"

namespace qm {

struct QuestRow {
  std::string event;
  std::string room;  // Where the map counts it; empty inside a complex item and for what happens by itself.
  std::vector<std::string> needs;
};

struct Relation {
  std::string exitroom;  // Of a hidden-object scene.
};

struct ChapterTable {
  std::vector<std::string> room_names;
  // In the order of the story, each row after those it needs: a loaded game is rebuilt in this order.
  std::vector<QuestRow> progress_names_room;
  NameMap<Relation> relations;
};

enum class HintType { use, get, click, win };

inline constexpr std::string_view kInsideComplexItem = "int_deploy_inv";

// Where and how an event is done. Empty fields do not apply.
struct HintRecord {
  HintType type = HintType::click;
  std::string room;        // Or kInsideComplexItem.
  std::string zz;          // A close-up, scene, mini-game or item view of `room`.
  std::string zz_gate;     // What opens it.
  std::string subzz;       // A close-up inside `zz`.
  std::string subzz_gate;  // What opens that.
  std::string inv_obj;
  std::string use_place;
  std::string get_obj;
};

}  // namespace qm
