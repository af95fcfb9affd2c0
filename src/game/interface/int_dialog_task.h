// The note on which a key task is written out as it begins, ends or is asked for.
#pragma once

#include <deque>

#include "game/rules/typewriter.h"
#include "game/shared/interface/interface.h"

namespace qm {

class IntDialogTask : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // While one is open, another waits its turn: each one's `end` carries the story on.
  void Show(Name task, KeyTaskState state, Callback end);
  bool IsOpen() const { return !requests_.empty(); }
  // What a press does: it finishes the typing, or else closes the dialog.
  void Advance();
  void Hide();

 private:
  struct Request {
    std::string task;
    KeyTaskState state;
    Callback func_end;
  };

  void ShowFirst();

  std::deque<Request> requests_;
  Typewriter typewriter_{*this, "txt_int_dialog_task_description"};
};

}  // namespace qm
