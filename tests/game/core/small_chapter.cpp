/*
 * Builds a catalog in which entering the menu level leads on to the chapter stored in the active
 * profile. The menu entry makes sure that a profile exists before it reads the chapter from the
 * current set. The level1 entry runs the caller's hook, loads the strings and then starts the
 * story with its room names and progress rows. The rooms are made by the factories under `places`,
 * and the steps that Hall declares carry the names used in those rows.
 */
#include "small_chapter.h"

#include "game/levels/common/story_chapter.h"
#include "game/levels/common/story_room.h"
#include "game/rules/character_dialogue.h"
#include "game/shared/common.h"
#include "game/shared/saved_game.h"
#include "platform/assets/assets.h"

namespace qm {
namespace {

using namespace steps;

class Hall : public StoryRoom {
 public:
  explicit Hall(Level& level) : StoryRoom(level, "rm_hall") {}

 private:
  void Describe() override {
    AddCloseUp("zz_shelf", {});
    const Spot& desk = AddCloseUp("zz_desk", {});
    const Spot& drawer = AddInnerCloseUp(desk, "zz_drawer", "spr_desk_drawer");
    // This step deletes the same node that the end of use_flatkey sets to half alpha, so a change
    // to either step has to consider the other.
    Take("get_pen", drawer, "spr_drawer_pen").Loc(Delete("spr_hall_cover"));
    // On the way to the drawer's lock, the desk opens at once, and the drawer only after the film.
    Use("use_flatkey", drawer)
        .Needs({"see_film"})
        .GateNeeds(drawer, {"see_film"})
        .Zz(Hide("spr_drawer_lock"))
        .InvEnd(Set("spr_hall_cover", {prop::alp = 0.5}));
    StoryScene("see_film", "spr_hall_projector").HintAt("").Play(CutScene("vid_hall_film", {}));
    OnPress("spr_hall_keeper", [this] { Talk(); });
  }

  // The question's `next` lies past the last phrase.
  void Talk() {
    using enum Phrase::Type;
    // Phrases are numbered from 1: the empty one is 1, the question 2, its answers 3 and 4. Hence
    // `parent = 2` in both answers, and `next = 5` with four phrases in the list.
    dialogue().DialogCharacterStart("keeper",
                                    {{},
                                     {.type = kQuestion, .next = 5, .versions = {{3}, {4}}},
                                     {.type = kAnswer, .parent = 2},
                                     {.type = kAnswer, .parent = 2}},
                                    [this] { SetEventDone("see_keeper"); });
  }
};

class Loft : public StoryRoom {
 public:
  explicit Loft(Level& level) : StoryRoom(level, "rm_loft") {}

 private:
  void Describe() override {}
};

}  // namespace

Catalog SmallChapter(const std::function<void(Level&)>& before_load) {
  Catalog catalog;
  catalog.places["level1_inv"] = GameCatalog().places.at("level1_inv");
  catalog.places["rm_hall"] = {"assets/levels/core/rm_hall",
                               [](Level& level) { return std::make_unique<Hall>(level); }};
  catalog.places["rm_loft"] = {"assets/levels/core/rm_loft",
                               [](Level& level) { return std::make_unique<Loft>(level); }};
  catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
    // Any result but kRead creates a profile, so the chapter below is read from a current set in
    // either case.
    if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead)
      level.host.profiles.CreateProfile("PLAYER");
    level.common().LevelSwitch(level.saved.profile_data.CurrentSet().common.chapter);
  };
  // The hook is captured by value because this lambda outlives the reference parameter. It may be
  // empty, and calling an empty std::function throws, hence the test before the call.
  catalog.levels[LevelId::level1] = [before_load](Level& level, const LevelRequest&) {
    if (before_load) before_load(level);
    level.host.assets.LoadStringTable("assets/levels/core/strings");
    // "rm_unbuilt" is named, but the catalog lacks it.
    StartStoryChapter(level,
                      {.room_names = {"rm_hall", "rm_loft", "rm_unbuilt"},
                       .progress_names_room = {{"opn_hall"},
                                               {"get_pen", "rm_hall"},
                                               {"see_film"},
                                               {"use_flatkey", "rm_hall", {"see_film"}},
                                               {"see_keeper"},
                                               {"opn_loft"}}},
                      "rm_hall");
  };
  return catalog;
}

}  // namespace qm
