// Close-ups ("zz_"): enlarged views that zoom in over the room, and over each other.
#pragma once

#include <optional>

#include "game/shared/place.h"

namespace qm {

enum class FrameKind { over_frame, under_frame, not_frame };

struct CloseUpLook {
  FrameKind frame = FrameKind::over_frame;
  std::optional<Point> start;  // Where the zoom begins; by default at the pointer.
  Point end{512, 364};
  std::optional<Point> button;  // The close button; by default at the frame's top right corner.
};

inline constexpr Name kWayOut = "pnt_subroom_way_out";

// Where the player must be for a drop to count.
enum class DropContext { kAnywhere, kCloseUp, kRoom };

class Subroom : public Module {
 public:
  using Module::Module;

  void Init() override;

  // Parks the close-up, and gives its hooks to be filled in. Gates open it with `look`.
  ViewHooks& Define(Name name, const CloseUpLook& look = {});
  // Hints that the close-up may soon be opened, so that its pictures can be made ready.
  void PrepareCloseUp(Name name);
  // Null for a close-up that was never defined.
  ViewHooks* FindHooks(Name name);

  // Opens it as it was defined, or with another look.
  void GotoSubRoom(Name name);
  void GotoSubRoom(Name name, CloseUpLook look);
  void CloseSubRoom();
  void CloseSubRoomAll();

  // A close-up leaves the stack as soon as it starts to close. The top one is empty when none is open.
  const std::vector<std::string>& GetListSubRoom() const { return list_zz_; }
  std::string GetCurrentSubRoom() const { return list_zz_.empty() ? "" : list_zz_.back(); }
  bool IsInSubRoom() const { return !list_zz_.empty(); }
  bool IsAnim() const { return zooming_ > 0; }

  // What a player presses to leave the close-up: its close button, or for one without, kWayOut, the sign on
  // the backdrop beside the close-up, which this places. Empty when no part of the backdrop shows.
  std::string WayOut(Name close_up) const;

  // Whether `item` has been dropped on `target`, at a moment when items can be used.
  bool ApplyObj(Name item, Name target, DropContext context = DropContext::kAnywhere) const;

 private:
  bool IsOnAPassingPanel() const;
  struct Definition {
    ViewHooks hooks;
    CloseUpLook look;
    bool hinted = false;  // Its pictures have been hinted at.
  };
  enum class Stage { kOpening, kOpen, kClosing };
  struct OnScreen {
    std::string name;
    Point start;
    Point end;
    Stage stage = Stage::kOpening;
  };

  void Open(const std::string& name, const CloseUpLook& look);
  void FinishOpening(const std::string& name);
  void Close(const std::string& name);
  void FinishClosing(const std::string& name);
  void BeginZoom();
  void EndZoom(const Callback& finish);
  // Shows the backdrop's sign beside the top close-up while it stands open without a close button in sight.
  void ShowWayOut();
  void Run(const std::string& name, Callback ViewHooks::*step);
  OnScreen* Find(Name name);

  NameMap<Definition> definitions_;
  std::vector<std::string> list_zz_;
  std::vector<OnScreen> on_screen_;  // Bottom first; also those that are still closing.
  int zooming_ = 0;
};

}  // namespace qm
