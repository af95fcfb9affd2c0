// The panel's one-line script console, and its on-screen keyboard.
#pragma once

#include "game/cheater/tool.h"
#include "platform/scene/verbs.h"

namespace qm {

inline constexpr Name kConsoleEntry = "ted_cheater_execute";

class Console : public Tool {
 public:
  using Tool::Tool;

  void Init() override;
  void Run();

  // All that a line can do: the scene files' verbs, the game's operations, and what the tools add.
  Verbs verbs;

 private:
  void RegisterGameOperations();
  void InitKeyboard();
  void ToggleKeyboard();
  void Update();
  void Append(std::string_view symbol);
  void ShiftDown();
  void Switch();
  void Backspace();
  void ConsoleDown();
  std::string Line() const { return scene.Props(kConsoleEntry).text; }
  void SetLine(std::string_view line) { scene.SetSceneProps(kConsoleEntry, {prop::text = line}); }

  bool digits_ = false;  // The layout "123", else "abc".
  bool shift_ = false;
};

}  // namespace qm
