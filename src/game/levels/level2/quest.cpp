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
      // Needs of the lane's steps that other places give, and whose rows stand below: get_bookmark and
      // get_button33 (the mail office), get_plasterpiece (the mineral factory), get_spinner, see_sky and
      // win_controlpanel (the control room), get_functioningscrewgun, get_functioningglasscutter and
      // get_umbrella (the chapter's items), get_filehandle and get_button13 (the mine's entrance).
      {"see_fallendrone", kMinerLane, {"opn_minerlane"}},
      {"get_button23", kMinerLane, {"see_fallendrone"}},
      {"get_phonetoken", kMinerLane, {"see_fallendrone"}},
      {"clk_page", kMinerLane, {"get_phonetoken"}},
      {"use_phonetoken", kMinerLane, {"get_phonetoken"}},
      {"get_bolts25", kMinerLane, {"see_fallendrone"}},
      {"get_tape", kMinerLane, {"see_fallendrone"}},
      {"get_bolts35", kMinerLane, {"see_fallendrone"}},
      {"use_brokenlever", kMinerLane, {"get_brokenlever", "see_fallendrone"}},
      {"get_geometricpart2", kMinerLane, {"use_brokenlever"}},
      {"use_filehandle", kMinerLane, {"see_fallendrone"}},
      {"get_file", kMinerLane, {"use_filehandle"}},
      {"use_bookmark", kMinerLane, {"clk_page"}},
      {"get_phonenumber", kMinerLane, {"use_bookmark"}},
      {"use_phonenumber", kMinerLane, {"get_phonenumber"}},
      {"use_button33", kMinerLane, {"get_button23"}},
      {"win_phonebooth", kMinerLane, {"use_phonetoken", "use_phonenumber", "use_button33"}},
      {"get_qksign2", kMinerLane, {"win_phonebooth"}},
      {"use_functioningglasscutter", kMinerLane, {"see_fallendrone"}},
      {"use_elf_2_2", kMinerLane, {"use_functioningglasscutter"}},
      {"use_plasterpiece", kMinerLane, {"see_fallendrone"}},
      {"get_gold23", kMinerLane, {"use_plasterpiece"}},
      {"get_desksign", kMinerLane, {"use_plasterpiece"}},
      {"use_functioningscrewgun", kMinerLane, {"see_fallendrone"}},
      {"get_fuse22", kMinerLane, {"use_functioningscrewgun"}},
      {"use_spinner", kMinerLane, {"use_functioningscrewgun"}},
      {"get_cablescrew", kMinerLane, {"use_spinner"}},
      {"use_umbrella", kMinerLane, {"get_tape"}},
      {"get_blanket", kMinerLane, {"use_umbrella"}},
      {"win_balcony", kMinerLane, {"get_blanket"}},
      {"use_file", kMinerLane, {"get_file", "use_umbrella"}},
      {"see_abduction", kMinerLane},
      {"see_squad2", kMinerLane, {"see_abduction"}},

      // The mail office. Its items come from elsewhere, and their takes belong above the uses that they open:
      // the desk sign from the miner lane, the floppy disk and the magnet from the mineral factory, the
      // nameplate
      // from the mine's entrance and the magnet key out of the iron capsule.
      {"opn_mail"},
      {"get_reward", kMail, {"opn_mail"}},
      {"get_bolts45", kMail, {"opn_mail"}},
      {"use_desksign", kMail, {"opn_mail"}},  // And get_desksign.
      {"get_uvlamp", kMail, {"use_desksign"}},
      {"get_gold33", kMail, {"use_desksign"}},
      {"use_nameplate", kMail, {"opn_mail"}},  // And get_nameplate.
      {"win_boardofhonor", kMail, {"use_nameplate"}},
      {"get_glasscutter", kMail, {"win_boardofhonor"}},
      {"use_floppydisk", kMail, {"opn_mail"}},  // And get_floppydisk.
      {"get_template", kMail, {"use_floppydisk"}},
      {"use_magnetkey", kMail, {"opn_mail"}},  // And get_magnetkey.
      {"see_hodoor", kMail, {"use_magnetkey"}},
      {"opn_insorting"},
      {"win_insorting", kMail, {"see_hodoor"}},
      {"use_magnet", kMail, {"opn_mail"}},  // And get_magnet.
      {"win_behindglass", kMail, {"use_magnet"}},
      {"get_fork", kMail, {"win_behindglass"}},
      {"get_hexagonkey", kMail, {"win_behindglass"}},
      {"get_bookmark", kMail, {"win_behindglass"}},
      {"get_button33", kMail, {"win_behindglass"}},

      // The mineral factory. Needs that other places give and whose rows stand below: get_generator (the
      // chapter's items), get_solvent and get_workertoken (the control room) and get_hook (the backyard).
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
      {"use_generator", kMineralFactory, {"see_lift"}},  // And get_generator.
      {"clk_wire1", kMineralFactory, {"use_generator"}},
      {"use_template", kMineralFactory, {"get_template", "clk_wire1"}},
      {"use_ring2", kMineralFactory, {"get_ring2", "clk_wire1"}},
      {"win_engraving", kMineralFactory, {"use_generator", "use_template", "use_ring2"}},
      {"see_machine"},
      {"get_signet", kMineralFactory, {"see_machine"}},
      {"use_signet", kMineralFactory, {"get_signet"}},
      {"use_solvent", kMineralFactory, {"use_uvlamp"}},       // And get_solvent.
      {"use_workertoken", kMineralFactory, {"use_solvent"}},  // And get_workertoken.
      {"get_screwgun", kMineralFactory, {"use_workertoken"}},
      {"get_windowmop", kMineralFactory, {"use_workertoken"}},
      {"use_hook", kMineralFactory, {"see_lift"}},  // And get_hook.
      {"use_elf_2_3", kMineralFactory, {"use_hook"}},
      {"get_drivesprocket", kMineralFactory, {"use_elf_2_3"}},

      // The control room. Its cassette comes out of the iron capsule and its handle from Redford in the
      // backyard; their takes belong above the uses that they open.
      {"opn_controlroom"},
      {"get_workertoken", kControlRoom, {"opn_controlroom"}},
      {"get_spring", kControlRoom, {"opn_controlroom"}},
      {"use_windowmop", kControlRoom, {"get_windowmop"}},
      {"get_lightningsign", kControlRoom, {"use_windowmop"}},
      {"use_lightningsign", kControlRoom, {"get_lightningsign"}},
      {"get_spinner", kControlRoom, {"use_lightningsign"}},
      {"get_screwgunhead", kControlRoom, {"use_lightningsign"}},
      {"clk_fuse", kControlRoom, {"use_lightningsign"}},
      {"use_cassette", kControlRoom, {"opn_controlroom"}},  // And get_cassette.
      {"see_agent_message"},
      {"get_spinhandle", kControlRoom, {"see_agent_message"}},
      {"clk_display", kControlRoom, {"see_agent_message"}},
      {"get_fuse12", kControlRoom, {"clk_display"}},
      {"use_fuse22", kControlRoom, {"get_fuse12", "get_fuse22", "clk_fuse"}},
      {"use_cablescrew", kControlRoom, {"get_cablescrew"}},
      {"use_spinhandle", kControlRoom, {"get_spinhandle"}},
      {"win_controlpanel", kControlRoom, {"use_cablescrew", "use_spinhandle"}},
      {"see_sky"},
      {"use_handle2", kControlRoom, {"opn_controlroom"}},  // And see_redford.
      {"get_chain", kControlRoom, {"use_handle2"}},
      {"get_acid", kControlRoom, {"use_handle2"}},
      {"use_spring", kControlRoom, {"get_spring"}},
      {"win_springs", kControlRoom, {"use_spring"}},
      {"get_ammonia", kControlRoom, {"win_springs"}},
      {"get_solvent", kControlRoom, {"win_springs"}},

      // The backyard, where the chapter ends. The items come from the factory and the control room, and the
      // truck's hidden-object scene gives the wheel wrench.
      {"opn_backyard"},
      {"see_zoom_kidnap"},
      {"get_caselock", kBackyard, {"see_zoom_kidnap"}},
      {"clk_kidnapper", kBackyard, {"see_zoom_kidnap"}},
      {"get_hook", kBackyard, {"see_zoom_kidnap"}},
      {"clk_chain", kBackyard, {"see_zoom_kidnap"}},
      {"clk_star", kBackyard, {"clk_chain"}},
      {"use_acid", kBackyard, {"get_acid", "see_zoom_kidnap"}},
      {"opn_truck"},
      {"win_truck", kBackyard, {"use_acid"}},
      {"use_caselock", kBackyard, {"get_caselock"}},
      {"win_motorbike", kBackyard, {"use_caselock"}},
      {"get_bandage", kBackyard, {"win_motorbike"}},
      {"use_bandage", kBackyard, {"get_bandage", "clk_kidnapper"}},
      {"use_ammonia", kBackyard, {"get_ammonia", "use_bandage"}},
      {"see_redford", kBackyard, {"use_ammonia"}},
      {"use_drivesprocket", kBackyard, {"get_drivesprocket", "clk_star"}},
      {"use_wheelwrench", kBackyard, {"win_truck", "use_drivesprocket"}},
      {"use_chain", kBackyard, {"get_chain", "use_wheelwrench"}},
      {"see_outro2"},

      // Inside the chapter's items.
      // The takes of their parts stand here only until the rooms that give them have rows of their own.
      {"get_brokengenerator", kMineralFactory, {"opn_minerlane"}},
      {"get_bolts55", kMineralFactory, {"opn_minerlane"}},
      {"get_screwgun", kMineralFactory, {"opn_minerlane"}},
      {"get_screwgunhead", kControlRoom, {"opn_minerlane"}},
      // Each item's steps come after the takes of its parts, and its results before the uses of them.
      {"use_tape", "", {"get_ipbrokenumbrella", "get_tape"}},
      {"get_umbrella", "", {"use_tape"}},
      {"use_qksign2", "", {"beg_level2", "get_qksign1", "get_qksign2"}},
      {"clk_letter1", "", {"use_qksign2"}},
      {"clk_letter2", "", {"clk_letter1"}},
      {"get_magnetkey", "", {"clk_letter2"}},
      {"get_ipdevicebase", "", {"clk_letter2"}},
      {"get_cassette", "", {"clk_letter2"}},
      {"use_diamond", "", {"get_glasscutter", "win_insorting"}},
      {"get_functioningglasscutter", "", {"use_diamond"}},
      {"use_bolts55",
       "",
       {"get_brokengenerator", "get_bolts15", "get_bolts25", "get_bolts35", "get_bolts45", "get_bolts55"}},
      {"use_hexagonkey", "", {"use_bolts55", "get_hexagonkey"}},
      {"get_generator", "", {"use_hexagonkey"}},
      {"use_screwgunhead", "", {"get_screwgun", "get_screwgunhead"}},
      {"get_functioningscrewgun", "", {"use_screwgunhead"}},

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
