/*
 * Reveals a string in a text node one character at a time. PrintText sets the state and starts
 * TypeNext, which shows a longer prefix and sets a timer that calls it again, until ShowText puts
 * up the full text and runs the end callback. The timer captures `this`, so the Typewriter must
 * outlive the typing.
 */
#include "game/rules/typewriter.h"

#include <utility>

#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {

void Typewriter::PrintText(std::string_view text_id, double seconds, Callback end) {
  text_ = owner_.host.assets.LookupString(text_id);
  typed_ = 0;
  // An empty text would divide by zero. TypeNext then goes straight to ShowText, and `end` runs
  // before PrintText returns.
  seconds_per_byte_ = text_.empty() ? 0 : seconds / static_cast<double>(text_.size());
  end_ = std::move(end);
  typing_ = true;
  TypeNext();
}

void Typewriter::TypeNext() {
  // A timer left over after ShowText ends here.
  if (!typing_) return;
  if (typed_ == text_.size()) return ShowText();
  const std::size_t before = typed_++;
  while (typed_ < text_.size() && (text_[typed_] & 0xC0) == 0x80) ++typed_;  // The rest of a UTF-8 character.
  owner_.scene.SetSceneProps(node_, {prop::disprawtext = true, prop::text = text_.substr(0, typed_)});

  const std::string timer = "tmr_" + node_;
  if (!owner_.scene.Exists(timer)) owner_.scene.CreateSceneNode(timer, NodeKind::timer);
  // The wait grows with the bytes just shown, so the total stays at `seconds`: at 0.1 per byte, a
  // two-byte letter waits 0.2.
  owner_.scene.SetSceneProps(timer, {prop::time = seconds_per_byte_ * static_cast<double>(typed_ - before),
                                     prop::endtrig = [this] { TypeNext(); }, prop::playing = true});
}

void Typewriter::ShowText() {
  if (!std::exchange(typing_, false)) return;
  owner_.scene.SetSceneProps(node_, {prop::disprawtext = true, prop::text = text_});
  // Taken out of the member before it is called, so `end` can start another PrintText without its
  // own callback being wiped.
  if (const Callback end = std::exchange(end_, nullptr)) end();
}

}  // namespace qm
