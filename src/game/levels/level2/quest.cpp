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

      // The rest of the mine's entrance.

      // The miner lane, the chapter's hub.

      // The mail office.

      // The mineral factory.
      // Taken in other rooms: here only until their own sections list them, above this one.
      {"get_bolts25"},
      {"get_bolts35"},
      {"get_gold23"},
      {"get_bolts45"},
      {"get_gold33"},
      {"get_uvlamp"},
      {"get_template"},
      {"get_fork"},
      {"get_generator"},
      {"get_solvent"},
      {"get_workertoken"},
      {"get_hook"},
      {"opn_mineralfactory"},
      {"see_lift"},
      {"get_brokengenerator", kMineralFactory, {"see_lift"}},
      {"get_magnet", kMineralFactory, {"see_lift"}},
      {"get_bolts55", kMineralFactory, {"see_lift"}},
      {"get_gold13", kMineralFactory, {"see_lift"}},
      {"use_uvlamp", kMineralFactory, {"get_uvlamp"}},
      {"clk_storage1", kMineralFactory, {"use_uvlamp"}},
      {"clk_storage2", kMineralFactory, {"clk_storage1"}},
      {"get_floppydisk", kMineralFactory, {"clk_storage2"}},
      {"clk_storage3", kMineralFactory, {"clk_storage2"}},
      {"get_stoneform", kMineralFactory, {"clk_storage3"}},
      {"use_stoneform", kMineralFactory, {"get_stoneform"}},
      {"use_fork", kMineralFactory, {"get_fork"}},
      {"get_plasterpiece", kMineralFactory, {"use_fork"}},
      {"use_gold33", kMineralFactory, {"get_gold13", "get_gold23", "get_gold33", "use_stoneform"}},
      {"get_ring2", kMineralFactory, {"use_gold33"}},
      {"use_generator", kMineralFactory, {"get_generator"}},
      {"clk_wire1", kMineralFactory, {"use_generator"}},
      {"use_template", kMineralFactory, {"get_template", "clk_wire1"}},
      {"use_ring2", kMineralFactory, {"get_ring2", "clk_wire1"}},
      {"win_engraving", kMineralFactory, {"use_generator", "use_template", "use_ring2"}},
      {"see_machine"},
      {"get_signet", kMineralFactory, {"see_machine"}},
      {"use_signet", kMineralFactory, {"get_signet"}},
      {"use_solvent", kMineralFactory, {"get_solvent", "use_uvlamp"}},
      {"use_workertoken", kMineralFactory, {"get_workertoken", "use_solvent"}},
      {"get_screwgun", kMineralFactory, {"use_workertoken"}},
      {"get_windowmop", kMineralFactory, {"use_workertoken"}},
      {"use_hook", kMineralFactory, {"get_hook"}},
      {"use_elf_2_3", kMineralFactory, {"use_hook"}},
      {"get_drivesprocket", kMineralFactory, {"use_elf_2_3"}},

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
