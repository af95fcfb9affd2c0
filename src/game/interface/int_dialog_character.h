// The view of a conversation: the speakers, the phrase and the choices. CharacterDialogue runs it.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialogCharacter : public Widget {
 public:
  struct Choice {
    std::string text_id;
    std::string icon;  // May be empty.
    Callback take;
  };

  static constexpr Name kView = "int_dialog_character_impl";
  static constexpr Name kPanel = "obj_int_dialog_character";
  static constexpr Name kPressArea = "obj_int_dialog_character_input";

  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  void Show(Name name, Name portrait);
  void Hide();
  void ChangePhrase(std::string_view text_id, bool at_once, bool continue_visible);
  // The choices slide in after `seconds`, or on a press; the one taken runs once they have gone again.
  void OfferChoices(const std::vector<Choice>& choices, double seconds);
  void SkipClick();

 private:
  void SlideChoices(bool in, Callback end);

  std::string object_current_;
  bool skip_click_ = false;
};

}  // namespace qm
