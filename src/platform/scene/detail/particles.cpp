/*
 * Ages, bears and draws an emitter's particles, keeping their state in the Emitter itself. Restart
 * has to find an effect first, since Advance, Rest and both drawing methods do nothing without
 * one. Advance ages the living, adds to the births owed and turns whole ones into particles, while
 * Rest only ages. Draw works out fade and size from the share of its life that a particle has
 * lived.
 */
#include "platform/scene/detail/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/placement.h"
#include "platform/scene/resources.h"

namespace qm::detail {
namespace {

constexpr std::size_t kMostParticles = 1000;  // For one emitter.
// The shares of a particle's life that it takes to appear and to vanish.
constexpr double kFadeInShare = 0.12;
constexpr double kFadeOutShare = 0.6;

}  // namespace

// The burst is only owed here; the next Advance bears it. The memo is emptied because the picture
// may change, while the mask stays as it was.
void Particles::Restart(Node& node) const {
  Emitter& emitter = *node.emitter;
  emitter.effect = node.props.res.empty() ? nullptr : resources_.FindEffect(node.props.res);
  emitter.memo = {};
  emitter.particles.clear();
  emitter.age = 0;
  if (!emitter.effect) return;
  emitter.particle_size = shapes_.PictureSize(emitter.effect->res);
  emitter.births_owed = emitter.effect->burst;
}

void Particles::SetMask(Emitter& emitter, Node& mask) {
  emitter.mask = mask.ShowsPicture() ? mask.shared_from_this() : nullptr;
  emitter.mask_points.reset();
}

void Particles::Advance(Emitter& emitter, Duration step) {
  if (!emitter.effect) return;
  const Effect& effect = *emitter.effect;
  const double seconds = Seconds(step);
  // The living age before the births, so a newborn ends the step at age 0.
  Age(emitter, seconds);
  // Fractions carry over: at a rate of 30 and steps of 1/60 s, each step owes 0.5, so one is born
  // every second step. A duration of 0 has no end.
  if (effect.duration == 0 || emitter.age < effect.duration) emitter.births_owed += effect.rate * seconds;
  emitter.age += seconds;
  for (; emitter.births_owed >= 1 && emitter.particles.size() < kMostParticles; --emitter.births_owed) {
    emitter.particles.push_back(Bear(emitter));
  }
  // An emitter that is full keeps at most one birth owed, so that room opening up later does not
  // let out a flood.
  emitter.births_owed = std::min(emitter.births_owed, 1.0);
}

void Particles::Rest(Emitter& emitter, Duration step) {
  if (emitter.effect) Age(emitter, Seconds(step));
}

void Particles::Age(Emitter& emitter, double seconds) {
  const Point gravity = emitter.effect->gravity;
  for (Particle& particle : emitter.particles) {
    particle.age += seconds;
    // The position uses the new velocity: from rest, a gravity of 100 over 0.1 s gives a speed of
    // 10 and a move of 1.
    particle.velocity = particle.velocity + gravity * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.ang += particle.spin * seconds;
  }
  std::erase_if(emitter.particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

bool Particles::Moves(const Emitter& emitter, bool resting) {
  const Effect* effect = emitter.effect;
  if (!emitter.particles.empty()) return true;
  if (resting) return false;
  // Catches a burst still owed by an effect whose rate is 0, which the test below would miss.
  if (effect && emitter.births_owed >= 1) return true;
  return effect && effect->rate > 0 && (effect->duration == 0 || emitter.age < effect->duration);
}

Particle Particles::Bear(Emitter& emitter) {
  const Effect& effect = *emitter.effect;
  const double direction = Within(effect.direction);
  return {.position = Birthplace(emitter),
          .velocity = Point{std::cos(direction), -std::sin(direction)} * Within(effect.speed),
          .spin = Within(effect.spin),
          .scale = Within(effect.scale),
          .life = Within(effect.life)};
}

Point Particles::Birthplace(Emitter& emitter) {
  if (emitter.mask && !emitter.mask->props.res.empty()) {
    // Sampling draws the picture, so it waits until a particle is really born.
    if (!emitter.mask_points) emitter.mask_points = resources_.OpaquePoints(emitter.mask->props.res);
    const std::vector<Point>& points = *emitter.mask_points;
    const int count = static_cast<int>(points.size());
    return ToParent(*emitter.mask)(count > 0 ? points[random_.Int(0, count - 1)] : Point{});
  }
  const auto [w, h] = emitter.effect->area;
  return {Within({-w / 2, w / 2}), Within({-h / 2, h / 2})};
}

double Particles::Within(Effect::Range range) { return std::lerp(range.low, range.high, random_.Fraction()); }

void Particles::Draw(const Emitter& emitter, const Paint& paint, Painter& painter) {
  if (!emitter.effect || emitter.particle_size == Size{}) return;
  const Effect& effect = *emitter.effect;
  const Color tint{paint.tint.r * effect.color.r, paint.tint.g * effect.color.g,
                   paint.tint.b * effect.color.b};
  for (const Particle& particle : emitter.particles) {
    // A newborn would be wholly faded anyway, and skipping it keeps a life of 0 out of the
    // division, since Age removes such a particle before it can be drawn.
    if (particle.age <= 0) continue;
    const double lived = particle.age / particle.life;
    // The lowest wins: 0.06 lived gives 0.5, from 0.12 to 0.4 gives 1, and 0.7 gives 0.3 / 0.6 =
    // 0.5.
    const double fade = std::min({lived / kFadeInShare, (1 - lived) / kFadeOutShare, 1.0});
    const double scale = particle.scale * std::lerp(1.0, effect.growth, lived);
    painter.Picture(effect.res, kWholePicture, Rect::Centred(emitter.particle_size),
                    {paint.to_field * Placed(particle.position, particle.ang, scale, scale), tint,
                     paint.alpha * effect.alp * fade, paint.additive || effect.additive},
                    &emitter.memo);
  }
}

void Particles::DrawSizes(const Emitter& emitter, const Paint& paint, Painter& painter) {
  if (!emitter.effect || emitter.particle_size == Size{}) return;
  const Effect& effect = *emitter.effect;
  const auto [low, high] = std::minmax({effect.scale.low, effect.scale.high, effect.scale.low * effect.growth,
                                        effect.scale.high * effect.growth});
  if (high <= 0) return;
  // A picture is rasterised for each doubling of its size, so one of each is enough.
  constexpr double kStep = 2;
  // Scales from 0.5 to 3 are drawn at 0.5, 1, 2 and 3; the min makes the last exact, which ends
  // the loop. The floor of high / 1024 keeps the start above 0, from where doubling would get
  // nowhere.
  for (double scale = std::max(low, high / (1 << 10));; scale = std::min(scale * kStep, high)) {
    painter.Picture(effect.res, kWholePicture, Rect::Centred(emitter.particle_size),
                    {paint.to_field * Placed({}, 0, scale, scale), paint.tint, paint.alpha,
                     paint.additive || effect.additive},
                    &emitter.memo);
    if (scale >= high) break;
  }
}

}  // namespace qm::detail
