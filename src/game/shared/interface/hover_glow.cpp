/*
 * Fades a button's glow in and out as the pointer comes and goes, with its sounds and cursor.
 */
#include "game/shared/interface/hover_glow.h"

#include "platform/host.h"

namespace qm {

void HoverGlow::Enter(const Module& owner) const {
  owner.SelectPointerImage(cursor);
  if (!sound.empty()) owner.PlaySfx(sound);
  owner.FadeAtPace(focus, peak, seconds, {}, in);
  if (!twin.empty() && !owner.host.display.QueryLowEffects()) owner.FadeAtPace(twin, peak, seconds, {}, in);
}

void HoverGlow::Leave(const Module& owner) const {
  owner.SelectPointerImage(CURSOR_DEFAULT);
  if (!leave_sound.empty()) owner.PlaySfx(leave_sound);
  owner.FadeAtPace(focus, 0, seconds, {}, out);
  // Unlike Enter, this ignores the low effects setting, so a twin already lit still goes dark.
  if (!twin.empty()) owner.FadeAtPace(twin, 0, seconds, {}, out);
}

// The handlers hold a copy of the glow, so a temporary may be bound, but `owner` is held by
// reference and must outlive them.
void HoverGlow::Bind(const Module& owner, Name button) const {
  owner.OnHover(
      button, [&owner, glow = *this] { glow.Enter(owner); }, [&owner, glow = *this] { glow.Leave(owner); });
}

}  // namespace qm
