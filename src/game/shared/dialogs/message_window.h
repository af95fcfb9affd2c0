// A short text with up to three buttons, and the messages that every level knows.
#pragma once

#include "game/shared/dialogs/dialog_window.h"

namespace qm {

class MessageWindow : public DialogWindow {
 public:
  explicit MessageWindow(Level& level) : DialogWindow(level, "common") {}

  // `param0` fills the text's "{0}".
  void Open(std::string_view type, const MessageRow& row, From from, const std::string& param0 = {});
  // A type without actions of its own has a single button, which closes it.
  MessageRow StandardRow(std::string_view type);

 private:
  void OnBack() override;
  void SetButton(Name position, const MessageRow::Button& button, double fontsize) const;

  void NoAudio() const;
  void Corrupt() const;
  void StartOver(SetId set) const;
  void Quit() const;
  void LoadData() const;
  void DeleteData() const;

  Callback on_back_;
};

}  // namespace qm
