// Writes a string into a text node letter by letter.
#pragma once

#include "game/shared/module.h"

namespace qm {

class Typewriter {
 public:
  Typewriter(const Module& owner, Name node) : owner_(owner), node_(node) {}

  void PrintText(std::string_view text_id, double seconds = 3, Callback end = {});
  // Shows the whole text at once, and ends the typing.
  void ShowText();
  bool IsTyping() const { return typing_; }

 private:
  void TypeNext();

  const Module& owner_;
  std::string node_;
  std::string text_;
  std::size_t typed_ = 0;  // Bytes.
  double seconds_per_byte_ = 0;
  Callback end_;
  bool typing_ = false;
};

}  // namespace qm
