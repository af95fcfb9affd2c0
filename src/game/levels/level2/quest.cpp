/*
 * Lists the events of the second chapter as one flat table, built anew on each call of
 * Level2Quest. A row holds an event, then the room where it happens and the events that must come
 * first; a row with the name alone, such as "opn_mail", states neither. Each need names an event
 * from a row further up, so the table can hold no circle. Branches run side by side through
 * several rooms and meet again in rows with several needs. The backyard's own code uses the same
 * event names for its steps, so a name has to change in both places together.
 */
#include "game/levels/level2/quest.h"

namespace qm {
namespace {

// The first rows of this room wait for "see_squad1"; later ones bring something back from
// elsewhere, such as "use_blanket", and name "opn_minerlane" beside the item. "win_memorywall"
// joins two separate branches: "use_geometricpart1" follows from "win_balcony",
// "use_geometricpart2" from "use_brokenlever". Finishing either branch alone leaves the row
// closed.
constexpr const char* kNearMineEntrance = "rm_nearmineentrance";
// "use_button33" is one row for three buttons, found here, at the mine's entrance and in the post
// office. It needs all three takes, so with two of them in hand it stays closed. "win_phonebooth"
// then joins that row with "use_phonetoken" and "use_phonenumber", and the number itself comes
// only by way of "clk_page" and the bookmark from the post office.
constexpr const char* kMinerLane = "rm_minerlane";
// A row that brings an item here from another room names "opn_mail" beside the take, because the
// item can be in hand while this room is still closed. The nameplate shows it: "get_nameplate"
// follows from "win_memorywall", and nothing on that way requires "opn_mail". Without the second
// need, "use_nameplate" would open too early.
constexpr const char* kMail = "rm_mail";
// "win_engraving" needs "use_generator" although "use_template" and "use_ring2" already lead back
// to it through "clk_wire1". Such a repeated need doesn't change when the row opens. The ring
// itself is a longer branch: "use_gold33" waits for three pieces of gold from the factory, the
// lane and the post office, and for "use_stoneform".
constexpr const char* kMineralFactory = "rm_mineralfactory";
// The rows of this room come in two groups. The first runs from "opn_controlroom" to
// "win_controlpanel", which leads on to "see_abduction" in the lane. The second stands much
// further down: "use_handle2" waits for "see_redford" in the backyard, and the chain and the acid
// it gives go back there.
constexpr const char* kControlRoom = "rm_controlroom";
// The same string as the one the Backyard class passes to StoryRoom; the two must stay equal for
// these rows to mean that room. The work here goes back and forth: "get_caselock" leads to the
// bike's bag, the bag to "get_bandage", and the bandage back to the rider.
constexpr const char* kBackyard = "rm_backyard";
// The needs of these rows gather finds from several rooms. "use_bolts55" takes the broken
// generator and five sets of bolts, one from the entrance, two from the lane, one from the post
// office and one from the factory; with four sets the row stays closed. What comes out, here
// "get_generator", is then a need of an ordinary room row.
constexpr const char* kInsideItems = "";  // A step inside one of the chapter's items.

}  // namespace

// Every take stands before its use, since the inventory is rebuilt in this order; and among the steps open at
// once, the hint offers the earliest, so the rows follow the story.
std::vector<QuestRow> Level2Quest() {
  // Moving a row changes the hints even when its needs stay the same. For example, "see_squad1"
  // opens six rows at the mine's entrance, from "clk_debris_1" to "get_brokenlever"; the debris
  // stands first, and once it is done "get_sledgehammer" comes before the other five. A new row
  // has to stand below all the rows it needs. The collectibles at the end need nothing. Of the
  // eight puzzle pieces, the lane, the factory and the control room have two each, the entrance
  // and the post office one each, and the backyard none.
  return {
      {"beg_level2"},
      {"see_intro2"},
      {"opn_nearmineentrance"},
      {"see_squad1"},
      // The mine's entrance.
      {"clk_debris_1", kNearMineEntrance, {"see_squad1"}},
      {"get_sledgehammer", kNearMineEntrance, {"clk_debris_1"}},
      {"get_ipbrokenumbrella", kNearMineEntrance, {"see_squad1"}},
      {"get_button13", kNearMineEntrance, {"see_squad1"}},
      {"get_bolts15", kNearMineEntrance, {"see_squad1"}},
      {"get_adjustablewrench", kNearMineEntrance, {"see_squad1"}},
      // The bolt and the wrench lie on the chain that the cutters cut.
      {"use_cutters2", kNearMineEntrance, {"see_squad1", "get_bolts15", "get_adjustablewrench"}},
      {"get_brokenlever", kNearMineEntrance, {"see_squad1"}},
      {"use_shininglamp", kNearMineEntrance, {"use_cutters2", "see_squad1"}},
      {"opn_intruck"},
      {"win_intruck", kNearMineEntrance, {"use_shininglamp"}},
      {"use_sledgehammer", kNearMineEntrance, {"get_sledgehammer"}},
      {"use_nuts", kNearMineEntrance, {"win_intruck", "use_sledgehammer"}},
      {"use_adjustablewrench", kNearMineEntrance, {"get_adjustablewrench", "use_nuts"}},
      {"see_cart", kNearMineEntrance, {"use_adjustablewrench"}},
      {"opn_minerlane"},
      // The miners' lane.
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
      // The mine's entrance.
      {"use_geometricpart2", kNearMineEntrance, {"opn_minerlane", "get_geometricpart2"}},
      {"opn_insorting"},
      {"opn_truck"},
      // Inside the items.
      {"use_tape", kInsideItems, {"get_ipbrokenumbrella", "get_tape"}},
      {"get_umbrella", kInsideItems, {"use_tape"}},
      // The miners' lane.
      {"use_umbrella", kMinerLane, {"get_tape", "get_umbrella"}},
      {"get_blanket", kMinerLane, {"use_umbrella"}},
      // The mine's entrance.
      {"use_blanket", kNearMineEntrance, {"opn_minerlane", "get_blanket"}},
      {"use_elf_2_1", kNearMineEntrance, {"use_blanket"}},
      {"get_filehandle", kNearMineEntrance, {"use_elf_2_1"}},
      // The miners' lane.
      {"use_filehandle", kMinerLane, {"see_fallendrone", "get_filehandle"}},
      {"get_file", kMinerLane, {"use_filehandle"}},
      {"win_balcony", kMinerLane, {"get_blanket"}},
      // The mine's entrance.
      {"use_geometricpart1", kNearMineEntrance, {"opn_minerlane", "win_balcony"}},
      {"win_memorywall", kNearMineEntrance, {"use_geometricpart1", "use_geometricpart2"}},
      {"get_nameplate", kNearMineEntrance, {"win_memorywall"}},
      // The miners' lane.
      {"use_file", kMinerLane, {"get_file", "use_umbrella"}},
      {"opn_mail"},
      // The post office.
      {"get_reward", kMail, {"opn_mail"}},
      // The mine's entrance.
      {"use_reward", kNearMineEntrance, {"opn_minerlane", "get_reward"}},
      {"get_qksign1", kNearMineEntrance, {"use_reward"}},
      // The post office.
      {"get_bolts45", kMail, {"opn_mail"}},
      {"use_nameplate", kMail, {"opn_mail", "get_nameplate"}},
      {"win_boardofhonor", kMail, {"use_nameplate"}},
      {"get_glasscutter", kMail, {"win_boardofhonor"}},
      {"get_bookmark", kMail, {"opn_mail"}},
      // The miners' lane.
      {"use_bookmark", kMinerLane, {"clk_page", "get_bookmark"}},
      {"get_phonenumber", kMinerLane, {"use_bookmark"}},
      {"use_phonenumber", kMinerLane, {"get_phonenumber"}},
      // The post office.
      {"get_button33", kMail, {"opn_mail"}},
      // The miners' lane.
      {"use_button33", kMinerLane, {"get_button23", "get_button13", "get_button33"}},
      {"win_phonebooth", kMinerLane, {"use_phonetoken", "use_phonenumber", "use_button33"}},
      {"get_qksign2", kMinerLane, {"win_phonebooth"}},
      // Inside the items.
      {"use_qksign2", kInsideItems, {"beg_level2", "get_qksign1", "get_qksign2"}},
      {"clk_letter1", kInsideItems, {"use_qksign2"}},
      {"clk_letter2", kInsideItems, {"clk_letter1"}},
      {"get_magnetkey", kInsideItems, {"clk_letter2"}},
      // The post office.
      {"use_magnetkey", kMail, {"opn_mail", "get_magnetkey"}},
      {"see_hodoor", kMail, {"use_magnetkey"}},
      {"win_insorting", kMail, {"see_hodoor"}},
      // Inside the items.
      {"get_ipdevicebase", kInsideItems, {"clk_letter2"}},
      {"get_cassette", kInsideItems, {"clk_letter2"}},
      {"use_diamond", kInsideItems, {"get_glasscutter", "win_insorting"}},
      {"get_functioningglasscutter", kInsideItems, {"use_diamond"}},
      // The miners' lane.
      {"use_functioningglasscutter", kMinerLane, {"see_fallendrone", "get_functioningglasscutter"}},
      {"use_elf_2_2", kMinerLane, {"use_functioningglasscutter"}},
      {"opn_mineralfactory"},
      {"see_lift"},
      // The mineral factory.
      {"get_brokengenerator", kMineralFactory, {"see_lift"}},
      {"get_magnet", kMineralFactory, {"see_lift"}},
      // The post office.
      {"use_magnet", kMail, {"opn_mail", "get_magnet"}},
      {"win_behindglass", kMail, {"use_magnet"}},
      {"get_fork", kMail, {"win_behindglass"}},
      {"get_hexagonkey", kMail, {"win_behindglass"}},
      // The mineral factory.
      {"get_bolts55", kMineralFactory, {"see_lift"}},
      {"get_gold13", kMineralFactory, {"see_lift"}},
      {"use_fork", kMineralFactory, {"get_fork"}},
      {"get_plasterpiece", kMineralFactory, {"use_fork"}},
      // The miners' lane.
      {"use_plasterpiece", kMinerLane, {"see_fallendrone", "get_plasterpiece"}},
      {"get_gold23", kMinerLane, {"use_plasterpiece"}},
      {"get_desksign", kMinerLane, {"use_plasterpiece"}},
      // The post office.
      {"use_desksign", kMail, {"opn_mail", "get_desksign"}},
      {"get_uvlamp", kMail, {"use_desksign"}},
      {"get_gold33", kMail, {"use_desksign"}},
      // The mineral factory.
      {"use_uvlamp", kMineralFactory, {"get_uvlamp"}},
      {"clk_storage1", kMineralFactory, {"use_uvlamp"}},
      {"clk_storage2", kMineralFactory, {"clk_storage1"}},
      {"get_floppydisk", kMineralFactory, {"clk_storage2"}},
      // The post office.
      {"use_floppydisk", kMail, {"opn_mail", "get_floppydisk"}},
      {"get_template", kMail, {"use_floppydisk"}},
      // The mineral factory.
      {"clk_storage3", kMineralFactory, {"clk_storage2"}},
      {"get_stoneform", kMineralFactory, {"clk_storage3"}},
      {"use_stoneform", kMineralFactory, {"get_stoneform"}},
      {"use_gold33", kMineralFactory, {"get_gold13", "get_gold23", "get_gold33", "use_stoneform"}},
      {"get_ring2", kMineralFactory, {"use_gold33"}},
      // Inside the items.
      {"use_bolts55",
       kInsideItems,
       {"get_brokengenerator", "get_bolts15", "get_bolts25", "get_bolts35", "get_bolts45", "get_bolts55"}},
      {"use_hexagonkey", kInsideItems, {"use_bolts55", "get_hexagonkey"}},
      {"get_generator", kInsideItems, {"use_hexagonkey"}},
      // The mineral factory.
      {"use_generator", kMineralFactory, {"see_lift", "get_generator"}},
      {"clk_wire1", kMineralFactory, {"use_generator"}},
      {"use_template", kMineralFactory, {"get_template", "clk_wire1"}},
      {"use_ring2", kMineralFactory, {"get_ring2", "clk_wire1"}},
      {"win_engraving", kMineralFactory, {"use_generator", "use_template", "use_ring2"}},
      {"see_machine"},
      {"get_signet", kMineralFactory, {"see_machine"}},
      {"use_signet", kMineralFactory, {"get_signet"}},
      {"opn_controlroom"},
      // The control room.
      {"get_workertoken", kControlRoom, {"opn_controlroom"}},
      {"get_spring", kControlRoom, {"opn_controlroom"}},
      {"use_cassette", kControlRoom, {"opn_controlroom", "get_cassette"}},
      {"see_agent_message"},
      {"get_spinhandle", kControlRoom, {"see_agent_message"}},
      {"clk_display", kControlRoom, {"see_agent_message"}},
      {"get_fuse12", kControlRoom, {"clk_display"}},
      {"use_spinhandle", kControlRoom, {"get_spinhandle"}},
      {"use_spring", kControlRoom, {"get_spring"}},
      {"win_springs", kControlRoom, {"use_spring"}},
      {"get_ammonia", kControlRoom, {"win_springs"}},
      {"get_solvent", kControlRoom, {"win_springs"}},
      // The mineral factory.
      {"use_solvent", kMineralFactory, {"use_uvlamp", "get_solvent"}},
      {"use_workertoken", kMineralFactory, {"use_solvent", "get_workertoken"}},
      {"get_screwgun", kMineralFactory, {"use_workertoken"}},
      {"get_windowmop", kMineralFactory, {"use_workertoken"}},
      // The control room.
      {"use_windowmop", kControlRoom, {"get_windowmop"}},
      {"get_lightningsign", kControlRoom, {"use_windowmop"}},
      {"use_lightningsign", kControlRoom, {"get_lightningsign"}},
      {"get_spinner", kControlRoom, {"use_lightningsign"}},
      {"get_screwgunhead", kControlRoom, {"use_lightningsign"}},
      {"clk_fuse", kControlRoom, {"use_lightningsign"}},
      // Inside the items.
      {"use_screwgunhead", kInsideItems, {"get_screwgun", "get_screwgunhead"}},
      {"get_functioningscrewgun", kInsideItems, {"use_screwgunhead"}},
      // The miners' lane.
      {"use_functioningscrewgun", kMinerLane, {"see_fallendrone", "get_functioningscrewgun"}},
      {"get_fuse22", kMinerLane, {"use_functioningscrewgun"}},
      {"use_spinner", kMinerLane, {"use_functioningscrewgun", "get_spinner"}},
      {"get_cablescrew", kMinerLane, {"use_spinner"}},
      // The control room.
      {"use_fuse22", kControlRoom, {"get_fuse12", "get_fuse22", "clk_fuse"}},
      {"use_cablescrew", kControlRoom, {"get_cablescrew"}},
      {"win_controlpanel", kControlRoom, {"use_cablescrew", "use_spinhandle"}},
      {"see_sky"},
      // The miners' lane.
      {"see_abduction", kMinerLane, {"win_controlpanel", "see_sky"}},
      {"see_squad2", kMinerLane, {"see_abduction"}},
      {"opn_backyard"},
      {"see_zoom_kidnap"},
      // The backyard.
      {"get_caselock", kBackyard, {"see_zoom_kidnap"}},
      {"clk_kidnapper", kBackyard, {"see_zoom_kidnap"}},
      {"get_hook", kBackyard, {"see_zoom_kidnap"}},
      // The mineral factory.
      {"use_hook", kMineralFactory, {"see_lift", "get_hook"}},
      {"use_elf_2_3", kMineralFactory, {"use_hook"}},
      {"get_drivesprocket", kMineralFactory, {"use_elf_2_3"}},
      // The backyard.
      {"clk_chain", kBackyard, {"see_zoom_kidnap"}},
      {"clk_star", kBackyard, {"clk_chain"}},
      {"use_caselock", kBackyard, {"get_caselock"}},
      {"win_motorbike", kBackyard, {"use_caselock"}},
      {"get_bandage", kBackyard, {"win_motorbike"}},
      {"use_bandage", kBackyard, {"get_bandage", "clk_kidnapper"}},
      {"use_ammonia", kBackyard, {"get_ammonia", "use_bandage"}},
      {"see_redford", kBackyard, {"use_ammonia"}},
      // The control room.
      {"use_handle2", kControlRoom, {"opn_controlroom", "see_redford"}},
      {"get_chain", kControlRoom, {"use_handle2"}},
      {"get_acid", kControlRoom, {"use_handle2"}},
      // The backyard.
      {"use_acid", kBackyard, {"get_acid", "see_zoom_kidnap"}},
      {"win_truck", kBackyard, {"use_acid"}},
      {"use_drivesprocket", kBackyard, {"get_drivesprocket", "clk_star"}},
      {"use_wheelwrench", kBackyard, {"win_truck", "use_drivesprocket"}},
      {"use_chain", kBackyard, {"get_chain", "use_wheelwrench"}},
      {"see_outro2"},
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
