// A chapter of two rooms for the tests of the core. A boot leads straight into the saved chapter.
#pragma once

#include <gtest/gtest.h>

#include "playtest/game/game_player.h"

namespace qm {

// `before_load` runs at each start of the chapter, before its record is read.
Catalog SmallChapter(const std::function<void(Level&)>& before_load = {});

class SmallChapterTest : public testing::Test, public GamePlayer {
 protected:
  SmallChapterTest() : GamePlayer({}, SmallChapter()) { Settle(); }

  void TakeThePen() {
    for (const Name node : {"gzz_hall_desk", "spr_desk_drawer", "spr_drawer_pen"}) Do(node);
  }
  bool IsDone(Name event) { return Record().CurrentSet().IsDone(event); }
};

}  // namespace qm
