// What all the developer tools share.
#pragma once

#include "game/shared/module.h"

namespace qm {

inline constexpr Name kCheaterHub = "cheater";
// Stays active while the panel is hidden, and takes the tools' delays with it when they end.
inline constexpr Name kCheaterDefaultHub = "hub_cheater_default";
inline constexpr Name kEditorBack = "assets/shared/cheater/editor_back";

class Tool : public Module {
 public:
  using Module::Module;

 protected:
  // A line of the log, after the local time.
  void LogTrace(std::string_view text) const;
  // Whether the authoring tool runs for a level designer, or for a sound designer.
  bool IsLdCheater() const;
  bool IsSoundCheater() const;

  void Create(Name node, NodeKind kind, Name parent, const std::vector<Setting>& settings) const;
  // Sets `visible` and `input` together.
  void SetShown(Name node, bool shown) const;
  void StartTimer(Name timer, double seconds, Callback end) const;
  // A button that loses its red under the pointer.
  void BindButton(const std::string& node, Callback press, double resting_red = 0.9) const;
};

}  // namespace qm
