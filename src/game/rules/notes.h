// A small paper "<prefix>_<name>" that zooms up into the readable "spr_<name>_big", and back.
#pragma once

#include <set>

#include "game/shared/module.h"

namespace qm {

class Notes : public Module {
 public:
  using Module::Module;

  enum Zoom { kOpen, kClose };

  void NoteScale(Zoom zoom, Name small);
  // Closes a note that is read only once: the small paper does not come back.
  void NoteTakeAway(Name small, Callback end);
  // Puts the note back at once, as its place is left.
  void NoteScaleClose(Name small);
  // No item can be used while a note is open.
  bool NoteIsClose() const { return !note_open_; }

 private:
  void ZoomBig(Zoom zoom, const std::string& small, Callback end);
  void FadeSmall(const std::string& small, double from, double to, double seconds);
  void AddCaption(const std::string& big) const;
  void PlaceCaption(const std::string& big) const;

  std::set<std::string, std::less<>> zoomed_;
  bool note_open_ = false;
};

}  // namespace qm
