// The developer's keys. They work whether or not the panel is shown; docs/developer-tools.md lists them.
#pragma once

#include <optional>

#include "game/cheater/tool.h"

namespace qm {

class Bot;
class DebugPanel;
class QuestStepper;
class QuickTools;
class ReviewMode;

class HotKeys : public Tool {
 public:
  struct Tools {
    DebugPanel& panel;
    QuestStepper& stepper;
    QuickTools& quick_tools;
    ReviewMode& review;
    Bot& bot;
  };

  HotKeys(Level& level, Tools tools) : Tool(level), tools_(tools) {}

  void Init() override;

 private:
  void HotKey(int key);
  // False for a key that is not one of these.
  bool DeveloperKey(int key);
  void ArmQuickTool(int key);
  void DesignerKey(int key);
  void ReviewKey(int key);

  void SkipMiniGame();
  void ToggleSlowMotion();
  void ToggleHud();
  void TrackNext();
  void TraceTracked(std::string_view sign) const;
  void track_change(PropKey<double> key, double NodeProps::*value, double step);
  // Null when none is chosen, or no node has its name.
  const NodeProps* track_selected() const;

  Tools tools_;
  bool skip_video_now_ = false;
  bool alt_armed_ = false;
  bool slow_motion_ = false;
  std::optional<bool> hud_shown_;
  bool keycodes_logging_off_ = false;
  bool track_shift_on_ = false;
  std::optional<std::size_t> track_select_;
};

}  // namespace qm
