/*
 * Fits the game to touch screens: it blocks presses for a time, doubles half-size videos, turns
 * hover actions into presses, limits pinch zoom and handles the back key. Most methods are
 * independent of each other and act directly on scene nodes or send a message on the bus. The
 * state kept here is small: whether a tap's popup is up, whether the back key works, and the skip
 * flag.
 */
#include "game/rules/port.h"

#include <algorithm>

#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"
#include "game/shared/room.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kTapCatcher = "obj_port_tap_down";
constexpr Name kPopupTimer = "tmr_port_show_popup";
constexpr double kTapPopupSeconds = 2;

// The scale that a video has until it is doubled.
enum class HalfSize { kInset, kFullScreen };
using enum HalfSize;

struct HalfSizeVideo {
  Name place;
  Name video;
  HalfSize size;
};

// Places ending in "_inv" are listed by their full name, the others by their object name. The last
// column says which scale counts as not yet doubled.
constexpr HalfSizeVideo list_video_resize[] = {
    {"level1_inv", "vid_dororuscasketplus_ballerina", kInset},
    {"cellar", "vid_cellar_use_elf_1", kInset},
    {"cellar", "vid_cellar_trap", kFullScreen},
    {"crater", "vid_crater_intro", kFullScreen},
    {"crater", "vid_crater_passage", kFullScreen},
    {"crater", "vid_lake_use_net", kInset},
    {"lillyshouse", "vid_chest_trimmer_use_oil", kInset},
    {"lillyshouse", "vid_chest_trimmer_clk", kInset},
    {"mainstreet", "vid_mainstreet_automaton", kFullScreen},
    {"street", "vid_street_grab", kFullScreen},
    {"street", "vid_street_outro", kFullScreen},
    {"street", "vid_street_finddron", kFullScreen},
    {"yard", "vid_gardenbed_use_elf", kInset},
    {"level2_inv", "vid_brokenumbrella_use_tape", kInset},
    {"backyard", "vid_backyard_outro", kFullScreen},
    {"backyard", "vid_motorbike_use_hex_1", kInset},
    {"backyard", "vid_motorbike_use_hex_2", kInset},
    {"controlroom", "vid_controlroom_agent_message", kFullScreen},
    {"controlroom", "vid_controlroom_sky", kFullScreen},
    {"mineralfactory", "vid_hatch_elf", kInset},
    {"minerlane", "vid_minerlane_fallendrone", kFullScreen},
    {"minerlane", "vid_minerlane_abduction", kFullScreen},
    {"minerlane", "vid_checkpoint_use_elf", kInset},
    {"minerlane", "vid_checkpoint_use_elf_add", kInset},
    {"nearmineentrance", "vid_nearmineentrance_intro2", kFullScreen},
    {"level3_inv", "vid_kaleidoscope_flashback_ruzazo", kFullScreen},
    {"mill", "vid_mill_water", kInset},
    {"finale", "vid_finale_outro", kFullScreen},
    {"river", "vid_river_water", kInset},
    {"river", "vid_river_cripta", kFullScreen},
    {"river", "vid_riverbank_water", kInset},
    {"river", "vid_riverbank_elf", kInset},
    {"treehouse", "vid_treehouse_zoom_mastershouse", kFullScreen},
    {"stepsext", "vid_stepsext_step_1", kInset},
    {"stepsext", "vid_stepsext_step_2", kInset},
    {"stepsext", "vid_stepsext_step_3", kInset},
    {"bythemineentranceext", "vid_bythemineentranceext_bear_asleep", kFullScreen},
    {"bythemineentranceext", "vid_fridgeext_use_solvent", kInset},
    {"mainstreetext", "vid_mainstreetext_outro4", kFullScreen},
    {"mainstreetext", "vid_mainstreetext_intro4", kFullScreen},
    {"streetext", "vid_streetext_barrier", kFullScreen},
    {"survivalscampext", "vid_survivalscampext_use_arbalet", kInset},
    {"temporarydtquartersext", "vid_temporarydtquartersext_appearance_villain", kFullScreen},
    {"temporarydtquartersext", "vid_temporarydtquartersext_memoryloss", kFullScreen},
    {"mill_scr", "vid_mill_scr_water", kInset},
    {"stepsext_scr", "vid_stepsext_scr_step_1", kInset},
    {"stepsext_scr", "vid_stepsext_scr_step_2", kInset},
    {"stepsext_scr", "vid_stepsext_scr_step_3", kInset},
    {"intro", "vid_intro_video", kFullScreen},
};

// This test keeps a video from being doubled twice. An inset goes from 1 to 2 and a full-screen
// one from, say, 1.35 to 2.7, and neither passes again.
bool IsAtHalfSize(double scale, HalfSize size) {
  return size == kInset ? scale == 1 : scale >= 1.3 && scale < 1.4;
}

}  // namespace

void Port::Init() { scene.SetNodeParent(kTapCatcher, LevelRoot); }

bool Port::inDevices() const {
  const std::string platform = host.config.PlatformName();
  return platform == "ios" || platform == "android";
}

bool Port::isTablet() const { return host.phone.IsTabletDevice(); }

// The model must match exactly; for any other name fixUI and fixGrmInput change nothing.
bool Port::checkIphoneX() const {
  return host.config.PlatformName() == "ios" && host.phone.DeviceModel() == "iPhone X";
}

// Off phones and tablets the answer is "en" whatever the system's language; on them, so is any
// language but German and French.
std::string Port::ios_lang() const {
  const std::string language = inDevices() ? host.phone.DeviceLanguage() : "en";
  return language == "de" || language == "fr" ? language : "en";
}

void Port::TapDown(double seconds, Callback end) {
  scene.SetSceneProps(kTapCatcher, {prop::input = true});
  // The catcher is turned off before `end` runs, so `end` may call TapDown again and have its
  // block hold.
  const Callback finish = [this, end = std::move(end)] {
    TapDownEnd();
    if (end) end();
  };
  DelayFunc(seconds, finish, LevelRoot);
}

// Lifts the block early but leaves the delay running: the `end` given to TapDown is still called
// at its time.
void Port::TapDownEnd() { scene.SetSceneProps(kTapCatcher, {prop::input = false}); }

void Port::VideoResizeInRoom(Name place) {
  const std::string key = place.ends_with("_inv") ? std::string(place) : GetObjectName(place);
  for (const HalfSizeVideo& row : list_video_resize) {
    const NodeProps* video = row.place == key ? scene.GetSceneProps(row.video) : nullptr;
    // Videos that are not in the scene are passed over, as are those already at full size.
    if (!video || !IsAtHalfSize(video->scale_x, row.size)) continue;
    // The draw offset is halved as the scale doubles, so their product stays the same: 1 times 40
    // becomes 2 times 20.
    scene.SetSceneProps(row.video,
                        {prop::scale_x = video->scale_x * 2, prop::scale_y = video->scale_y * 2,
                         prop::drawoff_x = video->drawoff_x / 2, prop::drawoff_y = video->drawoff_y / 2});
  }
}

void Port::ReleasePictures(Name node) {
  if (!inDevices()) return;
  bus.BusSend(ReleaseNodeGraphics{std::string(node)});
}

void Port::InventoryPopupInit(Name parent) {
  for (const std::string& child : scene.GetNodeFamily(parent).children) {
    const NodeProps& props = scene.Props(child);
    // Both handlers are copied into the new press handler before the hover ones are emptied below.
    // The hover action runs first, then the child's own press.
    OnPress(child, [hover = props.event_menter, press = props.event_mdown] {
      if (hover) hover();
      if (press) press();
    });
    OnHover(child, {}, {});
  }
}

void Port::ShowPopUp() {
  active_popup_ = true;
  DelayFunc(
      kTapPopupSeconds, [this] { HideTapPopup(); }, LevelRoot, kPopupTimer);
}

void Port::HideTapPopup() {
  // The timer and a change of view can both end up here. The first hides the popup; the second
  // finds the flag down and leaves alone whatever popup is up by then.
  if (!active_popup_) return;
  active_popup_ = false;
  interface().PopupHide();
}

void Port::Scale(bool enable, Name room) {
  // Disabling wins over the room's name. The bus command and the display's pinch input get the
  // same value, so the two stay in agreement.
  const bool zoom = enable && (room.empty() ? common().GetCurrentRoom() : room).starts_with("ho_");
  bus.BusSend(AllowZoomCommand{.zoom = zoom});
  host.display.SetPinchInput(zoom);
}

void Port::fixUI() {
  if (checkIphoneX()) scene.SetNodeParent("spr_bottom_background_ui", HudWidgetHub);
}

// The gates along the bottom edge grow, since the home bar takes presses there.
void Port::fixGrmInput(Name room) {
  constexpr double kHeight = 142;
  constexpr double kTallerHeight = 162;
  if (!checkIphoneX()) return;
  // Goes through children at every depth, since gates may sit inside other nodes.
  for (const std::string& child : scene.GetNodeFamily(room).children) {
    fixGrmInput(child);
    const NodeProps& props = scene.Props(child);
    // Full-width gates of the usual height are the ones changed. The new area runs from -162 to 0,
    // so it ends at the node's own position, and a gate that has grown no longer matches on a
    // second call.
    if (child.starts_with("grm_") && props.inputrect_w == kFieldWidth && props.inputrect_h == kHeight) {
      scene.SetSceneProps(child, {prop::inputrect_h = kTallerHeight, prop::inputrect_y = -kTallerHeight});
    }
  }
}

void Port::AndroidBackPressed() {
  const std::string profile = host.profiles.ActiveProfileName();
  const std::string shown = room().GetCurrent();
  // Without a profile the key does nothing anywhere; with a damaged profile list it does nothing
  // in the menu.
  if (profile == NoProfilesStatus || (profile == ProfileListDamagedStatus && shown == "rm_menu")) return;
  if (!back_key_enabled_) return;

  // Each press takes one step, from the top layer down: an overlay if one closes, else the
  // close-up, else the screen itself.
  interface().LockHide();
  if (interface().CloseTopOverlay()) return;
  if (subroom().IsInSubRoom()) {
    subroom().CloseSubRoom();
  } else if (shown.starts_with("rm_")) {
    // Screens other than "rm_" rooms, such as puzzles, are dealt with below: in the replay set
    // they lead back to the mystery room, otherwise they act like the menu button.
    GoBackFromRoom(shown);
  } else if (profile_data.currentprogress == SetId::scr) {
    common().LevelSwitch(MenuEntry::mysteryroom);
  } else {
    bus.BusSend(Event_ButtonMenu_Click{});
  }
}

void Port::GoBackFromRoom(const std::string& shown) {
  const auto is_one_of = [&](std::initializer_list<Name> rooms) {
    return std::ranges::count(rooms, shown) > 0;
  };
  // The order decides: rooms with a fixed way back come first, then the chapter's own rooms, where
  // the key acts as the menu button. What remains is left to the place's own GoBack, and a room
  // without a place ignores the key.
  if (is_one_of({"rm_moregames", "rm_extra", "rm_sequel"})) {
    GotoRoom("rm_menu");
  } else if (std::ranges::count(level.game.room_names, shown) > 0) {
    bus.BusSend(Event_ButtonMenu_Click{});
  } else if (shown == "rm_mysteryroom") {
    // The replay chapter does not load the extras.
    level.FindPlace("rm_extra") ? GotoRoom("rm_extra") : common().LevelSwitch(MenuEntry::mysteryroom);
  } else if (Place* place = level.FindPlace(shown)) {
    place->GoBack();
  }
}

}  // namespace qm
