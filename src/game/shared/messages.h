// The game's own messages on the bus.
#pragma once

#include <string>
#include <vector>

#include "game/shared/profile_data.h"

namespace qm {

struct Event_ButtonGuide_Click {};
struct Event_ButtonInfo_Click {};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_ButtonReset_Click {};
struct Event_FrameSubroom_Click {};
struct Event_HoHint_NoObjects {};

struct Event_ButtonHint_Click {
  bool hint_state = false;  // The button is charged.
};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};

enum class TutorialButton { yes, no, skipall, empty };
struct Event_Tutorial_Click {
  TutorialButton button_id = TutorialButton::empty;
};

// An empty `ho_name` means the place on screen.
struct Event_DialogHo_Show {
  std::string ho_name;
};
struct Event_DialogHo_Hide {
  std::string ho_name;
};

struct Event_PanelNotification_Click {
  std::string notification_type;
};

struct Command_Effect_ShowHoHint {
  struct Target {
    std::string obj_name;
    double pos_x = 0;
    double pos_y = 0;
  };
  std::vector<Target> hint;
};

struct GameModeChangedMessage {
  GameMode mode = GameMode::casual;  // The custom mode is announced as casual.
  GameMode realmode = GameMode::casual;
};

// The last chance to write into the record before it goes to the store.
struct RecordStoringEvent {};

}  // namespace qm
