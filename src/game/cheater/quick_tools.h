// The numbered one-press tools under the panel's top button, and the monitor of finished actions.
#pragma once

#include <optional>

#include "game/cheater/tool.h"

namespace qm {

class QuickTools : public Tool {
 public:
  using Tool::Tool;

  void Init() override;
  // Counted from 1. A number that no tool has does nothing.
  void Run(int number);
  // Shows the text in the monitor's column "UsePlace".
  void BbtPrg(std::string_view text);

 private:
  struct ListEntry {
    std::string node;
    Callback run;
  };
  struct SavedText {
    std::string text;
    bool disprawtext = false;
  };

  void Add(Name name, std::string_view description, Callback run);
  void ShowList();
  void SoundhelperInit();

  void FPS_lower();
  void Brake();
  void TimeWarp();
  void ChangeFontForScreenObjs();
  void DisableFX(Name tool, bool effects_too);
  void ShowCount(std::string_view caption, int count);
  void Get_all_collectibles();
  void Get_all_collectibles2();
  void Get_all_morphings();

  void Walk(const std::string& node, const std::function<void(const std::string&)>& visit) const;
  bool CanTake(Name event) const;

  std::vector<ListEntry> tools_;
  bool fps_lower_on_ = false;
  bool time_warp_on_ = false;
  std::optional<NameMap<SavedText>> changed_texts_;  // While the texts show their fonts.
};

}  // namespace qm
