// The particles of emitters. They live in their emitter's coordinates, and nothing waits for them.
#pragma once

#include "platform/base/random.h"
#include "platform/scene/detail/node.h"
#include "platform/scene/detail/shapes.h"
#include "platform/scene/painter.h"

namespace qm::detail {

class Particles {
 public:
  Particles(SceneResources& resources, const Shapes& shapes) : resources_(resources), shapes_(shapes) {}

  // Starts the effect that the emitter's `res` names, from its beginning.
  void Restart(Node& node) const;
  static void SetMask(Emitter& emitter, Node& mask);
  void Advance(Emitter& emitter, Duration step);
  // An emitter at rest bears none, and its own age stands; the particles it bore live out their lives, so
  // that an effect switched off dies away rather than hangs still on the screen.
  static void Rest(Emitter& emitter, Duration step);
  // Whether it has particles, or will bear some unless it rests.
  static bool Moves(const Emitter& emitter, bool resting);
  static void Draw(const Emitter& emitter, const Paint& paint, Painter& painter);
  // The effect's picture at every size that its particles take, from their smallest at birth or death to
  // their largest, as a hint of what the emitter will show: before it bears any, or while it rests.
  static void DrawSizes(const Emitter& emitter, const Paint& paint, Painter& painter);

 private:
  static void Age(Emitter& emitter, double seconds);
  Particle Bear(Emitter& emitter);
  Point Birthplace(Emitter& emitter);
  double Within(Effect::Range range);

  SceneResources& resources_;
  const Shapes& shapes_;
  Random random_{1};  // Its own, so that what is on screen never changes the game's luck.
};

}  // namespace qm::detail
