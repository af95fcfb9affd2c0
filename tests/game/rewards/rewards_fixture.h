// A chapter of two rooms, with one collectible of each kind in the first.
#pragma once

#include <gtest/gtest.h>

#include "game/levels/common/story_chapter.h"
#include "game/rules/collectibles.h"
#include "game/shared/common.h"
#include "game/shared/subroom.h"
#include "playtest/game/game_player.h"

namespace qm {

// Being a GamePlayer itself, a test can call Press, Wait or Restart directly. Each test builds its
// own player, so finds and awards do not carry over from one to the next.
class RewardsTest : public testing::Test, public GamePlayer {
 protected:
  // The player starts with the menu level below, which creates a profile and switches to level1,
  // and that opens rm_attic. Settle() lets this chain finish before the test body runs.
  RewardsTest() : GamePlayer({}, MakeCatalog()) { Settle(); }

  // The live record as a reference, so a test can set up counts and flags in place instead of
  // playing up to them.
  ProfileData& record() { return level().common().profile_data; }
  void TurnTipsOff() { record().see_tutorial->no = TutorialRecord::Answer::skipall; }

 private:
  class Attic : public Place {
   public:
    explicit Attic(Level& level) : Place(level, "rm_attic") {}

    // A press only tells the rules of the find. The node goes when the matching event arrives, so
    // the numbers in the calls and in the event names must agree: 3 belongs to get_collect2_obj_3.
    void Init() override {
      subroom().Define("zz_trunk");
      OnPress("spr_attic_collect", [this] { collectibles().GetCollect2(3, "spr_attic_collect"); });
      OnPress("spr_attic_collect_item", [this] { collectibles().GetCollectItem("get_collect_item_1_2"); });
      OnPress("spr_attic_collect_morph_item",
              [this] { collectibles().GetMorphItem("get_collect_morph_item_1_1"); });
      RemoveOn("get_collect2_obj_3", "spr_attic_collect");
      RemoveOn("get_collect_item_1_2", "spr_attic_collect_item");
      RemoveOn("get_collect_morph_item_1_1", "obj_attic_morph");
    }
    void PreOpen() override { collectibles().MorphItemMorphing(); }

   private:
    void RemoveOn(Name event, Name node) {
      // The lambda runs long after RemoveOn() has returned, so it holds its own copy of the node's
      // name.
      AddSubscriber(
          event, [this, node] { scene.DestroySceneNode(node); }, name());
    }
  };

  // An empty room, there so that a test can leave the attic.
  class Stairs : public Place {
   public:
    explicit Stairs(Level& level) : Place(level, "rm_stairs") {}
    void Init() override {}
  };

  static Catalog MakeCatalog() {
    Catalog catalog;
    AddRewardRooms(catalog);
    // The inventory is taken from the real game's catalog; at() throws if it is no longer listed
    // there.
    catalog.places["level1_inv"] = GameCatalog().places.at("level1_inv");
    catalog.places["rm_attic"] = {"assets/levels/rewards/rm_attic",
                                  [](Level& level) { return std::make_unique<Attic>(level); }};
    catalog.places["rm_stairs"] = {"assets/levels/rewards/rm_stairs",
                                   [](Level& level) { return std::make_unique<Stairs>(level); }};
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      level.host.profiles.CreateProfile("PLAYER");
      level.common().LevelSwitch(LevelId::level1);
    };
    catalog.levels[LevelId::level1] = [](Level& level, const LevelRequest&) {
      // The progress names are the events that the attic's finds raise, and win_attic, whose entry
      // the achievement tests use.
      StartStoryChapter(level,
                        {.room_names = {"rm_attic", "rm_stairs"},
                         .progress_names_room = {{"get_collect2_obj_3"},
                                                 {"get_collect_item_1_2"},
                                                 {"get_collect_morph_item_1_1"},
                                                 {"win_attic"}}},
                        "rm_attic");
    };
    return catalog;
  }
};

}  // namespace qm
