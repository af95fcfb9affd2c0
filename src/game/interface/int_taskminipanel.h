// The short list beside a close-up that holds a small search.
#pragma once

#include "game/interface/task_list_widget.h"

namespace qm {

class IntTaskMiniPanel : public TaskListWidget {
 public:
  IntTaskMiniPanel(Level& level, Name module);

  // `position` is from the centre of the field.
  void Show(TaskList tasks, Name close_up, Point position);
  void Hide();

 private:
  void OnLastFind() override;
  void OnFlashEnd() override { PlaySfx("common/audio/aud_holist_sfx"); }
};

}  // namespace qm
