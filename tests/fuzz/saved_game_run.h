// The game booted on a data folder whose one profile holds a given record, and played on from there as a
// player would. The saved record's fuzz targets and the console's share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/game/game_player.h"
#include "support/temp_dir.h"

namespace qm {

class SavedGameRun {
 public:
  // Boots at once, with the options but for the data folder. Throws PlayFailure when a record that the game
  // refuses is not kept whole beside the others.
  explicit SavedGameRun(std::string_view record, PlayerOptions options = {});

  bool Accepted() const { return accepted_; }
  // From the intro, through the main menu's Play and the story's Continue (or a new game, for a story not
  // begun), into the saved room, and a few seconds there. Only for a record that the game took.
  void Continue();
  // Closes the game, which stores the record, and ends it; the game's own store, with its limits, has to be
  // able to read back what it wrote.
  void CloseAndReread();

  // Until CloseAndReread.
  GamePlayer& player() { return *player_; }

 private:
  static PlayerOptions Prepare(const TempDir& data, std::string_view record, PlayerOptions options);

  TempDir data_;
  std::string record_;
  std::optional<GamePlayer> player_;
  bool accepted_ = true;
};

}  // namespace qm
