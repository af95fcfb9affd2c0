/*
 * Keeps what is known of each chapter as constant tables and finds a chapter by its level or by an
 * event of its quest. A row of kChapters holds only spans over the tables above it, and callers
 * get a span or pointer into kChapters itself, so all of these must last as long as the program
 * runs. The quest is held as a function and is called only when an event is looked up.
 */
#include "playtest/game/chapters.h"

#include <algorithm>

#include "game/levels/level1/quest.h"
#include "game/levels/level2/quest.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levelext/quest.h"

namespace qm {
namespace {

// Rooms stand here without the "rm_" that next_room and way_back_from carry: "crater" here is
// "rm_crater" there. In all four collectible tables the get_collect2_obj_ rows name a close-up,
// and the other rows leave it empty.
constexpr Collectible kLevel1Collectibles[] = {
    {"get_collect_morph_item_1_1", "crater"},
    {"get_collect2_obj_1", "crater", "skeleton"},
    {"get_collect_item_1_1", "mainstreet"},
    {"get_collect_morph_item_1_3", "mainstreet"},
    {"get_collect2_obj_2", "mainstreet", "fountain"},
    {"get_collect2_obj_3", "mainstreet", "car"},
    {"get_collect_morph_item_1_4", "cellar"},
    {"get_collect_item_1_2", "yard"},
    {"get_collect_morph_item_1_5", "yard"},
    {"get_collect2_obj_4", "yard", "tree"},
    {"get_collect_morph_item_1_6", "mastershouse"},
    {"get_collect2_obj_5", "mastershouse", "secretary"},
    {"get_collect2_obj_6", "mastershouse", "fireplace"},
    {"get_collect_morph_item_1_2", "street"},
    {"get_collect2_obj_7", "street", "scooter"},
    {"get_collect_item_1_3", "lillyshouse"},
    {"get_collect_morph_item_1_7", "lillyshouse"},
    {"get_collect2_obj_8", "lillyshouse", "fence"},
};

// The get_collect2_obj_ numbers run on from chapter to chapter: 1 to 8 in the first, 9 to 16 here,
// 17 to 24 in the third and 25 to 33 in the last. The other two kinds start again at 1 in each
// table.
constexpr Collectible kLevel2Collectibles[] = {
    {"get_collect_item_2_1", "nearmineentrance"},
    {"get_collect_morph_item_2_1", "nearmineentrance"},
    {"get_collect2_obj_9", "nearmineentrance", "memorywall"},
    {"get_collect_morph_item_2_2", "minerlane"},
    {"get_collect2_obj_10", "minerlane", "bench"},
    {"get_collect2_obj_11", "minerlane", "brokendrone"},
    {"get_collect_item_2_2", "mail"},
    {"get_collect_morph_item_2_3", "mail"},
    {"get_collect2_obj_12", "mail", "desk"},
    {"get_collect_morph_item_2_4", "mineralfactory"},
    {"get_collect2_obj_13", "mineralfactory", "hatch"},
    {"get_collect2_obj_16", "mineralfactory", "boilerroom"},
    {"get_collect_morph_item_2_5", "controlroom"},
    {"get_collect2_obj_14", "controlroom", "display"},
    {"get_collect2_obj_15", "controlroom", "cabinet"},
    {"get_collect_item_2_3", "backyard"},
    {"get_collect_morph_item_2_6", "backyard"},
};

// The cabinet's spring lock.
constexpr InnerView kLevel2InnerViews[] = {{"obj_cabinet_mmg", "obj_cabinet_clk_open"}};

// Rows are grouped by room and not by number, so a number says nothing of the place:
// get_collect_item_3_3 lies in the first room listed and get_collect_item_3_1 in the last.
constexpr Collectible kLevel3Collectibles[] = {
    {"get_collect_item_3_3", "river"},
    {"get_collect_morph_item_3_1", "river"},
    {"get_collect2_obj_17", "river", "underbridge"},
    {"get_collect2_obj_21", "river", "riverbank"},
    {"get_collect_morph_item_3_5", "cemetery"},
    {"get_collect2_obj_18", "cemetery", "mastersgravestone"},
    {"get_collect_item_3_2", "ironzoo"},
    {"get_collect_morph_item_3_2", "ironzoo"},
    {"get_collect2_obj_19", "ironzoo", "lantern"},
    {"get_collect2_obj_20", "ironzoo", "birdstatue"},
    {"get_collect_morph_item_3_6", "abandonedhouse"},
    {"get_collect_morph_item_3_4", "treehouse"},
    {"get_collect2_obj_22", "treehouse", "cage"},
    {"get_collect2_obj_23", "treehouse", "shelf3"},
    {"get_collect_item_3_1", "psychicslair"},
    {"get_collect_morph_item_3_3", "psychicslair"},
    {"get_collect2_obj_24", "psychicslair", "radiator"},
};

// The tree house's diary, taken from its shelf and opened.
constexpr InnerView kLevel3InnerViews[] = {{"spr_shelf3_book_big", "spr_shelf3_book"}};
// The kaleidoscope's memory, once its tube is in.
constexpr ResumedFilm kLevel3ResumedFilms[] = {{"see_flashback_ruzazo", "use_glasstube"}};

// The events count this chapter as 4, though its level is levelext. Every room and close-up here
// ends in "ext", which keeps "mainstreetext" apart from the first chapter's "mainstreet".
constexpr Collectible kLevelExtCollectibles[] = {
    {"get_collect_item_4_1", "mainstreetext"},
    {"get_collect_morph_item_4_1", "mainstreetext"},
    {"get_collect2_obj_25", "mainstreetext", "giftshopext"},
    {"get_collect_morph_item_4_2", "streetext"},
    {"get_collect2_obj_26", "streetext", "destroyedhouseext"},
    {"get_collect_item_4_2", "lillyhouseext"},
    {"get_collect_morph_item_4_3", "lillyhouseext"},
    {"get_collect2_obj_27", "lillyhouseext", "greenhouseext"},
    {"get_collect_morph_item_4_4", "ruzazohouseext"},
    {"get_collect2_obj_28", "ruzazohouseext", "cellarext"},
    {"get_collect2_obj_29", "ruzazohouseext", "frozenpondext"},
    {"get_collect_morph_item_4_5", "bythemineentranceext"},
    {"get_collect2_obj_30", "bythemineentranceext", "fridgeext"},
    {"get_collect_item_4_3", "survivalscampext"},
    {"get_collect_morph_item_4_6", "survivalscampext"},
    {"get_collect2_obj_31", "survivalscampext", "travelbackpackext"},
    {"get_collect_morph_item_4_7", "temporarydtquartersext"},
    {"get_collect2_obj_32", "temporarydtquartersext", "laptopext"},
    {"get_collect2_obj_33", "temporarydtquartersext", "dtcaseext"},
    {"get_collect_morph_item_4_8", "comaroomext"},
};

// The fields must be given in the order WalkedChapter declares them, and one left out is empty, as
// way_back is in all rows but the first. Following next_level from level1 leads to level2, level3
// and then menu, which has no row; no row leads to levelext.
const WalkedChapter kChapters[] = {
    {.level = LevelId::level1,
     .quest = Level1Quest,
     .collectibles = kLevel1Collectibles,
     .last_event = "see_outro",
     .next_level = LevelId::level2,
     .next_room = "rm_nearmineentrance",
     // It leads to the conversation that shuts two rooms for good.
     .point_of_no_return = "use_object",
     // The way back up the cliff is by the ladder.
     .way_back = "clk_ladder",
     .way_back_from = "rm_crater"},
    {.level = LevelId::level2,
     .quest = Level2Quest,
     .collectibles = kLevel2Collectibles,
     .last_event = "see_outro2",
     .next_level = LevelId::level3,
     .next_room = "rm_river",
     // The chain rides the mended motorbike away, and the outro follows.
     .point_of_no_return = "use_chain",
     .inner_views = kLevel2InnerViews},
    {.level = LevelId::level3,
     .quest = Level3Quest,
     .collectibles = kLevel3Collectibles,
     .last_event = "see_outro3",
     .next_level = LevelId::menu,
     .next_room = "rm_menu",
     .point_of_no_return = "use_stoppsychicdevice",
     .inner_views = kLevel3InnerViews,
     .resumed_films = kLevel3ResumedFilms,
     .notice = "bonusunlock"},
    // Begun from the extras once the story is won.
    {.level = LevelId::levelext,
     .quest = LevelExtQuest,
     .collectibles = kLevelExtCollectibles,
     .last_event = "see_outro4",
     .next_level = LevelId::menu,
     .next_room = "rm_menu",
     // The adjusted device ends the chapter.
     .point_of_no_return = "use_adjusteddeviceext",
     .notice = "secretunlock"},
};

}  // namespace

// The span looks into the static table, so it stays valid and nothing is copied.
std::span<const WalkedChapter> WalkedChapters() { return kChapters; }

// Gives null for a level with no row, as for the menu that follows level3, so a caller that walks
// on by next_level must check for it.
const WalkedChapter* FindChapter(LevelId level) {
  const auto found = std::ranges::find(kChapters, level, &WalkedChapter::level);
  return found == std::end(kChapters) ? nullptr : &*found;
}

// Each call of quest() builds a new vector, so an event of level3 costs three of them; the pointer
// returned is to the chapter and not to a quest row, which is gone by then. Only the quests are
// searched, not the collectible tables, and the first chapter that has the event wins.
const WalkedChapter* ChapterWithEvent(Name event) {
  for (const WalkedChapter& chapter : kChapters) {
    if (std::ranges::count(chapter.quest(), event, &QuestRow::event) > 0) return &chapter;
  }
  return nullptr;
}

}  // namespace qm
