// The map: the rooms entered so far, what is left to do in them, and travel to them with one click.
// Rooms are named by their short names; one that the map does not show is ignored.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntMap : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show();
  void Hide();
  bool is_in_map() const { return is_in_map_; }
  // The end of the opening: the map takes presses. A visit to a bonus room that begins while the map fades in
  // cuts its fade short, and calls this as it brings the map back.
  void FinishOpening();

  // Reveals the room and puts the player's marker on it.
  void VisitMapRoom(Name name);
  // Chooses the variant of the player's screen: "part1" to "part3".
  void UpdateMapTime(Name part);
  // The markers follow these three at the next opening.
  void LockMapRoom(Name name, bool lock);
  void ActiveTaskRoom(Name name, bool active);
  void ActiveCollectRoom(Name name, bool active);

 private:
  struct Room {
    // Node("spr", "_marker") is "spr_map_screen_<screen>_<name>_marker".
    std::string Node(Name kind, Name ending = {}) const;
    // Its drawing, and with "_light" the drawing's highlight.
    std::string Picture(Name ending = {}) const;

    Name name;
    int screen = 1;
    bool visit = false;
    bool lock = false;
    bool activ = false;     // It has a task that can be done now.
    bool collect2 = false;  // It still hides a puzzle piece.
  };

  Room* FindRoom(Name name);
  void BindButtons();
  bool ShowsTasks() const;
  void UpdateGameMode();

  void SelectScreen();
  void RunRouteClouds();
  void RefreshMarker(const Room& place);
  void MarkPlayerRoom(bool here);
  void TurnToPart(int number);

  void PressMarker(const Room& place);
  void ReleaseMarker();
  void Highlight(const Room& place, bool lit);
  void Travel(const Room& place);
  void CloseByPlayer();

  std::vector<Room> rooms_;  // Fixed after Init.
  const Room* pos_player_ = nullptr;
  const Room* marked_ = nullptr;  // The player's room when the map last opened.
  const Room* pressed_ = nullptr;
  int current_screen_ = 1;
  std::string current_part_ = "part1";
  std::string covered_room_;  // It stands still under the map.
  bool is_in_map_ = false;
};

}  // namespace qm
