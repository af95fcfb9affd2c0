/*
 * Links a chapter's places into a tree and tells which place comes next on the way from one to
 * another. The constructor joins rooms, scenes and mini-games at once by asking which gates exist
 * and, between two rooms, which opening the quest lists first. Close-ups are hung in later, when a
 * search first names them. A search follows parents and childs alike, so it finds ways back as
 * well as ways in.
 */
#include "game/cheater/bot/gate_tree.h"

#include "game/shared/names.h"

namespace qm {
namespace {

// "ho_truck_scr" gives "opn_truck".
std::string OpeningStep(Name place) {
  const std::string name = GetObjectName(place);
  return "opn_" + name.substr(0, name.find('_'));
}

}  // namespace

std::string BotMakeGate(Name from, Name to) {
  // The prefix is that of the destination, so the way back from "mg_escape" to "rm_cellar" is
  // "grm_escape_cellar".
  return Cat("g", GetObjectPrefix(to), "_", GetObjectName(from), "_", GetObjectName(to));
}

GateTree::GateTree(const ChapterTable& game, std::function<bool(Name)> gate_exists)
    : game_(game), gate_exists_(std::move(gate_exists)) {
  // Reads game_ and calls gate_exists_, so both must be set by now. The table is held by reference
  // and must outlive the tree.
  BotMakeGateConnections();
}

// A scene or mini-game is entered from a room and left back into it, so it hangs below that room whenever the
// quest lists its opening: some chapters list it before the room's own.
void GateTree::BotMakeGateConnections() {
  for (const std::string& room : game_.room_names) {
    if (!room.starts_with("rm_")) continue;
    Connection& connection = connections_[room];
    for (const std::string& other : game_.room_names) {
      if (other == room) continue;
      const bool is_room = other.starts_with("rm_");
      // Two rooms may have gates both ways, and then the quest order decides which of them is the
      // parent.
      if (HasGate(room, other) && (!is_room || BotIsRoomChild(room, other))) {
        connection.childs.push_back(other);
        connections_[other].parent = room;
      }
      if (is_room && HasGate(other, room) && BotIsRoomChild(other, room)) connection.parent = other;
    }
  }
}

void GateTree::BotMakeZzGateConnections(const std::string& zz) {
  // A close-up that is already placed is left alone. One that no room has a gate to gets no entry
  // and is looked for again at the next call.
  if (!zz.starts_with("zz") || connections_.contains(zz)) return;
  for (const std::string& room : game_.room_names) {
    if (!room.starts_with("rm_") || !HasGate(room, zz)) continue;
    connections_[zz].parent = room;
    std::vector<std::string>& childs = connections_[room].childs;
    childs.insert(childs.begin(), zz);
    return;
  }
}

// Whether the quest opens `a` before `b`.
bool GateTree::BotIsRoomChild(Name a, Name b) const {
  const std::string opens_a = OpeningStep(a), opens_b = OpeningStep(b);
  for (const QuestRow& row : game_.progress_names_room) {
    if (row.event == opens_a) return true;
    if (row.event == opens_b) return false;
  }
  return false;
}

bool GateTree::BotIsParentRoom(Name place, Name other) const {
  // A close-up has a parent here only once BotGetConnectedZRM has been asked about it, as Bot::Hop
  // does first.
  const auto found = connections_.find(place);
  return found != connections_.end() && found->second.parent == other;
}

std::optional<std::string> GateTree::BotGetConnectedZRM(const std::string& zrm,
                                                        const std::string& room_step) {
  if (zrm == room_step) return room_step;
  BotMakeZzGateConnections(zrm);
  BotMakeZzGateConnections(room_step);
  std::set<std::string> visited;
  return Search(zrm, room_step, visited);
}

// Runs from the destination back to the start, so the place that has `zrm` as a neighbour is the
// first hop. With hall, cellar and escape in a row, a search from escape for hall returns cellar.
std::optional<std::string> GateTree::Search(const std::string& zrm, const std::string& room_step,
                                            std::set<std::string>& visited) const {
  const auto found = connections_.find(room_step);
  if (found == connections_.end()) return std::nullopt;
  std::vector<std::string> neighbours = found->second.childs;
  if (!found->second.parent.empty()) neighbours.push_back(found->second.parent);
  for (const std::string& neighbour : neighbours) {
    // Parent and child links point at each other, so without this check the recursion would not
    // end.
    if (!visited.insert(neighbour).second) continue;
    if (neighbour == zrm) return room_step;
    if (auto hop = Search(zrm, neighbour, visited)) return hop;
  }
  return std::nullopt;
}

std::string GateTree::Describe() const {
  std::string text;
  for (const auto& [place, connection] : connections_) {
    text +=
        Cat("\n", place, ": parent ", connection.parent.empty() ? "false" : connection.parent, ", childs");
    for (const std::string& child : connection.childs) text += " " + child;
  }
  return text;
}

}  // namespace qm
