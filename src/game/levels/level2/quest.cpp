#include "game/levels/level2/quest.h"

namespace qm {
namespace {

constexpr const char* kNearMineEntrance = "rm_nearmineentrance";
constexpr const char* kMinerLane = "rm_minerlane";
constexpr const char* kMail = "rm_mail";
constexpr const char* kMineralFactory = "rm_mineralfactory";
constexpr const char* kControlRoom = "rm_controlroom";
constexpr const char* kBackyard = "rm_backyard";

}  // namespace

// Every take stands before its use, since the inventory is rebuilt in this order; and among the steps open at
// once, the hint offers the earliest, so the rows follow the story.
std::vector<QuestRow> Level2Quest() {
  return {
      // The mine's entrance, where the chapter begins.
      {"beg_level2"},
      {"see_intro2"},
      {"opn_nearmineentrance"},
      {"see_squad1"},
      {"clk_debris_1", kNearMineEntrance, {"see_squad1"}},
      {"get_sledgehammer", kNearMineEntrance, {"clk_debris_1"}},
      {"get_ipbrokenumbrella", kNearMineEntrance, {"see_squad1"}},
      {"get_button13", kNearMineEntrance, {"see_squad1"}},
      {"get_bolts15", kNearMineEntrance, {"see_squad1"}},
      {"get_adjustablewrench", kNearMineEntrance, {"see_squad1"}},
      {"use_cutters2", kNearMineEntrance, {"see_squad1"}},
      {"get_brokenlever", kNearMineEntrance, {"see_squad1"}},
      {"use_shininglamp", kNearMineEntrance, {"use_cutters2", "see_squad1"}},
      {"opn_intruck"},
      {"win_intruck", kNearMineEntrance, {"use_shininglamp"}},
      {"use_sledgehammer", kNearMineEntrance, {"get_sledgehammer"}},
      {"use_nuts", kNearMineEntrance, {"win_intruck", "use_sledgehammer"}},
      {"use_adjustablewrench", kNearMineEntrance, {"get_adjustablewrench", "use_nuts"}},
      {"see_cart", kNearMineEntrance, {"use_adjustablewrench"}},
      {"opn_minerlane"},

      // The rest of the mine's entrance. What it needs is brought back from the miners' lane and beyond.
      {"use_blanket", kNearMineEntrance, {"opn_minerlane"}},
      {"use_elf_2_1", kNearMineEntrance, {"use_blanket"}},
      {"get_filehandle", kNearMineEntrance, {"use_elf_2_1"}},
      {"use_geometricpart1", kNearMineEntrance, {"opn_minerlane"}},
      {"use_geometricpart2", kNearMineEntrance, {"opn_minerlane"}},
      {"win_memorywall", kNearMineEntrance, {"use_geometricpart1", "use_geometricpart2"}},
      {"get_nameplate", kNearMineEntrance, {"win_memorywall"}},
      {"use_reward", kNearMineEntrance, {"opn_minerlane"}},
      {"get_qksign1", kNearMineEntrance, {"use_reward"}},

      // The miner lane, the chapter's hub.

      // The mail office.

      // The mineral factory.

      // The control room.

      // The backyard, where the chapter ends.

      // Inside the chapter's items.

      // Collectibles. Only the puzzle pieces are counted on the map; the last of them ends the table.
      {"get_collect_item_2_1"},
      {"get_collect_item_2_2"},
      {"get_collect_item_2_3"},
      {"get_collect_morph_item_2_1"},
      {"get_collect_morph_item_2_2"},
      {"get_collect_morph_item_2_3"},
      {"get_collect_morph_item_2_4"},
      {"get_collect_morph_item_2_5"},
      {"get_collect_morph_item_2_6"},
      {"get_collect2_obj_9", kNearMineEntrance},
      {"get_collect2_obj_10", kMinerLane},
      {"get_collect2_obj_11", kMinerLane},
      {"get_collect2_obj_12", kMail},
      {"get_collect2_obj_13", kMineralFactory},
      {"get_collect2_obj_14", kControlRoom},
      {"get_collect2_obj_15", kControlRoom},
      {"get_collect2_obj_16", kMineralFactory},
  };
}

}  // namespace qm
