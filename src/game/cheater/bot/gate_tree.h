// The bot's map of a chapter: a tree of its places, made from the gates that exist and the order in which the
// quest opens what lies behind them.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "game/shared/chapter.h"
#include "platform/scene/scene.h"

namespace qm {

// ("rm_cellar", "mg_escape") gives "gmg_cellar_escape".
std::string BotMakeGate(Name from, Name to);

class GateTree {
 public:
  GateTree(const ChapterTable& game, std::function<bool(Name)> gate_exists);

  // The place next to `zrm` on the way to `room_step`; none when the tree does not join them.
  std::optional<std::string> BotGetConnectedZRM(const std::string& zrm, const std::string& room_step);
  bool BotIsParentRoom(Name place, Name other) const;
  // One line for each place.
  std::string Describe() const;

 private:
  struct Connection {
    std::vector<std::string> childs;
    std::string parent;  // Empty when it has none.
  };

  void BotMakeGateConnections();
  void BotMakeZzGateConnections(const std::string& zz);
  bool BotIsRoomChild(Name a, Name b) const;
  bool HasGate(Name from, Name to) const { return gate_exists_(BotMakeGate(from, to)); }
  std::optional<std::string> Search(const std::string& zrm, const std::string& room_step,
                                    std::set<std::string>& visited) const;

  const ChapterTable& game_;
  std::function<bool(Name)> gate_exists_;
  NameMap<Connection> connections_;
};

}  // namespace qm
